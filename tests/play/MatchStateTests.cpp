/*
 * Drives practice matches with no services behind them and checks the JSON that the driver's
 * "state" command returns. Each test gets a new driver and data folder from the fixture, and calls
 * PlayOffline first to get past the connection prompt to the home screen. From there, taps start a
 * match, autoplay carries it to a win, and "until" commands hold the test until the expected text,
 * view or event appears. Starting a second match means closing the win message and answering the
 * connection prompt again.
 */
#include "PlayFixture.h"

#include <cmath>

namespace Vantoro {
namespace {

using Testing::PlayTest;

TEST_F(PlayTest, APracticeMatchReportsItsSeatsAndAllNineteenPiecesApartOnTheBoard) {
    PlayOffline();
    Do("tap playOffline");
    Do("wait 6");
    Json state = Run("state");
    const Json& match = state["match"];
    ASSERT_TRUE(match.IsObject()) << state.Dump();
    // Each fallback is the opposite of the expected value, so a missing field fails the check
    // instead of passing it.
    EXPECT_TRUE(match["running"].GetBool().value_or(false));
    EXPECT_FALSE(match["online"].GetBool().value_or(true));
    EXPECT_EQ(match["mySeat"].GetInteger(), 0);
    EXPECT_EQ(match["turn"].GetInteger(), 0);
    EXPECT_EQ(state["profile"].Text("name"), "Player 1") << "offline, the offline profile plays";
    const auto* pieces = match["pieces"].GetArray();
    ASSERT_TRUE(pieces);
    ASSERT_EQ(pieces->size(), 19u);
    constexpr double COIN_DIAMETER = 2 * 0.2541, INNER_FACE = 4.2;
    for (std::size_t i = 0; i < pieces->size(); ++i) {
        const Json& a = (*pieces)[i];
        double ax = *a["x"].GetNumber(), ay = *a["y"].GetNumber();
        EXPECT_TRUE(a["onBoard"].GetBool().value_or(false)) << a.Dump();
        EXPECT_LT(std::abs(ax), INNER_FACE);
        EXPECT_LT(std::abs(ay), INNER_FACE);
        // Starting at i + 1 compares each pair once: 19 pieces make 171 pairs. Centres must be at
        // least 0.5082 - 0.001 = 0.5072 apart, so touching coins pass despite rounding.
        for (std::size_t k = i + 1; k < pieces->size(); ++k) {
            const Json& b = (*pieces)[k];
            EXPECT_GE(std::hypot(ax - *b["x"].GetNumber(), ay - *b["y"].GetNumber()), COIN_DIAMETER - 1e-3)
                << a.Text("name") << " overlaps " << b.Text("name");
        }
    }
}

// Under autoplay the computer plays both seats, one match after another: the next match's seats come before its
// board clears the last win, and waiting for it to be over waits for its own win.
TEST_F(PlayTest, UnderAutoplayEachMatchIsOverOnlyAtItsOwnWin) {
    PlayOffline();
    Do("tap playOffline");
    Do("autoplay on");
    Do("until 1200 match-over");
    Do("until 6 has won the match!");
    Do("tap OK");
    Do("until 6 homeView");
    // The win's message closes over the home screen, where an offline device is reminded of its connection.
    Do("wait 1");
    Do("until 2 You are not connected to the internet.");
    Do("tap Play Offline");
    Do("wait 0.3");
    Do("tap playOffline");
    // Taken before the wait: had match-over answered to the previous win, the time difference
    // below would be close to zero.
    Json again = Run("state");
    Do("until 1200 match-over");
    // Held by value, because the state that Run returns here is a temporary.
    const Json match = Run("state")["match"];
    EXPECT_GT(*Run("state")["time"].GetNumber() - *again["time"].GetNumber(), 60) << "played to its own win";
    int winner = static_cast<int>(match["winner"].GetInteger().value_or(-1));
    // Must stop the test here: a winner of -1 would become a huge index into the scores.
    ASSERT_TRUE(winner == 0 || winner == 1) << match.Dump();
    EXPECT_EQ((*match["scores"].GetArray())[static_cast<std::size_t>(winner)].GetInteger(), 9);
    Do("autoplay off");
}

TEST_F(PlayTest, APracticeMatchPlaysToItsWinnerAndThePlayerCanPlayAgain) {
    PlayOffline();
    Do("tap playOffline");
    Do("until 10 hudScreenView");
    Do("autoplay on");
    Do("until 3600 has won the match!");
    Json state = Run("state");
    const Json& match = state["match"];
    EXPECT_TRUE(match["over"].GetBool().value_or(false)) << state.Dump();
    int winner = static_cast<int>(match["winner"].GetInteger().value_or(-1));
    ASSERT_TRUE(winner == 0 || winner == 1) << state.Dump();
    const auto* scores = match["scores"].GetArray();
    ASSERT_TRUE(scores && scores->size() == 2);
    EXPECT_EQ((*scores)[static_cast<std::size_t>(winner)].GetInteger(), 9);
    // Practice costs nothing and pays nothing.
    EXPECT_EQ(state["profile"]["coins"].GetInteger(), 0);

    Do("tap OK");
    Do("wait 2");
    Do("until 2 You are not connected to the internet.");
    Do("tap Play Offline");
    Do("wait 0.3");
    Do("tap playOffline");
    Do("until 10 hudScreenView");
    Do("wait 4");
    // Replaces the document that match and scores refer into, so the checks below look the match
    // up again.
    state = Run("state");
    EXPECT_TRUE(state["match"]["running"].GetBool().value_or(false)) << state.Dump();
    EXPECT_EQ(state["match"]["pieces"].GetArray()->size(), 19u);
}

} // namespace
} // namespace Vantoro
