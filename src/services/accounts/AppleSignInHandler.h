#pragma once
// The Apple sign-in entry. There is no Apple sign-in on this build: Login does nothing and nothing is raised.

#include "engine/Event.h"
#include "engine/Object.h"

#include <string>

namespace Vantoro {

struct AppleLoginData {
    std::string emailID;
    std::string userName;
    std::string appleID;
    std::string idToken;
};

class AppleSignInHandler : public Component {
public:
    Event<bool, const AppleLoginData&> onAppleLogin;

    void Login() {}
};

} // namespace Vantoro
