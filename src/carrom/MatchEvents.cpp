// What arrives from the room during an online match: the other phone's striker, aim and coin samples, its shot, the
// turn change (which the phone that sends it hears too), the chat, the game over and the other player's clock.
// An event whose elements are not the kinds its code carries changes nothing.

#include "carrom/CarromMenHandler.h"
#include "carrom/GamePlayHandler.h"
#include "carrom/PlayerCommands.h"
#include "carrom/StrikerControls.h"
#include "core/Constants.h"
#include "engine/Log.h"
#include "match/GameManager.h"
#include "match/rooms/RoomClient.h"
#include "screens/UiManager.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

namespace Vantoro::Carrom {

using NetworkManagement::RoomContent;
using NetworkManagement::RoomEvent;

namespace {

// The elements of an event's content, in order and of exactly these kinds.
template <typename... Kinds, std::size_t... At>
std::optional<std::tuple<Kinds...>> ElementsAt(const RoomContent& content, std::index_sequence<At...>) {
    // The size test must come first, since it keeps content[At] within range. Kinds must match
    // exactly, so an int where a float is expected fails the whole event. Extra elements at the
    // end are ignored.
    if (content.size() < sizeof...(Kinds) || !(std::holds_alternative<Kinds>(content[At]) && ...))
        return std::nullopt;
    return std::tuple<Kinds...>{std::get<Kinds>(content[At])...};
}

template <typename... Kinds>
std::optional<std::tuple<Kinds...>> Elements(const RoomContent& content) {
    // Supplies the positions 0, 1, 2 and so on, one for each kind, so callers name only the kinds.
    return ElementsAt<Kinds...>(content, std::index_sequence_for<Kinds...>{});
}

} // namespace

// Each case that reads elements unpacks them all before acting, so a malformed event is logged and
// leaves the match untouched.
void GamePlayHandler::OnEvent(const RoomEvent& event) {
    auto rejected = [&event] { Log::Error("The event {0} carries elements of the wrong kind", event.code); };
    UiManager* screens = gameManager ? gameManager->uiManager : nullptr;
    switch (event.code) {
    case Constants::STRIKER_SLIDER_UPDATE_EVENT_CODE: {
        auto sample = Elements<Vec3, float, int, bool, std::string>(event.content);
        if (!sample)
            return rejected();
        auto [position, time, state, contact, name] = *sample;
        if (strikerControls)
            strikerControls->StrikerPositionFromNetwork(position, time, state, contact, name);
        return;
    }
    // The shot's content is not read; its arrival alone stops the turn's clock and the ticking,
    // then starts the opponent's change of state.
    case Constants::STRIKER_SHOOT_EVENT_CODE:
        Log::Info("Opponent Shot");
        if (strikerControls)
            strikerControls->opponentInShot = true;
        playerTimerRoutine.Stop();
        isPlayerTimerRunning = false;
        if (screens)
            screens->SetTimerTickSound(false);
        StartRoutine(SetOpponentState(OpponentState::StrikerShot, false));
        return;
    case Constants::STRIKER_SHOOT_DIRECTION_EVENT_CODE: {
        auto sample = Elements<Vec3, float, float, int>(event.content);
        if (!sample)
            return rejected();
        auto [direction, size, time, state] = *sample;
        if (strikerControls)
            strikerControls->StrikerDirectionFromNetwork(direction, size, time, state);
        return;
    }
    case Constants::COIN_DETAILS_EVENT_CODE: {
        auto sample = Elements<std::string, Vec3, float, bool, std::string>(event.content);
        if (!sample)
            return rejected();
        auto [name, position, time, contact, touched] = *sample;
        if (!coinList)
            return;
        // The sample identifies its coin by object name, so both phones must name their pieces
        // alike. Empty handles are skipped, and a name not found drops the sample.
        auto coin = std::find_if(coinList->begin(), coinList->end(), [&name](auto& candidate) {
            return candidate && candidate->GetObject().Name() == name;
        });
        if (coin == coinList->end())
            return;
        (*coin)->CoinPositionFromNetwork(name, position, time, contact, touched);
        // Counts different coins, not samples: repeated samples of one coin add nothing, and the
        // fifth distinct name sets reduceUpdationTime.
        if (std::find(coinsUpdated.begin(), coinsUpdated.end(), name) == coinsUpdated.end()) {
            coinsUpdated.push_back(name);
            if (coinsUpdated.size() > 4)
                reduceUpdationTime = true;
        }
        return;
    }
    case Constants::PLAYER_TURN_CHANGE_EVENT_CODE: {
        auto change = Elements<int, bool>(event.content);
        if (!change)
            return rejected();
        // The first element must be an int for the event to be accepted, but its value is not
        // used.
        bool timerEnded = std::get<1>(*change);
        OnTurnEnd(timerEnded);
        Log::Info("Received Turn Change Event, timer ended: {0}", timerEnded);
        return;
    }
    case Constants::INGAME_CHAT_EVENT_CODE: {
        auto chat = Elements<int, bool, int>(event.content);
        if (!chat)
            return rejected();
        auto [index, isText, location] = *chat;
        // With two seats, 1 - myIndex is the other player's: seat 0 shows the message as coming
        // from seat 1, and seat 1 as from seat 0.
        if (gameManager && gameManager->localPlayer)
            gameManager->localPlayer->CmdShowChat(index, isText, 1 - myIndex, static_cast<ChatBoxLocation>(location));
        return;
    }
    case Constants::GAME_OVER_EVENT_CODE: {
        auto over = Elements<int>(event.content);
        if (!over)
            return rejected();
        int winIndex = std::get<0>(*over);
        // The false marks this as an ordinary end rather than a player leaving. Before the game
        // has started no win is recorded, and once a result has been displayed a repeated event
        // does not report the match again.
        DisplayGameOverScreen(winIndex, false);
        Log::Info("Received Game Over Event with WinIndex: {0}", winIndex);
        return;
    }
    case Constants::PLAYER_TIMER_EVENT_CODE: {
        auto clock = Elements<float, bool>(event.content);
        if (!clock)
            return rejected();
        if (gameManager)
            gameManager->SetTime(std::get<0>(*clock), std::get<1>(*clock));
        // Stamped on this phone's own clock for each valid timer event, even when there is no game
        // manager to take the time.
        opponentTimeEventReceivedAt = Time().Now();
        return;
    }
    // Codes not handled here are ignored without logging an error.
    default: return;
    }
}

} // namespace Vantoro::Carrom
