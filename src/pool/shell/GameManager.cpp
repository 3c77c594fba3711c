/*
 * Starts the pool modes on the current table and carries the chosen mode across a scene reload.
 * Each Play method records its mode and activates the table, which publishes the relay and
 * announces the game values. PlayAgain stores the mode and loads the scene; Rebind then receives
 * the new scene's objects and starts that mode again. GoHome clears the stored mode first, so the
 * next Rebind starts nothing.
 */
#include "pool/shell/GameManager.h"

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/Views.h"
#include "pool/kit/MenuController.h"
#include "pool/session/ServerController.h"
#include "pool/shell/UIManager.h"
#include "pool/table/CueController.h"
#include "pool/table/GameRulesHandler.h"
#include "pool/table/LogicAI.h"

namespace Vantoro::Pool {

GameManager* GameManager::Instance = nullptr;

void GameManager::Wake() {
    // A second instance removes its own object and leaves the first in charge.
    if (Instance && Instance != this) {
        Destroy(GetObject());
        return;
    }
    Instance = this;
    IsTouchScreen = true;
}

void GameManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the surviving instance.
    if (Instance == this)
        Instance = nullptr;
}

void GameManager::PlayTrainingMode() {
    lastMode = Mode::Training;
    ActivatePoolTable(true);
    if (uiManager)
        uiManager->OnGameStart(true);
    GetEngine().Views().Send(Constants::SHOW_HUD_GE);
}

void GameManager::NamePlayers(const std::string& mine, const std::string& other) {
    if (!serverController)
        return;
    serverController->myName = mine;
    serverController->otherName = other;
    // Copies the mode flag, so PlayWithAI has to be set before this call.
    serverController->otherIsComputer = PlayWithAI;
    GetEngine().Prefs().SetString("PoolLobbyPlayerName", mine);
}

std::string GameManager::LobbyName() const {
    return GetEngine().Prefs().GetString("PoolLobbyPlayerName", "Player Name");
}

void GameManager::PlayGameWithAI() {
    lastMode = Mode::AgainstComputer;
    PlayWithAI = true;
    // Hotseat uses "Player 1" for its first player, and balance keys are built from names, so the
    // lobby player must not share it.
    NamePlayers(LobbyName() == "Player 1" ? "Player Name" : LobbyName(), "Player AI");
    // The breaker is drawn before the table is activated, because activation passes this value to
    // the screen.
    if (gameRulesHandler)
        gameRulesHandler->isMyCue = Chance().Range(0, 2) == 0;
    ActivatePoolTable(false);
    if (uiManager)
        uiManager->OnGameStart(false);
    GetEngine().Views().Send(Constants::SHOW_HUD_GE);
}

void GameManager::PlayGameHotseat() {
    lastMode = Mode::Hotseat;
    PlayHotseat = true;
    if (serverController) {
        // Set directly rather than through NamePlayers, which would overwrite the stored lobby
        // name.
        serverController->myName = "Player 1";
        serverController->otherName = "Player 2";
        serverController->otherIsComputer = false;
    }
    if (gameRulesHandler)
        gameRulesHandler->isMyCue = Chance().Range(0, 2) == 0;
    ActivatePoolTable(false);
    if (uiManager)
        uiManager->OnGameStart(false);
    // The pool menu shows the HUD for two players itself: the start sends no navigation event.
}

void GameManager::ActivatePoolTable(bool isTraining) {
    // The static pointers are settled before anything below runs, since the interface and the
    // listeners may read them. In training they are null, so the handshake finds no relay to send
    // through.
    if (isTraining) {
        Cuewright::ServerController::serverController = nullptr;
        Cuewright::ServerController::logicAI = nullptr;
    } else {
        Cuewright::ServerController::serverController = serverController.Get();
        Cuewright::ServerController::logicAI =
            serverController ? serverController->GetObject().GetComponent<Cuewright::LogicAI>() : nullptr;
    }
    if (poolTable)
        poolTable->SetActive(true);
    if (cueController) {
        cueController->SetEnabled(true);
        if (cueController->cueFSMController)
            cueController->cueFSMController->SetEnabled(true);
    }
    if (uiManager && gameRulesHandler && !isTraining)
        uiManager->OnSetGameplayValues(gameRulesHandler->isMyCue);
    // Raised last, when table, cue and turn are ready, because it starts the messenger's
    // handshake.
    if (!onGameValuesSet.Empty())
        onGameValuesSet.Raise();
}

void GameManager::Rebind(Object* table, Cuewright::CueController* cue, UIManager* ui, GameRulesHandler* rules,
                         Cuewright::ServerController* relay) {
    poolTable = table;
    cueController = cue;
    uiManager = ui;
    gameRulesHandler = rules;
    serverController = relay;
    Cuewright::ServerController::serverController = nullptr;
    Cuewright::ServerController::logicAI = nullptr;
    // Taken and cleared before use, so one PlayAgain restarts the mode once. The reset comes
    // before the Play method, which sets its own mode flag.
    Mode again = replayMode;
    replayMode = Mode::None;
    ResetGameMode();
    if (again == Mode::Training)
        PlayTrainingMode();
    else if (again == Mode::AgainstComputer)
        PlayGameWithAI();
    else if (again == Mode::Hotseat) {
        PlayGameHotseat();
        // PlayGameHotseat sends no HUD event, so a replay sends it here.
        GetEngine().Views().Send(Constants::SHOW_HUD_GE);
    }
}

void GameManager::PlayAgain() {
    replayMode = lastMode;
    if (auto* kit = Cuewright::MenuControllerGenerator::controller)
        kit->LoadLevel(kit->game);
    else
        GetEngine().Scenes().Load(GetEngine().Scenes().Active()->Name());
}

void GameManager::GoHome() {
    // Remembered ahead of the reset, because the way back depends on the mode being left.
    Mode left = lastMode;
    replayMode = Mode::None;
    ResetGameMode();
    auto* kit = Cuewright::MenuControllerGenerator::controller;
    if (!kit)
        GetEngine().Scenes().Load(GetEngine().Scenes().Active()->Name());
    else if (left == Mode::Training && !kit->useNetwork)
        // Training without a network reloads its own scene.
        kit->LoadLevel(kit->BuildIndex(kit->ActiveScene()));
    else
        kit->OnGoBack();
}

} // namespace Vantoro::Pool
