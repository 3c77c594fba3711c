// The turns of a match: the board start, the turn timer and its display, the wait for a shot to rest on the phone
// that shot, the watching phone's signal that ends an online turn, the turn end in its fixed order, the rule that
// passes the turn and the count of timed-out turns.

#include "carrom/AudioManager.h"
#include "carrom/CarromMenHandler.h"
#include "carrom/CarromMenPlacement.h"
#include "carrom/StrikerControls.h"
#include "carrom/StrikerHandler.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Views.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/MultiplayerManager.h"
#include "match/rooms/RoomClient.h"
#include "screens/UiManager.h"

#include <algorithm>

namespace Vantoro::Carrom {

using NetworkManagement::ReceiverGroup;
using NetworkManagement::RoomClient;

namespace {

UiManager* Screens(GameManager* hub) {
    return hub ? hub->uiManager : nullptr;
}

} // namespace

// Online both phones lay the pattern at the same angle, which both derive from the room they share; on this phone
// alone it is drawn.
int GamePlayHandler::PatternAngle() const {
    std::string room = RoomClient::Get().RoomName();
    if ((gameManager && gameManager->IsLocalGame()) || room.empty())
        return Chance().Range(0, BOARD_ROTATIONS);
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : room)
        hash = (hash ^ c) * 16777619u;
    return static_cast<int>(hash % static_cast<std::uint32_t>(BOARD_ROTATIONS));
}

void GamePlayHandler::StartGame(int turnIndex) {
    Log::Info("--- START GAME CALLED ON SERVER ---");
    checkForStartGame.Stop();
    CancelLateStops();
    // Nothing of an earlier match, left in the middle of a shot, reaches this one. Until the new board's coins are
    // known nobody aims.
    pocketedCarromMen.clear();
    isFoul = false;
    hasPocketed = false;
    isQueenCovered = false;
    queenPocketedWithoutCover = false;
    shotThisTurn = false;
    shotSettled = false;
    pocketReports.clear();
    coinList.reset();
    isGameInSimulation = true;

    if (gameManager)
        gameManager->SetPlayerCamera(myIndex);
    if (strikerControls)
        strikerControls->SetUpStriker();
    currentTurnIndex = turnIndex;
    hasGameStarted = true;
    resultDisplayed = false;
    checkForTurn = false;
    if (carromMenPlacement)
        carromMenPlacement->PlaceObjects(PatternAngle());
    playerTimerRoutine.Stop();
    if (gameManager) {
        gameManager->SetCurrentGamePortPref(-1);
        if (!gameManager->aiPockets.empty())
            if (Object* pocket = gameManager->aiPockets.front().Get(); pocket && pocket->Parent())
                pocket->Parent()->SetActive(gameManager->IsLocalGame());
        gameManager->StartGameOnServer();
    }
    EventGameStart.Raise();
    GetEngine().Views().Send(Constants::SHOW_HUD_GE);
    StartCheckingGameplayTime();
    playerTimerRoutine = StartRoutine(PlayerTimer());
    emptyTurnsList = {0, 0};
    if (gameManager && gameManager->audioManager)
        gameManager->audioManager->StopSfx();
    if (strikerControls)
        strikerControls->OnStrikerReset(true, hasGameStarted);
    KeepAbsencesAtStart();
}

Routine GamePlayHandler::PlayerTimer() {
    playerStartTimer = Time().Now();
    if (gameManager && !gameManager->IsLocalGame() && !gameManager->IsMyTurn())
        co_await NextFrame();
    isPlayerTimerRunning = true;
    co_await Wait(playerTimer);
    bool myTurn = gameManager && gameManager->IsMyTurn();
    Log::Info("Timer over.Calling Change Turn: {0}, my turn: {1}", changeTurnOnTimerEnd, myTurn);
    if (MultiplayerManager::isOffline) {
        isGameInSimulation = true;
        OnTurnEnd(true);
    } else if (myTurn && changeTurnOnTimerEnd) {
        // The turn ends on both phones when the event comes back; until then nobody shoots.
        isGameInSimulation = true;
        int next = 1 - GetCurrentIndex();
        RoomClient::Get().RaiseEvent(Constants::PLAYER_TURN_CHANGE_EVENT_CODE, {next, true}, ReceiverGroup::All);
        Log::Info("Sending Event {0} with player Index: {1}, timer End: {2}",
                  static_cast<int>(Constants::PLAYER_TURN_CHANGE_EVENT_CODE), next, true);
    }
}

