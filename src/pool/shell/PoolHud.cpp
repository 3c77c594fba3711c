/*
 * Connects the pool screens' controls to the shell, the table and the referee, and refreshes what
 * those screens show on every frame. Wire subscribes the controls once; from then on input flows
 * out through its callbacks, while Update polls the game's state and writes it back to the
 * widgets. The referee is a weak reference, and its absence selects the training behaviour
 * throughout. Remembered values from the last frame keep the result screen's title and sound to
 * one run per showing.
 */
#include "pool/shell/PoolHud.h"

#include "core/Constants.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "engine/Texture.h"
#include "pool/kit/Menu.h"
#include "pool/kit/MenuController.h"
#include "pool/kit/MenuEnum.h"
#include "pool/kit/Sliders.h"
#include "pool/session/GameManager.h"
#include "pool/session/GameMenu.h"
#include "pool/session/Profile.h"
#include "pool/session/ServerController.h"
#include "pool/shell/GameManager.h"
#include "pool/shell/PlayerData.h"
#include "pool/shell/UIManager.h"
#include "pool/table/CueController.h"
#include "pool/table/CueControls.h"
#include "pool/table/GameRulesHandler.h"

namespace Vantoro::Pool {

using Cuewright::ServerController;

// Set bubbles, relay, elevationSlider and the widgets before calling this: they are tested or
// connected here, once. The other pointers are read when a control fires, so shell, ui and cue
// must be valid by then. A second call would subscribe the sliders and bubbles twice.
void PoolHud::Wire() {
    auto& views = GetEngine().Views();
    trainingButton.AddSceneAction([this] { shell->PlayTrainingMode(); });
    playWithAIButton.AddSceneAction([this] { shell->PlayGameWithAI(); });
    hotseatButton.AddSceneAction([this, &views] {
        shell->PlayGameHotseat();
        // The two-player start sends no navigation event: the menu shows the HUD itself.
        views.Send(Constants::SHOW_HUD_GE);
    });
    loginButton.AddSceneAction([this] { ui->LoginWithEmail(); });
    forgotPasswordButton.AddSceneAction([this] { ui->ForgotPassword(); });
    createAccountButton.AddSceneAction([&views] { views.Send("ShowSignUpScreen"); });
    signUpButton.AddSceneAction([this] { ui->SignUpWithEmail(); });
    signUpBackButton.AddSceneAction([&views] { views.Send(Constants::SHOW_LOGIN_SCREEN_GE); });
    logoutButton.AddSceneAction([this] { ui->LogoutGame(); });
    playOfflineButton.AddSceneAction([this] { ui->PlayAsGuest(); });
    // The referee is looked up at the press, not at wiring, because it may have gone by then;
    // without one the shell restarts the mode.
    playAgainButton.AddSceneAction([this] {
        if (referee)
            referee->PlayAgain();
        else
            shell->PlayAgain();
    });
    menuButton.AddSceneAction([this] {
        if (referee)
            referee->GetMenu();
        else
            shell->GoHome();
    });
    leaveButton.AddSceneAction([this] { Leave(); });
    // The chat list's phrases and the opponent's come out as the screen's bubbles.
    if (bubbles) {
        wiring += bubbles->shown.Add(
            [this](bool mine, const std::string& text) { ShowBubble(mine ? myBubble : otherBubble, text); });
        if (relay && relay->serverMessenger)
            wiring += relay->serverMessenger->otherMessage.Add([this](const std::string& text) {
                if (bubbles)
                    bubbles->ShowOtherMessage(text);
            });
    }
    wiring += powerBar.Connect("moved", [this] {
        if (power)
            power->MoveForceSlider(static_cast<float>(AsNumber(powerBar.Get("value"))));
    });
    // The final position is passed on before the release, and the bar and the power go back to
    // rest afterwards. Zeroing the bar first would pass on a force of 0 instead of the player's.
    wiring += powerBar.Connect("released", [this] {
        if (power)
            power->MoveForceSlider(static_cast<float>(AsNumber(powerBar.Get("value"))));
        cue->ReleasePowerBar();
        powerBar.Set("value", 0.0);
        if (power)
            power->Resset();
    });
    // The pad's vertical value goes first and its horizontal value second, with the sign turned.
    wiring += spinPad.Connect("moved", [this] {
        if (cue->cueBallPivot)
            cue->cueBallPivot->SlideBallPivot(static_cast<float>(AsNumber(spinPad.Get("spinY"))),
                                              -static_cast<float>(AsNumber(spinPad.Get("spinX"))));
    });
    if (elevationSlider)
        wiring += elevationSlider->MoveSlider.Add([this](Cuewright::MySlider& slider) {
            if (cue->cueVerticalControll)
                cue->cueVerticalControll->MoveForceSlider(slider.Value);
        });
}

void PoolHud::Leave() {
    // A match under way costs its stake to leave: the player is asked first.
    if (referee && !referee->settled && ui)
        ui->AskToLeave([this] { LeaveNow(); });
    else
        LeaveNow();
}

void PoolHud::LeaveNow() {
    // The menu may have been given no referee or an older one, so it gets the current one just
    // before it is asked to leave.
    if (menu) {
        menu->referee = referee;
        menu->GetMenu();
    } else {
        shell->GoHome();
    }
}

void PoolHud::ShowBubble(const Widget& bubble, const std::string& text) {
    bubble.Set("text", text);
    StartRoutine(HideBubble(bubble, text));
}

// The widget and the text are taken by value because the routine outlives the call that started
// it; references could dangle during the wait.
Routine PoolHud::HideBubble(Widget bubble, std::string text) {
    co_await Wait(1.5);
    // A newer phrase may have replaced this one during the 1.5 seconds. Comparing the texts leaves
    // that phrase standing until its own routine ends.
    if (AsText(bubble.Get("text")) == text)
        bubble.Set("text", std::string());
}

void PoolHud::WritePanel(const Widget& panel, bool mine) {
    if (!panel || !ui)
        return;
    Cuewright::Profile* profile = mine ? ui->myProfile : ui->otherProfile;
    if (!profile)
        return;
    panel.Set("playerName", profile->playerName);
    panel.Set("coins", profile->coins);
    panel.Set("highScore", profile->highScore);
    panel.Set("timer", static_cast<double>(profile->timeSlider));
    panel.Set("active", profile->active);
    // The name, coins, timer and balls come from the screen's profile, but the winner mark comes
    // from the referee's record, so without a referee nobody is marked.
    Cuewright::Profile* world = referee ? (mine ? referee->myProfile : referee->otherProfile) : nullptr;
    panel.Set("winner", world && world->winner);
    // Joins the ids with commas and no trailing one: 1, 9 and 12 become 1,9,12, and no balls give
    // an empty text.
    std::string balls;
    for (int id : profile->guiBalls)
        balls += (balls.empty() ? "" : ",") + std::to_string(id);
    panel.Set("ballText", balls);
    // The downloaded picture when there is one, else one of the game's faces, the same for the same name.
    const Cuewright::Profile* pictured = world && world->avatar ? world : profile;
    auto faceOf = [](const std::string& name) { return std::hash<std::string>{}(name) % 8; };
    std::size_t index = faceOf(profile->playerName);
    // Two names can land on the same one of the 8 faces. Only the opponent's moves, by half the
    // set, so 6 becomes (6 + 4) % 8 = 2 and can't equal the player's own.
    if (!mine && ui->myProfile && index == faceOf(ui->myProfile->playerName))
        index = (index + 4) % 8;
    std::string face = "../../assets/ui/avatars/avatar_" + std::to_string(index) + ".svg";
    panel.Set("avatar", pictured->avatar ? pictured->avatar->Address() : face);
}

void PoolHud::Update() {
    // The home screen names the player with the balance stored for that name, and offers a signed-in account
    // its logout.
    const auto& account = Player::gameUser;
    logoutButton.SetActive(account && account->isLoggedIn);
    std::string name = shell->LobbyName();
    // A missing balance reads as 0, and 0 or less is shown as the starting coins, so an unknown
    // name and one that has run out look alike here.
    int coins = GetEngine().Prefs().GetInt(name + "_Coins", 0);
    coins = coins > 0 ? coins : ServerController::START_COINS;
    // The labels are written only when the name or the balance differs from what they show, not on
    // every frame.
    if (name != shownName || coins != shownCoins) {
        shownName = name;
        shownCoins = coins;
        homePlayerName.SetText(name);
        homeCoins.SetText(std::to_string(coins));
    }
    if (auto* kit = Cuewright::MenuControllerGenerator::controller; kit && pausedBanner)
        if (pausedBanner.IsActive() != kit->isPaused)
            pausedBanner.SetActive(kit->isPaused);
    // The phone's back key leaves the pool game.
    if (GetEngine().GetInput().KeyDown(Key::Back))
        GetEngine().Quit();
    // The toggle names the view it shows; the ring turns only the view along the cue.
    if (cameraToggle && cameraToggle->text)
        cameraToggle->text->text = cameraToggle->state ? "3D" : "2D";
    if (orbitPad && cue && orbitPad->GetObject().ActiveSelf() != cue->is3D)
        orbitPad->GetObject().SetActive(cue->is3D);
    // Training has nobody to chat with.
    bool chatting = ServerController::serverController != nullptr;
    if (chat && chat->enumButton && chat->enumButton->GetObject().ActiveSelf() != chatting) {
        chat->enumButton->GetObject().SetActive(chatting);
        if (!chatting && chat->MessengerWall)
            chat->MessengerWall->SetActive(false);
    }
    // The panels are filled only while a relay exists; in training they keep what they had.
    if (ServerController::serverController) {
        WritePanel(myPanel, true);
        WritePanel(otherPanel, false);
        if (referee)
            prizeLabel.SetText(referee->prize);
    }
    // The ring's up is the screen's: pushing it up tilts the view down towards the table.
    if (orbit && orbitPad && orbitPad->isSelected)
        orbit->Rotate3DCamera(-orbitPad->displacementZ, orbitPad->displacementX,
                              static_cast<float>(GetEngine().Time().Delta()));
    // True only on the frame where the winning screen goes from hidden to shown, so the sound
    // plays once and the title is set once per showing.
    if (ui && ui->winningShown && !lastWinningShown && referee) {
        auto* relay = ServerController::serverController;
        std::string title = referee->isWinner ? "You win!" : "You lose";
        // With two players on one device, You lose would be wrong for one of them, so the winner
        // is named instead. The win sound and the plus sign below follow the same reasoning.
        if (shell->PlayHotseat && relay)
            title = (referee->isWinner ? relay->myName : relay->otherName) + " wins!";
        winnerTitle.SetText(title);
        if (auto* source = GetObject().GetComponent<AudioSource>()) {
            bool cheer = referee->isWinner || shell->PlayHotseat;
            source->PlayOneShot(AudioClip{cheer ? "sounds/win.wav" : "sounds/lose.wav"});
        }
        // The sign is added to the stake as text: a stake of 50 reads +50 coins for a win and -50
        // coins for a loss against the computer.
        if (relay)
            winnerCoins.SetText((referee->isWinner || shell->PlayHotseat ? "+" : "-") +
                                std::to_string(referee->stakeMoved) + " coins");
        // A side that cannot stake another match is not offered one.
        playAgainButton.SetActive(referee->playAgainOffered);
    }
    // Without a referee no stake is involved, so playing again is offered each time the screen
    // appears.
    if (ui && ui->winningShown && !lastWinningShown && !referee)
        playAgainButton.SetActive(true);
    // Must follow both checks above: updated earlier, it would already equal the current state and
    // neither would run.
    lastWinningShown = ui && ui->winningShown;

    // Training has no rules and no winner: it ends when the last object ball is down.
    if (!referee && !tableCleared && shell->lastMode == GameManager::Mode::Training && cue &&
        cue->IsActiveAndEnabled() && cue->allIsSleeping && !cue->shotInPlay && cue->ballControllers.size() == 1) {
        // The conditions stay true on the following frames, so this flag keeps the ending to one
        // time for this HUD. Waiting for the balls to sleep and the shot to end lets the last shot
        // play out first, and the one ball left is the cue ball.
        tableCleared = true;
        winnerTitle.SetText("Table cleared!");
        winnerCoins.SetText(std::to_string(cue->shots) + (cue->shots == 1 ? " shot" : " shots"));
        if (auto* source = GetObject().GetComponent<AudioSource>())
            source->PlayOneShot(AudioClip{"sounds/win.wav"});
        GetEngine().Views().Send(Constants::SHOW_WINNING_SCREEN_GE);
    }
}

} // namespace Vantoro::Pool
