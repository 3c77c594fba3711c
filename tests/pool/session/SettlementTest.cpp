/*
 * Covers the end of a match: who has won, how the stake moves between two balances, and how high
 * scores follow from a curve. The curve's own evaluation is tested last, since Settle takes one as
 * an argument. The coin examples rest on a stake of 20 and a floor of 10.
 */
#include "pool/session/Settlement.h"

#include <gtest/gtest.h>

namespace Cuewright {
namespace {

struct WinnerCase {
    const char* name;
    MatchEnd end;
    bool wins;
};

// A row names only the fields that matter to it, and the rest keep the defaults of MatchEnd. The
// result is always that of the local player, whoever held the cue.
const WinnerCase WINNER_CASES[] = {
    {"the black early loses for the shooter", {.isMyCue = true}, false},
    {"the opponent's early black wins for me", {.isMyCue = false, .afterRemainedBlackBall = true}, true},
    {"on the black, cue ball stays up: a win", {.isMyCue = true, .afterRemainedBlackBall = true, .ballType = 1}, true},
    {"on the black with a scratch: a loss",
     {.isMyCue = true, .afterRemainedBlackBall = true, .mainBallIsOut = true},
     false},
    {"on the black after hitting the opponent's ball first: a loss",
     {.isMyCue = true, .afterRemainedBlackBall = true, .firstHitBallType = -1, .ballType = 1},
     false},
    {"the opponent on the black, sinking it cleanly: my loss",
     {.isMyCue = false, .afterOtherRemainedBlackBall = true, .firstHitBallType = 2, .ballType = 1},
     false},
    {"the opponent on the black with a scratch: my win",
     {.isMyCue = false, .afterOtherRemainedBlackBall = true, .otherMainBallIsOut = true},
     true},
    {"the opponent on the black hitting my ball first: my win",
     {.isMyCue = false, .afterOtherRemainedBlackBall = true, .firstHitBallType = 1, .ballType = 1},
     true},
};

TEST(Settlement, WinnerByCase) {
    for (auto& c : WINNER_CASES)
        EXPECT_EQ(LocalPlayerWins(c.end), c.wins) << c.name;
}

TEST(Settlement, TheStakeMovesWithinTheLimitsAndNoCoinIsMadeFromNothing) {
    Stakes stakes;
    auto curve = AnimationCurve::Linear(0, 0, 1, 1);
    // Five below the limit, the winner has room for only 5 of the 20 coins, while the loser still
    // pays all 20 and goes from 30 to 10. The total may shrink this way but must not grow.
    Balances near{.coins = stakes.maxCoins - 5, .otherCoins = 30};
    Balances won = Settle(near, true, stakes, curve);
    EXPECT_EQ(won.coins, stakes.maxCoins);
    EXPECT_EQ(won.otherCoins, 10);
    // A loser with less than the stake above the floor pays what it has, and the winner gains only that.
    Balances lost = Settle({.coins = 25, .otherCoins = 500}, false, stakes, curve);
    // Only 15 of the 25 coins lie above the floor, so 15 are paid and the winner goes from 500 to
    // 515.
    EXPECT_EQ(lost.coins, 10) << "never below the floor";
    EXPECT_EQ(lost.otherCoins, 515);
    // The loser already stands on the floor and can pay nothing, so the winner gains nothing.
    Balances broke = Settle({.coins = 500, .otherCoins = 10}, true, stakes, curve);
    EXPECT_EQ(broke.coins, 500);
    EXPECT_EQ(broke.otherCoins, 10);
    // Balances on, just above and just below the points where the floor, the stake and the upper
    // limit take effect, with either side winning.
    for (int coins : {10, 11, 29, 30, 31, 500})
        for (int other : {10, 29, 30, 500, stakes.maxCoins - 3})
            for (bool wins : {true, false}) {
                Balances after = Settle({.coins = coins, .otherCoins = other}, wins, stakes, curve);
                EXPECT_LE(after.coins + after.otherCoins, coins + other) << coins << " " << other << " " << wins;
            }
    EXPECT_TRUE(CanPayStake(30, stakes));
    EXPECT_FALSE(CanPayStake(29, stakes)) << "19 above the floor of 10 does not cover 20";
}

TEST(Settlement, HighScoresOnlyRise) {
    Stakes stakes;
    // 0.55 of the scale at the new balance is 5: a high score of 7 stays.
    AnimationCurve curve({{0, 0.55f, 0, 0}, {1, 0.55f, 0, 0}});
    // The curve is constant, so both players are rated 5 whatever their balance: the 7 is kept and
    // the 2 rises to 5.
    Balances after =
        Settle({.coins = 500, .otherCoins = 500, .highScore = 7, .otherHighScore = 2}, true, stakes, curve);
    EXPECT_EQ(after.highScore, 7);
    EXPECT_EQ(after.otherHighScore, 5);
}

TEST(AnimationCurve, HermitePiecesHoldTheirEnds) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(line.Evaluate(1), 2, 1e-6f);
    EXPECT_EQ(line.Evaluate(-1), 0) << "held before the first key";
    EXPECT_EQ(line.Evaluate(5), 4) << "held after the last";
    AnimationCurve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_NEAR(flat.Evaluate(0.5f), 0.5f, 1e-6f);
    // With flat tangents the piece is 3t² - 2t³, which gives 0.028 at 0.1 and exactly 0.5 in the
    // middle.
    EXPECT_LT(flat.Evaluate(0.1f), 0.1f) << "flat tangents ease in";
    flat.postWrapMode = WrapMode::Loop;
    // When looping, 1.5 wraps to 0.5 within the curve's length of 1; holding the last key would
    // give 1.
    EXPECT_NEAR(flat.Evaluate(1.5f), 0.5f, 1e-5f);
}

} // namespace
} // namespace Cuewright
