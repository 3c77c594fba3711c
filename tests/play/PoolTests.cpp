#include "PlayFixture.h"

namespace Vantoro {
namespace {

class PoolPlay : public Testing::PlayTest {
protected:
    PoolPlay() : PlayTest("Pool") {}

    Json Match() { return Run("state")["match"]; }

    // Where the window draws with OpenGL, the table's own view takes the finger and is listed with the controls.
    bool TableDrawn() {
        Json state = Run("state");
        bool drawn = false;
        if (const Json::Array* controls = state["controls"].GetArray())
            for (const Json& control : *controls)
                drawn = drawn || (control.GetString() && *control.GetString() == "table");
        return drawn;
    }
};

TEST_F(PoolPlay, AGuestReachesHomeAndEachModePlaysARackThenAgainOrHome) {
    // Offline, the sign-in offers to try again or to play offline.
    Do("until 3 Play Offline");
    Do("wait 0.5");
    Do("tap Play Offline");
    Do("until 2 homeView");
    Do("wait 0.5");
    // The home greets the guest by the guest's own name.
    Do("until 1 Guest_");
    EXPECT_EQ(Run("state").Dump().find("Player Name"), std::string::npos);
    Do("autoplay on");

    Do("tap playWithAIButton");
    Do("until 900 match-over");
    EXPECT_FALSE(Match()["winner"].IsNull());
    bool drawn = TableDrawn();
    Do("until 2 winningView");
    Do("wait 0.5");
    Do("tap playAgainButton");
    Do("wait 3");
    EXPECT_FALSE(Match()["over"].GetBool().value_or(true)) << "a new rack";
    // The new rack's table is drawn as the last one was, not left to the view of the scene before it.
    EXPECT_EQ(TableDrawn(), drawn);
    Do("until 900 match-over");
    Do("until 2 winningView");
    Do("wait 0.5");
    Do("tap menuButton");
    Do("until 5 homeView");
    Do("wait 0.5");

    Do("tap hotseatButton");
    Do("until 900 match-over");
    Do("until 2 winningView");
    Do("wait 0.5");
    Do("tap menuButton");
    Do("until 5 homeView");
    Do("wait 0.5");

    Do("tap trainingButton");
    Do("until 900 Table cleared!");
    Do("wait 0.5");
    Do("tap menuButton");
    Do("until 5 homeView");
    Do("wait 0.5");
}

TEST_F(PoolPlay, TheSignInFormsCheckTheirFieldsAndLeadOnHome) {
    // A device on a network with no session stored opens on the sign-in form.
    Do("network on");
    Do("until 3 loginView");
    Do("wait 1.5");
    Do("tap loginButton");
    Do("until 2 Email can not be empty.");
    Do("until 1 Incorrect Format!");
    Do("wait 0.5");
    Do("tap OK");
    Do("wait 0.5");

    Do("tap createAccountButton");
    Do("until 2 signUpView");
    Do("wait 0.5");
    Do("tap signUpButton");
    Do("until 2 Email can not be empty.");
    Do("wait 0.5");
    Do("tap OK");
    Do("wait 0.5");
    Do("tap signUpBackButton");
    Do("until 2 loginView");
    Do("wait 0.5");

    Do("tap forgotPasswordButton");
    Do("until 2 Email is not in the correct format.");
    Do("wait 0.5");
    Do("tap OK");
    Do("wait 0.5");

    Do("tap playOfflineButton");
    Do("until 2 homeView");
}

} // namespace
} // namespace Vantoro