void GamePlayHandler::Update() {
    if (!hasGameStarted || !isPlayerTimerRunning || !gameManager)
        return;
    float share = static_cast<float>((Time().Now() - playerStartTimer) / playerTimer);
    UiManager* screens = Screens(gameManager);
    if (gameManager->IsLocalGame()) {
        if (screens)
            screens->UpdatePlayerTimer(GetUiIndex(currentTurnIndex), TimerFill(share));
        return;
    }
    if (!gameManager->IsMyTurn() || oppoWaitScreenActive)
        return;
    if (screens)
        screens->UpdatePlayerTimer(GetUiIndex(currentTurnIndex), TimerFill(share));
    // The share goes out as it is: past 1 in the frame in which the timer ends.
    RoomClient::Get().RaiseEvent(Constants::PLAYER_TIMER_EVENT_CODE, {share, screens && screens->IsSoundPlaying},
                                 ReceiverGroup::Others);
}

void GamePlayHandler::OnStrikerShoot() {
    if (auto* screens = Screens(gameManager))
        screens->SetTimerTickSound(false);
    playerTimerRoutine.Stop();
    isPlayerTimerRunning = false;
    isGameInSimulation = true;
    shotThisTurn = true;
    // Online every piece watches itself through the shot: one pushed along by a piece it rested against moves
    // without a contact of its own, and only its samples tell the other phone.
    if (gameManager && !gameManager->IsLocalGame() && gameManager->IsMyTurn() && coinList) {
        SetPieceBodies(BodyType2D::Dynamic);
        for (auto& coin : *coinList)
            if (coin && !coin->isDisabled && !coin->sendingData)
                coin->StartRoutine(coin->SendCoinDetails());
    }
}

void GamePlayHandler::OnStrikerShooted() {
    settleRoutine.Stop();
    settleRoutine = StartRoutine(SettleShot());
}

Routine GamePlayHandler::SettleShot() {
    Seconds start = Time().Now();
    co_await Wait(SETTLE_FIRST_LOOK);
    std::vector<Weak<Rigidbody2D>> bodies;
    if (coinList)
        for (auto& coin : *coinList)
            if (coin && !coin->isDisabled && coin->carromBody)
                bodies.push_back(coin->carromBody);
    Weak<Rigidbody2D> strikerBody = strikerControls ? strikerControls->strikerRigidBody : Weak<Rigidbody2D>{};
    // A piece that fell has its body taken out of the simulation, where it keeps the awake flag it had: only what
    // the physics still moves counts.
    auto moving = [](const Weak<Rigidbody2D>& body) { return body && body->Simulated() && body->IsAwake(); };
    auto stillMoving = [&] {
        if (!strikerBody || moving(strikerBody))
            return true;
        return std::any_of(bodies.begin(), bodies.end(), moving);
    };
    Weak<StrikerHandler> striker = GetStrikerHandler();
    while (Time().Now() - start <= SETTLE_LIMIT && stillMoving())
        co_await WaitRealtime(SETTLE_POLL);
    bool local = gameManager && gameManager->IsLocalGame();
    // What still slides at the limit stops here, so that nothing moves on after the rules have judged the turn;
    // online the other phone ends up where the last samples put its pieces, so it stops before those samples go.
    if (stillMoving())
        for (auto& body : bodies)
            if (body) {
                body->SetVelocity({0, 0});
                body->SetAngularVelocity(0);
            }

    if (auto* handler = striker.Get())
        handler->inShot = false;
    co_await Wait(SETTLE_AFTER_REST);
    Log::Info("Sending position with state 4!!");
    if (auto* handler = striker.Get())
        handler->StartRoutine(handler->SendStrikerPosition(4));
    shotSettled = true;
    if (local)
        OnTurnEnd(false);
}

void GamePlayHandler::CheckIfCanChangeTurn() {
    drainRoutine.Stop();
    drainRoutine = StartRoutine(DrainCoinReplays());
}

Routine GamePlayHandler::DrainCoinReplays() {
    Seconds giveUp = Time().Now() + ReplaySpan();
    if (coinList) {
        std::vector<Weak<CarromMenHandler>> queue = *coinList;
        for (auto& coin : queue) {
            while (coin && coin->startIndex < static_cast<int>(coin->coinPositionUpdates.size())) {
                if (Time().Now() > giveUp)
                    coin->JumpToLastSample();
                else if (coin->pocketed)
                    coin->StopCoinMovement();
                else if (!coin->movingCoin)
                    coin->StartRoutine(coin->StartPositionSimulation(false));
                co_await Wait(DRAIN_POLL);
            }
        }
    }
    if (auto* handler = GetStrikerHandler())
        handler->inShot = false;
    StartRoutine(SetOpponentState(OpponentState::TurnHandling, false));
    RoomClient::Get().RaiseEvent(Constants::PLAYER_TURN_CHANGE_EVENT_CODE, {myIndex, false}, ReceiverGroup::All);
    Log::Info("Sending Event {0} with player Index: {1}, timer End: {2}",
              static_cast<int>(Constants::PLAYER_TURN_CHANGE_EVENT_CODE), myIndex, false);
}

