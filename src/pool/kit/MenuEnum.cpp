/*
 * Drives drop-down lists of buttons, with one fold or unfold running at a time. A press on the
 * list's own button goes through OnDown to OpenCloseList, which raises inProcess, flips isOpened
 * and starts Open or Close as a routine. That routine lowers inProcess at its end, so an override
 * that forgets to do so leaves the list deaf to presses. The derived lists subscribe their options
 * to CloseWhenSelected in Open and drop the subscriptions in Close.
 */
#include "pool/kit/MenuEnum.h"

#include "pool/kit/MenuController.h"
#include "pool/session/Profile.h"

namespace Cuewright {

using namespace Vantoro;

// ---- the base list

void MenuEnum::Wake() {
    if (enumButton) {
        opener = enumButton->ButtonDown.Add([this](Button& button) { OnDown(button); });
        enumButton->isFlipFlop = true;
    }
    for (Button* option : buttons)
        option->isFlipFlop = isFlipFlop;
    auto* kit = MenuControllerGenerator::controller;
    // Switching the first option on here is enough to make it the choice: FirstActivation later
    // takes curentButton from the option states.
    if (kit && kit->IsFirstTimeStarted && !buttons.empty())
        buttons.front()->state = true;
}

void MenuEnum::Start() {
    StartRoutine(FirstActivation());
}

Routine MenuEnum::FirstActivation() {
    co_await NextFrame();
    // With several options on, the last in the list wins; with none on, curentButton keeps what it
    // had.
    for (Button* option : buttons)
        if (option->state)
            curentButton = option;
    for (Button* option : buttons)
        option->SetEnabled(false);
    if (enumButton) {
        // The button's state is the reverse of isOpened: on while the list is shut, off while it
        // is open.
        enumButton->state = !isOpened;
        enumButton->Convert();
    }
}

void MenuEnum::OnDown(Button&) {
    if (!inProcess)
        OpenCloseList(isOpened);
}

// The argument is the state the list is in now, not the one wanted: OpenCloseList(true) sets
// isOpened to false, turns the button's state on and runs Close.
void MenuEnum::OpenCloseList(bool isOpen) {
    if (inProcess)
        return;
    inProcess = true;
    isOpened = !isOpen;
    if (enumButton) {
        enumButton->state = isOpen;
        enumButton->Convert();
    }
    StartRoutine(isOpened ? Open() : Close());
}

void MenuEnum::CloseWhenSelected(Button& button) {
    if (inProcess || !isOpened)
        return;
    OpenCloseList(true);
    curentButton = &button;
    // Leaves the pressed option as the only one that is on.
    for (Button* option : buttons) {
        option->state = option == &button;
        option->Convert();
    }
}

Routine MenuEnum::Open() {
    co_await NextFrame();
    inProcess = false;
}

Routine MenuEnum::Close() {
    co_await NextFrame();
    inProcess = false;
}

// ---- the 3D list

void Enum3D::Wake() {
    // The scales must be read before they are zeroed, since Open restores each option from the
    // entry at the same index.
    startSqales.clear();
    for (Button* option : buttons) {
        startSqales.push_back(option->GetObject().LocalScale());
        option->GetObject().SetLocalScale(Vec3(0));
    }
    MenuEnum::Wake();
}

Routine Enum3D::FirstActivation() {
    // The base routine has to finish first: it picks the curentButton whose label SetText copies.
    co_await MenuEnum::FirstActivation();
    co_await NextFrame();
    SetText();
}

void Enum3D::SetText() {
    auto* own = dynamic_cast<Button3D*>(enumButton);
    auto* chosen = dynamic_cast<Button3D*>(curentButton);
    if (own && own->text && chosen && chosen->text)
        own->text->text = chosen->text->text;
}

void Enum3D::CloseWhenSelected(Button& button) {
    MenuEnum::CloseWhenSelected(button);
    SetText();
}

Routine Enum3D::Open() {
    float n = static_cast<float>(buttons.size());
    for (std::size_t k = 1; k <= buttons.size(); ++k) {
        Button* option = buttons[k - 1];
        option->SetEnabled(true);
        // OpenCloseTime is shared out among the options: 0.3 seconds over three options shows one
        // each 0.1 seconds.
        co_await Wait(OpenCloseTime / n);
        Object& object = option->GetObject();
        // With the default step and move, the first option shifts by (1.3, 0, 0) and the second by
        // (1.3, -0.7, 0). Close subtracts the same sum, so step and move must not change while the
        // list is open.
        object.SetLocalPosition(object.LocalPosition() + step * static_cast<float>(k) + move);
        object.SetLocalScale(startSqales[k - 1]);
        if (closeWhenSelected)
            selections += option->ButtonDown.Add([this](Button& chosen) { CloseWhenSelected(chosen); });
    }
    inProcess = false;
}

Routine Enum3D::Close() {
    // Options are unsubscribed and disabled before the first wait, so none can be chosen while the
    // list folds.
    selections.Clear();
    for (Button* option : buttons)
        option->SetEnabled(false);
    float n = static_cast<float>(buttons.size());
    // Folds from the last option to the first. Counting from 1 lets the unsigned k stop at 0
    // without wrapping, and an empty list skips the loop.
    for (std::size_t k = buttons.size(); k >= 1; --k) {
        co_await Wait(OpenCloseTime / n);
        Object& object = buttons[k - 1]->GetObject();
        object.SetLocalPosition(object.LocalPosition() - step * static_cast<float>(k) - move);
        object.SetLocalScale(Vec3(0));
    }
    inProcess = false;
}

// ---- the chat phrases

void EnumMessenger::Wake() {
    if (MessengerWall)
        MessengerWall->SetActive(false);
    MenuEnum::Wake();
}

void EnumMessenger::CloseWhenSelected(Button& button) {
    auto* phrase = dynamic_cast<Button3D*>(&button);
    if (profileMessenger)
        profileMessenger->ShowAndSendMessage(phrase && phrase->text ? phrase->text->text : button.ButtonName);
    // Starts Close directly instead of through OpenCloseList, which is why Close itself resets
    // isOpened and the list's button.
    StartRoutine(Close());
}

Routine EnumMessenger::Open() {
    if (MessengerWall)
        MessengerWall->SetActive(true);
    co_await NextFrame();
    for (Button* option : buttons) {
        option->SetEnabled(true);
        option->state = false;
        selections += option->ButtonDown.Add([this](Button& chosen) { CloseWhenSelected(chosen); });
    }
    inProcess = false;
}

Routine EnumMessenger::Close() {
    if (MessengerWall)
        MessengerWall->SetActive(false);
    selections.Clear();
    for (Button* option : buttons)
        option->SetEnabled(false);
    co_await Wait(0.3);
    inProcess = false;
    isOpened = false;
    // The list's button looks closed again: its state is on while the list is shut.
    if (enumButton) {
        enumButton->state = true;
        enumButton->Convert();
    }
}

} // namespace Cuewright
