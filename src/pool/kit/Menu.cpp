/*
 * Finds the 3D control under the pointer and turns presses, holds and releases into sounds, toggle
 * states, events and named messages. Colliders sit in a shared list while enabled; Menu::Update
 * casts the pointer's ray at that list, matches the hit to a button and calls its OnButton
 * methods. Those start Dispatch, which waits, then sends the messages and raises the event. The
 * look follows separately: Button::Update notices a changed state, shows it and, for a toggle,
 * stores it. After a release, LateUpdate clears what the press left on the buttons.
 */
#include "pool/kit/Menu.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "pool/kit/MenuController.h"
#include "pool/kit/MenuEnum.h"
#include "pool/kit/Sliders.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Cuewright {

using namespace Vantoro;

namespace {

// The enabled colliders for all menus, in the order they were enabled. The pointers are not owned:
// OnDisable has to take a collider out before it is destroyed, or FindCollider would follow a dead
// pointer.
std::vector<KitCollider*>& Colliders() {
    static std::vector<KitCollider*> colliders;
    return colliders;
}

bool Paused() {
    return MenuControllerGenerator::controller && MenuControllerGenerator::controller->isPaused;
}

} // namespace

// Two decimals are kept: a control at (1, 0.5, -2) gets "Control(1.00, 0.50, -2.00)". Controls
// that round to the same place share a key, and moving a control in the scene leaves its stored
// value behind.
std::string ControlKey(Vec3 p) {
    char text[96];
    std::snprintf(text, sizeof text, "%s(%.2f, %.2f, %.2f)", CONTROL_KEY_PREFIX, p.x, p.y, p.z);
    return text;
}

// ---- colliders

void KitCollider::OnEnable() {
    Colliders().push_back(this);
}

void KitCollider::OnDisable() {
    std::erase(Colliders(), this);
}

float KitCollider::Intersect(const Ray3D& ray) const {
    // The slab test in the box's own frame; the scale is the object's.
    const Object& self = GetObject();
    // A control folded away to nothing is not there to be hit.
    Vec3 scale = self.LossyScale();
    if (std::abs(scale.x * scale.y * scale.z) < 1e-12f)
        return -1;
    Vec3 origin = self.InverseTransformPoint(ray.origin);
    Vec3 ahead = self.InverseTransformPoint(ray.origin + ray.direction) - origin;
    // near and far bound the part of the ray inside the box, and each axis narrows them. For half
    // extents of 0.5 and a ray from z = -5 towards +z, the z axis gives 4.5 and 5.5, so the hit is
    // at 4.5. A ray that starts inside has a negative near and returns 0.
    float near = -std::numeric_limits<float>::infinity(), far = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(ahead[axis]) < 1e-9f) {
            if (std::abs(origin[axis]) > halfExtents[axis])
                return -1;
            continue;
        }
        float a = (-halfExtents[axis] - origin[axis]) / ahead[axis];
        float b = (halfExtents[axis] - origin[axis]) / ahead[axis];
        near = std::max(near, std::min(a, b));
        far = std::min(far, std::max(a, b));
    }
    if (near > far || far < 0)
        return -1;
    // The local parameter is the world one, since ahead is the image of a unit step along the ray.
    return std::max(near, 0.0f);
}

// ---- menu

float Menu::GetMouseLocalSpeed(Vec3 position, Vec3 direction) const {
    if (!guiCamera)
        return 0;
    Vec3 s = mouseSpeed;
    // mouseSpeed is measured where the pointer's ray starts, so a perspective view scales it up to
    // the control's distance: with a near clip of 0.5 and a control 5 away, by 10.
    if (!guiCamera->orthographic)
        s *= glm::distance(guiCamera->GetObject().Position(), position) / guiCamera->nearClip;
    Vec3 unitS = glm::length(s) > 0 ? glm::normalize(s) : Vec3(0);
    Vec3 unitD = glm::length(direction) > 0 ? glm::normalize(direction) : Vec3(0);
    float projection = glm::dot(s, unitD);
    // Dividing by the cosine turns the projection back into the whole length of the move, signed
    // by the direction: a move of (3, 4, 0) along x projects to 3, has a cosine of 0.6 and yields
    // 5. The floor of 0.01 makes a move at right angles give 0 instead of dividing by zero.
    return projection / std::max(std::abs(glm::dot(unitS, unitD)), 0.01f);
}

