#pragma once
// The account manager, as the hub and the match reach it: the events of a sign-in that the hub follows, and the
// profile update through which every change of the local profile reaches the server.

#include "engine/Event.h"
#include "engine/Object.h"
#include "services/accounts/User.h"

#include <functional>
#include <string>

namespace Vantoro {

struct SignInCallBackData {
    User user;

    VANTORO_RECORD(SignInCallBackData, user)
};

// The sign-in reply.
struct SignInCallBack {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    SignInCallBackData data;

    VANTORO_RECORD(SignInCallBack, statusCode, message, status, type, data)
};

class SignInManager : public Component {
public:
    // After every sign-in or registration answer, with the reason code of a refusal.
    Event<bool, std::string> onSignInComplete;
    // The stored session was verified, or not.
    Event<bool> onVerifySession;
    // The sign-in reply with the server's user record.
    Event<const SignInCallBack&> onTempPlayerFilled;
    // The user id and access token for the socket login.
    Event<std::string, std::string> forSocketLogin;

    // Sends the JSON text of an UpdateUserDetails body as the profile update, with the session, and hands the
    // outcome to onUserUpdate when one is given.
    virtual void UpdateUser(std::string /*updateDetails*/, std::function<void(bool, std::string)> /*onUserUpdate*/) {}
};

} // namespace Vantoro
