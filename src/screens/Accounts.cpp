// The screen side of accounts: the answers of the automatic sign-in, the e-mail forms, the social buttons, linking
// the account with a Facebook or Google one, the offline entry and the logout. The requests are the sign-in
// manager's; these operations check the forms, hold the loader while a request runs and turn answers into popups.
//
// The start-up road: a stored session is verified; a missing or refused one goes on to Play Games, a failed Play
// Games sign-in to the guest account of this device, and a failed guest sign-in to the Retry / Play Offline prompt,
// so every road ends on a screen the player can act on.

#include "core/Constants.h"
#include "core/Email.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Markup.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "match/GameManager.h"
#include "meta/store/InGameStoreHandler.h"
#include "screens/UiManager.h"
#include "services/accounts/SignInManager.h"
#include "services/connectivity/InternetReachability.h"

#include <array>

namespace Vantoro::Carrom {

namespace {

using namespace Constants;

SignInManager* Accounts() {
    GameManager* hub = GameManager::Instance;
    return hub ? hub->signInManager : nullptr;
}

bool Online() {
    InternetReachability* reachability = InternetReachability::Instance();
    return reachability && reachability->IsConnected();
}

// An account of the services is in play, as opposed to the offline profile or nobody.
bool AccountInPlay() {
    return Player::HasPlayerData() && !Player::PlayerData().playerServerId.empty() &&
           Player::PlayerData().playerServerId == SignInManager::TempPlayer().playerServerId;
}

struct Refusal {
    std::string_view type;
    std::string_view title;
    std::string_view body;
};

// The back end's reasons for refusing a sign-in.
constexpr std::array<Refusal, 4> SIGN_IN_REFUSALS = {{
    {"-2", LOGIN_ERROR_TITLE, POPUP_LOGGED_OUT_MESSAGE_BLOCKED},
    {"-3", LOGIN_ERROR_TITLE, POPUP_LOGGED_OUT_MESSAGE_DELETED},
    {"-4", LOGIN_ERROR_TITLE, POPUP_INVALID_CREDENTIALS},
    {"-5", REGISTER_ERROR_TITLE, POPUP_EMAIL_EXISTS},
}};

// The reasons a stored session was refused at the start.
constexpr std::array<Refusal, 3> SESSION_ENDINGS = {{
    {API_UNAUTHORIZED_TYPE_LOGIN, LOCAL_OOPS_STRING, POPUP_LOGGED_OUT_MESSAGE_LOGIN},
    {"-2", LOCAL_OOPS_STRING, POPUP_LOGGED_OUT_MESSAGE_BLOCKED},
    {"-3", LOCAL_OOPS_STRING, POPUP_LOGGED_OUT_MESSAGE_DELETED},
}};

template <std::size_t N>
const Refusal* Find(const std::array<Refusal, N>& table, std::string_view type) {
    for (const Refusal& refusal : table)
        if (refusal.type == type)
            return &refusal;
    return nullptr;
}

} // namespace

void UiManager::OnStartVerifySession() {
    ToggleLoading(true);
}

void UiManager::OnTryVerify(bool isVerifying) {
    isOfflineMode = true;
    if (!isVerifying) {
        ToggleLoading(false);
        ShowStartPrompt();
        SetupOfflineUI();
    }
    UpdateAccountButtons();
    ShowOnlineButtons(isVerifying);
}

// "You are not connected to the internet." at the start: Retry walks the start-up road again, Play Offline goes
// home with the offline profile.
void UiManager::ShowStartPrompt() {
    popup.Show(
        LOCAL_OOPS_STRING, POPUP_INTERNET_NOT_CONNECTED_INFO, PopUpType::OkCancel,
        [] {
            if (SignInManager* accounts = Accounts())
                accounts->TryVerify(Online());
        },
        [this] { PlayOfflineFromStart(); }, LOCAL_RETRY_STRING, LOCAL_PLAY_OFFLINE_STRING);
}

void UiManager::PlayOfflineFromStart() {
    isOfflineMode = true;
    SetupOfflineUI();
    ShowOnlineButtons(false);
    UpdateAccountButtons();
    ShowHomeScreen();
}

void UiManager::OnVerifySession(bool ok) {
    if (ok) {
        SignInUser();
        return;
    }
    ToggleLoading(false);
    // A session that ended while the app was closed (signed in elsewhere, banned, deleted) says why before the
    // start goes on to the next way in.
    SignInManager* accounts = Accounts();
    const Refusal* ending = accounts ? Find(SESSION_ENDINGS, accounts->lastVerifyRefusal) : nullptr;
    if (ending) {
        popup.Show(ending->title, ending->body, PopUpType::Ok, [this] { SocialLogin(SignIn::LEADERBOARD, true); });
        return;
    }
    SocialLogin(SignIn::LEADERBOARD, true);
}

void UiManager::OnSignInComplete(bool ok, const std::string& responseType) {
    if (ok) {
        SignInUser();
        return;
    }
    ToggleLoading(false);
    if (Find(SIGN_IN_REFUSALS, responseType)) {
        ShowSignInRefusal(responseType);
        return;
    }
    SignInManager* accounts = Accounts();
    // An e-mail sign-in or sign-up is the player's own, from a form: its failure is told, and the form stays, rather
    // than a guest account standing in for the one the player asked for.
    if (accounts && accounts->lastSignInType == SignIn::EMAIL) {
        popup.Show(LOCAL_OOPS_STRING, POPUP_SOMETHING_WENT_WRONG_MESSAGE);
        return;
    }
    // The guest account is the last way in: when it fails too, the services are out of reach, and the player
    // chooses between trying again and playing offline rather than watching a guest sign-in repeat without end.
    if (accounts && accounts->lastSignInType == SignIn::GUEST) {
        ShowStartPrompt();
        return;
    }
    // A sign-in that the player started from the form while an account is in play, cancelled or failed, leaves
    // that account as it is; on the way in, the guest account of this device is next.
    if (AccountInPlay())
        return;
    SocialLogin(SignIn::GUEST);
}

// OK leads to the sign-in form when nobody is signed in, so the player can try another way in or play offline.
void UiManager::ShowSignInRefusal(const std::string& type) {
    const Refusal* refusal = Find(SIGN_IN_REFUSALS, type);
    if (!refusal)
        return;
    popup.Show(refusal->title, refusal->body, PopUpType::Ok, [this] {
        if (!AccountInPlay())
            GetEngine().Views().Send(SHOW_LOGIN_SCREEN_GE);
    });
}

void UiManager::SignInUser() {
    isSigningIn = true;
    isOfflineMode = false;
    Player::FetchUser(SignInManager::TempPlayer());
    UpdateUserPhoto();
    UpdateUserDetails();
    UpdateAccountButtons();
    ShowOnlineButtons(true);
    if (Object* reward = DailyRewardedScreen.Get()) {
        reward->SetActive(false);
        reward->SetActive(true);
    }
    GameManager* hub = GameManager::Instance;
    if (hub)
        hub->OnSignInUser();
    // No game servers stand behind these services, so no running match is ever there to rejoin.
    if (Player::PlayerData().port != 0)
        Log::Warning("The account reports a running match on port {0}, which can't be rejoined here",
                     Player::PlayerData().port);
    // Up until the version check answers, which takes the player home.
    ToggleLoading(true);
}

void UiManager::ShowOnlineButtons(bool online) {
    mainScreenUI.tournamentButton.SetActive(true);
    mainScreenUI.tournamentButton.SetInteractable(online);
    mainScreenUI.freeCoinsButton.SetActive(online);
}

void UiManager::LoginWithEmail() {
    std::string email = Trim(loginScreenUI.emailField.Text());
    std::string password = Trim(loginScreenUI.passwordField.Text());
    std::string_view problem = email.empty()      ? POPUP_EMAIL_EMPTY_ERROR_INFO
                               : password.empty() ? POPUP_PASSWORD_EMPTY_ERROR_INFO
                               : !IsEmail(email)  ? POPUP_EMAIL_FORMAT_ERROR_INFO
                                                  : std::string_view();
    if (!problem.empty()) {
        popup.Show(POPUP_SIGNIN_TITLE, problem);
        return;
    }
    if (SignInManager* accounts = Accounts())
        accounts->LoginWithEmail(email, password);
    ToggleLoading(true);
}

void UiManager::SignUpWithEmail() {
    const SignUpScreenUI& form = signUpScreenUI;
    std::string email = Trim(form.emailField.Text());
    std::string password = Trim(form.passwordField.Text());
    std::string confirmation = Trim(form.confirmPasswordField.Text());
    std::string_view problem = email.empty()              ? POPUP_EMAIL_EMPTY_ERROR_INFO
                               : password.empty()         ? POPUP_PASSWORD_EMPTY_ERROR_INFO
                               : !IsEmail(email)          ? POPUP_EMAIL_FORMAT_ERROR_INFO
                               : password.size() < 6      ? POPUP_PASSWORD_LENGTH_INFO
                               : confirmation != password ? POPUP_PASSWORD_MISMATCHED_INFO
                                                          : std::string_view();
    if (!problem.empty()) {
        popup.Show(POPUP_SIGNUP_TITLE, problem);
        return;
    }
    ToggleLoading(true);
    if (SignInManager* accounts = Accounts())
        accounts->SignUpWithEmail(email, password, Trim(form.nameField.Text()));
}

void UiManager::ForgotPassword() {
    std::string email = Trim(loginScreenUI.emailField.Text());
    std::string_view problem = email.empty()     ? POPUP_EMAIL_EMPTY_ERROR_INFO
                               : !IsEmail(email) ? POPUP_EMAIL_FORMAT_ERROR_INFO
                                                 : std::string_view();
    if (!problem.empty()) {
        popup.Show(POPUP_EMAIL_FORMAT_ERROR_TITLE, problem);
        return;
    }
    ToggleLoading(true);
    if (SignInManager* accounts = Accounts())
        accounts->ForgotPassword(email);
}

void UiManager::OnForgotPassword(bool ok, const std::string& text) {
    ToggleLoading(false);
    if (!ok) {
        popup.Show(POPUP_NETWORK_ERROR_TITLE, POPUP_INTERNET_NOT_CONNECTED_INFO);
        return;
    }
    auto reply = ReadRecord<SignInCallBack>(text);
    if (reply && reply->status)
        popup.Show(FORGOT_PASSWORD_TITLE, FORGOT_PASSWORD_INFO);
    else
        popup.Show(SERVER_ERROR_TITLE, FORGOT_PASSWORD_ERROR_INFO);
}

void UiManager::SocialLogin(SignIn signIn, bool silently) {
    ToggleLoading(true);
    if (SignInManager* accounts = Accounts())
        accounts->SocialLogin(signIn, silently);
    else
        ToggleLoading(false);
}

void UiManager::CheckLinkwithSocial(LinkType sign) {
    linkType = sign;
    ToggleLoading(true);
    if (SignInManager* accounts = Accounts())
        accounts->GetLinkWithSocial(linkType);
    else
        ToggleLoading(false);
}

std::string UiManager::LinkPhoto() const {
    if (linkAccountData && !linkAccountData->imageUrl.empty())
        return linkAccountData->imageUrl;
    return Player::HasPlayerData() ? Player::PlayerData().imageUrl : std::string();
}

void UiManager::OnGetSocialDetails(bool ok, const PlayerProfileData& details) {
    SignInManager* accounts = Accounts();
    if (!ok || !accounts) {
        popup.Show(SERVER_ERROR_TITLE, FETCH_SOCIAL_DETAILS_ERROR_INFO);
        ToggleLoading(false);
        return;
    }
    linkAccountData = details;
    accounts->CheckLinkWithSocial(
        linkType, details.socialID,
        [this](bool ok, bool verified, const SignInCallBackData& reply) { OnLinkCheck(ok, verified, reply); },
        LinkPhoto(), details.playerName);
}

void UiManager::OnLinkCheck(bool ok, bool verified, const SignInCallBackData& reply) {
    if (!ok) {
        popup.Show(SERVER_ERROR_TITLE, ACCOUNT_LINK_SERVER_ERROR_INFO);
        ToggleLoading(false);
        return;
    }
    if (reply.statusCode == 200) {
        OnLinkCompleted(true, reply);
        return;
    }
    if (!verified) {
        popup.Show(ACCOUNT_LINK_ERROR_TITLE, ACCOUNT_LINK_ERROR_NOT_VERIFIED_INFO);
        ToggleLoading(false);
        return;
    }
    // The loader stays up while the question is open: the link is half way.
    int own = Player::HasPlayerData() ? Player::PlayerData().experience : 0;
    std::string body =
        Format(ACCOUNT_LINK_ERROR_ALREADY_EXISTS_INFO, reply.data > own ? LOCAL_MORE_STRING : LOCAL_LESS_STRING);
    auto link = [this](bool keepLinkedData) {
        SignInManager* accounts = Accounts();
        if (!accounts || !linkAccountData) {
            ToggleLoading(false);
            return;
        }
        accounts->LinkWithSocial(
            linkType, linkAccountData->socialID,
            [this](bool ok, const SignInCallBackData& reply) { OnLinkCompleted(ok, reply); }, keepLinkedData,
            LinkPhoto(), linkAccountData->playerName);
    };
    popup.Show(
        ACCOUNT_LINK_ERROR_TITLE, body, PopUpType::xAble, [link] { link(true); }, [link] { link(false); },
        LOCAL_REPLACE_STRING, LOCAL_KEEP_STRING, [this] { ToggleLoading(false); });
}

// The manager answers a refused link and one that never got an answer alike, so both get the linking error.
void UiManager::OnLinkCompleted(bool ok, const SignInCallBackData& reply) {
    if (!ok || !reply.status) {
        popup.Show(SERVER_ERROR_TITLE, ACCOUNT_LINK_SERVER_ERROR_INFO);
    } else {
        Player::FetchUser(SignInManager::TempPlayer());
        UpdateUserPhoto();
        UpdateUserDetails();
        UpdateAccountButtons();
    }
    ToggleLoading(false);
}

void UiManager::OnAppleLogin(bool ok) {
    if (!ok)
        ToggleLoading(false);
}

void UiManager::SetupOfflineUI() {
    OpponentAvatar.reset();
    PlayerProfileData offline;
    offline.playerName = "Player 1";
    offline.experience = 1;
    offline.bet = 0;
    offline.SetCurrentGold(0);
    Player::FetchUser(offline);
    UpdateUserDetails();
    OpponentAvatar.reset();
}

void UiManager::LogoutGame() {
    StopRoutine(playerAvatarCoroutine);
    Player::ResetPlayer();
    Settings& prefs = GetEngine().Prefs();
    const std::string day(CURR_DAY), taken(REWARD_TAKEN_TIME);
    int currentDay = prefs.GetInt(day, 0);
    bool hadTaken = prefs.HasKey(taken);
    std::string takenTime = prefs.GetString(taken);
    if (SignInManager* accounts = Accounts())
        accounts->LogoutGame();
    prefs.SetInt(day, currentDay);
    if (hadTaken)
        prefs.SetString(taken, takenTime);
    prefs.Save();
    // The store's tiles showed what this player owned.
    if (GameManager* hub = GameManager::Instance; hub && hub->inGameStoreHandler)
        hub->inGameStoreHandler->hasChangedSomething = true;
    isSigningIn = false;
    UpdateUserDetails();
    UpdateUserPhoto();
    UpdateBillboardMessage("");
    UpdateAccountButtons();
    GetEngine().Views().Send(RESET_GAME_UI_GE);
}

void UiManager::UpdateAccountButtons() {
    bool signedIn = AccountInPlay();
    const PlayerProfileData& account = SignInManager::TempPlayer();
    bool facebook = signedIn && !account.fb_userID.empty();
    bool google = signedIn && !account.google_idToken.empty();
    const SettingsScreenUI& settings = settingsScreenUI;
    settings.facebookButtonText.SetText(facebook ? LINKED_WITH_FACEBOOK : LINK_WITH_FACEBOOK);
    settings.googleButtonText.SetText(google ? LINKED_WITH_GOOGLE : LINK_WITH_GOOGLE);
    settings.facebookButton.SetInteractable(signedIn && !facebook);
    settings.googleButton.SetInteractable(signedIn && !google);
    loginScreenUI.backButton.SetActive(signedIn || isOfflineMode);
    UpdateSettingsScreenUI();
}

} // namespace Vantoro::Carrom