// Takes the nearest listed collider on a layer the camera draws, no farther than its far clip.
// curentHit is cleared first, so a miss leaves an empty hit; at equal distance the later enabled
// collider wins.
KitCollider* Menu::FindCollider() {
    curentHit = {};
    if (!guiCamera || !guiCamera->IsActiveAndEnabled())
        return nullptr;
    Ray3D ray = guiCamera->ScreenPointToRay(GetScreenPoint());
    float best = guiCamera->farClip;
    for (KitCollider* collider : Colliders()) {
        if (!((guiCamera->cullingMask >> collider->GetObject().Layer()) & 1u))
            continue;
        float distance = collider->Intersect(ray);
        if (distance >= 0 && distance <= best) {
            best = distance;
            curentHit = {collider, ray.origin + ray.direction * distance, distance};
        }
    }
    return curentHit.collider;
}

bool Menu::CheckCollider(const Button& button) const {
    if (!curentCollider || curentCollider == wall)
        return false;
    // The collider may sit on a child of the button, so the walk goes up through the parents.
    for (const Object* at = &curentCollider->GetObject(); at; at = at->Parent())
        if (at == &button.GetObject())
            return true;
    return false;
}

// The order is a priority, since the dispatch stops at the first match: plain buttons, slider
// handles, then the lists, whose entries count only while open. The result is a copy, so a handler
// may change the lists during the loop.
std::vector<Button*> Menu::Candidates() const {
    std::vector<Button*> list(buttons.begin(), buttons.end());
    for (MySlider* slider : sliders)
        if (slider && slider->button)
            list.push_back(slider->button);
    for (MenuEnum* list3 : enums) {
        if (!list3)
            continue;
        if (list3->enumButton)
            list.push_back(list3->enumButton);
        if (list3->isOpened)
            list.insert(list.end(), list3->buttons.begin(), list3->buttons.end());
    }
    std::erase(list, nullptr);
    return list;
}

void Menu::Update() {
    if (Paused())
        return;
    if (GetButtonDown()) {
        CheckButtonDown();
        // Taking both old positions at the press makes the first held frame measure no movement,
        // rather than a jump from where the last press ended.
        mouseScreenOldPosition = GetScreenPoint();
        mouseOldPosition = GetPosition();
    }
    if (GetButtonUp()) {
        CheckButtonUp();
        mouseIsMove = false;
    }
    if (GetButton()) {
        CheckButton();
        Vec3 position = GetPosition();
        glm::vec2 screen = GetScreenPoint();
        mouseSpeed = position - mouseOldPosition;
        mouseScreenSpeed = screen - mouseScreenOldPosition;
        mouseOldPosition = mousePosition = position;
        mouseScreenOldPosition = screen;
        mouseIsMove = glm::length(mouseSpeed) > 0;
    } else {
        mouseIsMove = false;
        mouseSpeed = Vec3(0);
    }
}

// The reset waits until here so that the buttons handling the release still find isDown set, and
// PressTaken still holds during that frame's Update.
void Menu::LateUpdate() {
    if (!resetPending)
        return;
    resetPending = false;
    pressTaken = false;
    ResetAll();
}

void Menu::ResetAll() {
    for (Button* button : Candidates())
        button->Resset();
}

void Menu::CheckButtonDown() {
    curentCollider = FindCollider();
    // Even the backdrop keeps the press from the table underneath.
    pressTaken = curentCollider != nullptr;
    if (!curentCollider || curentCollider == wall)
        return;
    for (CircularSlider* slider : circularSliders)
        if (slider && slider->OnButtonDown(curentHit))
            return;
    for (Button* button : Candidates()) {
        bool qualifies = (button->IsActiveAndEnabled() && button->HasButtonDown()) || button->HasButtonClick();
        if (!qualifies || !CheckCollider(*button))
            continue;
        button->hit = curentHit;
        if (button->HasButtonDown())
            button->OnButtonDown();
        if (button->HasButtonClick())
            button->OnButtonClick();
        return;
    }
}

