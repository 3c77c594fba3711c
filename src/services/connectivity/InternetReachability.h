#pragma once
// The connectivity watcher: one instance, on an object named "InternetReachability" kept across scene loads. The
// realtime engine asks it whether the device has a working connection.

#include "engine/Event.h"
#include "engine/Object.h"

#include <string>

namespace Vantoro {

class InternetReachability : public Component {
public:
    static inline InternetReachability* Instance = nullptr;

    // Raised with "Connected" or "Disconnected" when the device's connection changes.
    Event<std::string> OnConnectionStatusUpdate;

    void Wake() override;
    void OnDestroy() override;

    // Whether the device has a working connection; no device counts as none.
    bool IsConnected() const;
};

} // namespace Vantoro