void GamePlayHandler::OnTurnEnd(bool isTimerEnd) {
    Log::Info("OnTurnEnd: {0}", isTimerEnd);
    // The rules decide the whole turn end at once (carrom/PocketRules.h); the steps below apply their verdict in
    // the turn end's order.
    PocketRules::TurnEnd turn = GatherTurnEnd(isTimerEnd);
    PocketRules::TurnEndVerdict verdict = PocketRules::EndTurn(turn);
    ApplyPockets(verdict.pockets);
    shotThisTurn = false;
    shotSettled = false;
    pocketReports.clear();
    if (auto* screens = Screens(gameManager))
        screens->OnTurnEnd();
    if (strikerControls)
        strikerControls->StopStrikerAim();
    onTurnEnd.Raise();
    // A won match keeps the striker still: nothing below runs, and nobody aims again.
    if (verdict.win && verdict.win->cause != PocketRules::WinCause::OpponentNotPlaying) {
        OnCoinsWin(*verdict.win);
        return;
    }
    // Steps from here on read currentTurnIndex as the seat that has just played, until SwitchTurn.
    ApplyEmptyTurns(verdict, turn.isTimerEnd && !turn.isLocalGame);
    if (!verdict.switchTurn || resultDisplayed)
        return;
    SwitchTurn(verdict.currentTurnIndex);
    if (carromMenPlacement)
        carromMenPlacement->ResetCarromMen();
    EventTurnEnd.Raise(currentTurnIndex);
    LiftAimLock();
    if (strikerControls)
        strikerControls->OnStrikerReset(false, hasGameStarted);
}

void GamePlayHandler::SwitchTurn(int nextTurnIndex) {
    currentTurnIndex = nextTurnIndex;
    Log::Info("New Turn Index:{0}", currentTurnIndex);
    isPlayerTimerRunning = false;
    isFoul = false;
    hasPocketed = false;
    playerTimerRoutine.Stop();
    playerTimerRoutine = StartRoutine(PlayerTimer());
}

void GamePlayHandler::ApplyEmptyTurns(const PocketRules::TurnEndVerdict& verdict, bool counted) {
    emptyTurnsList = verdict.emptyTurnsList;
    if (!counted)
        return;
    Log::Info("Incresed Consecutive Empty turn for player[{0}] to : {1}", currentTurnIndex,
              emptyTurnsList[static_cast<std::size_t>(currentTurnIndex)]);
    Log::Info("Empty Turns going on {0}", maxEmptyTurns);
    if (verdict.kickAll)
        KickAll();
    else if (verdict.win)
        KickPlayer(1 - verdict.win->index);
}

void GamePlayHandler::KickAll() {
    Log::Info("Empty : Kick all. Finish game as no one is playing");
    EventKickAllPlayer.Raise();
}

void GamePlayHandler::KickPlayer(int id) {
    Log::Info("Empty : Game finished as player[{0}] is not playing anymore", id);
    Log::Info("Empty : Player[{0}] wins!!!", 1 - id);
    int winner = 1 - id;
    int count = winner < static_cast<int>(playerInfo.size()) ? playerInfo[static_cast<std::size_t>(winner)].Score() : 0;
    OnGamewin(winner, count, false);
}

void GamePlayHandler::ResetGamePlayParameters() {
    changeTurnOnTimerEnd = true;
    coinsUpdated.clear();
    reduceUpdationTime = false;
    pocketReports.clear();
    if (!coinList)
        return;
    for (auto& coin : *coinList)
        if (coin)
            coin->ClearReplay();
    HoldPieces();
}

void GamePlayHandler::HoldPieces() {
    if (gameManager && !gameManager->IsLocalGame())
        SetPieceBodies(BodyType2D::Kinematic);
}

void GamePlayHandler::SetPieceBodies(BodyType2D type) {
    if (!coinList)
        return;
    for (auto& coin : *coinList)
        if (coin && coin->carromBody) {
            coin->carromBody->SetVelocity({0, 0});
            coin->carromBody->SetAngularVelocity(0);
            coin->carromBody->SetBodyType(type);
        }
}

Routine GamePlayHandler::SetOpponentState(OpponentState oppoState, bool addDelay) {
    if (addDelay)
        co_await Wait(OPPONENT_STATE_DELAY);
    opponentState = oppoState;
}

void GamePlayHandler::StartCheckingGameplayTime() {
    gameplayTimeRoutine.Stop();
    gameplayTime = 0;
    gameplayTimeRoutine = StartRoutine(CheckGameplayTime());
}

void GamePlayHandler::StopCheckingGameplayTime() {
    gameplayTimeRoutine.Stop();
    gameplayTime = 0;
}

Routine GamePlayHandler::CheckGameplayTime() {
    gameplayTime = 1;
    while (true) {
        co_await Wait(1);
        ++gameplayTime;
    }
}

// The turn reset gives the striker back to the player, once the board's coins are known.
void GamePlayHandler::LiftAimLock() {
    isGameInSimulation = !coinList.has_value();
}

} // namespace Vantoro::Carrom