void Menu::CheckButtonUp() {
    curentCollider = FindCollider();
    resetPending = true;
    // These sliders are asked before the collider is looked at, so a drag can end with the pointer
    // over nothing.
    for (CircularSlider* slider : circularSliders)
        if (slider && slider->OnButtonUp())
            return;
    if (!curentCollider || curentCollider == wall)
        return;
    for (Button* button : Candidates()) {
        bool qualifies = (button->IsActiveAndEnabled() && button->HasButtonUp()) || button->HasButtonClick();
        if (!qualifies || !CheckCollider(*button))
            continue;
        button->hit = curentHit;
        if (button->HasButtonUp())
            button->OnButtonUp();
        if (button->HasButtonClick())
            button->OnButtonClick();
        return;
    }
}

void Menu::CheckButton() {
    curentCollider = FindCollider();
    // A slider that takes the hold ends this loop alone; the buttons below still get their turn.
    for (CircularSlider* slider : circularSliders)
        if (slider && slider->OnButton(curentHit))
            break;
    for (Button* button : Candidates()) {
        if (button->IsActiveAndEnabled() && CheckCollider(*button)) {
            button->hit = curentHit;
            if (button->HasButtonPressed())
                button->OnButtonPressed();
            if (!button->isFlipFlop)
                button->state = true;
            return;
        }
        if (!button->isFlipFlop)
            button->state = false;
    }
}

bool MenuTouch::GetButton() {
    return GetEngine().GetInput().PointerHeld();
}
bool MenuTouch::GetButtonDown() {
    return GetEngine().GetInput().PointerDown();
}
bool MenuTouch::GetButtonUp() {
    return GetEngine().GetInput().PointerUp();
}
glm::vec2 MenuTouch::GetScreenPoint() {
    return GetEngine().GetInput().PointerPosition();
}
Vec3 MenuTouch::GetPosition() {
    if (!guiCamera)
        return Vec3(0);
    return guiCamera->ScreenPointToRay(GetScreenPoint()).origin;
}

// ---- buttons

bool Button::Has(const Event<Button&>& event, ButtonOption option) const {
    return !event.Empty() || std::any_of(Messengers.begin(), Messengers.end(),
                                         [option](const MessengerObjects& entry) { return entry.Option == option; });
}

void Button::Wake() {
    settingsKeyId = ControlKey(GetObject().Position());
    auto source = [this](const AudioClip& clip) -> AudioSource* {
        if (!clip)
            return nullptr;
        auto& made = GetObject().AddComponent<AudioSource>();
        made.clip = clip;
        made.playOnEnable = false;
        made.loop = false;
        made.Stop();
        return &made;
    };
    Down = source(down);
    Up = source(up);
    Pressed = source(pressed);
    auto* kit = MenuControllerGenerator::controller;
    // A toggle reads its stored state, with its preset as the fallback; on the first run, or
    // without the kit controller, the preset stands. A plain button starts released.
    if (kit && !kit->IsFirstTimeStarted)
        state = isFlipFlop ? GetEngine().Prefs().GetInt(settingsKeyId, state ? 1 : 0) == 1 : false;
    else if (!isFlipFlop)
        state = false;
    // Equal states keep the first Update from calling Convert, so the starting look is set
    // directly.
    oldState = state;
    SetState(state);
    SendTime = std::max(SendTime, 0.1f);
}

void Button::Start() {
    // A toggle sends its marked messages at start whatever their phase, so the receivers learn the
    // restored state.
    if (isFlipFlop)
        for (auto& entry : Messengers)
            if (entry.SendOnStart)
                Deliver(entry);
    if (SendOnStart)
        StartRoutine(RaiseOnStart());
}

Routine Button::RaiseOnStart() {
    // The frame's wait lets listeners that subscribe in this frame's Start calls hear the events.
    co_await NextFrame();
    ButtonDown.Raise(*this);
    ButtonUp.Raise(*this);
    ButtonClick.Raise(*this);
    ButtonPressed.Raise(*this);
}

