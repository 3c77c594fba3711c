#pragma once
// The realtime engine: the component on the persistent "Network" object that holds the room connection for
// the whole app. PunNetwork is the one engine there is; the game reaches it through NetworkManager::network.

#include "engine/Object.h"

namespace Vantoro::NetworkManagement {

enum class NetworkState {
    Disconnected = 0,
    Connected = 1,
    FailedToConnect = 2,
    LostConnection = 3,
    CreatedRoom = 4,
    JoinedToRoom = 5,
    LeftRoom = 6,
    RoomCreateFailed = 7,
    JoinRoomFailed = 8,
    OpponentReadToPlay = 9,
    Rematch = 10,
    OtherPlayerLeftRoom = 11
};

class NetworkEngine : public Component {
public:
    // The service's region code that lets the service choose the region.
    static constexpr int CLOUD_REGION_NONE = 4;

    int cloudRegion = CLOUD_REGION_NONE;

    NetworkState State() const { return state; }
    int SendRate() const { return sendRate; }

    virtual void Initialize() {}
    // Leaves the room when this phone is in one, staying an inactive member of it.
    virtual void LeftRoom() = 0;

    void Wake() override { state = NetworkState::Disconnected; }

protected:
    NetworkState state = NetworkState::Disconnected;
    int sendRate = 0;
};

} // namespace Vantoro::NetworkManagement
