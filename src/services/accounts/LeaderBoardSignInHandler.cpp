/*
 * Turns a Play Games sign-in into an onLeaderBoardLogin event. Login takes one of three paths: a
 * missing kit answers false through a posted call, a player already signed in is reported before
 * Login returns, and otherwise the kit's own answer decides. The paths meet in Report, which logs
 * a success and raises the event.
 */
#include "services/accounts/LeaderBoardSignInHandler.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Vendors.h"

namespace Vantoro {

namespace {

SocialSignInPort* Kit() {
    const VendorPorts* vendors = Engine::Exists() ? Engine::Get().GetPorts().vendors : nullptr;
    return vendors ? vendors->playGames : nullptr;
}

LeaderBoardLoginData DataOf(const SocialIdentity& person) {
    return LeaderBoardLoginData{{}, person.name, person.id};
}

} // namespace

std::string LeaderBoardLoginData::ToString() const {
    return Format("UserName = {0} leaderboardId= {1}", userName, leaderBoardID);
}

void LeaderBoardSignInHandler::Login(bool silently) {
    SocialSignInPort* kit = Kit();
    // The posted call and the kit's answer can run after this component is gone, so both hold a
    // weak reference and then report nothing.
    Weak<LeaderBoardSignInHandler> self(this);
    if (!kit) {
        Engine::Get().Post([self] {
            if (self)
                self->Report(false, {});
        });
        return;
    }
    if (kit->SignedIn()) {
        Report(true, DataOf(kit->Identity()));
        return;
    }
    auto answer = [self](const SocialResult& result) {
        if (!self)
            return;
        // Any outcome other than Success reports false with an empty record.
        if (result.outcome == VendorOutcome::Success)
            self->Report(true, DataOf(result.identity));
        else
            self->Report(false, {});
    };
    if (silently)
        kit->SignInSilently(std::move(answer));
    else
        kit->SignIn(std::move(answer));
}

void LeaderBoardSignInHandler::Logout() {
    SocialSignInPort* kit = Kit();
    Log::Info("Play Games signed in: {0}", kit && kit->SignedIn());
}

void LeaderBoardSignInHandler::Report(bool ok, const LeaderBoardLoginData& data) {
    if (ok)
        Log::Info("{0}", data.ToString());
    onLeaderBoardLogin.Raise(ok, data);
}

} // namespace Vantoro
