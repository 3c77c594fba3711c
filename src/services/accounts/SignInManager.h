#pragma once
// The account component of the game scene: every account request to the back end, the signed-in profile TempPlayer,
// and the session token it hands to the REST client and keeps in the stored settings.
//
// It offers operations and raises events; it never decides what follows a result. The sign-in screens do: after a
// refused or missing token they ask for a Play Games sign-in, after a failed one for a guest sign-in, and after a
// failed guest sign-in (lastSignInType is GUEST when onSignInComplete reports it) they offer Retry and Play Offline.
//
// A successful sign-in, whichever way it came, raises onTempPlayerFilled with the reply, then forSocketLogin with the
// user id and the session token, and only then the result the caller waits for, so the hub has copied the user
// record before the screens react.
//
// The social identities come from the provider handlers (Google, Facebook, Play Games, Apple), whose results land
// here while the component is enabled; socialSignInType says whether a result signs in (LOGIN) or only hands the
// identity to a link (CHECK).

#include "core/Constants.h"
#include "core/PlayerProfileData.h"
#include "core/SignIn.h"
#include "core/WebService.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Widgets.h"
#include "services/accounts/SignInRecords.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantoro {

class AppleSignInHandler;
class LeaderBoardSignInHandler;
struct AppleLoginData;
struct FacebookProfileResult;
struct FacebookLoginResult;
struct GoogleSignInUser;
struct LeaderBoardLoginData;

class SignInManager : public Component {
public:
    enum class SocialSignInType { LOGIN = 0, CHECK = 1, LINK = 2 };

    // The value sent as deviceType.
    static constexpr int DeviceType = 1;
    // The fields read from the Facebook profile query.
    static constexpr std::string_view EMAIL_TEXT = "email";
    static constexpr std::string_view ID_TEXT = "id";
    static constexpr std::string_view NAME_TEXT = "name";
    static constexpr std::string_view SESSION_TOKEN_KEY = Constants::SESSION_TOKEN;

    using CheckCallback = std::function<void(bool ok, bool linkable, const SignInCallBackData& reply)>;
    using LinkCallback = std::function<void(bool ok, const SignInCallBackData& reply)>;

    // Set with the scene.
    AppleSignInHandler* appleSignInHandler = nullptr;
    LeaderBoardSignInHandler* leaderBoardSignInHandler = nullptr;
    Widget appleLoginButton;
    bool isAutomatedTestingEnabled = false;
    Button facebookButton;
    // The REST base address, without a trailing "/".
    std::string serverUrl;
    // Where a Facebook profile's picture is served by id; empty when no such host stands behind the sign-in.
    std::string facebookPictureHost;

    Event<bool, std::string> onSignInComplete;
    Event<> onStartVerifySession;
    Event<bool> onTryVerify;
    Event<bool> onVerifySession;
    Event<bool, std::string> onForgotPassword;
    Event<bool, const PlayerProfileData&> onGetSocialDetails;
    Event<const SignInCallBack&> onTempPlayerFilled;
    Event<std::string, std::string> forSocketLogin;

    SocialSignInType socialSignInType = SocialSignInType::LOGIN;
    // The kind of the sign-in started last, which the result events report on.
    SignIn lastSignInType{};
    // Why the last verification refused the stored session (the back end's reason code: "-1" signed in
    // elsewhere, "-2" banned, "-3" deleted); empty when it was accepted, unanswered or not asked.
    std::string lastVerifyRefusal;
    std::string DeviceID;

    // The signed-in profile; an empty record until the first sign-in.
    static PlayerProfileData& TempPlayer();
    static void SetTempPlayer(PlayerProfileData player) { tempPlayer = std::move(player); }

