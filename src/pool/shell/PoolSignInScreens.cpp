// The pool screens' side of accounts: what each answer of the pool sign-in manager shows, the e-mail forms with
// their checks, social sign-in and linking, and the logout.

#include "core/Constants.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Markup.h"
#include "engine/Record.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "pool/shell/GameManager.h"
#include "pool/shell/PlayerData.h"
#include "pool/shell/PoolForms.h"
#include "pool/shell/PoolSignInManager.h"
#include "pool/shell/UIManager.h"
#include "services/accounts/SignInRecords.h"

namespace Vantoro::Pool {

void UIManager::Start() {
    if (DevicePort* device = GetEngine().GetPorts().device)
        device->SetTargetFrameRate(60);
}

// Subscribes to the manager's answers while the component is enabled. The handlers capture this,
// so OnDisable has to clear them, which also prevents doubled handlers after the next enable.
void UIManager::OnEnable() {
    if (!signInManager)
        return;
    signInEvents += signInManager->onTryVerify.Add([this](bool online) { OnTryVerify(online); });
    signInEvents += signInManager->onVerifySession.Add([this](bool ok) { OnVerifySession(ok); });
    signInEvents += signInManager->onSignInComplete.Add(
        [this](bool ok, std::string responseType) { OnSignInComplete(ok, responseType); });
    signInEvents += signInManager->onGetSocialDetails.Add(
        [this](bool ok, const PlayerProfileData& details) { OnGetSocialDetails(ok, details); });
    signInEvents +=
        signInManager->onForgotPassword.Add([this](bool ok, std::string text) { OnForgotPassword(ok, text); });
}

void UIManager::OnDisable() {
    signInEvents.Clear();
}

void UIManager::ShowPopup(std::string_view title, std::string_view body, PopUpType type, std::function<void()> ok,
                          std::function<void()> cancel, std::string_view okText, std::string_view cancelText) {
    // Keeps a copy of the texts, since the views passed in may not outlive the call.
    lastPopup = {std::string(title), std::string(body)};
    popup.Show(title, body, type, std::move(ok), std::move(cancel), okText, cancelText);
}

void UIManager::AskToLeave(std::function<void()> leave) {
    // Leaving is passed as the OK action; Cancel has no action of its own.
    ShowPopup(Constants::POPUP_LEAVE_GAME_TITLE, Constants::POPUP_LEAVE_GAME_INFO, PopUpType::OkCancel,
              std::move(leave), {}, "OK", "Cancel");
}

void UIManager::ToggleLoading(bool show, bool isTransparent) {
    if (show) {
        (isTransparent ? loaderScreenTransparent : loaderScreen).Show();
        return;
    }
    // When hiding, isTransparent is not looked at: the transparent loader goes first if it is
    // visible, otherwise the plain one. With both up, it takes two calls to clear them.
    if (loaderScreenTransparent.IsVisible())
        loaderScreenTransparent.Hide();
    else
        loaderScreen.Hide();
}

void UIManager::ShowHomeScreen() {
    GetEngine().Views().Send("ShowHomeScreen");
}

// The device keeps the first guest's name, and with it the balance stored for it, from one start to the next; a
// name an account left behind is not taken for a guest's.
void UIManager::PlayAsGuest() {
    Settings& prefs = GetEngine().Prefs();
    const std::string key = "PoolLobbyPlayerName";
    // A stored name with the guest prefix is kept, so its coins are found again. An empty name or
    // an account's is replaced by the current record's name, and reading that creates a guest if
    // there is no record yet.
    if (!prefs.GetString(key).starts_with(PlayerData::GUEST_PREFIX))
        prefs.SetString(key, Player::GetPlayerData().playerName);
    ShowHomeScreen();
}

void UIManager::RestartGame() {
    GetEngine().Scenes().Load("Pool");
}

void UIManager::OnShoot() {
    cueSlider.Set("value", 0.0);
}

void UIManager::OnTryVerify(bool isVerifying) {
    // Offline is assumed until a sign-in succeeds; SignInUser is what clears this flag.
    isOfflineMode = true;
    if (isVerifying)
        return;
    // Reached only when the check found no connection. Retry checks again and feeds the result to
    // TryVerify, whose event can lead back here, so the question may repeat until the player goes
    // online or plays offline.
    ShowPopup(
        "Oops!", "You are not connected to the internet.", PopUpType::OkCancel,
        [this] {
            if (signInManager)
                signInManager->CheckInternetConnection([this](bool online) { signInManager->TryVerify(online); });
        },
        [this] { PlayAsGuest(); }, "Retry", "Play Offline");
}

// A failed session check shows the login screen without a popup, unlike a failed sign-in, because
// the player has not asked for anything yet.
void UIManager::OnVerifySession(bool ok) {
    ToggleLoading(false);
    if (ok)
        SignInUser();
    else
        GetEngine().Views().Send("ShowLoginScreen");
}

void UIManager::SignInUser() {
    isOfflineMode = false;
    // The record must be replaced before the name and port below are read; otherwise they would
    // come from the previous player or from a new guest.
    Player::FetchUser(SignInManager::TempPlayer(), GameManager::Instance ? GameManager::Instance->TempUser : User{});
    // The account's name is the lobby's from now on, so its matches and its stored balance go by it.
    if (const std::string& name = Player::GetPlayerData().playerName; !name.empty())
        GetEngine().Prefs().SetString("PoolLobbyPlayerName", name);
    // A record with a port other than 0 leaves the current screen in place.
    if (Player::GetPlayerData().port == 0)
        ShowHomeScreen();
}

void UIManager::OnSignInComplete(bool ok, const std::string&) {
    ToggleLoading(false);
    if (ok) {
        SignInUser();
        return;
    }
    // Whatever the reason, a refused sign-in says the same; the pool game has no guest to fall back on.
    FormProblem failed = SignInFailed();
    ShowPopup(failed.title, failed.body);
}

void UIManager::LoginWithEmail() {
    std::string email = Trim(loginEmailField.Text()), password = Trim(loginPasswordField.Text());
    // The check trims for itself, but the fields are trimmed here as well because these copies are
    // what gets sent.
    if (auto problem = CheckSignIn(email, password)) {
        ShowPopup(problem->title, problem->body);
        return;
    }
    if (signInManager)
        signInManager->LoginWithEmail(email, password);
    ToggleLoading(true);
}

void UIManager::SignUpWithEmail() {
    std::string email = Trim(signUpEmailField.Text()), password = Trim(signUpPasswordField.Text());
    std::string confirm = Trim(signUpConfirmPasswordField.Text());
    if (auto problem = CheckSignUp(email, password, confirm)) {
        ShowPopup(problem->title, problem->body);
        return;
    }
    // The loader goes up before the request, so an answer given during the call still finds it and
    // takes it down.
    ToggleLoading(true);
    // The name is not checked by the form, so an empty one is sent as it is.
    if (signInManager)
        signInManager->SignUpWithEmail(email, password, Trim(signUpNameField.Text()));
}

void UIManager::ForgotPassword() {
    std::string email = Trim(loginEmailField.Text());
    if (auto problem = CheckPasswordReset(email)) {
        ShowPopup(problem->title, problem->body);
        return;
    }
    ToggleLoading(true);
    if (signInManager)
        signInManager->ForgotPassword(email);
}

void UIManager::OnForgotPassword(bool ok, const std::string& text) {
    ToggleLoading(false);
    if (!ok) {
        ShowPopup("Network Error!", "You are not connected to the internet.");
        return;
    }
    // Here ok means only that an answer came; its status tells whether the reset was accepted. A
    // reply that can't be read is treated like a refusal.
    auto reply = ReadRecord<SignInCallBack>(text);
    if (reply && reply->status)
        ShowPopup("Forgot Password", "Password reset procedure has been sent to the given email address.");
    else
        ShowPopup("Server Error!", "The email you provided does not exist.");
}

void UIManager::SocialLogin(int signIn) {
    ToggleLoading(true);
    if (signInManager)
        signInManager->SocialLogin(static_cast<SignIn>(signIn));
}

void UIManager::CheckLinkwithSocial(int sign) {
    // Linking takes several answers: the social details, the check for an existing link, perhaps a
    // question to the player, then the link itself. The type is kept in a member because the later
    // steps need it.
    linkType = static_cast<LinkType>(sign);
    ToggleLoading(true);
    if (signInManager)
        signInManager->GetLinkWithSocial(linkType);
}

std::string UIManager::LinkPhoto(const PlayerProfileData& details) const {
    // The pool record's own picture comes first, the social account's only when there is none.
    const std::string& own = Player::GetPlayerData().imageUrl;
    return own.empty() ? details.imageUrl : own;
}

void UIManager::OnGetSocialDetails(bool ok, const PlayerProfileData& details) {
    if (!ok) {
        ShowPopup("Server Error!", "Could not retreive user social details.");
        ToggleLoading(false);
        return;
    }
    // Kept as a copy because the link request may go out long after this call, once the player has
    // answered the popup; the reference is not held that long.
    linkAccountData = details;
    if (signInManager)
        signInManager->CheckLinkWithSocial(
            linkType, details.socialID,
            [this](bool answered, bool verified, const SignInCallBackData& reply) {
                OnLinkCheck(answered, verified, reply);
            },
            LinkPhoto(details), details.playerName);
}

void UIManager::OnLinkCheck(bool ok, bool verified, const SignInCallBackData& reply) {
    if (!ok) {
        ShowPopup("Server Error!", "There was an error while linking with social account.");
        ToggleLoading(false);
        return;
    }
    // Status 200 means there is nothing left to ask, so the reply goes straight to the final step,
    // where its status field still decides between success and error.
    if (reply.statusCode == 200) {
        OnLinkCompleted(true, reply);
        return;
    }
    if (!verified) {
        ShowPopup("Account Link Error!", "Your email is not verified, Please verify your account to Link.");
        ToggleLoading(false);
        return;
    }
    // Compares the points in the reply with the player's own: 500 against 300 says More, while 300
    // against 300 says Less, since a tie is not greater.
    std::string amount = reply.data > Player::GetPlayerData().experience ? "<b><u>More</u></b>" : "<b><u>Less</u></b>";
    // Both buttons use this one request and differ only in the flag: Yes sends true and No sends
    // false, so No also goes on with the link. The loader is not lowered here; OnLinkCompleted
    // does that when the answer comes.
    auto link = [this](bool keepLinkedData) {
        if (!signInManager)
            return;
        signInManager->LinkWithSocial(
            linkType, linkAccountData.socialID,
            [this](bool answered, const SignInCallBackData& result) { OnLinkCompleted(answered, result); },
            keepLinkedData, LinkPhoto(linkAccountData), linkAccountData.playerName);
    };
    ShowPopup(
        "Account Link Error!",
        Format("There is already a profile associated with this account with {0} XP points, Do you want to "
               "replace with new account?",
               amount),
        PopUpType::OkCancel, [link] { link(true); }, [link] { link(false); }, "Yes", "No");
}

void UIManager::OnLinkCompleted(bool ok, const SignInCallBackData& reply) {
    if (!ok)
        ShowPopup("Network Error!", "You are not connected to the internet.");
    else if (reply.status)
        Player::FetchUser(SignInManager::TempPlayer(),
                          GameManager::Instance ? GameManager::Instance->TempUser : User{});
    else
        ShowPopup("Server Error!", "There was an error while linking with social account.");
    ToggleLoading(false);
}

void UIManager::LogoutGame() {
    // The picture download is stopped before the record is dropped, so it can't finish for a
    // player who has logged out.
    StopRoutine(pictureDownload);
    // Only the record in memory goes here. This method leaves the stored lobby name alone, and
    // PlayAsGuest replaces it later if it lacks the guest prefix.
    Player::ResetPlayer();
    if (signInManager)
        signInManager->LogoutGame();
    GetEngine().Views().Send("ResetGameUI");
}

} // namespace Vantoro::Pool
