#include "services/connectivity/Example.h"

#include "services/connectivity/InternetReachability.h"

namespace Vantoro::Zelvik {

void Example::OnEnable() {
    if (auto* watcher = InternetReachability::Instance())
        status = watcher->OnConnectionStatusUpdate.Add([this](std::string text) { statusText.SetText(text); });
}

void Example::OnDisable() {
    status = {};
}

void Example::CheckInternet() {
    if (auto* watcher = InternetReachability::Instance())
        isConnectedText.SetText(watcher->IsConnected() ? "True" : "False");
}

void Example::NetworkType() {
    if (auto* watcher = InternetReachability::Instance())
        networkTypeText.SetText(watcher->GetNetworkType() == Vantoro::NetworkType::WIFI ? "WIFI" : "CELLULAR");
}

void Example::ConnectionType() {
    if (auto* watcher = InternetReachability::Instance())
        connectionTypeText.SetText(watcher->GetConnectionType());
}

void Example::NetworkSpeed() {
    if (auto* watcher = InternetReachability::Instance()) {
        Weak<Example> self = this;
        watcher->GetNetworkSpeed([self](std::string speed) {
            if (self)
                self->networkSpeedText.SetText(speed);
        });
    }
}

void Example::Authenticate() {
    if (auto* watcher = InternetReachability::Instance())
        watcher->Authenticate();
}

} // namespace Vantoro::Zelvik
