#pragma once
// The Play Games sign-in, through its kit's port (engine/Vendors.h). Login always answers by onLeaderBoardLogin, in
// a later frame: at the start the sign-in screens wait for it before they fall back to a guest account, so a
// missing kit answers false rather than nothing.

#include "engine/Event.h"
#include "engine/Object.h"

#include <string>

namespace Vantoro {

struct LeaderBoardLoginData {
    // Always empty.
    std::string imageData;
    std::string userName;
    std::string leaderBoardID;

    // For the log.
    std::string ToString() const;
};

class LeaderBoardSignInHandler : public Component {
public:
    Event<bool, const LeaderBoardLoginData&> onLeaderBoardLogin;

    // Reports at once when the player is already signed in, and otherwise asks; silently, only where the kit can
    // sign in without asking (the start's sign-in).
    void Login(bool silently = false);
    // Only reads whether the player is signed in: the Play Games sign-in stays.
    void Logout();

private:
    void Report(bool ok, const LeaderBoardLoginData& data);
};

} // namespace Vantoro
