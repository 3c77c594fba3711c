/*
 * Carries a connection from its first link to a loaded scene, each room callback starting the next
 * step. The link coming up publishes the player's id and name; reaching the master or a lobby asks
 * for a random room, and a failed random join falls back to the fixed one. Entering a room hides
 * the loading screen and loads the first scene. The connection state lives in static flags, which
 * are changed before the matching events are raised, so a listener that reads them sees the new
 * state.
 */
#include "match/rooms/PhotonNetworkManager.h"

#include "core/Constants.h"
#include "core/Player.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "match/GameManager.h"
#include "match/rooms/RoomClient.h"
#include "screens/UiManager.h"

namespace Vantoro::NetworkManagement {

namespace {

// Null without a hub, and the hub's own pointer may be null too, so callers test the result before
// using it.
Carrom::UiManager* Screens() {
    auto* hub = Carrom::GameManager::Instance;
    return hub ? hub->uiManager : nullptr;
}

// Any open room while connected and out of rooms.
void JoinRandomWhenOutOfRooms() {
    RoomClient& client = RoomClient::Get();
    // Reaching the master and entering a lobby both lead here, so a phone already in a room must
    // not ask for another.
    if (!client.InRoom())
        client.JoinRandomRoom();
}

} // namespace

void PhotonNetworkManager::Wake() {
    Instance = this;
    // The flags are static and outlive the component, so a newly woken one must put them back to
    // false.
    isConnectedToMaster = false;
    isConnectedToPhoton = false;
    RoomClient::Get().SetAutomaticallySyncScene(false);
}

void PhotonNetworkManager::OnEnable() {
    // The component listens to its own static events, so its flags also follow a raise that comes
    // from elsewhere.
    ownEvents += onConnectedToMaster.Add([this](bool state) { OnPhotonMasterConnectionStateChanged(state); });
    ownEvents += onConnectedToPhoton.Add([this](bool state) { OnPhotonConnectionStateChanged(state); });

    RoomClient& client = RoomClient::Get();
    callbacks += client.connected.Add([this] { OnConnected(); });
    callbacks += client.leftRoom.Add([this] { OnLeftRoom(); });
    callbacks += client.masterSwitched.Add([this](int master) { OnMasterClientSwitched(master); });
    callbacks += client.joinRoomFailed.Add(
        [this](const std::string& code, const std::string& message) { OnJoinRoomFailed(code, message); });
    callbacks += client.createdRoom.Add([this] { OnCreatedRoom(); });
    callbacks += client.joinedLobby.Add([this] { OnJoinedLobby(); });
    callbacks += client.leftLobby.Add([this] { OnLeftLobby(); });
    callbacks += client.disconnected.Add([this](const std::string& cause) { OnDisconnected(cause); });
    callbacks += client.joinedRoom.Add([this] { OnJoinedRoom(); });
    callbacks += client.playerEntered.Add([this](const RoomPlayer& player) { OnPlayerEnteredRoom(player); });
    callbacks += client.joinRandomFailed.Add(
        [this](const std::string& code, const std::string& message) { OnJoinRandomFailed(code, message); });
    callbacks += client.connectedToMaster.Add([this] { OnConnectedToMaster(); });
}

void PhotonNetworkManager::OnDisable() {
    // The handlers capture this, so they must go before the component does. Enabling again adds
    // them all afresh; without the clearing each callback would then run twice.
    callbacks.Clear();
    ownEvents.Clear();
}

void PhotonNetworkManager::Connect() {
    RoomClient& client = RoomClient::Get();
    Log::Info("Connect: connected {0}, ready {1}, in a room {2}", client.IsConnected(), client.IsConnectedAndReady(),
              client.InRoom());
    // A client that is connected but not yet ready, or already in a room, matches neither branch
    // and is left alone; in the first case the join comes later, from OnConnectedToMaster.
    if (client.IsConnectedAndReady() && !client.InRoom()) {
        client.JoinRandomRoom();
    } else if (!client.IsConnected()) {
        Log::Info("Trying to connect()");
        client.ConnectUsingSettings(GAME_VERSION);
    }
}

void PhotonNetworkManager::CreateRoom() {
    Log::Info("<color=yellow> CreateRoom for Player with Id: </color> {0}",
              Carrom::Player::PlayerData().playerServerId);
    RoomOptions options;
    options.maxPlayers = ROOM_PLAYERS;
    // Every phone asks for the same name, so two phones that both found no open room can still
    // meet here.
    RoomClient::Get().JoinOrCreateRoom(ROOM_NAME, options);
}

void PhotonNetworkManager::SetCustomProperties() {
    Log::Info("SetCustomProperties Properties called!!");
    // The drawn theme stays on this phone's screens; the properties below carry just the id and
    // the name.
    if (auto* screens = Screens())
        screens->currentTournamentTheme = Chance().Range(0, TABLES);
    auto& profile = Carrom::Player::PlayerData();
    // PunCallbacks reads this id from the other phone's player and passes over a player without
    // one, so it has to be published before he can be seated.
    RoomClient::Get().SetLocalPlayerProperties({{std::string(Constants::PLAYER_SERVER_ID), profile.playerServerId},
                                                {std::string(Constants::PLAYER_NAME), profile.playerName}});
}

void PhotonNetworkManager::OnPhotonMasterConnectionStateChanged(bool state) {
    Log::Info("OnPhotonMasterConnectionStateChanged : {0}", state);
    isConnectedToPhotonMasterServer = state;
}

void PhotonNetworkManager::OnPhotonConnectionStateChanged(bool state) {
    Log::Info("OnPhotonConnectionStateChanged: {0}", state);
    isConnectedToPhoton = state;
}

void PhotonNetworkManager::OnLogout(bool) {
    Log::Info("<color=red> OnLogout</color>");
}

void PhotonNetworkManager::Disconnect(bool isLogout) {
    Log::Info("Disconnect (logout: {0})", isLogout);
}

void PhotonNetworkManager::OnConnected() {
    Log::Info("OnConnected");
    isConnectedToPhoton = true;
    onConnectedToPhoton.Raise(true);
    SetCustomProperties();
}

void PhotonNetworkManager::OnLeftRoom() {
    Log::Info("OnLeftRoom");
}

void PhotonNetworkManager::OnMasterClientSwitched(int newMaster) {
    // Raised just on the phone that became master: when actor 2 takes over, the phone whose own
    // actor is 2 raises it.
    if (newMaster == RoomClient::Get().LocalActor())
        onMasterClientSwitched.Raise();
}

void PhotonNetworkManager::OnJoinRoomFailed(const std::string& code, const std::string& message) {
    Log::Info("OnJoinRoomFailed {0}: {1}", code, message);
}

void PhotonNetworkManager::OnCreatedRoom() {
    Log::Info("OnCreatedRoom");
}

void PhotonNetworkManager::OnLeftLobby() {
    Log::Info("OnLeftLobby");
}

void PhotonNetworkManager::OnJoinedLobby() {
    Log::Info("OnJoinedLobby");
    JoinRandomWhenOutOfRooms();
}

void PhotonNetworkManager::OnDisconnected(const std::string& cause) {
    Log::Info("OnDisconnected: {0}", cause);
    // Both flags fall before either event, so a listener of the first one already finds
    // IsConnectedAndReady false.
    isConnectedToMaster = false;
    isConnectedToPhoton = false;
    onConnectedToMaster.Raise(false);
    onConnectedToPhoton.Raise(false);
}

void PhotonNetworkManager::OnJoinedRoom() {
    RoomClient& client = RoomClient::Get();
    Log::Info("OnJoinedRoom {0}", client.RoomName());
    if (auto* screens = Screens())
        screens->ToggleLoading(false);
    // With no scene name set, the joined room keeps the current scene.
    if (!firstScene.empty())
        client.LoadLevel(firstScene);
}

void PhotonNetworkManager::OnPlayerEnteredRoom(const RoomPlayer& player) {
    Log::Info("opponent Found with Id: {0}", player.Property(std::string(Constants::PLAYER_SERVER_ID)));
}

void PhotonNetworkManager::OnJoinRandomFailed(const std::string& code, const std::string& message) {
    Log::Info("OnJoinRandomFailed {0}: {1}", code, message);
    CreateRoom();
}

void PhotonNetworkManager::OnConnectedToMaster() {
    Log::Info("OnConnectedToMaster");
    isConnectedToMaster = true;
    // Listeners hear of the connection before the join is asked for.
    onConnectedToMaster.Raise(true);
    JoinRandomWhenOutOfRooms();
}

} // namespace Vantoro::NetworkManagement
