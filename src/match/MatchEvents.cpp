// What arrives from the room during an online match: the other phone's striker, aim and coin samples, its shot, the
// turn change (which the phone that sends it hears too), the chat, the game over and the other player's clock; and
// the pause of either phone.
//
// The other phone is not trusted. An event is heard only from the seated opponent (and, for the turn change, from
// this phone's own echo), only while the match runs undecided (chat also after it), and only from the seat whose
// turn the event belongs to: samples, the shot and the clock from the shooter; a turn that timed out from the
// shooter; a turn that had a shot from the watching phone, once this phone's own shot has come to rest. An event
// whose elements are not the kinds its code carries, or whose values are not finite or lie off the board, changes
// nothing. The other phone can only give the match up, never claim it.

#include "carrom/CarromMenHandler.h"
#include "carrom/StrikerControls.h"
#include "core/Constants.h"
#include "engine/Log.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/PlayerCommands.h"
#include "match/rooms/NetworkView.h"
#include "match/rooms/RoomClient.h"
#include "screens/UiManager.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

namespace Vantoro::Carrom {

using NetworkManagement::RoomContent;
using NetworkManagement::RoomEvent;

namespace {

constexpr const char* PAUSED_CALL = "OnOpponentPausedGame";
constexpr const char* UNPAUSED_CALL = "OnOpponentUnPausedGame";

// The elements of an event's content, in order and of exactly these kinds.
template <typename... Kinds, std::size_t... At>
std::optional<std::tuple<Kinds...>> ElementsAt(const RoomContent& content, std::index_sequence<At...>) {
    if (content.size() < sizeof...(Kinds) || !(std::holds_alternative<Kinds>(content[At]) && ...))
        return std::nullopt;
    return std::tuple<Kinds...>{std::get<Kinds>(content[At])...};
}

template <typename... Kinds>
std::optional<std::tuple<Kinds...>> Elements(const RoomContent& content) {
    return ElementsAt<Kinds...>(content, std::index_sequence_for<Kinds...>{});
}

bool Finite(float value) {
    return std::isfinite(value);
}

// A position on the board: finite, and no further from its centre than the board's own edge.
bool OnBoard(Vec3 p) {
    return Finite(p.x) && Finite(p.y) && Finite(p.z) && std::abs(p.x) <= GamePlayHandler::SAMPLE_REACH &&
           std::abs(p.y) <= GamePlayHandler::SAMPLE_REACH && std::abs(p.z) <= GamePlayHandler::SAMPLE_REACH;
}

// An aim: a direction no longer than a unit (the release's may be zero) and an arrow no longer than the longest.
bool IsAim(Vec3 direction, float size) {
    return OnBoard(direction) && glm::length(direction) <= 1.01f && Finite(size) && size >= 0 &&
           size <= Constants::MAX_ARROW_DIRECTION_SIZE * 1.01f;
}

} // namespace

// The seat an event comes from: this phone's own for its echo, the opponent's when the room names the opponent's
// player, and -1 for anybody else (a spectator, a stranger, a sender the room cannot name).
int GamePlayHandler::SenderSeat(const RoomEvent& event) const {
    if (event.fromThisPhone)
        return myIndex;
    int opponent = 1 - myIndex;
    if (event.senderId.empty() || opponent < 0 || opponent >= static_cast<int>(playerInfo.size()))
        return -1;
    // The room numbers its players: only the seated opponent's actor speaks for his seat, whatever id another
    // player publishes.
    if (event.sender != 0 && (!gameManager || event.sender != gameManager->opponentActor))
        return -1;
    return playerInfo[static_cast<std::size_t>(opponent)].playerData.playerID == event.senderId ? opponent : -1;
}

// Whether an event may change this match: only the seated opponent speaks (this phone hears only its own turn
// changes); the turn's samples, its shot and its clock come only from the seat whose turn it is, and a turn ends
// only when its own timer ran out or, after a shot, when the watching phone has replayed it. Chat also goes on
// after the end.
bool GamePlayHandler::TakesEvent(const RoomEvent& event, int seat) const {
    if (seat < 0)
        return false;
    if (event.fromThisPhone && event.code != Constants::PLAYER_TURN_CHANGE_EVENT_CODE)
        return false;
    if (event.code == Constants::INGAME_CHAT_EVENT_CODE)
        return true;
    if (!hasGameStarted || resultDisplayed)
        return false;
    switch (event.code) {
    case Constants::STRIKER_SLIDER_UPDATE_EVENT_CODE:
    case Constants::STRIKER_SHOOT_EVENT_CODE:
    case Constants::STRIKER_SHOOT_DIRECTION_EVENT_CODE:
    case Constants::COIN_DETAILS_EVENT_CODE:
    case Constants::PLAYER_TIMER_EVENT_CODE: return seat == currentTurnIndex;
    case Constants::PLAYER_TURN_CHANGE_EVENT_CODE: {
        auto change = event.content.size() >= 2 ? std::get_if<bool>(&event.content[1]) : nullptr;
        if (!change)
            return true; // the kinds are checked, and refused, below
        if (*change)
            return seat == currentTurnIndex;
        // The watching phone's: its own echo, or, on the phone that shot, once that phone's shot has come to rest.
        return seat != currentTurnIndex && (event.fromThisPhone || shotSettled);
    }
    default: return true;
    }
}

void GamePlayHandler::OnEvent(const RoomEvent& event) {
    // What each event of the match says, by its code; a code not listed is not the match's.
    static constexpr std::pair<int, EventRead (GamePlayHandler::*)(const RoomEvent&)> READERS[] = {
        {Constants::STRIKER_SLIDER_UPDATE_EVENT_CODE, &GamePlayHandler::ReadStrikerSample},
        {Constants::STRIKER_SHOOT_EVENT_CODE, &GamePlayHandler::ReadShot},
        {Constants::STRIKER_SHOOT_DIRECTION_EVENT_CODE, &GamePlayHandler::ReadAimSample},
        {Constants::COIN_DETAILS_EVENT_CODE, &GamePlayHandler::ReadCoinSample},
        {Constants::PLAYER_TURN_CHANGE_EVENT_CODE, &GamePlayHandler::ReadTurnChange},
        {Constants::INGAME_CHAT_EVENT_CODE, &GamePlayHandler::ReadChat},
        {Constants::GAME_OVER_EVENT_CODE, &GamePlayHandler::ReadGameOver},
        {Constants::PLAYER_TIMER_EVENT_CODE, &GamePlayHandler::ReadTimer},
    };
    int seat = SenderSeat(event);
    if (!TakesEvent(event, seat)) {
        Log::Info("Event {0} not taken from seat {1}", event.code, seat);
        return;
    }
    auto reader = std::find_if(std::begin(READERS), std::end(READERS),
                               [&event](const auto& entry) { return entry.first == event.code; });
    if (reader == std::end(READERS))
        return;
    switch ((this->*reader->second)(event)) {
    case EventRead::Taken: return;
    case EventRead::WrongKind: Log::Error("The event {0} carries elements of the wrong kind", event.code); return;
    case EventRead::OutOfRange: Log::Error("The event {0} carries a value out of range", event.code); return;
    }
}

GamePlayHandler::EventRead GamePlayHandler::ReadStrikerSample(const RoomEvent& event) {
    auto sample = Elements<Vec3, float, int, bool, std::string>(event.content);
    if (!sample)
        return EventRead::WrongKind;
    auto [position, time, state, contact, name] = *sample;
    if (!OnBoard(position) || !Finite(time) || state < 0 || state > 4)
        return EventRead::OutOfRange;
    if (strikerControls)
        strikerControls->StrikerPositionFromNetwork(position, time, state, contact, name);
    return EventRead::Taken;
}

GamePlayHandler::EventRead GamePlayHandler::ReadShot(const RoomEvent& /*event*/) {
    Log::Info("Opponent Shot");
    if (strikerControls)
        strikerControls->opponentInShot = true;
    shotThisTurn = true;
    playerTimerRoutine.Stop();
    isPlayerTimerRunning = false;
    if (UiManager* screens = gameManager ? gameManager->uiManager : nullptr)
        screens->SetTimerTickSound(false);
    StartRoutine(SetOpponentState(OpponentState::StrikerShot, false));
    return EventRead::Taken;
}

GamePlayHandler::EventRead GamePlayHandler::ReadAimSample(const RoomEvent& event) {
    auto sample = Elements<Vec3, float, float, int>(event.content);
    if (!sample)
        return EventRead::WrongKind;
    auto [direction, size, time, state] = *sample;
    if (!IsAim(direction, size) || !Finite(time) || state < 1 || state > 2)
        return EventRead::OutOfRange;
    if (strikerControls)
        strikerControls->StrikerDirectionFromNetwork(direction, size, time, state);
    return EventRead::Taken;
}

GamePlayHandler::EventRead GamePlayHandler::ReadCoinSample(const RoomEvent& event) {
    auto sample = Elements<std::string, Vec3, float, bool, std::string>(event.content);
    if (!sample)
        return EventRead::WrongKind;
    auto [name, position, time, contact, touched] = *sample;
    if (!OnBoard(position) || !Finite(time))
        return EventRead::OutOfRange;
    if (!coinList)
        return EventRead::Taken;
    // A structured binding goes into a lambda under a name of its own: clang 14 captures none directly.
    auto coin = std::find_if(coinList->begin(), coinList->end(), [&wanted = name](auto& candidate) {
        return candidate && candidate->GetObject().Name() == wanted;
    });
    if (coin == coinList->end())
        return EventRead::Taken;
    CarromMenHandler& piece = **coin;
    // The watching phone credits what fell in the order the pockets were reported, whatever order its replays
    // reach them in.
    if (contact && touched.find("Holes") != std::string::npos &&
        std::find(pocketReports.begin(), pocketReports.end(), piece.carromMen.id) == pocketReports.end())
        pocketReports.push_back(piece.carromMen.id);
    piece.CoinPositionFromNetwork(name, position, time, contact, touched);
    if (std::find(coinsUpdated.begin(), coinsUpdated.end(), name) == coinsUpdated.end()) {
        coinsUpdated.push_back(name);
        if (coinsUpdated.size() > 4)
            reduceUpdationTime = true;
    }
    return EventRead::Taken;
}

GamePlayHandler::EventRead GamePlayHandler::ReadTurnChange(const RoomEvent& event) {
    auto change = Elements<int, bool>(event.content);
    if (!change)
        return EventRead::WrongKind;
    bool timerEnded = std::get<1>(*change);
    OnTurnEnd(timerEnded);
    Log::Info("Received Turn Change Event, timer ended: {0}", timerEnded);
    return EventRead::Taken;
}

GamePlayHandler::EventRead GamePlayHandler::ReadChat(const RoomEvent& event) {
    auto chat = Elements<int, bool, int>(event.content);
    if (!chat)
        return EventRead::WrongKind;
    auto [index, isText, location] = *chat;
    if (index < 0 || location < 0 || location > static_cast<int>(ChatBoxLocation::TOURNAMENT_WIN_SCREEN))
        return EventRead::OutOfRange;
    if (gameManager && gameManager->localPlayer)
        gameManager->localPlayer->CmdShowChat(index, isText, 1 - myIndex, static_cast<ChatBoxLocation>(location));
    return EventRead::Taken;
}

GamePlayHandler::EventRead GamePlayHandler::ReadGameOver(const RoomEvent& event) {
    auto over = Elements<int>(event.content);
    if (!over)
        return EventRead::WrongKind;
    int winIndex = std::get<0>(*over);
    // The other phone may give the match up, never take it: only this phone's own seat can be named.
    if (winIndex != myIndex)
        return EventRead::OutOfRange;
    DisplayGameOverScreen(winIndex, false);
    Log::Info("Received Game Over Event with WinIndex: {0}", winIndex);
    return EventRead::Taken;
}

GamePlayHandler::EventRead GamePlayHandler::ReadTimer(const RoomEvent& event) {
    auto clock = Elements<float, bool>(event.content);
    if (!clock)
        return EventRead::WrongKind;
    float share = std::get<0>(*clock);
    if (!Finite(share) || share < 0 || share > MAX_TIMER_SHARE)
        return EventRead::OutOfRange;
    if (gameManager)
        gameManager->SetTime(share, std::get<1>(*clock));
    opponentTimeEventReceivedAt = Time().Now();
    return EventRead::Taken;
}

// The pause. The other phone learns of it at once, since a paused app sends nothing more; the turn timer goes on
// and passes the turn if the player does not come back in time.

void GamePlayHandler::OnPause(bool paused) {
    // Coming back is told by the focus alone.
    if (!paused)
        return;
    appAway = true;
    TellOpponentPaused(true);
}

void GamePlayHandler::OnFocus(bool focused) {
    appAway = !focused;
    if (!focused) {
        TellOpponentPaused(true);
        return;
    }
    Log::Info("Focus back at {0}", Time().Now());
    if (!hasGameStarted || !gameManager || gameManager->IsLocalGame())
        return;
    TellOpponentPaused(false);
    // The room went while the app was away: the match is the other player's. A phone that lost the room while it
    // was here is still coming back to it.
    if (!NetworkManagement::RoomClient::Get().InRoom() && !gameManager->ComingBack())
        DisplayGameOverScreen(1 - myIndex, false);
}

void GamePlayHandler::TellOpponentPaused(bool paused) {
    if (paused)
        Log::Info("Game Paused at {0}", Time().Now());
    if (!hasGameStarted || !gameManager || gameManager->IsLocalGame())
        return;
    if (gameManager->photonView)
        gameManager->photonView->RPC(paused ? PAUSED_CALL : UNPAUSED_CALL,
                                     NetworkManagement::RpcTarget::OthersBuffered);
    NetworkManagement::RoomClient::Get().SendOutgoingCommands();
}

void GamePlayHandler::PauseGamePlay(bool pause) {
    Log::Info("game play paused:{0}", pause);
    oppoWaitScreenActive = pause;
    UiManager* screens = gameManager ? gameManager->uiManager : nullptr;
    if (!screens)
        return;
    if (OpponentAway())
        screens->ToggleLoading(true, false, std::string(Constants::LOADING_STRING_WAITING_FOR_OPPONENT));
    else
        screens->ToggleLoading(false, false, "");
}

// The two phones start a second or so apart, so either player may go away in between. The phone that went away
// before its own start tells of it once it starts, and comes back as from any pause; the other player's pause heard
// before this phone started puts the wait up now.
void GamePlayHandler::KeepAbsencesAtStart() {
    if (!gameManager || gameManager->IsLocalGame())
        return;
    if (appAway)
        TellOpponentPaused(true);
    if (OpponentAway() && gameManager->uiManager)
        gameManager->uiManager->ToggleLoading(true, false, std::string(Constants::LOADING_STRING_WAITING_FOR_OPPONENT));
}

} // namespace Vantoro::Carrom
