// The hub's side of a match between friends: the room an accepted challenge names, and the rematch answers. The
// join of the realtime room itself is the room layer's: it takes the room from FriendsRoomManager.

#include "carrom/GamePlayHandler.h"
#include "core/Player.h"
#include "core/WebService.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Record.h"
#include "match/GameManager.h"
#include "match/MultiplayerManager.h"
#include "match/RoomData.h"
#include "match/rooms/NetworkView.h"
#include "match/rooms/PunNetwork.h"
#include "match/rooms/RoomClient.h"
#include "screens/UiManager.h"
#include "services/social/FriendRecords.h"

namespace Vantoro::Carrom {

namespace {

struct RematchStatus {
    std::string player1;
    std::string player2;
    int bet = 0;
    bool accepted = false;
    std::string version;
    VANTORO_RECORD(RematchStatus, player1, player2, bet, accepted, version)
};

} // namespace

void GameManager::OnRecievedGame(const RoomData& room) {
    int table = room.themeIndex;
    bool known =
        table >= 0 && table < ROOM_TABLES && (!uiManager || table < static_cast<int>(uiManager->themeData.size()));
    if (!known || room.roomId.empty()) {
        Log::Warning("A friend room for table {0} was ignored", table);
        return;
    }
    // The friend who accepted stakes this table's fee as the challenger does.
    Player::PlayerData().currentBet = static_cast<int>(Bet(table));
    isLocal = false;
    MultiplayerManager::isOffline = false;
    curGameMode = GAME_MODE::PLAY_WITH_FRIENDS;
    currentGameMode = GameMode::CHALLENGER_GAME;
    FriendsRoomManager::roomData = room;
    if (uiManager) {
        uiManager->isChallengingFriend = true;
        uiManager->LoadGamePlayTheme(table, UserType::PLAYER);
    }
    JoinGame(table, false);
}

void GameManager::RematchResponse(bool accepted, const FriendNotificationData* record) {
    if (record) {
        bool fromAsked =
            waitForRematchReply && (record->id == rematchOpponentId ||
                                    (!rematchOpponentUserName.empty() && record->userName == rematchOpponentUserName));
        if (!fromAsked) {
            Log::Info("A rematch answer from a player who wasn't asked was ignored");
            return;
        }
    }
    if (accepted) {
        // The asker is seated by the answer that comes through the room, which may come after this one; until then
        // the answer is still awaited.
        if (uiManager)
            uiManager->IsRematch = true;
        return;
    }
    waitForRematchReply = false;
    if (uiManager) {
        uiManager->IsRematch = false;
        if (uiManager->match)
            uiManager->match->StopSfx();
        uiManager->GoToMainMenu();
    }
}

void GameManager::SendRematchReply(bool isAccepted, const std::string& opponentId) {
    // The asker hears the answer through the room at once: an accepted one seats him for the new match.
    const auto& profile = Player::PlayerData();
    if (photonView) {
        photonView->RPC("OnRematchResponse", NetworkManagement::RpcTarget::Others,
                        {isAccepted, profile.playerServerId, profile.playerName});
        NetworkManagement::RoomClient::Get().SendOutgoingCommands();
    }
    RematchStatus status;
    status.player1 = profile.playerServerId;
    status.player2 = opponentId;
    status.accepted = isAccepted;
    DevicePort* device = GetEngine().GetPorts().device;
    status.version = device ? device->AppVersion() : "";
    if (WebService* client = WebService::Instance)
        client->SendRequest(MATCH_SERVER_URL + "/v1/game/rematch_status/", ToText(status), {}, "POST", true);
    if (!uiManager)
        return;
    if (isAccepted) {
        // The new match is under way: the release of the one just played would end it, and its start is to come.
        release.Stop();
        if (PunNetworkHandler)
            PunNetworkHandler->NewMatchInRoom();
        uiManager->IsRematch = true;
        uiManager->ShowSearchOpponentScreen();
    } else {
        uiManager->GoToMainMenu();
    }
}

void GameManager::Spectate(const std::string& region, int port) {
    // No game servers stand behind the local services, so a friend's match is never one to watch (port 0).
    Log::Info("Spectating {0}:{1} is not offered here", region, port);
}

} // namespace Vantoro::Carrom
