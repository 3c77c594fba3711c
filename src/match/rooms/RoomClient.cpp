#include "match/rooms/RoomClient.h"

namespace Vantoro::NetworkManagement {

namespace {

RoomClient* installed = nullptr;

} // namespace

RoomClient& RoomClient::Get() {
    static RoomClient neverConnected;
    return installed ? *installed : neverConnected;
}

void RoomClient::Install(RoomClient* client) {
    installed = client;
}

bool RoomClient::Installed() {
    return installed != nullptr;
}

} // namespace Vantoro::NetworkManagement
