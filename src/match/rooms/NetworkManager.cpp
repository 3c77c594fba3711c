#include "match/rooms/NetworkManager.h"

#include "engine/Engine.h"
#include "match/rooms/PunNetwork.h"

namespace Vantoro::NetworkManagement {

namespace {

Weak<NetworkEngine> engine;

} // namespace

NetworkEngine& NetworkManager::network() {
    if (auto* existing = engine.Get())
        return *existing;
    Object& object = Engine::Get().Scenes().Persistent().CreateObject("Network");
    NetworkEngine& created = object.AddComponent<PunNetwork>();
    engine = &created;
    created.Initialize();
    return created;
}

bool NetworkManager::isNetworkEngineNull() {
    return engine.Get() == nullptr;
}

} // namespace Vantoro::NetworkManagement
