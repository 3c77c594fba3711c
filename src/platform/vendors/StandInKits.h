#pragma once
// The stand-in kits behind DesktopVendors, one class a kind.

#include "engine/Vendors.h"
#include "platform/vendors/StandInDialogs.h"

#include <functional>
#include <memory>
#include <optional>

namespace Vantoro::Platform {

class SocialStandIn : public SocialSignInPort {
public:
    enum class Asks { NameAndEmail, Name };

    // dialog tells whether a silent sign-in asks: when it says no, the kit answers with a failure, as a phone
    // without such an account does. A sign-in the player asks for always asks.
    SocialStandIn(StandInDialogs& dialogs, QString provider, Asks asks, std::function<bool()> dialog = {});

    bool SignedIn() override { return held.has_value(); }
    SocialIdentity Identity() override { return held.value_or(SocialIdentity{}); }
    void SignIn(std::function<void(SocialResult)> done) override;
    void SignInSilently(std::function<void(SocialResult)> done) override;
    void Profile(std::function<void(SocialResult)> done) override;
    void SignOut() override { held.reset(); }

private:
    StandInDialogs& dialogs;
    QString provider;
    Asks asks;
    std::function<bool()> dialog;
    std::optional<SocialIdentity> held;
    // What the dialog offers next time: the identity given last.
    QString lastName, lastEmail;
};

class AdsStandIn : public AdsPort {
public:
    AdsStandIn(StandInDialogs& dialogs, std::function<bool()> online) : dialogs(dialogs), online(std::move(online)) {}

    void Initialize(const std::string& appId) override;
    std::unique_ptr<Ad> Create(AdFormat format, const std::string& unitId) override;

private:
    StandInDialogs& dialogs;
    std::function<bool()> online;
};

class BillingStandIn : public BillingPort {
public:
    explicit BillingStandIn(StandInDialogs& dialogs) : dialogs(dialogs) {}
    void Purchase(const std::string& productId, std::function<void(PurchaseResult)> done) override;

private:
    StandInDialogs& dialogs;
};

class GalleryStandIn : public GalleryPort {
public:
    explicit GalleryStandIn(StandInDialogs& dialogs) : dialogs(dialogs) {}
    void PickImage(std::function<void(VendorOutcome, std::string)> done) override;

private:
    StandInDialogs& dialogs;
};

class ShareStandIn : public SharePort {
public:
    explicit ShareStandIn(StandInDialogs& dialogs) : dialogs(dialogs) {}
    void Share(const std::string& text, const std::string& imagePath, std::function<void(VendorOutcome)> done) override;

private:
    StandInDialogs& dialogs;
};

} // namespace Vantoro::Platform
