#include "PlayFixture.h"

namespace Vantoro {
namespace {

class PoolPlay : public Testing::PlayTest {
protected:
    PoolPlay() : PlayTest("Pool") {}

    Json Match() { return Run("state")["match"]; }
};

TEST_F(PoolPlay, AGuestReachesHomeAndEachModePlaysARackThenAgainOrHome) {
    Do("until 2 loginView");
    Do("wait 0.5");
    Do("tap playOfflineButton");
    Do("until 2 homeView");
    Do("wait 0.5");
    Do("autoplay on");

    Do("tap playWithAIButton");
    Do("until 900 match-over");
    EXPECT_FALSE(Match()["winner"].IsNull());
    Do("until 2 winningView");
    Do("wait 0.5");
    Do("tap playAgainButton");
    Do("wait 3");
    EXPECT_FALSE(Match()["over"].GetBool().value_or(true)) << "a new rack";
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

} // namespace
} // namespace Vantoro
