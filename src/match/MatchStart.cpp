// How two players are seated and the board started: the online seating the hub hands over, the ready call, the
// start routine, who plays first, the coins' placement, the puck designs of the two seats, and the reset that ends
// a match.

#include "carrom/CarromMenHandler.h"
#include "carrom/CarromMenPlacement.h"
#include "carrom/StrikerControls.h"
#include "core/Player.h"
#include "engine/Log.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/MultiplayerManager.h"
#include "match/rooms/NetworkView.h"
#include "screens/UiManager.h"

#include <algorithm>

namespace Vantoro::Carrom {

namespace {

constexpr const char* READY_CALL = "OnOpponentReadyToPlay";

} // namespace

void GamePlayHandler::SetPlayerIndex(int myIndex, PlayerNetworkInfo firstPlayer, PlayerNetworkInfo secondPlayer,
                                     PlayerInfo::ColorType color1, PlayerInfo::ColorType color2) {
    CancelLateStops();
    connectedPlayers.clear();
    playerInfo.clear();
    this->myIndex = myIndex;
    // A new opponent has not been away yet, whatever the last one did.
    oppoWaitScreenActive = false;
    Log::Info("Set MyIndex to : {0} {1} ", myIndex, Player::PlayerData().currentBet);
    connectedPlayers = {{0, firstPlayer.userID, firstPlayer}, {0, secondPlayer.userID, secondPlayer}};
    playerInfo = {PlayerInfo(firstPlayer, 0, color1, firstPlayer.playerID, {}, false),
                  PlayerInfo(secondPlayer, 1, color2, secondPlayer.playerID, {}, false)};
    if (gameManager && gameManager->uiManager)
        gameManager->uiManager->OnOpponentFound(SeatInfos(), Player::PlayerData().currentBet);
    if (gameManager)
        gameManager->SetPlayerCamera(this->myIndex);
}

void GamePlayHandler::OnStartClient() {
    Log::Info("OnStartClient GameplayHandler");
    gameStartHandler.Reset();
    placementDoneHandler.Reset();
    turnEndHandler.Reset();
    gameWinHandler.Reset();
    if (MultiplayerManager::isOffline)
        return;
    gameStartHandler = EventGameStart.Add([this] { OnGameStartEvent(); });
    placementDoneHandler = EventPucksPlacementDone.Add([this] { OnEventPucksPlacementDone(); });
    turnEndHandler = EventTurnEnd.Add([this](int index) { OnTurnEndEvent(index); });
    gameWinHandler = EventGameWin.Add([this](int index, int count) { OnGameWinEvent(index, count); });
    Log::Info("connectedPlayers {0}", connectedPlayers.size());
    if (gameManager)
        gameManager->isPlayerInGame = true;
    const std::string& me = Player::PlayerData().uniqueID;
    bool seated = std::any_of(connectedPlayers.begin(), connectedPlayers.end(),
                              [&me](const ConnectedPlayer& entry) { return entry.uniqueID == me; });
    if (seated) {
        UiManager* screens = gameManager ? gameManager->uiManager : nullptr;
        if (screens)
            screens->ToggleLoading(false, false, "");
        StartGameClient();
        if (screens)
            screens->OnTurnEnd();
        if (strikerControls)
            strikerControls->StopStrikerAim();
    }
    if (gameManager)
        gameManager->SetCurrentGamePortPref(-1);
    Log::Info("OnStartClient GameplayHandler end");
}

void GamePlayHandler::StartCarromGame() {
    if (hasGameStarted)
        return;
    if (gameManager && gameManager->IsLocalGame()) {
        StartOneVsOneGame(0);
        return;
    }
    Log::Info("<color=yellow>Sending RPC: OnOpponentReadyToPlay</color>");
    if (gameManager && gameManager->photonView)
        gameManager->photonView->RPC(READY_CALL, NetworkManagement::RpcTarget::AllBuffered);
}

void GamePlayHandler::StartOneVsOneGame(int turnId) {
    Log::Info("<color=red>Starting One Vs One Game!!\n Connected Player Count: {0}, hasGameStarted: {1}</color> , "
              "turnid {2} ",
              connectedPlayers.size(), hasGameStarted, turnId);
    if (connectedPlayers.size() < 2 || hasGameStarted) {
        Log::Info("No enough players to start game!");
        return;
    }
    startGame.Stop();
    startGame = StartRoutine(StartGameCoroutine(turnId));
}

Routine GamePlayHandler::StartGameCoroutine(int turnId) {
    Log::Info("Starting StartGameCoroutine() :: Player Count: {0} turn id: {1} ", connectedPlayers.size(), turnId);
    playerInfo.clear();
    Log::Info("Player Count: {0}", connectedPlayers.size());
    for (auto& entry : connectedPlayers)
        Log::Info("Connected Players: {0}", entry.uniqueID);
    playerInfo = {PlayerInfo(connectedPlayers[0].playerObj, 0, PlayerInfo::ColorType::BLACK,
                             connectedPlayers[0].uniqueID, {}, false),
                  PlayerInfo(connectedPlayers[1].playerObj, 1, PlayerInfo::ColorType::WHITE,
                             connectedPlayers[1].uniqueID, {}, false)};
    Log::Info("<color=green>Player info 0 : {0}</color>", ToText(playerInfo[0].playerData));
    bool staked = gameManager && !gameManager->isLocal && !gameManager->isTournamentGame;
    co_await Wait(START_WAIT + (staked ? STAKES_WAIT : 0));
    StartGame(turnId);
}

void GamePlayHandler::StartGameClient() {
    if (gameManager && gameManager->IsLocalGame())
        myIndex = 0;
    else if (int seat = SeatOf(Player::PlayerData().uniqueID, true); seat >= 0)
        myIndex = seat;
    Log::Info("My Index:{0}", myIndex);
    if (gameManager)
        gameManager->SetPlayerCamera(myIndex);
}

// Online the first turn is seat 0's, the room's master client, whatever index the start carried.
void GamePlayHandler::OnGameStartEvent() {
    StartGameClient();
    OnTurnEndEvent(0);
}

void GamePlayHandler::OnTurnEndEvent(int index) {
    currentTurnIndex = index;
    UiManager* screens = gameManager ? gameManager->uiManager : nullptr;
    if (screens)
        screens->OnTurnEnd();
    if (strikerControls) {
        strikerControls->StopStrikerAim();
        strikerControls->OnStrikerReset(false, hasGameStarted);
    }
    if (screens)
        screens->UpdateScore();
}

void GamePlayHandler::CallEventPucksPlacementDone() {
    EventPucksPlacementDone.Raise();
}

void GamePlayHandler::OnEventPucksPlacementDone() {
    Log::Info("On Events Pucks Placement Done Called!!");
    SetCurrentSelectedPuckForPlayers();
}

void GamePlayHandler::InitializeCoins() {
    coinListRoutine.Stop();
    coinListRoutine = StartRoutine(CollectCoins());
}

Routine GamePlayHandler::CollectCoins() {
    Log::Info("InitializeCoins(): {0}", carromMenParent ? carromMenParent->ChildCount() : 0);
    co_await Wait(COIN_LIST_WAIT);
    std::vector<Weak<CarromMenHandler>> list;
    if (Object* parent = carromMenParent.Get())
        for (auto& child : parent->Children())
            if (auto* coin = child->GetComponent<CarromMenHandler>())
                list.emplace_back(coin);
    coinList = std::move(list);
    HoldPieces();
    // The board start held aiming until now; a shot cannot have come in between.
    isGameInSimulation = false;
}

void GamePlayHandler::SetCurrentSelectedPuckForPlayers() {
    Log::Info("SetCurrentSelectedPuckForPlayers()");
    if (!gameManager || playerInfo.size() < 2)
        return;
    auto& pucks = gameManager->playersPuckIndices;
    pucks[0] = playerInfo[0].playerData.currentSelectedPuck;
    pucks[1] = playerInfo[1].playerData.currentSelectedPuck;
    int opponent = gameManager->IsLocalGame() ? 1 : SeatOf(Player::PlayerData().uniqueID, false);
    if (opponent < 0)
        opponent = 1 - myIndex;
    UiManager* screens = gameManager->uiManager;
    // Both seats chose the same design: the opponent shows another. The coins are dressed in this match's designs
    // either way, not left in the last match's.
    if (pucks[0] == pucks[1])
        pucks[static_cast<std::size_t>(opponent)] = pucks[static_cast<std::size_t>(myIndex)] == 0 ? 1 : 0;
    Log::Info("playersPucks[0] : {0}\t playersPucks[1] : {1}", pucks[0], pucks[1]);
    SetPucksGFX();
    if (screens)
        screens->UpdateScoreBoard();
}

void GamePlayHandler::SetPucksGFX() {
    std::vector<CarromMenHandler*> pieces;
    if (Object* parent = carromMenParent.Get())
        pieces = parent->GetComponentsInChildren<CarromMenHandler>(true);
    Log::Info("Carrom Men in the list : {0}", pieces.size());
    int viewer = 0;
    if (IsOnlinePlayer())
        viewer = std::max(SeatOf(Player::PlayerData().uniqueID, true), 0);
    for (auto* piece : pieces)
        piece->SetPuckGFX(viewer);
}

void GamePlayHandler::ResetGame() {
    Log::Info("RESET GAME");
    if (gameManager && gameManager->uiManager)
        gameManager->uiManager->OnTurnEnd();
    // Every routine of the match ends here: the timer, a shot still settling, a replay still draining, a start or a
    // computer seating still waiting, the coin list still to come, the seconds counter.
    playerTimerRoutine.Stop();
    settleRoutine.Stop();
    drainRoutine.Stop();
    startGame.Stop();
    coinListRoutine.Stop();
    StopCheckingGameplayTime();
    checkForTurn = false;
    isFoul = false;
    hasPocketed = false;
    isQueenCovered = false;
    isGameInSimulation = false;
    queenPocketedWithoutCover = false;
    isPlayerTimerRunning = false;
    CancelLateStops();
    if (strikerControls)
        strikerStop = strikerControls->StartRoutine(strikerControls->StopGame(hasGameStarted));
    hasGameStarted = false;
    if (carromMenPlacement)
        placementStop = carromMenPlacement->StartRoutine(carromMenPlacement->StopGame());
    practiceWithAI = false;
}

// The stops of the last reset run two seconds late; a match seated or started before then keeps its striker and
// pieces.
void GamePlayHandler::CancelLateStops() {
    strikerStop.Stop();
    placementStop.Stop();
}

} // namespace Vantoro::Carrom
