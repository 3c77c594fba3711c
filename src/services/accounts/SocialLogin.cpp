// Signing in: by e-mail, by a provider's identity, or as the guest of this device, and the answers of the back end.

#include "core/Constants.h"
#include "core/WebService.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/accounts/AppleSignInHandler.h"
#include "services/accounts/FacebookSignInHandler.h"
#include "services/accounts/GoogleSignInHandler.h"
#include "services/accounts/LeaderBoardSignInHandler.h"
#include "services/accounts/SignInManager.h"
#include "services/messaging/FirebaseHandler.h"

namespace Vantoro {

void SignInManager::LoginWithEmail(std::string email, std::string password) {
    socialSignInType = SocialSignInType::LOGIN;
    lastSignInType = SignIn::EMAIL;
    SignIpAPI body{std::move(email), std::move(password), FirebaseHandler::deviceToken, DeviceType};
    Send(SIGNIN_URL(), ToIndentedText(body), "POST",
         [this](bool ok, const std::string& text) { HandleLoginAnswer(ok, text); });
}

void SignInManager::SignUpWithEmail(std::string email, std::string password, std::string name) {
    socialSignInType = SocialSignInType::LOGIN;
    lastSignInType = SignIn::EMAIL;
    SignUpAPI body{std::move(email), std::move(password), FirebaseHandler::deviceToken, std::move(name), DeviceType};
    Send(SIGNUP_URL(), ToIndentedText(body), "POST",
         [this](bool ok, const std::string& text) { HandleLoginAnswer(ok, text); });
}

void SignInManager::SocialLogin(SignIn kind, bool silently) {
    socialSignInType = SocialSignInType::LOGIN;
    switch (kind) {
    case SignIn::FACEBOOK:
        lastSignInType = kind;
        FacebookSignInHandler::InitializeProcess();
        break;
    case SignIn::GOOGLE:
        lastSignInType = kind;
        GoogleSignInHandler::OnSignIn();
        break;
    case SignIn::GUEST:
        lastSignInType = kind;
        GuestLogin();
        break;
    case SignIn::APPLE:
        lastSignInType = kind;
        if (appleSignInHandler)
            appleSignInHandler->Login();
        break;
    case SignIn::LEADERBOARD:
        lastSignInType = kind;
        if (leaderBoardSignInHandler)
            leaderBoardSignInHandler->Login(silently);
        else
            StartRoutine(AnswerLater([this](bool, const std::string&) { ProviderFailed(); }));
        break;
    default: break;
    }
}

void SignInManager::GuestLogin() {
    PlayerProfileData& player = TempPlayer();
    DevicePort* device = GetEngine().GetPorts().device;
    player.socialID = !DeviceID.empty() ? DeviceID : device ? device->DeviceId() : std::string();
    player.signInType = SignIn::GUEST;
    SocialLoginRequest();
}

void SignInManager::SocialLoginRequest() {
    const PlayerProfileData& player = TempPlayer();
    SignInAPISocial body{player.playerName, player.socialID, player.imageUrl, FirebaseHandler::deviceToken,
                         player.signInType, DeviceType};
    Send(SIGNIN_SOCIAL_URL(), ToText(body), "POST",
         [this](bool ok, const std::string& text) { HandleLoginAnswer(ok, text); });
}

void SignInManager::HandleLoginAnswer(bool ok, const std::string& text) {
    auto reply = ok ? ReadRecord<SignInCallBack>(text) : std::nullopt;
    if (!reply || (reply->status && !SignsIn(*reply))) {
        onSignInComplete.Raise(false, "");
        return;
    }
    if (!reply->status) {
        onSignInComplete.Raise(false, reply->type);
        return;
    }
    SignInWithReply(*reply);
    onSignInComplete.Raise(true, reply->type);
}

void SignInManager::ProviderSucceeded() {
    if (socialSignInType == SocialSignInType::CHECK)
        onGetSocialDetails.Raise(true, TempPlayer());
    else
        SocialLoginRequest();
}

void SignInManager::ProviderFailed() {
    if (socialSignInType == SocialSignInType::CHECK)
        onGetSocialDetails.Raise(false, PlayerProfileData{});
    else
        onSignInComplete.Raise(false, "");
}

void SignInManager::OnGoogleSignIn(bool ok, const GoogleSignInUser& user) {
    if (!ok) {
        ProviderFailed();
        return;
    }
    PlayerProfileData& player = TempPlayer();
    player.playerName = user.displayName;
    player.uniqueID = user.userId;
    player.email = user.email;
    player.imageUrl = user.imageUrl;
    player.signInType = SignIn::GOOGLE;
    player.google_idToken = user.userId;
    player.google_authCode = user.serverAuthCode;
    player.socialID = user.userId;
    ProviderSucceeded();
}

// A login result leads to exactly one outcome: a failure now, or the profile query whose answer decides.
void SignInManager::OnFacebookLogin(const FacebookLoginResult& result) {
    if (!result.error.empty() || result.cancelled) {
        Log::Warning("Facebook login: {0}", result.cancelled ? std::string("cancelled") : result.error);
        ProviderFailed();
        return;
    }
    Log::Info("Facebook user_id {0}", result.userId);
    FacebookSignInHandler::GetUserInfo();
}

void SignInManager::OnFacebookUserInfo(const FacebookProfileResult& result) {
    if (!result.error.empty()) {
        Log::Warning("Facebook profile: {0}", result.error);
        ProviderFailed();
        return;
    }
    PlayerProfileData& player = TempPlayer();
    player.signInType = SignIn::FACEBOOK;
    player.fb_userID = FacebookSignInHandler::GetUserID();
    player.socialID = player.fb_userID;
    auto value = [&](std::string_view key) -> const std::string* {
        auto found = result.values.find(std::string(key));
        return found == result.values.end() ? nullptr : &found->second;
    };
    if (auto* name = value(NAME_TEXT))
        player.playerName = *name;
    if (auto* email = value(EMAIL_TEXT))
        player.email = *email;
    if (auto* id = value(ID_TEXT)) {
        player.uniqueID = *id;
        auto segment = WebService::PathSegment(*id);
        player.imageUrl =
            facebookPictureHost.empty() || !segment
                ? std::string()
                : facebookPictureHost + "/" + *segment + "/picture?type=square&width=256&height=256&redirect=true";
    }
    ProviderSucceeded();
}

void SignInManager::OnLeaderBoardLogin(bool ok, const LeaderBoardLoginData& data) {
    if (!ok) {
        ProviderFailed();
        return;
    }
    PlayerProfileData& player = TempPlayer();
    player.playerName = data.userName;
    player.socialID = data.leaderBoardID;
    player.signInType = SignIn::LEADERBOARD;
    ProviderSucceeded();
}

void SignInManager::OnAppleLogin(bool ok, const AppleLoginData& data) {
    if (!ok)
        return;
    PlayerProfileData& player = TempPlayer();
    player.playerName = data.userName;
    player.email = data.emailID;
    player.socialID = data.appleID;
    player.uniqueID = data.idToken;
    player.signInType = SignIn::APPLE;
    ProviderSucceeded();
}

} // namespace Vantoro
