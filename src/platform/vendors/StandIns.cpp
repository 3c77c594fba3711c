/*
 * Builds the desktop's seven kits over one shared dialog object and hands them out as a set of
 * pointers. State owns the kits and the dialogs, so the ports stay usable just as long as their
 * DesktopVendors.
 */
#include "platform/vendors/StandIns.h"

#include "engine/Config.h"
#include "platform/vendors/StandInKits.h"

namespace Vantoro::Platform {

struct DesktopVendors::State {
    State(QQmlEngine& qml, QQuickItem& host, QString uiFolder, std::function<bool()> online)
        : dialogs(qml, host, std::move(uiFolder)),
          google(dialogs, QStringLiteral("Google"), SocialStandIn::Asks::NameAndEmail),
          facebook(dialogs, QStringLiteral("Facebook"), SocialStandIn::Asks::NameAndEmail),
          playGames(dialogs, QStringLiteral("Play Games"), SocialStandIn::Asks::Name,
                    [] { return Deployment().Flag("standIn.playGamesAsks"); }),
          ads(dialogs, std::move(online)), billing(dialogs), gallery(dialogs), share(dialogs) {
        ports = {&google, &facebook, &playGames, &ads, &billing, &gallery, &share};
    }

    // Declared first because the kits keep a reference to it: it is built before them and
    // destroyed after them.
    StandInDialogs dialogs;
    SocialStandIn google;
    SocialStandIn facebook;
    SocialStandIn playGames;
    AdsStandIn ads;
    BillingStandIn billing;
    GalleryStandIn gallery;
    ShareStandIn share;
    VendorPorts ports;
};

DesktopVendors::DesktopVendors(QQmlEngine& qml, QQuickItem& host, QString uiFolder, std::function<bool()> online)
    : state(std::make_unique<State>(qml, host, std::move(uiFolder), std::move(online))) {}

// Defined here, where State is complete, since unique_ptr needs the full type to delete it.
DesktopVendors::~DesktopVendors() = default;

const VendorPorts& DesktopVendors::Ports() const {
    return state->ports;
}

} // namespace Vantoro::Platform
