#include "match/rooms/PunNetwork.h"

#include "core/Player.h"
#include "core/WebService.h"
#include "engine/Log.h"
#include "match/GameManager.h"
#include "match/rooms/NetworkView.h"
#include "match/rooms/PunCallbacks.h"
#include "match/rooms/RoomClient.h"

namespace Vantoro::NetworkManagement {

void PunNetwork::Wake() {
    NetworkEngine::Wake();
    sendRate = SEND_RATE;
    Object& network = GetObject();
    network.AddComponent<WebService>();
    if (!network.GetComponent<PunCallbacks>())
        network.AddComponent<PunCallbacks>();
    photonView = network.GetComponent<NetworkView>();
    if (!photonView) {
        photonView = &network.AddComponent<NetworkView>();
        photonView->viewId = 1;
    }
}

void PunNetwork::OnEnable() {
    StartRoutine(SetPunValues());
}

Routine PunNetwork::SetPunValues() {
    co_await Wait(HAND_OVER_DELAY);
    auto* hub = Carrom::GameManager::Instance;
    if (!hub) {
        Log::Info("GameManager Instance is Null!!");
        co_return;
    }
    hub->photonView = photonView;
    hub->PunNetworkHandler = this;
}

void PunNetwork::LeftRoom() {
    Log::Info("{0} Left Room!", Carrom::Player::PlayerData().playerName);
    if (RoomClient::Get().InRoom())
        RoomClient::Get().LeaveRoom(true);
}

} // namespace Vantoro::NetworkManagement
