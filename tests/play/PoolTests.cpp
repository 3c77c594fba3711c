#include "PlayFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Vantoro {
namespace {

class PoolPlay : public Testing::PlayTest {
protected:
    PoolPlay() : PlayTest("Pool") {}

    Json Match() { return Run("state")["match"]; }
    Json CueBall() { return Match()["pieces"].GetArray()->front(); }
    // The start without a network, on to the home screen as a guest.
    void HomeOffline() {
        Do("until 3 Play Offline");
        Do("wait 0.5");
        Do("tap Play Offline");
        Do("until 2 homeView");
        Do("wait 0.5");
    }
    // Until no ball has moved for a second, and the aim is back a second later.
    void WaitForRest() {
        std::string last;
        for (int i = 0; i < 120; ++i) {
            Do("wait 1");
            std::string now = Match()["pieces"].Dump();
            if (now == last)
                break;
            last = now;
        }
        Do("wait 1");
    }
    static double Distance(const Json& a, const Json& b) {
        double dx = a["x"].GetNumber().value_or(0) - b["x"].GetNumber().value_or(0);
        double dy = a["y"].GetNumber().value_or(0) - b["y"].GetNumber().value_or(0);
        return std::sqrt(dx * dx + dy * dy);
    }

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

// The power bar, as a player pulls it: down from its top by a share of its travel (380 of its 420 pixels), and
// let go.
std::string PowerPull(double share) {
    return "drag 48 150 48 " + std::to_string(150 + 380 * share) + " 0.3";
}

TEST_F(PoolPlay, ThePowerBarsPullIsTheShotsPower) {
    HomeOffline();
    // Each from the head spot of a new rack, measured over the first twentieth of a second the cue ball runs,
    // before it reaches the rack.
    struct Pull {
        double share, speed;
    };
    for (Pull pull : {Pull{0.1, 8.5}, Pull{0.5, 42.5}, Pull{1, 85}}) {
        Do("tap trainingButton");
        Do("wait 3");
        Json before = CueBall();
        Do(PowerPull(pull.share));
        Json moving;
        for (int frame = 0; frame < 120; ++frame) {
            Do("wait 0.0167");
            moving = CueBall();
            if (Distance(moving, before) > 0)
                break;
        }
        ASSERT_GT(Distance(moving, before), 0) << pull.share;
        double start = Run("state")["time"].GetNumber().value_or(0);
        Do("wait 0.05");
        Json later = CueBall();
        double seconds = Run("state")["time"].GetNumber().value_or(0) - start;
        double speed = Distance(later, moving) / seconds;
        std::printf("a pull of %.0f%% sends the cue ball off at %.1f units/s\n", pull.share * 100, speed);
        // The cloth takes about a unit a second off it by then.
        EXPECT_NEAR(speed, pull.speed - 1, 0.03 * pull.speed + 0.5) << pull.share;
        if (pull.share < 0.2) {
            // A gentle shot slides 0.7 units into its roll, then rolls at 1.8 units/s² to rest short of the rack:
            // 6.1²/3.6 = 10.2 units on.
            WaitForRest();
            EXPECT_NEAR(CueBall()["x"].GetNumber().value_or(0), -7 + 0.7 + 10.2, 0.6);
        }
        Do("tap leaveButton");
        Do("until 5 homeView");
        Do("wait 0.5");
    }
}

TEST_F(PoolPlay, APowerBarPressOnTheComputersTurnDoesNothing) {
    HomeOffline();
    Do("tap playWithAIButton");
    Do("wait 1");
    // The player breaks, and goes on while the break or a shot after it pots; the press comes as soon as the turn
    // is the computer's.
    for (int shot = 0; shot < 8 && Match()["turn"].GetNumber().value_or(0) == 0; ++shot) {
        WaitForRest();
        Do(PowerPull(1));
        for (int i = 0;
             i < 600 && Match()["turn"].GetNumber().value_or(0) == 0 && !Match()["over"].GetBool().value_or(false); ++i)
            Do("wait 0.1");
    }
    ASSERT_EQ(Match()["turn"].GetNumber().value_or(0), 1) << "the computer's turn";
    // A second in, as the computer draws its cue back.
    Do("wait 1");
    Json before = Match()["pieces"];
    Do(PowerPull(1));
    Do("wait 0.2");
    Json after = Match()["pieces"];
    double moved = 0;
    for (std::size_t i = 0; i < before.GetArray()->size(); ++i)
        moved = std::max(moved, Distance((*before.GetArray())[i], (*after.GetArray())[i]));
    EXPECT_LT(moved, 0.01) << "the press shot for the computer";
}

TEST_F(PoolPlay, LeavingAMatchAsksFirstAndCostsTheStake) {
    HomeOffline();
    Do("tap playWithAIButton");
    Do("wait 2");
    Do("tap leaveButton");
    Do("until 2 Do you want to leave the game?");
    Do("wait 0.5");
    Do("tap Cancel");
    Do("wait 0.5");
    EXPECT_TRUE(Match()["running"].GetBool().value_or(false)) << "still playing";
    Do("tap leaveButton");
    Do("until 2 Do you want to leave the game?");
    Do("wait 0.5");
    Do("tap OK");
    Do("until 5 homeView");
    Do("until 2 480");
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
