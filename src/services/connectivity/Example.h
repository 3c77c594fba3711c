#pragma once
// The connectivity diagnostic panel: five readings of the connectivity watcher, each behind its own button, and
// the watcher's status messages as they come. It is a developer's panel: the game scene shows it over the home
// screen only when the setting diagnostics.connectivityPanel is on.

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Widgets.h"

namespace Vantoro::Zelvik {

class Example : public Component {
public:
    Label isConnectedText;
    Label networkTypeText;
    Label connectionTypeText;
    Label statusText;
    Label networkSpeedText;

    void OnEnable() override;
    void OnDisable() override;

    // "True" or "False".
    void CheckInternet();
    // "WIFI" or "CELLULAR".
    void NetworkType();
    void ConnectionType();
    void NetworkSpeed();
    // Starts the watcher's listener again.
    void Authenticate();

private:
    Subscription status;
};

} // namespace Vantoro::Zelvik
