// The sign-in forms of the game scene and the settings screen's account buttons: their widgets, their actions, and
// the events of the account services that the screens answer while they are enabled.

#include "core/Constants.h"
#include "core/InputFieldsCleaner.h"
#include "core/Player.h"
#include "engine/Config.h"
#include "engine/Engine.h"
#include "match/GameManager.h"
#include "scenes/AccountsScene.h"
#include "scenes/ButtonWiring.h"
#include "screens/UiManager.h"
#include "services/accounts/AppleSignInHandler.h"
#include "services/accounts/SignInManager.h"
#include "services/connectivity/InternetReachability.h"
#include "services/messaging/RemoteValuesManager.h"
#include "services/social/FriendUiManager.h"

namespace Vantoro::Scenes {

using namespace Carrom;

namespace {

void FindAccountScreens(Engine& engine, UiNode root, UiManager& ui) {
    ViewSystem& views = engine.Views();
    LoginScreenUI& login = ui.loginScreenUI;
    login.loginScreenView = views.Require(root, "loginScreenView");
    login.emailField = Widget::Require<InputField>(login.loginScreenView.Node(), "loginEmailField");
    login.passwordField = Widget::Require<InputField>(login.loginScreenView.Node(), "loginPasswordField");

    SignUpScreenUI& signUp = ui.signUpScreenUI;
    signUp.signUpScreenView = views.Require(root, "signUpScreenView");
    UiNode form = signUp.signUpScreenView.Node();
    signUp.nameField = Widget::Require<InputField>(form, "signUpNameField");
    signUp.emailField = Widget::Require<InputField>(form, "signUpEmailField");
    signUp.passwordField = Widget::Require<InputField>(form, "signUpPasswordField");
    signUp.confirmPasswordField = Widget::Require<InputField>(form, "signUpConfirmPasswordField");
}

void WireAccountButtons(UiManager& ui) {
    ButtonWiring wire(ui.controls);
    auto show = [](View view) { return [view] { view.Show(); }; };
    UiNode login = ui.loginScreenUI.loginScreenView.Node();
    wire(login, "loginButton", [&ui] { ui.LoginWithEmail(); });
    wire(login, "forgotPasswordButton", [&ui] { ui.ForgotPassword(); });
    wire(login, "showSignUpButton", show(ui.signUpScreenUI.signUpScreenView));
    wire(login, "googleLoginButton", [&ui] { ui.SocialLogin(SignIn::GOOGLE); });
    wire(login, "facebookLoginButton", [&ui] { ui.SocialLogin(SignIn::FACEBOOK); });
    wire(login, "playGamesLoginButton", [&ui] { ui.SocialLogin(SignIn::LEADERBOARD); });
    wire(login, "guestLoginButton", [&ui] { ui.SocialLogin(SignIn::GUEST); });
    wire(login, "loginPlayOfflineButton", [&ui] { ui.PlayOfflineFromStart(); });
    // Back to the game only when there is one to go back to (UpdateAccountButtons shows it).
    ui.loginScreenUI.backButton = Widget::Require<Button>(login, "loginBackButton");
    ui.loginScreenUI.backButton.AddSceneAction([&ui] { ui.ShowHomeScreen(); });

    UiNode signUp = ui.signUpScreenUI.signUpScreenView.Node();
    wire(signUp, "signUpButton", [&ui] { ui.SignUpWithEmail(); });
    View signUpView = ui.signUpScreenUI.signUpScreenView;
    wire(signUp, "signUpBackButton", [signUpView] { signUpView.Hide(); });

    // The settings screen's accounts: the links; its logout question and the hub's account popups hand over here.
    ui.settingsScreenUI.facebookButton.AddSceneAction([&ui] { ui.CheckLinkwithSocial(LinkType::FACEBOOK); });
    ui.settingsScreenUI.googleButton.AddSceneAction([&ui] { ui.CheckLinkwithSocial(LinkType::GOOGLE); });
    ui.logoutGame = [&ui] { ui.LogoutGame(); };
    ui.internetRetry = [&ui](bool isConnected) { ui.OnInternetRetry(isConnected); };
}

// Each form forgets what was typed into it once it closes: its cleaner's object wakes and sleeps again, so the next
// to open the form (after a logout, say) finds no e-mail or password of the last player in it.
void ClearFormsWhenClosed(UiManager& ui) {
    const std::pair<View, std::vector<InputField>> FORMS[] = {
        {ui.loginScreenUI.loginScreenView, {ui.loginScreenUI.emailField, ui.loginScreenUI.passwordField}},
        {ui.signUpScreenUI.signUpScreenView,
         {ui.signUpScreenUI.nameField, ui.signUpScreenUI.emailField, ui.signUpScreenUI.passwordField,
          ui.signUpScreenUI.confirmPasswordField}},
    };
    for (auto& [view, fields] : FORMS) {
        Object& holder = ui.GetObject().AddChild(view.Name() + "Fields");
        holder.AddComponent<InputFieldsCleaner>().inputFields = fields;
        holder.SetActive(false);
        ui.enabledSubscriptions.push_back([view, cleaner = Weak<Object>(holder)](UiManager&) {
            return view.OnHidden().Add([cleaner] {
                if (Object* fields = cleaner.Get()) {
                    fields->SetActive(true);
                    fields->SetActive(false);
                }
            });
        });
    }
}

// The account services' events, each answered by the screens while they are enabled.
void SubscribeAccountEvents(UiManager& ui, const AccountServices& services) {
    SignInManager* accounts = &services.signInManager;
    InternetReachability* reachability = &services.internetReachability;
    AppleSignInHandler* apple = &services.appleSignInHandler;
    auto& list = ui.enabledSubscriptions;
    list.push_back([accounts](UiManager& screens) {
        return accounts->onStartVerifySession.Add([&screens] { screens.OnStartVerifySession(); });
    });
    list.push_back([accounts](UiManager& screens) {
        return accounts->onTryVerify.Add([&screens](bool online) { screens.OnTryVerify(online); });
    });
    list.push_back([accounts](UiManager& screens) {
        return accounts->onVerifySession.Add([&screens](bool ok) { screens.OnVerifySession(ok); });
    });
    list.push_back([accounts](UiManager& screens) {
        return accounts->onSignInComplete.Add(
            [&screens](bool ok, const std::string& type) { screens.OnSignInComplete(ok, type); });
    });
    list.push_back([accounts](UiManager& screens) {
        return accounts->onGetSocialDetails.Add(
            [&screens](bool ok, const PlayerProfileData& details) { screens.OnGetSocialDetails(ok, details); });
    });
    list.push_back([accounts](UiManager& screens) {
        return accounts->onForgotPassword.Add(
            [&screens](bool ok, const std::string& text) { screens.OnForgotPassword(ok, text); });
    });
    list.push_back([apple](UiManager& screens) {
        return apple->onAppleLogin.Add([&screens](bool ok, const AppleLoginData&) { screens.OnAppleLogin(ok); });
    });
    list.push_back([reachability](UiManager& screens) {
        return reachability->OnConnectionStatusUpdate.Add(
            [&screens](const std::string& status) { screens.OnInternetStateChanged(status); });
    });
    list.push_back([](UiManager& screens) {
        return RemoteValuesManager::onGameUpdateAvailable.Add(
            [&screens](bool newer, bool major) { screens.OnGameUpdateAvailable(newer, major); });
    });
    list.push_back([](UiManager& screens) {
        return RemoteValuesManager::onUnderMaintenanceChecked.Add(
            [&screens](bool flag) { screens.OnUnderMaintainenceChecked(flag); });
    });
    // A push message that opened the app waits for the sign-in.
    list.push_back([](UiManager& screens) {
        return FriendUiManager::onAppOpenedThroughNotification.Add(
            [&screens](const FriendNotificationData& data) { screens.OnAppThroughNotification(data); });
    });
}

} // namespace

void WireAccountScreens(Engine& engine, UiNode root, UiManager& ui, const AccountServices& services) {
    FindAccountScreens(engine, root, ui);
    WireAccountButtons(ui);
    ClearFormsWhenClosed(ui);
    SubscribeAccountEvents(ui, services);
    ui.storePageUrl = Deployment().Text("update.storePage");
    // The sign-in runs by itself under the loader, over the home screen (the builder shows it), which is drawn by
    // the time the loader goes; the sign-in form shows only when the player asks for it or no account is left.
    // Automated play signs in by no road of its own.
    if (!services.signInManager.isAutomatedTestingEnabled)
        ui.ToggleLoading(true);
}

} // namespace Vantoro::Scenes
