#pragma once
// The one way to the realtime engine. The first use makes the "Network" object in the persistent scene, where it
// lives until the app ends, with the engine on it; the hub's waking is that first use.
//
// Beside it, the player directory: the local player's profile and the opponent's, both empty until something sets
// them.

#include "match/rooms/PlayerProfile.h"

#include <optional>

namespace Vantoro::NetworkManagement {

class NetworkEngine;

class NetworkManager {
public:
    static NetworkEngine& network();
    // No engine yet, or its object was destroyed.
    static bool isNetworkEngineNull();

    static inline std::optional<PlayerProfile> mainPlayer;
    static inline std::optional<PlayerProfile> opponentPlayer;
};

} // namespace Vantoro::NetworkManagement
