// The hub's side of a running online match whose room this phone lost without leaving it: the connection to the
// room service ended, and the app was not away.
//
// The player is told at once, and the phone tries to come back to the room for comeBackWaitTime, less than the time
// the room keeps a lost player's seat. Back in its own seat, the match goes on. When the room is gone (it went with
// the services), or the phone could not reach it in time, the match can't go on: the phone asks the services to
// call it off, again and again until they answer; they do not while the room service still holds the room, where
// the other phone may still win it. The question is kept until answered, and asked again after a restart of the app.
// The answer settles it alike on both phones: a void match gives each its stake back; a match whose result counted
// first (the other phone won it while this one was away) is lost.

#include "core/Constants.h"
#include "core/Player.h"
#include "core/WebService.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Record.h"
#include "engine/Settings.h"
#include "engine/Views.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/rooms/NetworkEngine.h"
#include "match/rooms/NetworkManager.h"
#include "match/rooms/RoomClient.h"
#include "screens/UiManager.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Vantoro::Carrom {

namespace {

constexpr const char* VOID_GAME_PATH = "/v2/game/voidGame";

struct VoidGameInfo {
    std::string roomId;
    VANTORO_RECORD(VoidGameInfo, roomId)
};

struct VoidGameData {
    bool voided = false;
    VANTORO_RECORD(VoidGameData, voided)
};

struct VoidGameReply {
    bool status = false;
    VoidGameData data;
    VANTORO_RECORD(VoidGameReply, status, data)
};

// The void reports still to be answered, kept where a restart of the app finds them: the stake of a lost match
// comes back even when the app quits before the services answer.
constexpr const char* PENDING_VOIDS_PREF = "pendingVoids";

struct PendingVoid {
    std::string player;
    std::string roomId;
    std::int64_t stake = 0;
    VANTORO_RECORD(PendingVoid, player, roomId, stake)
};

struct PendingVoids {
    std::vector<PendingVoid> voids;
    VANTORO_RECORD(PendingVoids, voids)
};

PendingVoids ReadPendingVoids(const Settings& prefs) {
    std::string text = prefs.GetString(PENDING_VOIDS_PREF, "");
    return ReadRecord<PendingVoids>(text).value_or(PendingVoids{});
}

void WritePendingVoids(Settings& prefs, const PendingVoids& pending) {
    prefs.SetString(PENDING_VOIDS_PREF, ToText(pending));
    prefs.Save();
}

} // namespace

bool GameManager::ComingBack() const {
    return comeBack.Running();
}

std::string GameManager::MatchKey() const {
    return matchesInRoom <= 1 ? matchRoom : matchRoom + "#" + std::to_string(matchesInRoom);
}

void GameManager::OnMatchConnectionLost() {
    if (ComingBack() || matchRoom.empty())
        return;
    Log::Info("The connection to the match's room was lost");
    if (uiManager)
        uiManager->ToggleLoading(true, false, std::string(Constants::LOADING_STRING_RECONNECTING));
    comeBack = StartRoutine(ComeBackToRoom(matchRoom, myActor));
}

Routine GameManager::ComeBackToRoom(std::string room, int actor) {
    NetworkManagement::RoomClient& client = NetworkManagement::RoomClient::Get();
    bool refused = false;
    Subscription failure =
        client.joinRoomFailed.Add([&refused](const std::string&, const std::string&) { refused = true; });
    bool asked = false;
    Seconds waited = 0;
    while (waited < comeBackWaitTime && !refused && !client.InRoom()) {
        if (!asked && client.IsConnectedAndReady())
            asked = client.JoinRoom(room);
        if (!client.IsConnected())
            asked = false;
        co_await NextFrame();
        waited += Time().Delta();
    }
    failure.Reset();
    bool back = client.InRoom() && client.RoomName() == room && client.LocalActor() == actor;
    bool running = gamePlayHandler && gamePlayHandler->hasGameStarted && !gamePlayHandler->resultDisplayed;
    if (back && running) {
        Log::Info("Back in the match's room, in the same seat");
        if (uiManager && !gamePlayHandler->OpponentAway())
            uiManager->ToggleLoading(false);
        co_return;
    }
    // Not back in its own seat: whatever room it found is not the match's any more.
    if (client.InRoom())
        client.LeaveRoom(false);
    if (!running) {
        if (uiManager)
            uiManager->ToggleLoading(false);
        co_return;
    }
    SettleLostMatch();
}

// The match ends on this phone with no result of its own; the services' answer decides the stake.
void GameManager::SettleLostMatch() {
    std::string key = MatchKey();
    std::int64_t stake = stakeTaken;
    stakeTaken = 0;
    isPlayerInGame = false;
    StopGame();
    ExitGame();
    GetEngine().Views().Send(Constants::SHOW_HOME_SCREEN_GE);
    if (uiManager) {
        uiManager->ToggleLoading(false);
        uiManager->popup.Show(Constants::LOCAL_OOPS_STRING, Constants::POPUP_CONNECTION_LOST);
    }
    PendingVoids pending = ReadPendingVoids(GetEngine().Prefs());
    pending.voids.push_back({Player::PlayerData().playerServerId, key, stake});
    WritePendingVoids(GetEngine().Prefs(), pending);
    AskToVoidOnce(key, stake);
}

// The lost matches of the player signed in whose void the services have not answered yet, from an earlier run.
void GameManager::SettlePendingVoids() {
    for (const PendingVoid& pending : ReadPendingVoids(GetEngine().Prefs()).voids)
        if (pending.player == Player::PlayerData().playerServerId)
            AskToVoidOnce(pending.roomId, pending.stake);
}

void GameManager::AskToVoidOnce(const std::string& key, std::int64_t stake) {
    if (std::find(voidsAsked.begin(), voidsAsked.end(), key) != voidsAsked.end())
        return;
    voidsAsked.push_back(key);
    StartRoutine(AskToVoid(key, stake));
}

Routine GameManager::AskToVoid(std::string key, std::int64_t stake) {
    auto answer = std::make_shared<std::optional<bool>>();
    while (!answer->has_value()) {
        if (WebService::Instance) {
            Log::Info("Asking the services to call off the match of {0}", key);
            WebService::Instance->SendRequest(
                MATCH_SERVER_URL + VOID_GAME_PATH, ToText(VoidGameInfo{key}),
                [answer](bool ok, const std::string& text) {
                    auto reply = ok ? ReadRecord<VoidGameReply>(text) : std::nullopt;
                    if (reply && reply->status)
                        *answer = reply->data.voided;
                },
                "PUT", true);
        }
        co_await Wait(VOID_RETRY_WAIT);
    }
    // Forgotten in the frame the stake comes back, so that a restart neither asks again nor pays twice.
    PendingVoids pending = ReadPendingVoids(GetEngine().Prefs());
    std::erase_if(pending.voids, [&key](const PendingVoid& entry) { return entry.roomId == key; });
    WritePendingVoids(GetEngine().Prefs(), pending);
    if (**answer) {
        Log::Info("The lost match is void: the stake of {0} comes back", stake);
        if (stake > 0)
            AddGoldToPlayer(stake);
        if (uiManager)
            uiManager->popup.Show(Constants::LOCAL_OOPS_STRING, Constants::POPUP_MATCH_VOID);
    } else {
        Log::Info("The lost match's result counted: it went to the opponent");
        if (uiManager)
            uiManager->popup.Show(Constants::LOCAL_OOPS_STRING, Constants::POPUP_MATCH_LOST_AWAY);
    }
}

} // namespace Vantoro::Carrom