    virtual std::string SERVER_URL() const { return serverUrl; }
    std::string VERIFY_SESSION_URL() const { return SERVER_URL() + "/v1/auth/verifySession"; }
    std::string SIGNIN_URL() const { return SERVER_URL() + "/v1/auth/login"; }
    std::string SIGNUP_URL() const { return SERVER_URL() + "/v1/auth/register"; }
    std::string SIGNIN_SOCIAL_URL() const { return SERVER_URL() + "/v1/auth/socialLogin"; }
    std::string CHECK_SOCIAL_LINK_URL() const { return SERVER_URL() + "/v1/auth/checkSocialAccount"; }
    std::string LINK_SOCIAL_URL() const { return SERVER_URL() + "/v1/auth/linkSocialAccount"; }
    std::string UPDATE_USER_URL() const { return SERVER_URL() + "/v1/auth/update_user"; }
    std::string FORGOT_PASSWORD_URL() const { return SERVER_URL() + "/v1/auth/forgot_password"; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Verifies the stored token when online; then onTryVerify with the same flag.
    void TryVerify(bool online);
    virtual void VerifySession();
    virtual void LoginWithEmail(std::string email, std::string password);
    virtual void SignUpWithEmail(std::string email, std::string password, std::string name);
    // FACEBOOK, GOOGLE, GUEST, APPLE or LEADERBOARD; any other kind does nothing. Silently: Play Games signs in
    // without asking where it can, as the start does.
    virtual void SocialLogin(SignIn kind, bool silently = false);
    virtual void LinkWithSocial(LinkType kind, std::string socialID, LinkCallback callback, bool keepLinkedData,
                                std::string photoURL, std::string name);
    // Obtains a Google or Facebook identity without signing in; the result comes by onGetSocialDetails.
    virtual void GetLinkWithSocial(LinkType kind);
    virtual void CheckLinkWithSocial(LinkType kind, std::string socialID, CheckCallback callback, std::string photoURL,
                                     std::string name);
    // Uploads a profile change (an UpdateUserDetails body); the REST client's answer goes to the callback unchanged.
    // Only a signed-in account's profile goes up: while the profile in play is not TempPlayer's (the offline
    // profile, or nobody signed in), the callback gets false in a later frame and nothing is sent.
    //
    // A body with a balance goes through the coin ledger (CoinLedger): what the balance differs by from the one
    // the ledger knows becomes a change of its own, the body carries every change still on its way, and the own
    // record of the reply settles them and gives the profile its balance and its owned items.
    virtual void UpdateUser(std::string json, WebService::Callback callback);
    // An own record of the signed-in account, from a profile update, a purchase or a record read (`sentAs` as the
    // ledger numbered its request, 0 when it carried none): the ledger takes it, and the profile gets the balance
    // to show and the items the record owns. False for another account's record or an older one.
    bool TakeOwnRecord(const User& record, std::uint64_t sentAs = 0, const std::vector<std::string>& delivered = {});
    // Raised when an own record has been taken.
    Event<> onCoinsSettled;
    virtual void ForgotPassword(std::string email);
    // Local only: forgets the session and the stored settings, and signs out of the provider that was used.
    virtual void LogoutGame();
    void CheckInternetConnection(const std::function<void(bool)>& callback);
    void GoOnline();

    // The profile a sign-in reply's user record makes.
    static PlayerProfileData ProfileOf(const User& user);
    // A sign-in reply that can sign in: accepted, with an account and a session. One that says it was accepted but
    // lacks either is no sign-in at all, and is taken as unreadable.
    static bool SignsIn(const SignInCallBack& reply) {
        return reply.status && !reply.data.user._id.empty() && !reply.data.sessionToken.empty();
    }

private:
    Routine StartUp();
    Routine AnswerLater(WebService::Callback callback);
    void Send(std::string url, std::string body, std::string method, WebService::Callback callback);
    void HandleLoginAnswer(bool ok, const std::string& text);
    void SignInWithReply(const SignInCallBack& reply);
    void GuestLogin();
    void SocialLoginRequest();
    void ProviderSucceeded();
    void ProviderFailed();
    bool MayUpload() const;

    void OnGoogleSignIn(bool ok, const GoogleSignInUser& user);
    void OnFacebookLogin(const FacebookLoginResult& result);
    void OnFacebookUserInfo(const FacebookProfileResult& result);
    void OnLeaderBoardLogin(bool ok, const LeaderBoardLoginData& data);
    void OnAppleLogin(bool ok, const AppleLoginData& data);

    static inline std::optional<PlayerProfileData> tempPlayer;
    Subscriptions providers;
    Subscription deviceIdSubscription;
};

} // namespace Vantoro
