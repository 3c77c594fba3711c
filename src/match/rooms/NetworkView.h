#pragma once
// The one shared network view through which every remote call of the app travels: a call names its handler, and
// the room delivers it to the phones the target names.

#include "match/rooms/RoomClient.h"

namespace Vantoro::NetworkManagement {

class NetworkView : public Component {
public:
    int viewId = 0;

    void RPC(const std::string& method, RpcTarget target, RoomContent args = {}) const {
        RoomClient::Get().Rpc(viewId, method, target, std::move(args));
    }
};

} // namespace Vantoro::NetworkManagement
