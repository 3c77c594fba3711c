/*
 * Keeps the static server address and offline flag that the rest of the app reads, and starts the
 * offline match. The address is held twice, here and on the hub, and both SetServerIP and
 * StartClient bring the hub's copy in line. Of the client callbacks, start, disconnect and error
 * also raise a static event for their listeners; the others only log.
 */
#include "match/MultiplayerManager.h"

#include "core/Player.h"
#include "engine/Log.h"
#include "match/GameManager.h"
#include "screens/UiManager.h"

namespace Vantoro::Carrom {

void MultiplayerManager::Start() {
    serverIp = "localHost";
}

void MultiplayerManager::SetServerIP(std::string NetWorkID) {
    // The copy comes first because the move below may leave NetWorkID empty. Without a hub only
    // serverIp changes, and StartClient hands it over later.
    serverIp = NetWorkID;
    if (auto* hub = GameManager::Instance)
        hub->SERVER_IP = std::move(NetWorkID);
}

void MultiplayerManager::StartOfflineMode() {
    auto* hub = GameManager::Instance;
    if (hub && hub->uiManager)
        hub->uiManager->ToggleLoading(true);
    // Set before the join coroutine starts, so that its steps already find the match offline.
    isOffline = true;
    if (!hub)
        return;
    hub->userType = UserType::PLAYER;
    hub->TournamentCurrentMode = TournamentMode::NONE;
    StartRoutine(hub->JoinOfflineCoroutine());
}

void MultiplayerManager::StartClient(std::uint16_t port) {
    if (auto* hub = GameManager::Instance)
        hub->SERVER_IP = serverIp;
    // The port is only logged: serverPort keeps its value.
    Log::Info("Start Client {0} With Port {1}", serverIp, port);
}

void MultiplayerManager::SetOpponentDetails() {
    Log::Info("<color=green>Setting up opponent player</color>");
}

void MultiplayerManager::OnStartHost() {
    Log::Info("OnStartHost");
}

void MultiplayerManager::OnServerConnect() {
    Log::Info("MultiplayerManager:OnServerConnect() called");
}

void MultiplayerManager::OnServerRemovePlayer() {
    Log::Info("MultiplayerManager:OnServerRemovePlayer() called");
}

void MultiplayerManager::OnStopServer() {
    Log::Info("StopServer() called");
}

void MultiplayerManager::OnStopClient() {
    Log::Info("OnStopClient");
}

void MultiplayerManager::OnStartClient() {
    Log::Info("OnStartClient MultiplayerManager");
    onClientStarted.Raise();
}

void MultiplayerManager::OnClientConnect() {
    Log::Info("<color=green>player's bet : </color>{0}", Player::PlayerData().currentBet);
    Log::Info("OnClientConnect Multiplayer Manager");
}

void MultiplayerManager::OnClientDisconnect() {
    Log::Info("OnClientDisconnect override");
    onClientDisconnected.Raise();
}

void MultiplayerManager::OnClientError(int errorCode) {
    Log::Info("OnClientError errorCode  {0}", errorCode);
    onClientError.Raise(errorCode);
}

} // namespace Vantoro::Carrom
