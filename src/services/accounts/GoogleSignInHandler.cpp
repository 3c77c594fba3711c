/*
 * Passes sign-in requests to the kit and reports each outcome through onSignIn. Answer is the
 * single place where a result becomes an event, for the kit's replies and for the failure made up
 * here when there is no kit.
 */
#include "services/accounts/GoogleSignInHandler.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Vendors.h"

namespace Vantoro {

namespace {

SocialSignInPort* Kit() {
    const VendorPorts* vendors = Engine::Exists() ? Engine::Get().GetPorts().vendors : nullptr;
    return vendors ? vendors->google : nullptr;
}

void Answer(const SocialResult& result) {
    // Listeners get the same false and empty user for a cancel as for a failure; only the log
    // tells them apart.
    if (result.outcome != VendorOutcome::Success) {
        Log::Warning("{0}: {1}", GoogleSignInHandler::GOOGLE_SIGN_IN_HANDLER_TEXT,
                     result.outcome == VendorOutcome::Cancelled ? std::string("cancelled") : result.error);
        GoogleSignInHandler::onSignIn.Raise(false, GoogleSignInUser{});
        return;
    }
    const SocialIdentity& person = result.identity;
    // The user is filled by position, so this order must match the fields of GoogleSignInUser.
    GoogleSignInHandler::onSignIn.Raise(
        true, GoogleSignInUser{person.name, person.id, person.email, person.pictureUrl, person.authCode});
}

} // namespace

void GoogleSignInHandler::InitializeProcess() {
    Log::Info("{0}: sign-ins ask for an id token and a server auth code", GOOGLE_SIGN_IN_HANDLER_TEXT);
}

void GoogleSignInHandler::OnSignIn() {
    SocialSignInPort* kit = Kit();
    if (!kit) {
        // Goes through the engine's queue, so the failure doesn't reach listeners inside the
        // OnSignIn call.
        Engine::Get().Post([] { Answer(SocialResult{VendorOutcome::Failed, {}, "no Google sign-in on this device"}); });
        return;
    }
    kit->SignIn(Answer);
}

void GoogleSignInHandler::SignOut() {
    if (SocialSignInPort* kit = Kit())
        kit->SignOut();
    onSignOutComplete.Raise();
}

bool GoogleSignInHandler::SignedIn() {
    SocialSignInPort* kit = Kit();
    return kit && kit->SignedIn();
}

} // namespace Vantoro
