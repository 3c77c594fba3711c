// The way in, played by taps in the real window against the real local services (or a server that misbehaves on
// purpose): every road ends on a screen the player can act on.

#include "Driver.h"
#include "core/Player.h"
#include "core/TempFolder.h"
#include "core/WebService.h"
#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/Views.h"
#include "engine/Widgets.h"
#include "services/accounts/SignInManager.h"
#include "services/messaging/FirebaseHandler.h"
#include "support/LocalServices.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <sstream>

namespace Vantoro {
namespace {

using Testing::LocalServices;
using Testing::LoopbackServer;

// Game seconds the start may take, at twice real time: the splash, the sign-in's wait and the replies.
constexpr std::string_view START = "20";

class SignInPlay : public ::testing::Test {
protected:
    ~SignInPlay() override {
        driver.reset();
        Deployment().Override("services", "");
        Forget();
    }

    // What a new process would not remember.
    static void Forget() {
        Carrom::Player::ResetPlayer();
        SignInManager::SetTempPlayer({});
        WebService::usetoken = false;
        WebService::sessionToken.clear();
    }

    // Opens the game as the app starts, on the services at url, with this test's data folder.
    void Open(const std::string& url) {
        driver.reset();
        Forget();
        Deployment().Override("services", url);
        Drive::Options options;
        options.dataFolder = phone.Path();
        options.services = url;
        options.speed = 2;
        driver = std::make_unique<Drive::Driver>(options);
    }

    Json Run(const std::string& command) { return driver->Execute(command); }
    void Do(const std::string& command) {
        Json answer = Run(command);
        ASSERT_TRUE(answer["ok"].GetBool().value_or(false)) << command << ": " << answer.Dump();
    }
    std::string Name() { return Run("state")["profile"].Text("name"); }
    long long Coins() { return Run("state")["profile"]["coins"].GetInteger().value_or(-1); }
    // Taps a button and lets the popup or view it opens finish its animation.
    void Until(std::string_view seconds, std::string_view what) {
        std::string line;
        line.append("until ").append(seconds).append(" ").append(what);
        Do(line);
    }
    void Tap(const std::string& what) {
        // The daily reward greets a sign-in over the home screen: it is put away first.
        // A popup over it is answered first, by the caller.
        if (Run("state").Dump().find("\"dailyRewardClose\"") != std::string::npos &&
            Run("tap dailyRewardClose")["ok"].GetBool().value_or(false))
            Do("wait 0.4");
        Do("tap " + what);
        Do("wait 0.4");
    }
    void Type(const std::string& field, const std::string& text) { Do("type " + field + " " + text); }
    void Clear(const std::string& field) {
        Widget::Require<InputField>(Engine::Get().Scenes().Active()->ViewRoot(), field).SetText("");
    }

    // The home's tournament countdown, once the running tournament is known: "01d 02h 03m 04s".
    bool CountdownShown() {
        for (int tries = 0; tries < 50; ++tries) {
            std::string text =
                Widget::Require<Label>(Engine::Get().Scenes().Active()->ViewRoot(), "tournamentTimer").Text();
            if (std::regex_match(text, std::regex(R"(\d\dd \d\dh \d\dm \d\ds)")))
                return true;
            Do("wait 0.1");
        }
        return false;
    }

    // The sign-in form is where a logout leads.
    void LogOut() {
        Tap("settingsButton");
        Tap("logoutButton");
        Do("until 2 you want to log out?");
        Tap("Yes");
        Do("until 2 loginScreenView");
    }

