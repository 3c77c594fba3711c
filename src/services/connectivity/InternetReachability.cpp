#include "services/connectivity/InternetReachability.h"

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace Vantoro {

void InternetReachability::Wake() {
    if (Instance && Instance != this) {
        Destroy(GetObject());
        return;
    }
    Instance = this;
    GetObject().SetName("InternetReachability");
    KeepAcrossScenes(GetObject());
}

void InternetReachability::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

bool InternetReachability::IsConnected() const {
    auto* device = GetEngine().GetPorts().device;
    bool connected = device && device->NetworkReachable();
    Log::Info("IsConnected : {0}", connected);
    return connected;
}

} // namespace Vantoro
