#pragma once
// Drop-down lists of 3D buttons. The list's own button opens and closes it; while it unfolds or folds
// (inProcess) it takes no new press. Enum3D slides its options out one after the other and writes the chosen
// option's label on its own button; EnumMessenger is the list of chat phrases, which shows the chosen phrase over
// the local player's panel and sends it to the opponent.

#include "pool/kit/Menu.h"

#include <vector>

namespace Cuewright {

class ProfileMessenger;

class MenuEnum : public Vantoro::Component {
public:
    Menu* menu = nullptr;
    Button* enumButton = nullptr;
    std::vector<Button*> buttons;
    Button* curentButton = nullptr;
    float OpenCloseTime = 0.3f;
    bool isOpened = false;
    bool closeWhenSelected = true;
    bool isFlipFlop = false;
    bool inProcess = false;

    virtual void CloseWhenSelected(Button& button);
    virtual Vantoro::Routine Open();
    virtual Vantoro::Routine Close();

    void OnDown(Button& button);
    void OpenCloseList(bool isOpen);

    void Wake() override;
    void Start() override;

protected:
    virtual Vantoro::Routine FirstActivation();
    // The options' subscriptions to CloseWhenSelected, while the list is open.
    Vantoro::Subscriptions selections;

private:
    Vantoro::Subscription opener;
};

class Enum3D : public MenuEnum {
public:
    Vantoro::Vec3 step{0, -0.7f, 0};
    Vantoro::Vec3 move{1.3f, 0.7f, 0};
    std::vector<Vantoro::Vec3> startSqales;

    void Wake() override;
    void CloseWhenSelected(Button& button) override;
    Vantoro::Routine Open() override;
    Vantoro::Routine Close() override;
    // The list's button shows the chosen option's label; nothing chosen leaves it as it is.
    void SetText();

protected:
    Vantoro::Routine FirstActivation() override;
};

class EnumMessenger : public MenuEnum {
public:
    Vantoro::Object* MessengerWall = nullptr;
    ProfileMessenger* profileMessenger = nullptr;

    void Wake() override;
    void CloseWhenSelected(Button& button) override;
    Vantoro::Routine Open() override;
    Vantoro::Routine Close() override;
};

} // namespace Cuewright