    Testing::TempFolder servicesFolder, phone;
    std::unique_ptr<Drive::Driver> driver;
};

TEST_F(SignInPlay, AFreshStartIsAGuestWithCoinsAtHomeWithNoTypingAndTheNextStartResumesItWithTheDaysReward) {
    LocalServices services(servicesFolder.Path());
    Open(services.Url());
    Until(START, "homeView");
    std::string guest = Name();
    EXPECT_EQ(guest.rfind("guest", 0), 0u) << guest;
    EXPECT_EQ(Coins(), 5000);
    EXPECT_TRUE(CountdownShown());
    Until("2", "dailyRewardView");

    // The resumed session is a way in like a sign-in: the tournaments are asked for and the unclaimed reward greets
    // the player again.
    Open(services.Url());
    Until(START, "homeView");
    EXPECT_EQ(Name(), guest);
    EXPECT_TRUE(CountdownShown()) << "the tournaments were asked for";
    // The stored session is taken up again, and the reward left unclaimed greets it as it greets any sign-in.
    Until("2", "dailyRewardView");
    ASSERT_TRUE(services.Command({"users"}));
    std::istringstream accounts(services.output);
    int guests = 0;
    for (std::string line; std::getline(accounts, line);)
        guests += line.find("guest") != std::string::npos;
    EXPECT_EQ(guests, 1) << "one account, resumed:\n" << services.output;
}

TEST_F(SignInPlay, TheFormsCheckWhatIsTypedAndTheServicesAnswerForTheRest) {
    LocalServices services(servicesFolder.Path());
    Open(services.Url());
    Until(START, "homeView");
    LogOut();
    Tap("showSignUpButton");
    struct Case {
        const char* name;
        const char* email;
        const char* password;
        const char* confirmation;
        const char* says;
    } SIGN_UPS[] = {
        {"Asha", "", "secret1", "secret1", "Email can not be empty."},
        {"Asha", "asha@example.com", "", "", "Password can not be empty."},
        {"Asha", "asha@example", "secret1", "secret1", "Email is not in the correct format."},
        {"Asha", "asha@example.com", "five5", "five5", "The password should be atleast 6 characters long."},
        {"Asha", "asha@example.com", "secret1", "secret2", "The password and confirm password do not match."},
    };
    for (const Case& c : SIGN_UPS) {
        for (const char* field :
             {"signUpNameField", "signUpEmailField", "signUpPasswordField", "signUpConfirmPasswordField"})
            Clear(field);
        Type("signUpNameField", c.name);
        if (*c.email)
            Type("signUpEmailField", c.email);
        if (*c.password)
            Type("signUpPasswordField", c.password);
        if (*c.confirmation)
            Type("signUpConfirmPasswordField", c.confirmation);
        Tap("signUpButton");
        Until("1", c.says);
        Tap("OK");
    }
    // A name in Japanese, three bytes a letter: the field stops at its 40 characters, which the services take.
    std::string japanese;
    for (int n = 0; n < 45; ++n)
        japanese += "名";
    Clear("signUpNameField");
    Type("signUpNameField", japanese);
    japanese.resize(40 * 3);
    EXPECT_EQ(Widget::Require<InputField>(Engine::Get().Scenes().Active()->ViewRoot(), "signUpNameField").Text(),
              japanese);
    Clear("signUpConfirmPasswordField");
    Type("signUpConfirmPasswordField", "secret1");
    Tap("signUpButton");
    Do("until 10 homeView");
    EXPECT_EQ(Name(), japanese);

    LogOut();
    Type("loginEmailField", "asha@example.com");
    Type("loginPasswordField", "wrong12");
    Tap("loginButton");
    Do("until 10 Invalid Email/Password");
    Tap("OK");
    Tap("forgotPasswordButton");
    Do("until 10 Password reset procedure has been sent to the given email address.");
    Tap("OK");
    Clear("loginPasswordField");
    Type("loginPasswordField", "secret1");
    Tap("loginButton");
    Do("until 10 homeView");
    EXPECT_EQ(Name(), japanese);

    // The next to open the form finds nothing of Asha's in it, and one tap no longer signs her back in.
    LogOut();
    UiNode root = Engine::Get().Scenes().Active()->ViewRoot();
    for (const char* field : {"loginEmailField", "loginPasswordField", "signUpEmailField", "signUpPasswordField"})
        EXPECT_EQ(Widget::Require<InputField>(root, field).Text(), "") << field;
    Tap("loginButton");
    Until("1", "Email can not be empty.");
}

TEST_F(SignInPlay, ASignUpTheServicesNeverTakeIsToldAndNoGuestStandsInForIt) {
    std::optional<LocalServices> services(std::in_place, servicesFolder.Path());
    Open(services->Url());
    Until(START, "homeView");
    LogOut();
    Tap("showSignUpButton");
    Type("signUpNameField", "Asha");
    Type("signUpEmailField", "asha@example.com");
    Type("signUpPasswordField", "secret1");
    Type("signUpConfirmPasswordField", "secret1");
    // The services go before the sign-up reaches them: the player is told, and stays on the form.
    services.reset();
    Tap("signUpButton");
    Do("until 10 Something went wrong!");
    Tap("OK");
    Do("wait 2");
    EXPECT_TRUE(Engine::Get().Views().IsActiveView("signUpScreenView"));
    EXPECT_FALSE(Engine::Get().Views().IsActiveView("homeView")) << "no guest account took the player home";
    EXPECT_NE(Name(), "Asha");
}

} // namespace
} // namespace Vantoro

