#pragma once
// Google sign-in, through the Google kit's port (engine/Vendors.h). The result of an interactive sign-in comes by
// onSignIn on the main thread in a later frame: true with the person, or false, exactly once, for a cancel as for
// a failure. Without the kit every sign-in fails.

#include "engine/Event.h"

#include <string>
#include <string_view>

namespace Vantoro {

// The completed sign-in, as the sign-in manager reads it.
struct GoogleSignInUser {
    std::string displayName;
    std::string userId;
    std::string email;
    // Absolute, or empty when the account has no picture.
    std::string imageUrl;
    std::string serverAuthCode;
};

class GoogleSignInHandler {
public:
    static constexpr std::string_view GOOGLE_SIGN_IN_HANDLER_TEXT = "GoogleSignInHandler";

    static inline Event<bool, const GoogleSignInUser&> onSignIn;
    static inline Event<> onSignOutComplete;

    // Prepares the kit's requests: an id token and a server auth code are asked for with every sign-in.
    static void InitializeProcess();
    static void OnSignIn();
    static void SignOut();
    // Whether the kit holds a sign-in.
    static bool SignedIn();
};

} // namespace Vantoro
