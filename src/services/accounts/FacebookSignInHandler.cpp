/*
 * Turns the kit's callbacks into the class's static events, which hold the listeners for the whole
 * program. Each call looks the kit up afresh and keeps no login state here, so IsLoggedIn and
 * GetUserID reflect what the kit reports at that moment.
 */
#include "services/accounts/FacebookSignInHandler.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Vendors.h"

namespace Vantoro {

namespace {

SocialSignInPort* Kit() {
    const VendorPorts* vendors = Engine::Exists() ? Engine::Get().GetPorts().vendors : nullptr;
    return vendors ? vendors->facebook : nullptr;
}

constexpr const char* NO_KIT = "no Facebook login on this device";

} // namespace

void FacebookSignInHandler::Initialize() {
    bool ready = Kit() != nullptr;
    Log::Info("Facebook kit initialised: {0}", ready);
    onInitialized.Raise(ready);
}

void FacebookSignInHandler::InitializeProcess() {
    SocialSignInPort* kit = Kit();
    if (!kit) {
        // Posted to the engine instead of raised in place, so the caller isn't re-entered by its
        // own listener.
        Engine::Get().Post([] { onLogin.Raise(FacebookLoginResult{NO_KIT}); });
        return;
    }
    // A held login is announced before this call returns, and onLogin is not raised for it.
    if (kit->SignedIn()) {
        onAlreadyLoggedIn.Raise();
        return;
    }
    kit->SignIn([](const SocialResult& result) {
        FacebookLoginResult login;
        if (result.outcome == VendorOutcome::Failed)
            login.error = result.error.empty() ? "the login failed" : result.error;
        // A cancel leaves `error` empty, so listeners must check both `error` and `cancelled`
        // before they use `userId`.
        login.cancelled = result.outcome == VendorOutcome::Cancelled;
        login.userId = result.identity.id;
        onLogin.Raise(login);
    });
}

void FacebookSignInHandler::GetUserInfo() {
    SocialSignInPort* kit = Kit();
    if (!kit) {
        Engine::Get().Post([] { onUserInfoFetched.Raise(FacebookProfileResult{NO_KIT}); });
        return;
    }
    Log::Info("Facebook query {0}", USER_INFO_QUERY);
    kit->Profile([](const SocialResult& result) {
        FacebookProfileResult profile;
        // A cancelled query counts as an error too, since the profile result has no cancel flag.
        if (result.outcome != VendorOutcome::Success) {
            profile.error = result.error.empty() ? "the query failed" : result.error;
        } else {
            profile.values["id"] = result.identity.id;
            profile.values["name"] = result.identity.name;
            // The "email" key is left out when there is no address, so readers must look it up and
            // not assume it. "id" and "name" are set on every success.
            if (!result.identity.email.empty())
                profile.values["email"] = result.identity.email;
        }
        onUserInfoFetched.Raise(profile);
    });
}

std::string FacebookSignInHandler::GetUserID() {
    SocialSignInPort* kit = Kit();
    return kit ? kit->Identity().id : std::string();
}

void FacebookSignInHandler::SignOut() {
    if (SocialSignInPort* kit = Kit())
        kit->SignOut();
    // Raised without a kit as well, so a caller waiting for the sign-out can go on.
    onSignOutComplete.Raise();
}

bool FacebookSignInHandler::IsLoggedIn() {
    SocialSignInPort* kit = Kit();
    return kit && kit->SignedIn();
}

} // namespace Vantoro