namespace Vantoro {
namespace {

// A sign-in reply of the back end for a guest, as the services give it.
std::string GuestReply() {
    return R"({"statusCode":200,"message":"ok","status":true,"type":"","data":{"user":{"_id":"5f0000000000000000000001",)"
           R"("loginType":3,"userName":"guest1","name":"guest1","currentGold":5000,"totalGold":5000,"port":"0"},)"
           R"("sessionToken":"token-1"}})";
}

TEST_F(SignInPlay, ServicesThatAreDownHangUpOrAnswerGarbageEndOnRetryOrPlayOffline) {
    struct Case {
        const char* name;
        std::string reply;
    } CASES[] = {
        {"hang up unanswered", ""},
        {"garbage", LoopbackServer::Reply(200, "<html>no json here")},
        {"a server error", LoopbackServer::Reply(500, R"({"statusCode":500})")},
        {"the wrong shape", LoopbackServer::Reply(200, R"({"status":true,"data":42})")},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        LoopbackServer server;
        std::string reply = c.reply;
        for (const char* path : {"/v1/auth/verifySession", "/v1/auth/socialLogin", "/v1/config"})
            server.On(path, [reply](const Testing::SeenRequest&) { return reply; });
        Open(server.Url(""));
        Until(START, "You are not connected to the internet.");
        Tap("Retry");
        Until("10", "You are not connected to the internet.");
        Tap("Play Offline");
        Until("2", "homeView");
        EXPECT_EQ(Name(), "Player 1");
        EXPECT_EQ(Coins(), 0);
    }
    // Nobody listening at all.
    Open("http://127.0.0.1:1");
    Until(START, "You are not connected to the internet.");
    Tap("Play Offline");
    Until("2", "homeView");
}

TEST_F(SignInPlay, AFirstRemoteFetchThatFailsGoesHomeAsNoUpdate) {
    LoopbackServer server;
    server.On("/v1/auth/socialLogin",
              [](const Testing::SeenRequest&) { return LoopbackServer::Reply(200, GuestReply()); });
    server.On("/v1/config", [](const Testing::SeenRequest&) { return std::string(); });
    Open(server.Url(""));
    Until(START, "homeView");
    EXPECT_EQ(Name(), "guest1");
}

TEST_F(SignInPlay, AnOptionalUpdateCanBePutOffAndAForcedOneCannot) {
    LocalServices services(servicesFolder.Path());
    ASSERT_TRUE(services.Command({"set-config", "carromVersionAndroid", R"({"version":"99.0","isMajor":false})"}));
    Open(services.Url());
    Until(START, "Update the app for bug fixes.");
    Tap("Cancel");
    Until("2", "homeView");

    ASSERT_TRUE(services.Command({"set-config", "carromVersionAndroid", R"({"version":"99.0","isMajor":true})"}));
    Open(services.Url());
    Until(START, "Please update to the latest version to continue.");
    EXPECT_EQ(Run("tap cancelButton").Text("error"), "cancelButton is hidden");
    // No store page to go to here: the prompt comes back, and home stays out of reach.
    Tap("Update");
    Until("2", "Please update to the latest version to continue.");
    EXPECT_NE(Run("tap settingsButton").Text("error").find("covered"), std::string::npos);
}

TEST_F(SignInPlay, LinkingAskedToKeepOrReplace) {
    LocalServices services(servicesFolder.Path());
    Open(services.Url());
    Until(START, "homeView");
    // The stand-ins offer the same person each time: the name of this machine's user. A kit that holds a sign-in
    // already (Facebook's) answers without its dialog.
    auto socialSignIn = [&](const std::string& button) {
        Tap(button);
        // The stand-in's dialog opens over the loader.
        Do("wait 0.6");
        if (Run("state").Dump().find("\"standInSucceed\"") != std::string::npos)
            Tap("standInSucceed");
    };
    // Two social accounts with profiles of their own, then an e-mail account that links with each.
    LogOut();
    socialSignIn("googleLoginButton");
    Until("10", "homeView");
    LogOut();
    socialSignIn("facebookLoginButton");
    Until("10", "homeView");
    std::string social = Name();
    ASSERT_NE(social, "Asha");
    LogOut();
    Tap("showSignUpButton");
    Type("signUpNameField", "Asha");
    Type("signUpEmailField", "asha@example.com");
    Type("signUpPasswordField", "secret1");
    Type("signUpConfirmPasswordField", "secret1");
    Tap("signUpButton");
    Until("10", "homeView");

    Tap("settingsButton");
    socialSignIn("googleButton");
    Do("wait 2");
    Tap("Keep");
    Do("wait 2");
    EXPECT_EQ(Name(), "Asha") << "Keep keeps the signed-in account's profile";
    Until("2", "Linked with\nGoogle");

    socialSignIn("facebookButton");
    Do("wait 2");
    Tap("Replace");
    Do("wait 2");
    EXPECT_EQ(Name(), social) << "Replace takes the linked account's profile";
    Until("2", "Linked with\nFacebook");
}

TEST_F(SignInPlay, ASessionEndedElsewhereByABanOrByADeletionSaysSo) {
    LocalServices services(servicesFolder.Path());
    Open(services.Url());
    Until(START, "homeView");
    std::string guest = Name();

    // Signed in on another device: the services push it to this one. To its push token: a sign-in before the push
    // channel delivered that token named the placeholder instead, so the user's sessions may not lead to it.
    for (int tries = 0; tries < 100 && !FirebaseHandler::hasToken; ++tries)
        Do("wait 0.1");
    ASSERT_TRUE(FirebaseHandler::hasToken);
    ASSERT_TRUE(services.Command({"push", "device:" + FirebaseHandler::deviceToken, "notificationType=5",
                                  "_id=" + SignInManager::TempPlayer().playerServerId}));
    Until("10", "You have been logged-in from another device.");
    Tap("OK");
    Until("5", "loginScreenView");

    Tap("guestLoginButton");
    Until("10", "homeView");
    EXPECT_EQ(Name(), guest);

    // Banned while the app was closed: the start says so, and the guest account of this device, the banned one,
    // is refused too; the form offers the other ways in.
    ASSERT_TRUE(services.Command({"ban", guest}));
    Open(services.Url());
    Until(START, "You have been banned by the administrator.");
    Tap("OK");
    Until("10", "Login Error!");
    Tap("OK");
    Until("2", "loginScreenView");
    Tap("loginPlayOfflineButton");
    Until("2", "homeView");
    EXPECT_EQ(Name(), "Player 1");

    // Banned during play: the next request with the session finds it over, here a link.
    ASSERT_TRUE(services.Command({"unban", guest}));
    Tap("settingsButton");
    Tap("goOnlineButton");
    Until("10", "homeView");
    EXPECT_EQ(Name(), guest);
    ASSERT_TRUE(services.Command({"ban", guest}));
    Tap("settingsButton");
    Tap("googleButton");
    Do("wait 0.6");
    Tap("standInSucceed");
    Until("10", "You have been banned by the administrator.");
    Tap("OK");
    Until("5", "loginScreenView");

    ASSERT_TRUE(services.Command({"unban", guest}));
    Open(services.Url());
    Until(START, "homeView");
    ASSERT_TRUE(services.Command({"delete", guest}));
    Open(services.Url());
    Until(START, "Your account has been deleted by the administrator.");
    Tap("OK");
    Until("10", "homeView");
    EXPECT_NE(Name(), guest) << "the device starts a new guest account";
}

TEST_F(SignInPlay, OfflineAndBackOnline) {
    LocalServices services(servicesFolder.Path());
    Open(services.Url());
    Until(START, "homeView");
    std::string guest = Name();
    Do("network off");
    Until("2", "You are not connected to the internet.");
    Tap("Play Offline");
    EXPECT_EQ(Name(), "Player 1");
    Do("network on");
    Do("wait 1");
    EXPECT_EQ(Run("state").Dump().find("not connected"), std::string::npos) << "being connected is no problem";
    Tap("settingsButton");
    Tap("goOnlineButton");
    Until("10", "homeView");
    EXPECT_EQ(Name(), guest);
    EXPECT_EQ(Coins(), 5000);
}

} // namespace
} // namespace Vantoro
