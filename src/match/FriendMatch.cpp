// The hub's side of a match between friends: the room an accepted challenge names, and the rematch answers. The
// join of the realtime room itself is the room layer's: it takes the room from FriendsRoomManager.

#include "core/Constants.h"
#include "core/Player.h"
#include "core/WebService.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Record.h"
#include "engine/Settings.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/MatchRecords.h"
#include "match/MultiplayerManager.h"
#include "match/PlayerCommands.h"
#include "match/RoomData.h"
#include "match/rooms/NetworkView.h"
#include "match/rooms/PunNetwork.h"
#include "match/rooms/RoomClient.h"
#include "screens/UiManager.h"
#include "services/social/FriendRecords.h"

namespace Vantoro::Carrom {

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
        connectToServer.Stop();
        if (record)
            RestartConnectWait();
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
    RematchRequestStatusData status;
    status.player1 = profile.playerServerId;
    status.player2 = opponentId;
    status.accepted = isAccepted;
    DevicePort* device = GetEngine().GetPorts().device;
    status.version = device ? device->AppVersion() : "";
    if (WebService* client = WebService::Instance) {
        Weak<GameManager> self = this;
        std::function<void(bool, std::string)> answer;
        if (isAccepted)
            answer = [self](bool ok, const std::string& text) {
                if (self)
                    self->OnSendRematchReply(ok, text);
            };
        client->SendRequest(SEND_REMATCH_STATUS(), ToText(status), std::move(answer), "POST", true);
    }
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

void GameManager::OnSendRematchReply(bool isSuccesful, const std::string& ReplyJson) {
    if (!isSuccesful) {
        if (uiManager)
            uiManager->popup.Show(Constants::SERVER_ERROR_TITLE, Constants::POPUP_GAME_DISCONNECTED);
        ExitGame();
        return;
    }
    auto reply = ReadRecord<MatchDataCallback>(ReplyJson);
    connectToServer.Stop();
    if (reply && reply->data)
        RestartConnectWait();
}

void GameManager::RestartConnectWait() {
    connectToServer.Stop();
    connectToServer = StartRoutine(ConnectToServer());
}

Routine GameManager::ConnectToServer() {
    co_await Wait(oneVsOneJoinWaitTime);
    Log::Info("Connect to server: the room service holds the connection");
}

Routine GameManager::StartFriendGame(std::string serverIp, int port, int theme) {
    co_await Wait(challengeJoinWaitTime);
    if (isPlayerInGame) {
        if (localPlayer)
            localPlayer->RpcLeaveGame();
        isPlayerInGame = false;
        showHUD = false;
        Player::PlayerData().port = 0;
        Player::PlayerData().gameServerIp.clear();
        StopGame();
    }
    if (uiManager)
        uiManager->ResetOpponentUI();
    MultiplayerManager::isOffline = false;
    Player::PlayerData().currentBet = theme;
    if (uiManager)
        uiManager->LoadGamePlayTheme(theme, userType);
    co_await Wait(2);
    MultiplayerManager::serverIp = serverIp;
    if (multiplayerManager && port > 0 && port <= 0xFFFF)
        multiplayerManager->StartClient(static_cast<std::uint16_t>(port));
}

void GameManager::OnGetMatch(bool success, const std::string& json) {
    if (!success) {
        if (uiManager)
            uiManager->popup.Show(Constants::SERVER_ERROR_TITLE, Constants::POPUP_GAME_DISCONNECTED);
        return;
    }
    auto reply = ReadRecord<MatchDataCallback>(json);
    if (!reply || !reply->status || !reply->data) {
        ExitGame();
        return;
    }
    const MatchData& match = *reply->data;
    userType = UserType::PLAYER;
    Player::PlayerData().currentBet = match.bet;
    if (uiManager)
        uiManager->LoadGamePlayTheme(uiManager->currentSelectedTheme, userType);
    RestartConnectWait();
    SERVER_IP = match.region;
    Settings& prefs = GetEngine().Prefs();
    prefs.SetInt(std::string(Constants::IS_LAST_GAME_TOURNAMENT_PREF), 0);
    prefs.SetString(std::string(Constants::SERVER_TOKEN_PREF), match.serverToken);
    SetCurrentGamePortPref(match.port);
    if (showServerRegionPort && printServerIpPort_text)
        printServerIpPort_text.Set("text", match.region + ":" + std::to_string(match.port));
    needsUpdatedLeaderboard = true;
}

void GameManager::Spectate(const std::string& region, int port) {
    // No game servers stand behind the local services, so a friend's match is never one to watch (port 0).
    Log::Info("Spectating {0}:{1} is not offered here", region, port);
}

} // namespace Vantoro::Carrom
