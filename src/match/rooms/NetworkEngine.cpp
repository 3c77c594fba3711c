/*
 * Stamps a new room's id on its players and, while the engine is enabled, turns connectivity news
 * into a LostConnection report.
 */
#include "match/rooms/NetworkEngine.h"

#include "services/connectivity/InternetReachability.h"

namespace Vantoro::NetworkManagement {

Room::Room(std::int32_t roomId, std::int32_t roomPrize, std::vector<PlayerProfilePtr> roomPlayers)
    : id(roomId), prize(roomPrize), players(std::move(roomPlayers)) {
    if (!players.empty())
        mainPlayer = players.front();
    for (const PlayerProfilePtr& player : players)
        player->roomId = id;
}

void NetworkEngine::OnEnable() {
    if (auto* watcher = InternetReachability::Instance())
        connectivity =
            watcher->OnConnectionStatusUpdate.Add([this](std::string status) { OnInternetStateChange(status); });
}

void NetworkEngine::OnDisable() {
    connectivity = {};
}

void NetworkEngine::OnInternetStateChange(const std::string&) {
    // The status text is ignored and Reachable() decides. A device back online reports nothing
    // here, so the state stays as it was.
    if (!Reachable())
        CallNetworkState(NetworkState::LostConnection);
}

} // namespace Vantoro::NetworkManagement
