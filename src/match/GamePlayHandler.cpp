// The match controller's life cycle and small queries.

#include "match/GamePlayHandler.h"

#include "carrom/CarromMenHandler.h"
#include "carrom/CarromMenPlacement.h"
#include "carrom/StrikerControls.h"
#include "carrom/StrikerHandler.h"
#include "engine/Log.h"
#include "match/GameManager.h"
#include "match/MultiplayerManager.h"
#include "match/rooms/RoomClient.h"

#include <algorithm>

namespace Vantoro::Carrom {

// Wires the match controller to the board's events while it is enabled and answers small questions
// from its fields. Start loads the opponent names and takes the hub, which the queries read later,
// so each of them allows for a hub that is still missing. OnEnable gathers its subscriptions in
// whileEnabled, and OnDisable drops them together. The queries change nothing: they combine the
// seats, the turn index and the match flags that other operations set.
void GamePlayHandler::Start() {
    if (auto bots = ReadRecord<BotInfoArray>(botInfoTextAsset))
        botInfos = std::move(bots->infos);
    else
        Log::Error("The computer opponent's names could not be read");
    Log::SetEnabled(keepLogDuringMatch);
    gameManager = GameManager::Instance;
    if (gameManager && gameManager->IsLocalGame())
        SetWinStreakForAIDifficulty();
}

void GamePlayHandler::OnEnable() {
    if (strikerControls)
        whileEnabled += strikerControls->onStrikerShoot.Add([this] { OnStrikerShoot(); });
    // Both pocket events belong to the class, not to one piece, so one subscription hears every
    // piece and the argument says which one fell.
    whileEnabled += CarromMenHandler::onPocket.Add([this](CarromMenHandler& coin) { OnCarromMenPocket(coin); });
    whileEnabled += StrikerHandler::onPocket.Add([this](StrikerHandler& striker) { OnStrikerPocket(striker); });
    whileEnabled += MultiplayerManager::onClientStarted.Add([] { Log::Info("OnClientStarted "); });
    whileEnabled += MultiplayerManager::onClientDisconnected.Add([] { Log::Info("OnClientDisconnected "); });
    if (carromMenPlacement)
        whileEnabled += carromMenPlacement->onPlaceObjectsDone.Add([this] { OnEventPucksPlacementDone(); });
    whileEnabled += NetworkManagement::RoomClient::Get().eventReceived.Add(
        [this](const NetworkManagement::RoomEvent& event) { OnEvent(event); });
}

// The handlers capture this component, so they must not outlive its enabled time. What Initialize
// subscribes goes too, as it shares whileEnabled.
void GamePlayHandler::OnDisable() {
    whileEnabled.Clear();
}

Object* GamePlayHandler::Striker() const {
    return strikerControls ? strikerControls->striker.Get() : nullptr;
}

StrikerHandler* GamePlayHandler::GetStrikerHandler() const {
    return strikerControls ? strikerControls->strikerHandler.Get() : nullptr;
}

PlayerInfo GamePlayHandler::CurrentPlayer() const {
    // currentTurnIndex starts at 0 while playerInfo is still empty, so even seat 0 is out of range
    // before seating. The caller then gets a default PlayerInfo, and otherwise a copy, so changing
    // the result leaves the seat as it was.
    if (currentTurnIndex < 0 || currentTurnIndex >= static_cast<int>(playerInfo.size()))
        return {};
    return playerInfo[static_cast<std::size_t>(currentTurnIndex)];
}

bool GamePlayHandler::CanAim() const {
    bool spectator = gameManager && gameManager->userType == UserType::SPECTATOR;
    return hasGameStarted && !resultDisplayed && coinList && !isGameInSimulation && currentTurnIndex == myIndex &&
           !spectator;
}

std::vector<SeatInfo> GamePlayHandler::SeatInfos(const SyncListPlayerInfo& seats) {
    std::vector<SeatInfo> shown;
    for (const PlayerInfo& seat : seats) {
        const PlayerNetworkInfo& player = seat.playerData;
        // The values fill SeatInfo by position, so their order must follow its fields. The
        // computer is identified by its userID, a person by playerID.
        shown.push_back({player.localName, player.exp, player.isAI, player.isAI ? player.userID : player.playerID,
                         player.currentSelectedStriker, seat.Score(), seat.hasQueen,
                         seat.playerColor == PlayerInfo::ColorType::BLACK});
    }
    return shown;
}

float GamePlayHandler::TimerFill(float share) {
    // A share of 0.25 leaves 0.75 of the ring; a late share of 1.05 would give -0.05 and is held
    // at 0.
    return std::clamp(1.0f - share, 0.0f, 1.0f);
}

// The viewing seat of a player in an online match is their own; everybody else sees the board as seat 0 does.
bool GamePlayHandler::IsOnlinePlayer() const {
    return gameManager && gameManager->userType == UserType::PLAYER && !gameManager->IsLocalGame() &&
           !MultiplayerManager::isOffline;
}

// The first seat whose player's userID equals (or, with equal false, differs from) the one given; -1 when none.
int GamePlayHandler::SeatOf(const std::string& userID, bool equal) const {
    // With seats "a" and "b", SeatOf("a", false) gives 1: passing one player's userID with equal
    // false finds the opponent.
    for (std::size_t seat = 0; seat < playerInfo.size(); ++seat)
        if ((playerInfo[seat].playerData.userID == userID) == equal)
            return static_cast<int>(seat);
    return -1;
}

} // namespace Vantoro::Carrom
