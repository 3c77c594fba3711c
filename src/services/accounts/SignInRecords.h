#pragma once
// The bodies of the account requests and the records their replies are read as. Bodies are written by field name in
// declaration order, enumerations as numbers, one member a line, except the social sign-in's, which is written on
// one line; `deviceToken` is always the push token at the moment of the request and `deviceType` is always 1.

#include "core/SignIn.h"
#include "engine/Record.h"
#include "services/accounts/User.h"

#include <optional>
#include <string>

namespace Vantoro {

struct SessionVerify {
    std::string sessionToken;
    VANTORO_RECORD(SessionVerify, sessionToken)
};

struct SignIpAPI {
    std::string email;
    std::string password;
    std::string deviceToken;
    int deviceType = 0;
    VANTORO_RECORD(SignIpAPI, email, password, deviceToken, deviceType)
};

struct SignUpAPI {
    std::string email;
    std::string password;
    std::string deviceToken;
    std::string name;
    int deviceType = 0;
    VANTORO_RECORD(SignUpAPI, email, password, deviceToken, name, deviceType)
};

struct SignInAPISocial {
    std::string name;
    std::string socialId;
    std::string imageUrl;
    std::string deviceToken;
    SignIn loginType{};
    int deviceType = 0;
    VANTORO_RECORD(SignInAPISocial, name, socialId, imageUrl, deviceToken, loginType, deviceType)
};

struct CheckLinkWithSocial {
    std::string name;
    std::string socialId;
    std::string imageUrl;
    LinkType accountLinkType{};
    VANTORO_RECORD(CheckLinkWithSocial, name, socialId, imageUrl, accountLinkType)
};

struct LinkWithSocial {
    std::string name;
    std::string socialId;
    std::string imageUrl;
    bool keepLinkedData = false;
    LinkType accountLinkType{};
    std::string deviceToken;
    int deviceType = 0;
    VANTORO_RECORD(LinkWithSocial, name, socialId, imageUrl, keepLinkedData, accountLinkType, deviceToken, deviceType)
};

struct ForgotPass {
    std::string email;
    VANTORO_RECORD(ForgotPass, email)
};

// What a sign-in reply carries beside the envelope.
struct Data {
    User user;
    std::string sessionToken;
    VANTORO_RECORD(Data, user, sessionToken)
};

// The reply of verification, e-mail login, registration, social login, and of a link that signed in.
struct SignInCallBack {
    int statusCode = 0;
    std::string message;
    bool status = false;
    // The server's reason code: "-2" banned, "-3" deleted, "-4" wrong e-mail or password, "-5" e-mail taken.
    std::string type;
    Data data;
    VANTORO_RECORD(SignInCallBack, statusCode, message, status, type, data)
};

// The reply of the link check and of the link. `data` is a number only when the identity already has a profile of
// its own (409): that profile's experience. When the check linked at once (200), the same text is a sign-in reply
// whose `data` is an object, which leaves the number at 0 here and is read again as a SignInCallBack.
struct SignInCallBackData {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    int data = 0;
    VANTORO_RECORD(SignInCallBackData, statusCode, message, status, type, data)
};

// The reply of a profile update: the account's own record.
struct OwnRecordReply {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    std::optional<User> data;
    VANTORO_RECORD(OwnRecordReply, statusCode, message, status, type, data)
};

} // namespace Vantoro
