/*
 * Runs the session side of a match: who sits at which panel, the shot clock, and the settling of
 * coins and high scores. Wake binds the table, the panels and the relay, then starts the clock;
 * FixedUpdate runs it, and TimeUp passes the turn when it is used up. The end of the game reaches
 * ActivateMenuButtons, which decides the winner, moves the stake and stores the balances. The
 * relay holds the live balances for both sides, and in the local modes nothing is sent through it
 * from here.
 */
#include "pool/session/GameManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "pool/session/ServerController.h"
#include "pool/shell/GameManager.h"
#include "pool/shell/UIManager.h"
#include "pool/table/CueController.h"
#include "pool/table/GameRulesHandler.h"

#include <cstdlib>

namespace Cuewright {

using namespace Vantoro;

GameManager* GameManager::_Inst = nullptr;

namespace {
// True when both sides play on this device, against the computer or a friend; without a shell it
// is false.
bool LocalModes(Pool::GameManager* shell) {
    return shell && (shell->PlayWithAI || shell->PlayHotseat);
}
} // namespace

void GameManager::Wake() {
    myGameManager = Pool::GameManager::Instance;
    gameRulesHandler = myGameManager ? myGameManager->gameRulesHandler.Get() : nullptr;
    if (myGameManager && !cueController)
        cueController = myGameManager->cueController.Get();
    if (gameRulesHandler)
        shotTime = gameRulesHandler->shotTime;
    auto* relay = ServerController::serverController;
    bool local = LocalModes(myGameManager);
    // With neither a relay nor a local mode there is no match to run, so the component removes
    // itself before it becomes _Inst.
    if (!relay && !local) {
        Destroy(*this);
        return;
    }
    _Inst = this;
    if (cueController)
        cueController->gameManager = this;
    firsBalls.clear();
    myProfile = profileLeft;
    otherProfile = profileRight;
    if (myProfile)
        myProfile->isMain = true;
    if (myGameManager && myGameManager->uiManager) {
        auto panels = myGameManager->uiManager->GetProfileUIs();
        myProfile_UI = panels[0];
        otherProfile_UI = panels[1];
        if (myProfile_UI)
            myProfile_UI->isMain = true;
    }
    for (Profile* panel : {myProfile, otherProfile, myProfile_UI, otherProfile_UI})
        if (panel)
            panel->OnAwakeGameManager();
    // A local match without a relay stops here: the panels are bound, but there are no balances,
    // no clock start and no subscriptions.
    if (!relay)
        return;
    bool online = !local;
    // Each player's own stored balance and high score, by name; on one device a name new to it starts afresh,
    // whoever sat there before.
    if (int stored = Profile::GetUserDate(relay->myName + "_Coins"); stored > 0)
        relay->coins = stored;
    else if (local)
        relay->coins = ServerController::START_COINS;
    if (local) {
        int stored = Profile::GetUserDate(relay->OtherCoinsKey());
        relay->otherCoins = stored > 0 ? stored : ServerController::START_COINS;
    }
    for (Profile* panel : {myProfile, myProfile_UI})
        if (panel)
            panel->playerName = relay->myName;
    for (Profile* panel : {otherProfile, otherProfile_UI})
        if (panel)
            panel->playerName = relay->otherName;
    // Online the first player's prize is the one that counts and is sent across; the other side
    // gets its prize text through SetPrizeToOther.
    if (relay->isFirstPlayer || local) {
        prize = std::to_string(relay->prize);
        if (online)
            relay->Send("SetPrizeToOther", {relay->prize});
    }
    for (Profile* panel : {myProfile, myProfile_UI})
        if (panel)
            panel->coins = std::to_string(relay->coins);
    // Online each side sends its own balance and leaves the opponent's panels to SetCoinsToOther;
    // on one device both balances are already here.
    if (local)
        SetCoinsToOther(relay->otherCoins);
    else
        relay->Send("SetCoinsToOther", {relay->coins});
    relay->highScore = Profile::GetUserDate(relay->myName + "_High_Score");
    for (Profile* panel : {myProfile, myProfile_UI})
        if (panel)
            panel->highScore = std::to_string(relay->highScore);
    if (local)
        SetHighScoreToOther(Profile::GetUserDate(relay->OtherHighScoreKey()));
    else
        relay->Send("SetHighScoreToOther", {relay->highScore});
    HideGameInfoError();
    StartCalculateShotTime();
    WriteBars(0);
    // Each change of turn clears the shot options and grants a full shotTime again.
    queueChanges = relay->OnChangeQueueEvent.Add([this](bool) {
        if (cueController)
            cueController->RessetShotOptions();
        StartCalculateShotTime();
    });
    // The match ends once, when its last shot has come to rest: settle, then show who won.
    if (gameRulesHandler)
        finished = gameRulesHandler->onGameFinished.Add([this](Pool::GameEndAttributes attributes) {
            ActivateMenuButtons(true);
            if (myGameManager && myGameManager->uiManager)
                myGameManager->uiManager->ShowGameWin(attributes);
        });
}

void GameManager::OnEnable() {
    _Inst = this;
}
void GameManager::OnDisable() {
    // Clears the pointer only if it is still this one, so a manager disabled late does not wipe
    // out its successor.
    if (_Inst == this)
        _Inst = nullptr;
}

void GameManager::StartCalculateShotTime() {
    calculateShotTime = true;
    shotCurrentTime = shotTime;
}

void GameManager::StopCalculateShotTime() {
    calculateShotTime = false;
    shotCurrentTime = 0;
}

void GameManager::ShowGameInfo(const std::string& info, float visibleTime) {
    if (myGameManager && myGameManager->uiManager)
        myGameManager->uiManager->ShowGameInfo(info, visibleTime);
}

void GameManager::HideGameInfo() {
    if (myGameManager && myGameManager->uiManager)
        myGameManager->uiManager->HideGameInfo();
}

void GameManager::ShowGameInfoError(const std::string& info, float visibleTime) {
    // In the local modes a foul message also puts the cue into its ball-in-hand state, as both
    // players share this table. Online the other side is told by a message instead.
    if (LocalModes(myGameManager) && cueController && cueController->cueFSMController)
        cueController->cueFSMController->setMoveInTable();
    if (myGameManager && myGameManager->uiManager)
        myGameManager->uiManager->ShowGameErrorInfo(info, visibleTime);
}

void GameManager::HideGameInfoError() {
    if (myGameManager && myGameManager->uiManager)
        myGameManager->uiManager->HideGameErrorInfo();
}

void GameManager::SetCoinsToOther(int otherCoins) {
    // Written to the relay as well as the panels, because settling later reads the opponent's
    // balance from there.
    if (auto* relay = ServerController::serverController)
        relay->otherCoins = otherCoins;
    for (Profile* panel : {otherProfile, otherProfile_UI})
        if (panel)
            panel->coins = std::to_string(otherCoins);
}

void GameManager::SetPrizeToOther(int otherPrize) {
    if (auto* relay = ServerController::serverController)
        relay->prize = otherPrize;
    prize = std::to_string(otherPrize);
}

void GameManager::SetHighScoreToOther(int otherHighScore) {
    if (auto* relay = ServerController::serverController)
        relay->otherHighScore = otherHighScore;
    for (Profile* panel : {otherProfile, otherProfile_UI})
        if (panel)
            panel->highScore = std::to_string(otherHighScore);
}

// Only the side holding the cue shows the share: at 0.5 on this player's turn, this player's bars
// stand at half and the opponent's at 0.
void GameManager::WriteBars(float share) {
    bool mine = gameRulesHandler && gameRulesHandler->isMyCue;
    for (Profile* panel : {myProfile, myProfile_UI})
        if (panel)
            panel->timeSlider = mine ? share : 0;
    for (Profile* panel : {otherProfile, otherProfile_UI})
        if (panel)
            panel->timeSlider = mine ? 0 : share;
}

void GameManager::FixedUpdate() {
    if (!calculateShotTime)
        return;
    auto* relay = ServerController::serverController;
    bool local = LocalModes(myGameManager);
    // While the cue controller is disabled the clock stands still.
    if (cueController && cueController->Enabled()) {
        bool localShot = local || (gameRulesHandler && gameRulesHandler->isMyCue);
        float dt = static_cast<float>(GetEngine().Time().FixedDelta());
        if (!local && relay && relay->isServerClientArchitecture) {
            // With a serving side, its time replaces the local count. A value of 0 or less is
            // ignored, so the last time is held.
            if (otherShotCurrentTime > 0)
                shotCurrentTime = otherShotCurrentTime;
        } else if (localShot) {
            // The side taking the shot counts down and sends each step across; the watching side
            // follows the received time below instead of counting itself.
            shotCurrentTime -= dt;
            if (!local && relay)
                relay->Send("SendShotCurrentTime", {shotCurrentTime});
        } else if (otherShotCurrentTime > 0) {
            shotCurrentTime = otherShotCurrentTime;
        }
    }
    if (shotCurrentTime <= 0)
        TimeUp();
    // Written after TimeUp, which leaves the time at 0 or, when the change of turn restarts the
    // clock, at the full shotTime. 7.5 seconds left of 30 gives 0.25.
    WriteBars(shotTime > 0 ? std::max(shotCurrentTime, 0.0f) / shotTime : 0);
}

void GameManager::TimeUp() {
    // The clock must stop before the turn changes. Stopping it afterwards would cancel the new
    // clock that the queue event starts.
    StopCalculateShotTime();
    auto* relay = ServerController::serverController;
    if (!relay || !gameRulesHandler)
        return;
    bool local = LocalModes(myGameManager);
    const std::string text = "ran out of time";
    // Online, only the player whose turn it is acts on the time-out and informs the other; on the
    // opponent's turn nothing more happens here. On one device both turns are handled here.
    if (gameRulesHandler->isMyCue) {
        ShowGameInfoError("You " + text + "\n" + relay->otherName + " has ball in hand", 5);
        if (!local) {
            relay->Send("SetErrorText", {relay->myName + "  " + text + "\nYou have ball in hand"});
            relay->Send("SetMoveInTable");
        }
        relay->ChangeQueue(false);
    } else if (local) {
        ShowGameInfoError(relay->otherName + " " + text + "\nYou have ball in hand", 5);
        if (cueController && cueController->cueFSMController)
            cueController->cueFSMController->setMoveInTable();
        relay->ChangeQueue(true);
    }
    // The time-out was worded here; it must not word the next shot's foul.
    gameInfoErrorText.clear();
}

void GameManager::SetBallType(int type) {
    ballType = type;
    // Any other type is stored, but no balls are dealt to the panels for it.
    if (type != 1 && type != -1)
        return;
    for (int id = 1; id <= 15; ++id) {
        if (id == 8)
            continue;
        // Type 1 gives this player balls 1 to 7 and type -1 gives 9 to 15. For ball 9 with type -1
        // both comparisons are false, hence equal, so the ball is this player's.
        bool mine = (id < 8) == (type == 1);
        Profile* world = mine ? myProfile : otherProfile;
        Profile* screen = mine ? myProfile_UI : otherProfile_UI;
        for (Profile* panel : {world, screen})
            if (panel)
                panel->AddGuiBall(id);
    }
}

void GameManager::ActivateMenuButtons(bool value) {
    auto* relay = ServerController::serverController;
    menuButtonsIsActive = value;
    if (relay)
        relay->menuButtonsIsActive = value;
    // Switching the buttons off arms the settling for the next match. Until then, settled keeps a
    // repeated call from moving the stake twice.
    if (!value) {
        settled = false;
        return;
    }
    if (settled || !relay || !gameRulesHandler)
        return;
    settled = true;
    if (cueController) {
        cueController->SetEnabled(false);
        if (cueController->cueFSMController)
            cueController->cueFSMController->SetEnabled(false);
    }
    StopCalculateShotTime();
    bool local = LocalModes(myGameManager);
    MatchEnd end;
    // The turn is copied before it is overwritten with the result below, since the winner is
    // worked out from who held the cue at the end.
    end.isMyCue = gameRulesHandler->isMyCue;
    end.localMode = local;
    end.afterRemainedBlackBall = afterRemainedBlackBall;
    end.afterOtherRemainedBlackBall = afterOtherRemainedBlackBall;
    end.mainBallIsOut = mainBallIsOut;
    end.otherMainBallIsOut = otherMainBallIsOut;
    if (firstHitBall)
        end.firstHitBallType = firstHitBall->ballType;
    end.ballType = ballType;
    isWinner = LocalPlayerWins(end);
    // From here on isMyCue stands for the winner instead of the turn.
    gameRulesHandler->isMyCue = isWinner;
    if (!local && relay->isServerClientArchitecture && isWinner && relay->myNetworkPlayer != 0)
        relay->SendRPCToServer("OnClientWon", {relay->myNetworkPlayer});

    Stakes stakes{relay->prize, relay->minCoins, relay->maxCoins, maxHighScore};
    Balances after = Settle({relay->coins, relay->otherCoins, relay->highScore, relay->otherHighScore}, isWinner,
                            stakes, highScoreCurve);
    // Must be taken before the relay's coins are replaced. It is the size of the change, so 500
    // going to 600 or to 400 both give 100.
    stakeMoved = std::abs(after.coins - relay->coins);
    relay->coins = after.coins;
    relay->otherCoins = after.otherCoins;
    relay->highScore = after.highScore;
    relay->otherHighScore = after.otherHighScore;
    Profile::SetUserDate(relay->myName + "_Coins", relay->coins);
    Profile::SetUserDate(relay->myName + "_High_Score", relay->highScore);
    // One device stores both players' results. Online each side stores its own and reports its own
    // balance to the server.
    if (local) {
        Profile::SetUserDate(relay->OtherCoinsKey(), relay->otherCoins);
        Profile::SetUserDate(relay->OtherHighScoreKey(), relay->otherHighScore);
    } else {
        relay->SendRPCToServer("SetCoinsToPlayerClient", {relay->myNetworkPlayer, relay->coins});
    }
    for (Profile* panel : {myProfile, myProfile_UI})
        if (panel) {
            panel->coins = std::to_string(relay->coins);
            panel->highScore = std::to_string(relay->highScore);
        }
    for (Profile* panel : {otherProfile, otherProfile_UI})
        if (panel) {
            panel->coins = std::to_string(relay->otherCoins);
            panel->highScore = std::to_string(relay->otherHighScore);
        }
    if (Profile* winnerPanel = isWinner ? myProfile : otherProfile)
        winnerPanel->winner = true;
    // Another match needs a stake from both sides: on one device, from both balances kept here.
    playAgainOffered = CanPayStake(relay->coins, stakes) && (!local || CanPayStake(relay->otherCoins, stakes));
    if (!playAgainOffered)
        Log::Info("Not enough coins for another match");
    if (local) {
        // The computer, or the friend on the same device, always wants another rack.
        if (cueController)
            cueController->otherWantToPlayAgain = true;
        if (otherProfile)
            otherProfile->wantToPlayAgain = true;
    }
}

// The names must match those given to the buttons; an unknown one returns false, so the caller can
// tell it was not handled.
bool GameManager::ReceiveMessage(const std::string& message, Button&) {
    if (message == "PlayAgain")
        PlayAgain();
    else if (message == "GetMenu")
        GetMenu();
    else
        return false;
    return true;
}

void GameManager::PlayAgain() {
    if (myProfile)
        myProfile->wantToPlayAgain = true;
    // Online the wish is sent to the opponent. In the local modes the opponent's consent was
    // already set at settling, so the routine below does not have to wait for it.
    if (auto* relay = ServerController::serverController; relay && !LocalModes(myGameManager))
        relay->Send("WantToPlayAgain");
    ShowGameInfo("Waiting for your opponent", 1.5f);
    StartRoutine(WaitForPlayAgain());
}

Routine GameManager::WaitForPlayAgain() {
    // Without a cue controller the condition stays false and the routine keeps waiting.
    co_await Until([this] { return cueController && cueController->otherWantToPlayAgain; });
    // As long as the waiting message is shown, so a consent that is already there does not cut the
    // message short.
    co_await Wait(1.5);
    Log::Info("Both want to play again");
    if (myGameManager)
        myGameManager->PlayAgain();
}

void GameManager::GetMenu() {
    if (myGameManager)
        myGameManager->GoHome();
}

} // namespace Cuewright
