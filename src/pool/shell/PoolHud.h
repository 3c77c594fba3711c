#pragma once
// The pool screens' wiring: the home screen's mode buttons, the sign-in form's way on, and, during a match, the
// HUD's screen controls (power bar, spin marker, leave), the table's world-space ones (elevation, camera toggle
// and orbit, chat), and its two player panels, written from the referee's records every frame.

#include "core/Popup.h"
#include "engine/Object.h"
#include "engine/Views.h"
#include "engine/Widgets.h"

#include <vector>

namespace Cuewright {
class Button3D;
class CircularSlider;
class EnumMessenger;
class ProfileMessenger;
class Slider3D;
class CueController;
class CueForce;
class GameManager;
class GameMenu;
class Camera3DController;
class ServerController;
} // namespace Cuewright

namespace Vantoro::Pool {

class GameManager;
class UIManager;

class PoolHud : public Component {
public:
    GameManager* shell = nullptr;
    UIManager* ui = nullptr;
    Cuewright::CueController* cue = nullptr;
    Cuewright::CueForce* power = nullptr;
    Cuewright::Camera3DController* orbit = nullptr;
    // Gone in training, where the table plays without rules.
    Weak<Cuewright::GameManager> referee;
    Cuewright::ServerController* relay = nullptr;
    Cuewright::GameMenu* menu = nullptr;

    Button trainingButton, playWithAIButton, hotseatButton, loginButton, playOfflineButton, playAgainButton, menuButton,
        leaveButton;
    Button forgotPasswordButton, createAccountButton, signUpButton, signUpBackButton, logoutButton;
    Widget powerBar, spinPad, myPanel, otherPanel, myBubble, otherBubble, pausedBanner;
    // In the table's world.
    Cuewright::Button3D* cameraToggle = nullptr;
    Cuewright::CircularSlider* orbitPad = nullptr;
    Cuewright::Slider3D* elevationSlider = nullptr;
    Cuewright::ProfileMessenger* bubbles = nullptr;
    Cuewright::EnumMessenger* chat = nullptr;
    Label homeCoins, homePlayerName, prizeLabel, winnerTitle, winnerCoins;

    void Wire();
    void Update() override;

private:
    void WritePanel(const Widget& panel, bool mine);
    void ShowBubble(const Widget& bubble, const std::string& text);
    void Leave();
    void LeaveNow();
    Routine HideBubble(Widget bubble, std::string text);
    Subscriptions wiring;
    bool lastWinningShown = false;
    bool tableCleared = false;
    std::string shownName;
    int shownCoins = -1;
};

} // namespace Vantoro::Pool
