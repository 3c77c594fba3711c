#pragma once
// The realtime engine on the "Network" object. When it wakes it sets the send rate and gives the object what the app
// reaches through it: the REST client, the room callbacks and the shared network view (view id 1). Two seconds
// after it is enabled it hands the view and itself to the hub, so the hub's photonView is empty until then and a
// remote call sent earlier goes nowhere.

#include "match/rooms/NetworkEngine.h"

namespace Vantoro::NetworkManagement {

class NetworkView;

class PunNetwork : public NetworkEngine {
public:
    // Sends and serializations a second.
    static constexpr int SEND_RATE = 10;
    // Until the hub takes the view.
    static constexpr Seconds HAND_OVER_DELAY = 2;

    NetworkView* photonView = nullptr;

    void Wake() override;
    void OnEnable() override;
    void LeftRoom() override;

private:
    Routine SetPunValues();
};

} // namespace Vantoro::NetworkManagement
