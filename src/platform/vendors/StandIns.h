#pragma once
// The desktop's stand-ins for the vendors' kits: social sign-in for each provider, advertisements, billing, the
// gallery picker and the share sheet. Each asks the player through a small dialog over the game (ui/vendors/) that
// says it is a stand-in and offers success, cancel and failure; a banner is a strip that says what it is.
//
// The Play Games stand-in asks only when the setting standIn.playGamesAsks is on: by default it answers that there is
// no such account here, as a phone without one does, so a first start goes straight on to a guest account.
//
// Sign-in identities are what the player types: the id is derived from the e-mail (or the name), so the same person
// gets the same identity again, and the local services take it as it is. Advertisements load at once while the
// device reports a network, and fail to load without one.

#include "engine/Vendors.h"

#include <QString>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace Vantoro::Platform {

class DesktopVendors {
public:
    // The dialogs go over the host item; online tells whether the device has a network now.
    DesktopVendors(QQmlEngine& qml, QQuickItem& host, QString uiFolder, std::function<bool()> online);
    ~DesktopVendors();

    const VendorPorts& Ports() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Vantoro::Platform
