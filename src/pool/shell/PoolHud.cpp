#include "pool/shell/PoolHud.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "pool/session/GameManager.h"
#include "pool/session/GameMenu.h"
#include "pool/session/ServerController.h"
#include "pool/shell/GameManager.h"
#include "pool/shell/GameRulesHandler.h"
#include "pool/shell/PlayerData.h"
#include "pool/shell/UIManager.h"
#include "pool/table/CueController.h"
#include "pool/table/CueControls.h"

namespace Vantoro::Pool {

using Cuewright::ServerController;

void PoolHud::Wire() {
    auto& views = GetEngine().Views();
    trainingButton.AddSceneAction([this] { shell->PlayTrainingMode(); });
    playWithAIButton.AddSceneAction([this] { shell->PlayGameWithAI(); });
    hotseatButton.AddSceneAction([this, &views] {
        shell->PlayGameHotseat();
        // The two-player start sends no navigation event: the menu shows the HUD itself.
        views.Send("ShowHUD");
    });
    loginButton.AddSceneAction([this] { ui->LoginWithEmail(); });
    forgotPasswordButton.AddSceneAction([this] { ui->ForgotPassword(); });
    createAccountButton.AddSceneAction([&views] { views.Send("ShowSignUpScreen"); });
    signUpButton.AddSceneAction([this] { ui->SignUpWithEmail(); });
    signUpBackButton.AddSceneAction([&views] { views.Send("ShowLoginScreen"); });
    logoutButton.AddSceneAction([this] { ui->LogoutGame(); });
    playOfflineButton.AddSceneAction([this] { ui->ShowHomeScreen(); });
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
    chatButton.AddSceneAction([this] { chatList.SetActive(!chatList.IsActive()); });
    // Each phrase's action names it by its place: a copy of the button inside its own action would keep it alive.
    for (std::size_t i = 0; i < chatPhrases.size(); ++i)
        chatPhrases[i].AddSceneAction([this, i] {
            chatList.SetActive(false);
            std::string text = AsText(chatPhrases[i].Get("text"));
            ShowBubble(myBubble, text);
            if (auto* current = ServerController::serverController;
                current && !shell->PlayWithAI && !shell->PlayHotseat)
                current->Send("ShowOtherMessage", {text});
        });
    if (relay && relay->serverMessenger)
        wiring += relay->serverMessenger->otherMessage.Add([this](std::string text) { ShowBubble(otherBubble, text); });
    cameraToggle.AddSceneAction([this] {
        bool threeD = !AsBool(cameraToggle.Get("checked"));
        cameraToggle.Set("checked", threeD);
        if (menu)
            menu->ChangeCamera(threeD);
        cue->SetCamera(threeD);
        orbitPad.SetActive(threeD);
    });
    wiring += powerBar.Connect("moved", [this] {
        if (power)
            power->MoveForceSlider(static_cast<float>(AsNumber(powerBar.Get("value"))));
    });
    wiring += powerBar.Connect("released", [this] {
        if (power)
            power->MoveForceSlider(static_cast<float>(AsNumber(powerBar.Get("value"))));
        cue->CheckShotCue();
        powerBar.Set("value", 0.0);
        if (power)
            power->Resset();
    });
    wiring += spinPad.Connect("moved", [this] {
        if (cue->cueBallPivot)
            cue->cueBallPivot->SlideBallPivot(static_cast<float>(AsNumber(spinPad.Get("spinY"))),
                                              -static_cast<float>(AsNumber(spinPad.Get("spinX"))));
    });
    wiring += elevationSlider.Connect("moved", [this] {
        if (cue->cueVerticalControll)
            cue->cueVerticalControll->MoveForceSlider(static_cast<float>(AsNumber(elevationSlider.Get("value"))));
    });
    chatList.SetActive(false);
    // The camera toggle sends its stored state once, which is what lights a view.
    bool threeD = GetEngine().Prefs().GetInt("Current Camera", 1) == 1;
    cameraToggle.Set("checked", threeD);
}

void PoolHud::Leave() {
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

Routine PoolHud::HideBubble(Widget bubble, std::string text) {
    co_await Wait(1.5);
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
    Cuewright::Profile* world = referee ? (mine ? referee->myProfile : referee->otherProfile) : nullptr;
    panel.Set("winner", world && world->winner);
    std::string balls;
    for (int id : profile->guiBalls)
        balls += (balls.empty() ? "" : ",") + std::to_string(id);
    panel.Set("ballText", balls);
}

void PoolHud::Update() {
    // The home screen names the player with the balance stored for that name, and offers a signed-in account
    // its logout.
    const auto& account = Player::gameUser;
    logoutButton.SetActive(account && account->isLoggedIn);
    std::string name = shell->LobbyName();
    int coins = GetEngine().Prefs().GetInt(name + "_Coins", 0);
    coins = coins > 0 ? coins : ServerController::START_COINS;
    if (name != shownName || coins != shownCoins) {
        shownName = name;
        shownCoins = coins;
        homePlayerName.SetText(name);
        homeCoins.SetText(std::to_string(coins));
    }
    // The phone's back key leaves the pool game.
    if (GetEngine().GetInput().KeyDown(Key::Back))
        GetEngine().Quit();
    // Both views stay dark until the camera toggle sends its state, once the table has woken.
    if (cue && cue->IsActiveAndEnabled() && !cameraSent) {
        cameraSent = true;
        bool threeD = AsBool(cameraToggle.Get("checked"));
        cue->SetCamera(threeD);
        orbitPad.SetActive(threeD);
    }
    if (ServerController::serverController) {
        WritePanel(myPanel, true);
        WritePanel(otherPanel, false);
        if (referee)
            prizeLabel.SetText(referee->prize);
    }
    if (orbit && AsBool(orbitPad.Get("held")))
        orbit->Rotate3DCamera(static_cast<float>(AsNumber(orbitPad.Get("dx"))),
                              static_cast<float>(AsNumber(orbitPad.Get("dz"))),
                              static_cast<float>(GetEngine().Time().Delta()));
    if (ui && ui->winningShown && !lastWinningShown && referee) {
        auto* relay = ServerController::serverController;
        std::string title = referee->isWinner ? "You win!" : "You lose";
        if (shell->PlayHotseat && relay)
            title = (referee->isWinner ? relay->myName : relay->otherName) + " wins!";
        winnerTitle.SetText(title);
        if (auto* source = GetObject().GetComponent<AudioSource>()) {
            bool cheer = referee->isWinner || shell->PlayHotseat;
            source->PlayOneShot(AudioClip{cheer ? "sounds/win.wav" : "sounds/lose.wav"});
        }
        if (relay)
            winnerCoins.SetText((referee->isWinner || shell->PlayHotseat ? "+" : "-") + std::to_string(relay->prize) +
                                " coins");
    }
    lastWinningShown = ui && ui->winningShown;

    // Training has no rules and no winner: it ends when the last object ball is down.
    if (!referee && !tableCleared && shell->lastMode == GameManager::Mode::Training && cue &&
        cue->IsActiveAndEnabled() && cue->allIsSleeping && !cue->shotInPlay && cue->ballControllers.size() == 1) {
        tableCleared = true;
        winnerTitle.SetText("Table cleared!");
        winnerCoins.SetText(std::to_string(cue->shots) + (cue->shots == 1 ? " shot" : " shots"));
        if (auto* source = GetObject().GetComponent<AudioSource>())
            source->PlayOneShot(AudioClip{"sounds/win.wav"});
        GetEngine().Views().Send("ShowWinningScreen");
    }
}

} // namespace Vantoro::Pool
