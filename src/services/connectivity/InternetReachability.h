#pragma once
// The app's view of the network: whether the device is online, as its device port says (a machine whose only network
// is loopback is online, since the local services may be on it), and a status report each time that changes:
// "Connected" or "Disconnected". The state when the listener starts is its starting point, not a report.
//
// The first of these components registers itself as the instance, names its object "InternetReachability" and keeps
// it across scene loads; a later one leaves the instance as it is but still listens.

#include "engine/Event.h"
#include "engine/Object.h"

#include <functional>
#include <string>
#include <string_view>

namespace Vantoro {

enum class NetworkType { NONE = 0, WIFI = 1, CELLULAR = 2, LAN = 3 };

class InternetReachability : public Component {
public:
    static constexpr std::string_view CONNECTED = "Connected";
    static constexpr std::string_view DISCONNECTED = "Disconnected";

    // The registered instance, or the first one in the active scene when none is registered yet.
    static InternetReachability* Instance();

    ~InternetReachability() override;

    Event<std::string> OnConnectionStatusUpdate;
    std::function<void(std::string)> OnNetworkSpeed;

    void Wake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsConnected();
    // WIFI when the device names its network wifi in any letter case, otherwise CELLULAR.
    NetworkType GetNetworkType();
    // How the device names its network: "wifi", "ethernet", or empty when it is on none.
    std::string GetConnectionType();
    // Hands the current speed to the callback at once; a desktop measures none and answers empty.
    void GetNetworkSpeed(std::function<void(std::string)> callback);
    // Starts listening from the current state.
    void Authenticate();
    // Raises the status report.
    void ConnectionStatusUpdate(std::string status);
    // A speed report, or why the speed could not be measured, for the last speed query's callback.
    void NetworkSpeed(std::string speed);
    void NetworkSpeedError(std::string error);

private:
    bool Reachable() const;

    static inline InternetReachability* instance = nullptr;
    bool listening = false;
    bool lastReachable = false;
};

// Follows the status reports into a flag.
class InternetCheker : public Component {
public:
    static constexpr std::string_view INTERNET_CONNECTED = InternetReachability::CONNECTED;
    static constexpr std::string_view INTERNET_DISCONNECTED = InternetReachability::DISCONNECTED;

    static inline bool isConnected = false;
    static inline Event<bool> onInternetCheckStatusChange;

    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription status;
};

} // namespace Vantoro
