#include "match/rooms/PunCallbacks.h"

#include "core/Constants.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Views.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/GetPlayerInfo.h"
#include "match/rooms/NetworkEngine.h"
#include "match/rooms/NetworkManager.h"
#include "match/rooms/RoomClient.h"
#include "screens/UiManager.h"

namespace Vantoro::NetworkManagement {

using Carrom::GameManager;

namespace {

Carrom::GamePlayHandler* Match() {
    return GameManager::Instance ? GameManager::Instance->gamePlayHandler : nullptr;
}

void LookUp(const std::string& playerServerId) {
    if (auto* hub = GameManager::Instance)
        hub->GetUserDetails(playerServerId, [](bool ok, const Carrom::GetPlayerInfo* record) {
            PunCallbacks::OnOpponentLookup(ok, record ? *record : Carrom::GetPlayerInfo{});
        });
}

} // namespace

void PunCallbacks::OnOpponentLookup(bool success, const Carrom::GetPlayerInfo& record) {
    if (auto* hub = GameManager::Instance)
        hub->OnOppoenetInfoRecieved(success, record);
    if (success)
        return;
    if (auto* screens = GameManager::Screens()) {
        screens->ToggleLoading(false);
        screens->popup.Show(Constants::LOCAL_OOPS_STRING, Constants::POPUP_SOMETHING_WENT_WRONG_MESSAGE);
    }
}

void PunCallbacks::Wake() {
    isConnectedToPhoton = false;
    isConnectedToPhotonMasterServer = false;
}

void PunCallbacks::OnEnable() {
    Log::Info("Pun Callbacks: {0}", GetObject().Name());
    RoomClient& client = RoomClient::Get();
    whileEnabled += client.connected.Add([this] { OnConnected(); });
    whileEnabled += client.connectedToMaster.Add([this] { OnConnectedToMaster(); });
    whileEnabled += client.disconnected.Add([this](const std::string& cause) { OnDisconnected(cause); });
    whileEnabled += client.joinedRoom.Add([this] { OnJoinedRoom(); });
    whileEnabled += client.joinRoomFailed.Add(
        [this](const std::string& code, const std::string& message) { OnJoinRoomFailed(code, message); });
    whileEnabled += client.playerEntered.Add([this](const RoomPlayer& player) { OnPlayerEnteredRoom(player); });
    whileEnabled += client.playerLeft.Add([this](const RoomPlayer& player) { OnPlayerLeftRoom(player); });
    whileEnabled += client.leftRoom.Add([this] { OnLeftRoom(); });
    whileEnabled += client.masterSwitched.Add([this](int master) { OnMasterClientSwitched(master); });
    whileEnabled += client.joinedLobby.Add([this] { Log::Info("Lobby {0} - OnJoinedLobby", GetObject().Name()); });
}

void PunCallbacks::OnDisable() {
    whileEnabled.Clear();
}

void PunCallbacks::OnConnected() {
    Log::Info("Connected to the room service with player id {0}", Carrom::Player::PlayerData().playerServerId);
    isConnectedToPhoton = true;
    onConnectedToPhoton.Raise(true);
}

void PunCallbacks::OnConnectedToMaster() {
    Log::Info("Connected to the room service's master");
    isConnectedToPhotonMasterServer = true;
    onConnectedToMaster.Raise(true);
    RoomClient::Get().JoinLobby();
}

void PunCallbacks::OnDisconnected(const std::string& cause) {
    Log::Info("Disconnected from the room service: {0}", cause);
    isConnectedToPhoton = false;
    isConnectedToPhotonMasterServer = false;
    onConnectedToMaster.Raise(false);
    onConnectedToPhoton.Raise(false);
}

void PunCallbacks::OnJoinedRoom() {
    RoomClient& client = RoomClient::Get();
    if (auto* screens = GameManager::Screens())
        screens->ToggleLoading(false);
    Log::Info("Joined Room : {0}", client.RoomName());
    GameManager* hub = GameManager::Instance;
    if (hub)
        hub->readyPlayers = 0;
    if (client.IsMasterClient()) {
        if (!NetworkManager::isNetworkEngineNull())
            NetworkManager::network().onPlayerJoinOrCreatedRoom.Raise();
        return;
    }
    if (hub)
        hub->OpponentFound = true;
    Log::Info("Joined the room as NonMasterClient. {0}", client.PlayerCount());
    const std::string& me = Carrom::Player::PlayerData().playerServerId;
    for (const RoomPlayer& player : client.Players()) {
        std::string id = player.Property(std::string(Constants::PLAYER_SERVER_ID));
        Log::Info("{0} {1} {2} {3}", player.actor, player.userId, player.nickname, player.properties.size());
        if (!id.empty() && id != me && player.active)
            LookUp(id);
    }
    GetEngine().Views().Send(hub && hub->isTournamentGame ? Constants::SHOW_TOURNAMENT_SEARCH_SCREEN_GE
                                                          : Constants::SHOW_SEARCH_SCREEN_GE);
}

void PunCallbacks::OnJoinRoomFailed(const std::string& code, const std::string& message) {
    Log::Info("Join Room failed!! {0}, {1}", code, message);
    if (!NetworkManager::isNetworkEngineNull() && NetworkManager::network().onJoinRoom)
        NetworkManager::network().onJoinRoom(false, nullptr);
}

void PunCallbacks::OnPlayerEnteredRoom(const RoomPlayer& player) {
    Log::Info("Player Joined: {0} {1}", player.nickname, player.userId);
    if (auto* hub = GameManager::Instance)
        hub->OpponentFound = true;
    if (!RoomClient::Get().IsMasterClient())
        return;
    std::string id = player.Property(std::string(Constants::PLAYER_SERVER_ID));
    Log::Info("opponent Found with Id: {0}", id);
    if (!id.empty())
        LookUp(id);
}

void PunCallbacks::OnPlayerLeftRoom(const RoomPlayer& player) {
    Log::Info("Player Left: {0}", player.nickname);
    if (auto* screens = GameManager::Screens())
        screens->ToggleLoading(false);
    if (auto* match = Match())
        match->DisplayGameOverScreen(match->MyIndex(), true);
}

void PunCallbacks::OnLeftRoom() {
    GameManager* hub = GameManager::Instance;
    bool local = !hub || hub->IsLocalGame();
    Log::Info("Left Room!!!! Is Local Game ::{0}", local);
    if (!local && !RoomClient::Get().InRoom())
        if (auto* match = Match())
            match->DisplayGameOverScreen(1 - match->MyIndex(), false);
}

void PunCallbacks::OnMasterClientSwitched(int newMaster) {
    if (newMaster == RoomClient::Get().LocalActor())
        onMasterClientSwitched.Raise();
}

} // namespace Vantoro::NetworkManagement
