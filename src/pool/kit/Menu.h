#pragma once
// The table's controls are objects in the 3D scene, not screen widgets: buttons, sliders and drop-down lists seen
// through the table's interface camera. A Menu turns the primary pointer into presses, holds and releases on them:
// every frame it picks the collider under the pointer with a ray from its camera and hands the phase to the first
// control under it. A Button turns the phases into events, sounds, a toggle state and messages sent by name to
// other objects of the scene; Button3D and ButtonSprite show the pressed state.
//
// Phases go out SendTime seconds after they happen (0.3 s by default, never under 0.1 s), and a phase already on
// its way is not queued again, so a quick second click does nothing more. A click needs its press and its release
// on the same button: every button forgets its press at the end of the frame of any release.
//
// A toggle (isFlipFlop) flips its state on every phase it fires, and keeps that state in the stored settings under
// a key made from its place in the world, so the same table reads it back on the next run.

#include "engine/Audio.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Render3D.h"

#include <string>
#include <vector>

namespace Cuewright {

class Button;
class CircularSlider;
class MenuEnum;
class MySlider;

// Stored-settings keys of the toggles and the sliders start with this word, then the control's world position.
inline constexpr const char* CONTROL_KEY_PREFIX = "Control";
std::string ControlKey(Vantoro::Vec3 worldPosition);

// A box the menu's ray can hit: local half extents around its object's origin, on its object's layer.
class KitCollider : public Vantoro::Component {
public:
    Vantoro::Vec3 halfExtents{0.5f};

    void OnEnable() override;
    void OnDisable() override;
    // Distance along the ray to the box, or a negative number when the ray misses it.
    float Intersect(const Vantoro::Ray3D& ray) const;
};

struct KitHit {
    KitCollider* collider = nullptr;
    Vantoro::Vec3 point{0};
    float distance = 0;
};

// A component that answers messages sent by name: true when it has an operation of that name. The button is the
// argument of the operations that take one.
class MessageTarget {
public:
    virtual ~MessageTarget() = default;
    virtual bool ReceiveMessage(const std::string& message, Button& sender) = 0;
};

enum class ButtonOption { Click = 0, Down = 1, Up = 2, Pressed = 3 };

class Menu : public Vantoro::Component {
public:
    std::vector<Button*> buttons;
    std::vector<MySlider*> sliders;
    std::vector<MenuEnum*> enums;
    std::vector<CircularSlider*> circularSliders;
    Vantoro::Camera3D* guiCamera = nullptr;
    // A backdrop whose hits count as nothing.
    KitCollider* wall = nullptr;
    Vantoro::Vec3 mousePosition{0}, mouseOldPosition{0}, mouseSpeed{0};
    glm::vec2 mouseScreenOldPosition{0}, mouseScreenSpeed{0};
    bool mouseIsMove = false;
    KitCollider* curentCollider = nullptr;
    KitHit curentHit;

    virtual bool GetButton() = 0;
    virtual bool GetButtonDown() = 0;
    virtual bool GetButtonUp() = 0;
    virtual Vantoro::Vec3 GetPosition() = 0;
    virtual glm::vec2 GetScreenPoint() = 0;

    Vantoro::Vec3 MouseWorldPosition() const { return mousePosition; }
    Vantoro::Vec3 MouseWorldSpeed() const { return mouseSpeed; }
    glm::vec2 MouseScreenSpeed() const { return mouseScreenSpeed; }
    bool MouseIsMove() const { return mouseIsMove; }
    // The pointer's movement this frame along direction, as seen at position (used by the sliders).
    float GetMouseLocalSpeed(Vantoro::Vec3 position, Vantoro::Vec3 direction) const;
    // The press now held began on one of this menu's controls: the table underneath does not take it.
    bool PressTaken() const { return pressTaken; }

    void Update() override;
    void LateUpdate() override;

    // The collider under the pointer, or none (also none without the camera).
    KitCollider* FindCollider();
    bool CheckCollider(const Button& button) const;

private:
    void CheckButtonDown();
    void CheckButtonUp();
    void CheckButton();
    // Every control the dispatch offers a phase to, in order.
    std::vector<Button*> Candidates() const;
    void ResetAll();
    bool resetPending = false;
    bool pressTaken = false;
};

// The primary pointer: the first mouse button or the first finger.
class MenuTouch : public Menu {
public:
    bool GetButton() override;
    bool GetButtonDown() override;
    bool GetButtonUp() override;
    Vantoro::Vec3 GetPosition() override;
    glm::vec2 GetScreenPoint() override;
};

class Button : public Vantoro::Component {
public:
    struct MessengerObjects {
        MessengerObjects() = default;
        MessengerObjects(Vantoro::Component* messageObject, std::string message, ButtonOption option, bool sendOnStart)
            : MessageObject(messageObject), Message(std::move(message)), Option(option), SendOnStart(sendOnStart) {}
        Vantoro::Component* MessageObject = nullptr;
        std::string Message;
        ButtonOption Option = ButtonOption::Click;
        bool SendOnStart = false;
    };

    KitHit hit;
    Menu* menu = nullptr;
    std::string ButtonName = "New button";
    std::string settingsKeyId = "New id";
    std::vector<MessengerObjects> Messengers;
    bool SendOnStart = false;
    bool isDown = false;
    Vantoro::Event<Button&> ButtonClick, ButtonDown, ButtonUp, ButtonPressed;
    bool state = false;
    bool oldState = false;
    bool isFlipFlop = false;
    float SendTime = 0.3f;
    Vantoro::AudioClip down, up, pressed;
    Vantoro::AudioSource *Down = nullptr, *Up = nullptr, *Pressed = nullptr;
    Vantoro::AudioSource* sound = nullptr;

    virtual void SetState(bool value) = 0;

    bool HasButtonClick() const { return Has(ButtonClick, ButtonOption::Click); }
    bool HasButtonDown() const { return Has(ButtonDown, ButtonOption::Down); }
    bool HasButtonUp() const { return Has(ButtonUp, ButtonOption::Up); }
    bool HasButtonPressed() const { return Has(ButtonPressed, ButtonOption::Pressed); }
    void OnButtonDown();
    void OnButtonUp();
    void OnButtonClick();
    void OnButtonPressed();
    void Resset();
    void Convert();
    // While a message is being delivered, the button that sent it.
    static Button* Sender() { return sending; }

    void Wake() override;
    void Start() override;
    void Update() override;

private:
    bool Has(const Vantoro::Event<Button&>& event, ButtonOption option) const;
    void Play(Vantoro::AudioSource* source);
    void Flip();
    void Send(ButtonOption option);
    void Deliver(const MessengerObjects& entry);
    Vantoro::Routine Dispatch(ButtonOption option);
    Vantoro::Routine RaiseOnStart();
    bool pending[4] = {false, false, false, false};
    static inline Button* sending = nullptr;
};

// A 3D button: its label on a 3D text, and one renderer shown while pressed, another while not.
class Button3D : public Button {
public:
    Vantoro::TextMesh3D* text = nullptr;
    Vantoro::MeshRenderer3D *ClickedObject = nullptr, *DefaultObject = nullptr;

    void Wake() override;
    void SetState(bool value) override;
};

// A flat button: one picture up, another down.
class ButtonSprite : public Button {
public:
    Vantoro::MeshRenderer3D* spriteRenderer = nullptr;
    std::string spriteUp, spriteDown;

    void SetState(bool value) override;
};

} // namespace Cuewright
