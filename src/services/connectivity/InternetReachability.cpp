#include "services/connectivity/InternetReachability.h"

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace Vantoro {

InternetReachability* InternetReachability::Instance() {
    if (instance || !Engine::Exists())
        return instance;
    Scene* scene = Engine::Get().Scenes().Active();
    if (!scene)
        return nullptr;
    for (auto& object : scene->Roots())
        if (auto* found = object->GetComponentInChildren<InternetReachability>(true))
            return found;
    return nullptr;
}

void InternetReachability::Wake() {
    if (!instance) {
        instance = this;
        GetObject().SetName("InternetReachability");
        if (!GetObject().Parent())
            KeepAcrossScenes(GetObject());
    }
    Authenticate();
}

void InternetReachability::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

InternetReachability::~InternetReachability() {
    if (instance == this)
        instance = nullptr;
}

bool InternetReachability::Reachable() const {
    DevicePort* device = GetEngine().GetPorts().device;
    return device && device->NetworkReachable();
}

void InternetReachability::Authenticate() {
    listening = true;
    lastReachable = Reachable();
}

void InternetReachability::Update() {
    if (!listening)
        return;
    bool reachable = Reachable();
    if (reachable == lastReachable)
        return;
    lastReachable = reachable;
    ConnectionStatusUpdate(std::string(reachable ? CONNECTED : DISCONNECTED));
}

void InternetReachability::OnDisable() {
    listening = false;
}

void InternetReachability::ConnectionStatusUpdate(std::string status) {
    Log::Info("Connection status: {0}", status);
    OnConnectionStatusUpdate.Raise(status);
}

void InternetReachability::NetworkSpeed(std::string speed) {
    if (OnNetworkSpeed)
        OnNetworkSpeed(std::move(speed));
}

void InternetReachability::NetworkSpeedError(std::string error) {
    Log::Warning("Network speed: {0}", error);
    if (OnNetworkSpeed)
        OnNetworkSpeed(std::move(error));
}

bool InternetReachability::IsConnected() {
    bool connected = Reachable();
    Log::Info("IsConnected : {0}", connected);
    return connected;
}

NetworkType InternetReachability::GetNetworkType() {
    return ToLower(GetConnectionType()) == "wifi" ? NetworkType::WIFI : NetworkType::CELLULAR;
}

std::string InternetReachability::GetConnectionType() {
    DevicePort* device = GetEngine().GetPorts().device;
    return device ? device->NetworkType() : std::string();
}

void InternetReachability::GetNetworkSpeed(std::function<void(std::string)> callback) {
    OnNetworkSpeed = std::move(callback);
    if (OnNetworkSpeed)
        OnNetworkSpeed({});
}

void InternetCheker::OnEnable() {
    if (InternetReachability* reachability = InternetReachability::Instance())
        status = reachability->OnConnectionStatusUpdate.Add([](const std::string& text) {
            isConnected = text == INTERNET_CONNECTED;
            onInternetCheckStatusChange.Raise(isConnected);
        });
}

void InternetCheker::OnDisable() {
    status.Reset();
}

} // namespace Vantoro
