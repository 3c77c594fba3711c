#pragma once
// Facebook login and its profile query, through the Facebook kit's port (engine/Vendors.h). A login either finds
// one held (onAlreadyLoggedIn) or asks the player (onLogin); the profile query answers by onUserInfoFetched. Every
// result comes on the main thread. Without the kit, logins and queries fail.

#include "engine/Event.h"

#include <map>
#include <string>
#include <string_view>

namespace Vantoro {

// The kit's login result: an error text when the login failed, or the cancel flag, or the person's user id.
struct FacebookLoginResult {
    std::string error;
    bool cancelled = false;
    std::string userId;
};

// The profile query's result: an error text, or the fields asked for, by name.
struct FacebookProfileResult {
    std::string error;
    std::map<std::string, std::string> values;
};

class FacebookSignInHandler {
public:
    // What the login asks to read, and the query of the signed-in person's profile.
    static constexpr std::string_view PERMISSIONS[] = {"public_profile", "email"};
    static constexpr std::string_view USER_INFO_QUERY = "/me?fields=name,email";

    static inline Event<bool> onInitialized;
    static inline Event<const FacebookLoginResult&> onLogin;
    static inline Event<> onAlreadyLoggedIn;
    static inline Event<const FacebookProfileResult&> onUserInfoFetched;
    static inline Event<> onSignOutComplete;

    // Raises onInitialized with whether the kit is there.
    static void Initialize();
    // Logs in, or raises onAlreadyLoggedIn when a login is held.
    static void InitializeProcess();
    static void GetUserInfo();
    // The user id of the held login; empty when none is held.
    static std::string GetUserID();
    static void SignOut();
    static bool IsLoggedIn();
};

} // namespace Vantoro
