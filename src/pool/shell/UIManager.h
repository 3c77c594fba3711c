#pragma once
// The pool scene's screen controller. In a match: the two HUD message boxes (information and fouls), who breaks,
// and the player panels handed to the referee; the boxes are found by name in the pool view, and without a window
// they keep their texts so that tests can read them. Around it: the answers of the pool sign-in manager (the
// automatic sign-in, the e-mail forms, social sign-in and linking, the logout), with the pool's own popups.

#include "core/PlayerProfileData.h"
#include "core/Popup.h"
#include "core/SignIn.h"
#include "engine/Object.h"
#include "engine/Views.h"
#include "engine/Widgets.h"
#include "pool/table/GameRulesHandler.h"

namespace Cuewright {
class Profile;
}

namespace Vantoro {
struct SignInCallBackData;
}

namespace Vantoro::Pool {

class PoolSignInManager;

struct GameInfoUI {
    View infoView;
    Label infoText;
    std::string text;
    bool shown = false;
    RoutineHandle hide;
};

class UIManager : public Component {
public:
    GameInfoUI gameInfoUI, gameErrorInfoUI;
    Cuewright::Profile* myProfile = nullptr;
    Cuewright::Profile* otherProfile = nullptr;
    Widget profilesAndChatButtons;
    bool profilesShown = false;
    // Every message shown, for the driver and the tests.
    std::vector<std::string> shownInfo, shownErrors;

    void ShowGameInfo(const std::string& msg, float appearTime);
    void ShowGameErrorInfo(const std::string& msg, float appearTime);
    void HideGameInfo();
    void HideGameErrorInfo();
    void OnSetGameplayValues(bool isMyCue);
    void OnGameStart(bool isTraining);
    void ShowGameWin(GameEndAttributes attribs);
    bool winningShown = false;
    std::vector<Cuewright::Profile*> GetProfileUIs() const { return {myProfile, otherProfile}; }

    // Sign-in: set with the scene.
    PoolSignInManager* signInManager = nullptr;
    Popup popup;
    View loaderScreen, loaderScreenTransparent;
    InputField loginEmailField, loginPasswordField;
    InputField signUpNameField, signUpEmailField, signUpPasswordField, signUpConfirmPasswordField;
    Widget cueSlider;
    bool isOfflineMode = false;
    LinkType linkType = LinkType::FACEBOOK;
    PlayerProfileData linkAccountData;
    RoutineHandle pictureDownload;

    void LoginWithEmail();
    void SignUpWithEmail();
    void ForgotPassword();
    void SocialLogin(int signIn);
    void CheckLinkwithSocial(int sign);
    void LogoutGame();
    void ShowHomeScreen();
    // Home without an account: the lobby goes by the guest's name.
    void PlayAsGuest();
    void RestartGame();
    void OnShoot();
    void ToggleLoading(bool show, bool isTransparent = false);

    void OnTryVerify(bool isVerifying);
    void OnVerifySession(bool ok);
    void OnSignInComplete(bool ok, const std::string& responseType);
    void OnGetSocialDetails(bool ok, const PlayerProfileData& details);
    void OnForgotPassword(bool ok, const std::string& text);
    void OnLinkCheck(bool ok, bool verified, const SignInCallBackData& reply);
    void OnLinkCompleted(bool ok, const SignInCallBackData& reply);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // The title and body of the last popup, for the tests.
    std::pair<std::string, std::string> lastPopup;
    // Asks whether to leave the match; leave runs on OK.
    void AskToLeave(std::function<void()> leave);

private:
    void ShowPopup(std::string_view title, std::string_view body, PopUpType type = PopUpType::Ok,
                   std::function<void()> ok = {}, std::function<void()> cancel = {}, std::string_view okText = "OK",
                   std::string_view cancelText = "Cancel");
    void SignInUser();
    std::string LinkPhoto(const PlayerProfileData& details) const;
    Subscriptions signInEvents;

    void Show(GameInfoUI& box, const std::string& msg, float appearTime);
    static void Hide(GameInfoUI& box);
    Routine HideAfter(GameInfoUI* box, Seconds appearTime);
};

} // namespace Vantoro::Pool
