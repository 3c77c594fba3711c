/*
 * Passes the board's questions and reports on to the match and sends the local player's moves to
 * the other phone. Questions are answered from the hub, its GamePlayHandler or the player's
 * profile, with a fixed fallback where the hub or handler is missing, so the board can ask before
 * a match is set up. Reports go to the handler and are dropped when there is none. The samples of
 * striker, aim and coins skip the handler and leave as room events addressed to the others. The
 * link keeps no match state of its own.
 */
#include "match/GameBoardLink.h"

#include "carrom/CarromMenHandler.h"
#include "carrom/StrikerSamples.h"
#include "core/Constants.h"
#include "core/Player.h"
#include "match/GameManager.h"
#include "match/GameModes.h"
#include "match/GamePlayHandler.h"
#include "match/MultiplayerManager.h"
#include "match/rooms/RoomClient.h"
#include "services/messaging/StrikerAccuracyInfo.h"

namespace Vantoro::Carrom {

using NetworkManagement::ReceiverGroup;
using NetworkManagement::RoomClient;

// The handler is looked up afresh for each call and not kept, so a change in the hub takes effect
// at once.
GamePlayHandler* GameBoardLink::Controller() const {
    return hub ? hub->gamePlayHandler : nullptr;
}

// The fallback 0 is also a real seat, so the answer alone doesn't tell whether a handler exists.
int GameBoardLink::MyIndex() const {
    auto* controller = Controller();
    return controller ? controller->MyIndex() : 0;
}

// Before the start the answer is -1, which equals no seat, so a comparison with MyIndex fails for
// both players.
int GameBoardLink::CurrentTurnIndex() const {
    auto* controller = Controller();
    return controller && controller->hasGameStarted ? controller->currentTurnIndex : -1;
}

bool GameBoardLink::HasGameStarted() const {
    auto* controller = Controller();
    return controller && controller->hasGameStarted;
}

bool GameBoardLink::ResultDisplayed() const {
    auto* controller = Controller();
    return controller && controller->resultDisplayed;
}

// Here a missing handler means yes, the reverse of HasGameStarted and ResultDisplayed: a board
// without a match counts as still moving.
bool GameBoardLink::IsGameInSimulation() const {
    auto* controller = Controller();
    return !controller || controller->IsGameInSimulation();
}

// Without a hub the game counts as local.
bool GameBoardLink::IsLocalGame() const {
    return !hub || hub->IsLocalGame();
}

bool GameBoardLink::IsOffline() const {
    return MultiplayerManager::isOffline;
}

bool GameBoardLink::IsSpectator() const {
    return hub && hub->userType == UserType::SPECTATOR;
}

bool GameBoardLink::OppoWaitScreenActive() const {
    auto* controller = Controller();
    return controller && controller->oppoWaitScreenActive;
}

// The seat is checked against the list before it is used as an index. A seat outside it, as when
// playerInfo is still empty, is reported as not the computer's.
bool GameBoardLink::IsAI(int seat) const {
    auto* controller = Controller();
    return controller && seat >= 0 && seat < static_cast<int>(controller->playerInfo.size()) &&
           controller->playerInfo[static_cast<std::size_t>(seat)].playerData.isAI;
}

// An unknown seat gets design 0, which is a valid design too.
int GameBoardLink::StrikerDesign(int seat) const {
    auto* controller = Controller();
    if (!controller || seat < 0 || seat >= static_cast<int>(controller->playerInfo.size()))
        return 0;
    return controller->playerInfo[static_cast<std::size_t>(seat)].playerData.currentSelectedStriker;
}

// Unlike StrikerDesign, this reads the hub's own pair of indices and not playerInfo, so only seats
// 0 and 1 have an answer.
int GameBoardLink::PuckDesign(int seat) const {
    return hub && (seat == 0 || seat == 1) ? hub->playersPuckIndices[static_cast<std::size_t>(seat)] : 0;
}

AIDifficultyType GameBoardLink::AIDifficulty() const {
    auto* controller = Controller();
    return controller ? controller->AIDifficulty : AIDifficultyType::EASY;
}

// The pointer leads into the hub's optional value; it is null when there is none and mustn't be
// kept beyond a change of that value.
const StrikerAccuracyInfo* GameBoardLink::AccuracyInfo() const {
    return hub && hub->strikerAccuracyInfo ? &*hub->strikerAccuracyInfo : nullptr;
}

int GameBoardLink::LocalStrikerDesign() const {
    return Player::PlayerData().currentStriker;
}

void GameBoardLink::OnStrikerShooted() {
    if (auto* controller = Controller())
        controller->OnStrikerShooted();
}

void GameBoardLink::ResetGamePlayParameters() {
    if (auto* controller = Controller())
        controller->ResetGamePlayParameters();
}

// The routine is started on the handler and not awaited, so the board carries on at once.
void GameBoardLink::OpponentMoveStarted() {
    if (auto* controller = Controller())
        controller->StartRoutine(controller->SetOpponentState(OpponentState::MoveStarted, true));
}

void GameBoardLink::PiecesPlaced() {
    if (auto* controller = Controller())
        controller->CallEventPucksPlacementDone();
}

void GameBoardLink::InitializeCoins() {
    if (auto* controller = Controller())
        controller->InitializeCoins();
}

// The board gets a usable span even without a handler.
double GameBoardLink::ReplaySpan() const {
    auto* controller = Controller();
    return controller ? controller->ReplaySpan() : DEFAULT_REPLAY_SPAN;
}

bool GameBoardLink::ReduceUpdationTime() const {
    auto* controller = Controller();
    return controller && controller->reduceUpdationTime;
}

void GameBoardLink::CheckIfCanChangeTurn() {
    if (auto* controller = Controller())
        controller->CheckIfCanChangeTurn();
}

void GameBoardLink::OpponentReplayStarted() {
    if (auto* controller = Controller())
        controller->StartRoutine(controller->SetOpponentState(OpponentState::Replay, false));
}

// The values travel as a plain list without names, so their order is part of the message: the
// receiving side must read them in the same order, and a change here needs the same change there.
void GameBoardLink::SendStrikerSample(const StrikerPositionData& sample) {
    RoomClient::Get().RaiseEvent(Constants::STRIKER_SLIDER_UPDATE_EVENT_CODE,
                                 {sample.position, sample.time, sample.state, sample.collided, sample.colliderName},
                                 ReceiverGroup::Others);
}

// The first two values are the aim's direction and size; time and state follow, as they do in the
// striker sample.
void GameBoardLink::SendAimSample(const StrikerDirectionData& sample) {
    RoomClient::Get().RaiseEvent(Constants::STRIKER_SHOOT_DIRECTION_EVENT_CODE,
                                 {sample.direction, sample.size, sample.time, sample.state}, ReceiverGroup::Others);
}

void GameBoardLink::SendShotTaken() {
    // A turn with a shot is ended by the watching phone, never by this one's timer.
    if (auto* controller = Controller())
        controller->changeTurnOnTimerEnd = false;
    // The event carries no values; its code alone says that the shot was taken. The timer flag
    // above is cleared before it goes out.
    RoomClient::Get().RaiseEvent(Constants::STRIKER_SHOOT_EVENT_CODE, {}, ReceiverGroup::Others);
}

// Coins are told apart by name, which therefore leads the list and has to match on both phones.
void GameBoardLink::SendCoinSample(const CoinDetails& sample) {
    RoomClient::Get().RaiseEvent(
        Constants::COIN_DETAILS_EVENT_CODE,
        {sample.name, sample.position, sample.timeStamp, sample.hasCollided, sample.collisionObject},
        ReceiverGroup::Others);
}

} // namespace Vantoro::Carrom
