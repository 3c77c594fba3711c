#pragma once
// The vendors' kits a phone carries, as the game asks for them: social sign-in (one kit a provider), advertisements,
// and, for the store and the profile, billing, the gallery picker and the share sheet. The platform fills what it
// has; an empty port is a kit that is missing, and the game then treats every request to it as failed.
//
// Every request gets exactly one answer, at a later frame's input step, whatever the player does: it succeeds, the
// player cancels, or it fails. Advertisements are objects that report what happens to them through the listener
// they are given; an advertisement that is destroyed, or whose listener is cleared, reports nothing more.

#include <functional>
#include <memory>
#include <string>

namespace Vantoro {

enum class VendorOutcome { Success, Cancelled, Failed };

// A person as a sign-in provider knows them.
struct SocialIdentity {
    // Stable for that person at that provider.
    std::string id;
    std::string name;
    std::string email;
    // An absolute address, or empty when the person has no picture.
    std::string pictureUrl;
    // A one-time code for the operators' server, from the providers that give one.
    std::string authCode;
};

struct SocialResult {
    VendorOutcome outcome = VendorOutcome::Failed;
    // Filled on success.
    SocialIdentity identity;
    // Why it failed, for the log.
    std::string error;
};

// One provider's sign-in kit. The kit holds a sign-in from a success until SignOut.
class SocialSignInPort {
public:
    virtual ~SocialSignInPort() = default;
    virtual bool SignedIn() = 0;
    // The held sign-in's identity; empty when none is held.
    virtual SocialIdentity Identity() = 0;
    // Asks the player to sign in, whether or not a sign-in is held.
    virtual void SignIn(std::function<void(SocialResult)> done) = 0;
    // Signs in without asking where the provider can (a phone's game service, as the app starts); by default it
    // asks as SignIn does.
    virtual void SignInSilently(std::function<void(SocialResult)> done) { SignIn(std::move(done)); }
    // Asks the provider's server for the held sign-in's profile; fails when none is held.
    virtual void Profile(std::function<void(SocialResult)> done) = 0;
    virtual void SignOut() = 0;
};

enum class AdFormat { Banner, Interstitial, Rewarded };

struct AdListener {
    std::function<void()> loaded;
    // The advertisement could not be loaded or shown; the text is for the log.
    std::function<void(std::string)> failed;
    // The player watched a rewarded advertisement to the end; closed follows.
    std::function<void()> rewarded;
    std::function<void()> closed;
};

// One advertisement: a banner at the bottom of the screen, or a full-screen interstitial or rewarded video. An
// interstitial or video is shown once per load.
class Ad {
public:
    virtual ~Ad() = default;
    virtual void SetListener(AdListener listener) = 0;
    virtual void Load() = 0;
    virtual bool IsLoaded() = 0;
    virtual void Show() = 0;
    // Banners only.
    virtual void Hide() = 0;
};

class AdsPort {
public:
    virtual ~AdsPort() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<Ad> Create(AdFormat format, const std::string& unitId) = 0;
};

struct PurchaseResult {
    VendorOutcome outcome = VendorOutcome::Failed;
    std::string productId;
    // The store's proof of the purchase, on success.
    std::string receipt;
    std::string error;
};

class BillingPort {
public:
    virtual ~BillingPort() = default;
    virtual void Purchase(const std::string& productId, std::function<void(PurchaseResult)> done) = 0;
};

class GalleryPort {
public:
    virtual ~GalleryPort() = default;
    // The path of the picture the player picked, on success.
    virtual void PickImage(std::function<void(VendorOutcome, std::string path)> done) = 0;
};

class SharePort {
public:
    virtual ~SharePort() = default;
    // Offers a text, and a picture file when the path is not empty, to the apps that take them.
    virtual void Share(const std::string& text, const std::string& imagePath,
                       std::function<void(VendorOutcome)> done) = 0;
};

struct VendorPorts {
    SocialSignInPort* google = nullptr;
    SocialSignInPort* facebook = nullptr;
    SocialSignInPort* playGames = nullptr;
    AdsPort* ads = nullptr;
    BillingPort* billing = nullptr;
    GalleryPort* gallery = nullptr;
    SharePort* share = nullptr;
};

} // namespace Vantoro