void Button::Update() {
    if (state != oldState)
        Convert();
}

void Button::Convert() {
    oldState = state;
    SetState(state);
    if (isFlipFlop)
        GetEngine().Prefs().SetInt(settingsKeyId, state ? 1 : 0);
}

void Button::Resset() {
    isDown = false;
    if (!isFlipFlop)
        state = false;
}

void Button::Play(AudioSource* source) {
    if (source && !source->IsPlaying())
        source->Play();
}

void Button::Flip() {
    if (isFlipFlop)
        state = !state;
}

void Button::Send(ButtonOption option) {
    for (auto& entry : Messengers)
        if (entry.Option == option)
            Deliver(entry);
}

void Button::Deliver(const MessengerObjects& entry) {
    if (entry.Message.empty() || !entry.MessageObject)
        return;
    // Saved and restored, so when a message makes another button deliver in turn, Sender names the
    // outer one again afterwards.
    Button* before = sending;
    sending = this;
    Object& target = entry.MessageObject->GetObject();
    bool answered = false;
    for (Component* component : target.GetComponents<Component>()) {
        // The call stands to the left of the or: on the right it would be skipped once some
        // component had answered.
        if (auto* receiver = dynamic_cast<MessageTarget*>(component))
            answered = receiver->ReceiveMessage(entry.Message, *this) || answered;
        answered = component->CallOperation(entry.Message) || answered;
    }
    if (!answered)
        Log::Warning("{0} has no operation {1} for the button {2}", target.Name(), entry.Message, ButtonName);
    sending = before;
}

Routine Button::Dispatch(ButtonOption option) {
    int slot = static_cast<int>(option);
    pending[slot] = true;
    co_await Wait(SendTime);
    // Cleared before anything is sent, so a handler can cause the same phase to be queued again.
    pending[slot] = false;
    // Pressed plays and flips here, after the wait; the other phases did so at once in their
    // handlers, even when a delivery was already pending.
    if (option == ButtonOption::Pressed) {
        Play(Pressed);
        Flip();
    }
    Send(option);
    switch (option) {
    case ButtonOption::Click: ButtonClick.Raise(*this); break;
    case ButtonOption::Down: ButtonDown.Raise(*this); break;
    case ButtonOption::Up: ButtonUp.Raise(*this); break;
    case ButtonOption::Pressed: ButtonPressed.Raise(*this); break;
    }
}

void Button::OnButtonDown() {
    Play(Down);
    Flip();
    if (!pending[static_cast<int>(ButtonOption::Down)])
        StartRoutine(Dispatch(ButtonOption::Down));
}

void Button::OnButtonUp() {
    Play(Up);
    Flip();
    if (!pending[static_cast<int>(ButtonOption::Up)])
        StartRoutine(Dispatch(ButtonOption::Up));
}

// Comes on both press and release: the first call arms the button, the second fires. If the
// release lands elsewhere there is no second call, and Resset disarms it.
void Button::OnButtonClick() {
    if (!isDown) {
        isDown = true;
        return;
    }
    Play(Up);
    Flip();
    if (!pending[static_cast<int>(ButtonOption::Click)])
        StartRoutine(Dispatch(ButtonOption::Click));
}

void Button::OnButtonPressed() {
    // The menu calls this on every frame the button is held, and pending thins it out to one per
    // SendTime: at 0.3 s, about three a second.
    if (!pending[static_cast<int>(ButtonOption::Pressed)])
        StartRoutine(Dispatch(ButtonOption::Pressed));
}

void Button3D::Wake() {
    Button::Wake();
    if (text)
        text->text = ButtonName;
}

// With both renderers given, exactly one is enabled at a time; either may be left out.
void Button3D::SetState(bool value) {
    if (ClickedObject)
        ClickedObject->SetEnabled(value);
    if (DefaultObject)
        DefaultObject->SetEnabled(!value);
}

void ButtonSprite::SetState(bool value) {
    if (spriteRenderer)
        spriteRenderer->material.texture = value ? spriteDown : spriteUp;
}

} // namespace Cuewright
