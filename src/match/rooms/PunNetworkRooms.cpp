// The engine's own room steps: making a room, looking for one by its table, the player list, the rematch ask and
// the transport setting. The match road joins its rooms through the screens, so these are the engine's for a game
// that finds its players by itself.

#include "core/Constants.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "match/rooms/CarromNetworkMessenger.h"
#include "match/rooms/NetworkManager.h"
#include "match/rooms/NetworkView.h"
#include "match/rooms/PunNetwork.h"

namespace Vantoro::NetworkManagement {

namespace {

// Used for the log alone: a code without a name reads "Unknown" but is still stored and applied.
const char* ProtocolName(int code) {
    switch (code) {
    case 0: return "Udp";
    case 1: return "Tcp";
    case 4: return "WebSocket";
    case 5: return "WebSocketSecure";
    default: return "Unknown";
    }
}

// The low byte of what was stored: a value that is no code is applied all the same.
int StoredProtocol() {
    // With nothing stored the result is 0. Of a larger number the low byte stays: 260 gives 4, and
    // -1 gives 255.
    return Engine::Get().Prefs().GetInt(std::string(Constants::CARROM_MULTIPLAYER_PROTOCOL), 0) & 0xFF;
}

} // namespace

// Called from Wake, so a stored choice takes effect when an engine wakes. On a first run, 0 is
// read against the initial 4, and the setting changes to 0.
void PunNetwork::ApplyStoredProtocol() {
    int stored = StoredProtocol();
    if (stored != settingsProtocol) {
        settingsProtocol = stored;
        Log::Info("Connection protocol changed to {0}", ProtocolName(stored));
    }
    Log::Info("Photon server settings protocol: {0}", ProtocolName(settingsProtocol));
}

void PunNetwork::OnMultiplayerProtocolFetched(const Pool::MultiplayerProtocol& protocol) {
    Log::Info("Initializing cp!!");
    // Cut to the low byte as in StoredProtocol, so the code logged here is the one read back
    // later. The running setting is left as it is.
    int code = protocol.android & 0xFF;
    Engine::Get().Prefs().SetInt(std::string(Constants::CARROM_MULTIPLAYER_PROTOCOL), code);
    Log::Info("{0} key set to : {1}", Constants::CARROM_MULTIPLAYER_PROTOCOL, ProtocolName(code));
}

void PunNetwork::Initialize() {
    // A second call keeps the messenger already made instead of adding another to the object.
    if (!messenger)
        messenger = &GetObject().AddComponent<CarromNetworkMessenger>();
}

void PunNetwork::Resset() {
    Log::Info("<color=red>Reset Called!</color>");
    LeftRoom();
}

// CreateRoom and RandomMatchmakingWithFilters both build their properties here, so the keys a
// search uses are those a room was made with.
RoomProperties PunNetwork::getRoomProperties(int themeIndex, bool isTounamentMatch, bool isPrivateMatch) {
    return {{"ThemeType", themeIndex}, {"isPrivate", isPrivateMatch}, {"isTournament", isTounamentMatch}};
}

void PunNetwork::CreateRoom(int themeIndex, bool isTounamentMatch, bool isPrivateMatch) {
    RoomClient& client = RoomClient::Get();
    Log::Info("Network state: {0}", client.InRoom() ? "Joined" : client.InLobby() ? "JoinedLobby" : "Other");
    if (client.InRoom()) {
        Log::Info("LEAVING ROOM!!!!!!!!!!!!!!");
        client.LeaveRoom(false);
    }
    // Checked after the leaving above, which may take a while to finish. A call that finds the
    // client not ready or outside the lobby makes no room and is not kept for later.
    if (!client.IsConnectedAndReady() || !client.InLobby())
        return;
    Log::Info("Creating ROOM!!!!!!!!!!!!!!");
    RoomOptions options;
    // A search can match only the properties listed here for the lobby, so a key added to
    // getRoomProperties for searching has to be added here too.
    options.customRoomPropertiesForLobby = {"ThemeType", "isTournament", "isPrivate"};
    options.customRoomProperties = getRoomProperties(themeIndex, isTounamentMatch, isPrivateMatch);
    // The seating test needs the user id the room vouches for; unpublished, it could not be
    // compared and no opponent would be seated.
    options.publishUserId = true;
    // A one-against-one room: the two who play it and nobody else.
    options.maxPlayers = 2;
    client.CreateRoom(NetworkManager::PlayerToString(NetworkManager::mainPlayer.get()), options);
}

void PunNetwork::RandomMatchmakingWithFilters(int themeIndex, int prize) {
    curPrize = prize;
    Log::Info("THEME INDEX : {0}", themeIndex);
    // Looks for a public room outside tournaments with this table, for two players like the rooms
    // CreateRoom makes.
    RoomClient::Get().JoinRandomRoom(getRoomProperties(themeIndex, false, false), 2);
}

void PunNetwork::OnGoToPLayWithPlayer(const PlayerProfile& player) {
    RoomClient& client = RoomClient::Get();
    // A phone that is not the master sends nothing and takes the master as its opponent.
    if (!client.IsMasterClient()) {
        opponentPlayer = client.MasterActor();
        return;
    }
    if (photonView)
        photonView->RPC("OnOpponenReadToPlay", RpcTarget::Others, {NetworkManager::PlayerToString(&player)});
}

void PunNetwork::RequestRematch(const PlayerProfile& player) {
    // On the other phone this raises the Rematch state; the handler there does not read the
    // profile sent along.
    if (photonView)
        photonView->RPC("OnRequestRematch", RpcTarget::Others, {NetworkManager::PlayerToString(&player)});
}

void PunNetwork::StartUpdatePlayers() {
    StartRoutine(UpdatePlayers());
}

// The two loads run as routines of their own and are not waited for. The closing co_await is also
// what makes this function a coroutine, so it cannot simply be removed.
Routine PunNetwork::UpdatePlayers() {
    NetworkManager::UpdatePlayers();
    StartRoutine(NetworkManager::LoadRandomPlayer());
    StartRoutine(NetworkManager::LoadFriendsAndRandomPlayers(50));
    co_await NextFrame();
}

void PunNetwork::OnConnectedToPhoton() {
    CallNetworkState(NetworkState::Connected);
    Log::Info("state {0}", static_cast<int>(state));
}

void PunNetwork::OnFailedToConnectToPhoton() {
    CallNetworkState(NetworkState::FailedToConnect);
    Log::Error("Failed to connect to the room service");
}

void PunNetwork::OnDisconnectedFromPhoton() {
    CallNetworkState(NetworkState::LostConnection);
    Log::Error("Disconnected from the room service");
}

// No state changes here: Connected was already reported by OnConnectedToPhoton.
void PunNetwork::OnConnectedToMaster() {
    Log::Info("Master Connected to region {0}", cloudRegion);
}

// Nothing to update: the ready and start handling asks the room client who is master at the time
// of each call.
void PunNetwork::OnMasterClientSwitched(int newMaster) {
    Log::Info("Master client switched to {0}", newMaster);
}

void PunNetwork::OnCreatedRoom() {
    Log::Info("Room created");
    CallNetworkState(NetworkState::CreatedRoom);
}

void PunNetwork::OnLeftRoom() {
    Log::Info("Left the room");
    // The opponent and the prize are cleared before the state is reported, so whoever reacts to
    // LeftRoom does not see those of the old room.
    opponentPlayer.reset();
    curPrize = 0;
    // The start call is sent buffered, so the calls this phone left in the buffer are withdrawn on
    // leaving.
    RoomClient::Get().RemoveOwnBufferedCalls();
    CallNetworkState(NetworkState::LeftRoom);
}

void PunNetwork::OnPhotonPlayerConnected(const RoomPlayer& player) {
    Log::Info("Player connected: {0}", player.actor);
    opponentPlayer = player.actor;
}

void PunNetwork::OnPhotonPlayerDisconnected(const RoomPlayer& player) {
    Log::Info("Player disconnected: {0}", player.actor);
    // The room takes a leaver's buffered calls with him (rooms are made to clean up on leaving).
    RoomClient::Get().LeaveRoom(false);
    CallNetworkState(NetworkState::OtherPlayerLeftRoom);
}

bool PunNetwork::LoadPlayers(std::vector<PlayerProfilePtr>& players) {
    // Cleared so that entries from an earlier load do not remain; the empty list still counts as
    // loaded.
    players.clear();
    return true;
}

} // namespace Vantoro::NetworkManagement
