/*
 * Keeps the game's current client as a plain pointer it never deletes, with a static default
 * behind it, and passes level loads to the engine when one exists.
 */
#include "match/rooms/RoomClient.h"

#include "engine/Engine.h"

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

void RoomClient::LoadLevel(const std::string& scene) {
    if (Engine::Exists())
        Engine::Get().Scenes().Load(scene);
}

} // namespace Vantoro::NetworkManagement
