/*
 * Plays matches on the fixture's controller and checks how it takes the other phone's events: turn
 * changes, shots, coin samples and the end of a match. An event passed to room.Receive reaches the
 * controller within the call, while timers, replays and the report need frames, which StepFor
 * runs. Matches begin on seat 0's turn, so a test that needs this phone to watch gives it index 1.
 */
#include "carrom/MatchFixture.h"
#include "core/Constants.h"

namespace Vantoro::Testing {
namespace {

TEST_F(MatchTest, AnEventOfTheWrongKindsChangesNothing) {
    StartMatch(false);
    int turnEnds = 0;
    auto counted = controller->EventTurnEnd.Add([&](int) { ++turnEnds; });
    // The codes are real but the contents don't fit: a turn change carries an int and a bool, as
    // in the {0, false} further down, so a float in front or a lone int is refused.
    const std::pair<std::uint8_t, RoomContent> WRONG[] = {
        {Constants::PLAYER_TURN_CHANGE_EVENT_CODE, {1.0f, true}},
        {Constants::PLAYER_TURN_CHANGE_EVENT_CODE, {1}},
        {Constants::GAME_OVER_EVENT_CODE, {std::string("1")}},
        {Constants::INGAME_CHAT_EVENT_CODE, {1, 2, 3}},
    };
    for (auto& [code, content] : WRONG)
        room.Receive(code, content);
    EXPECT_EQ(turnEnds, 0);
    EXPECT_FALSE(controller->resultDisplayed);
    EXPECT_EQ(Text("chatText1"), "");

    // The watching phone ends this phone's turn once its shot has come to rest.
    controller->OnStrikerShoot();
    controller->OnStrikerShooted();
    StepFor(1);
    room.Receive(Constants::PLAYER_TURN_CHANGE_EVENT_CODE, {0, false});
    EXPECT_EQ(turnEnds, 1) << "only the second element matters";
}

TEST_F(MatchTest, TheOtherPhonesShotStopsThisPhonesTimer) {
    StartMatch(false);
    controller->SetMyIndex(1);
    StepFor(1);
    room.Receive(Constants::STRIKER_SHOOT_EVENT_CODE, {});
    EXPECT_TRUE(striker->opponentInShot);
    // One second more than a whole turn: had the timer gone on, the turn would have passed to seat
    // 1.
    StepFor(controller->playerTimer + 1);
    EXPECT_FALSE(controller->isPlayerTimerRunning);
    EXPECT_EQ(controller->currentTurnIndex, 0) << "no timer runs out after a shot";
    EXPECT_EQ(controller->opponentState, OpponentState::StrikerShot);
}

TEST_F(MatchTest, CoinSamplesReachTheCoinTheyNameAndManyMovingCoinsShortenTheReplay) {
    room.Receive(Constants::COIN_DETAILS_EVENT_CODE,
                 {std::string("BlackCoin01"), Vec3{1, 2, 0}, 0.5f, false, std::string()});
    EXPECT_TRUE(coins[1]->coinPositionUpdates.empty()) << "no coin list yet";

    StartMatch(false);
    // The other phone's turn: its samples are heard.
    controller->SetMyIndex(1);
    auto sample = [&](const char* name) {
        room.Receive(Constants::COIN_DETAILS_EVENT_CODE,
                     {std::string(name), Vec3{1, 2, 0}, 0.5f, true, std::string("Striker")});
    };
    // Six samples, four coins: BlackCoin01 counts once in coinsUpdated though it keeps both
    // samples, and Nobody is dropped. BlackCoin04 then makes five, the first number above the
    // limit of four.
    for (const char* name : {"BlackCoin01", "BlackCoin01", "Nobody", "Queen", "BlackCoin02", "BlackCoin03"})
        sample(name);
    EXPECT_EQ(coins[1]->coinPositionUpdates.size(), 2u);
    EXPECT_EQ(coins[1]->coinPositionUpdates[0].collisionObject, "Striker");
    EXPECT_EQ(controller->coinsUpdated.size(), 4u) << "a name that is no coin is dropped";
    EXPECT_FALSE(controller->reduceUpdationTime);
    sample("BlackCoin04");
    EXPECT_TRUE(controller->reduceUpdationTime) << "more than four coins moving";

    controller->ResetGamePlayParameters();
    EXPECT_TRUE(coins[1]->coinPositionUpdates.empty());
    EXPECT_FALSE(controller->reduceUpdationTime);
    EXPECT_TRUE(controller->coinsUpdated.empty());
}

// A plain function, so the list it fills comes in through context; other log lines are passed
// over.
void KeepReports(Log::Level, std::string_view message, void* context) {
    if (message.find("Game completed") != std::string_view::npos)
        static_cast<std::vector<std::string>*>(context)->emplace_back(message);
}

TEST_F(MatchTest, AMatchIsReportedOnceWithItsFirstResultAndAMatchOnOnePhoneNever) {
    std::vector<std::string> reports;
    Log::SetSink(KeepReports, &reports);
    for (bool local : {false, true}) {
        reports.clear();
        StartMatch(local);
        // Nine coins for seat 0 decide the match as the turn ends. The first result is therefore
        // winner 0 with nobody gone, and the later call, naming seat 1 and a departure, must not
        // show in the report.
        GiveCoins(0, 9);
        controller->OnTurnEnd(false);
        StepFor(0.5);
        // The other player leaves after the end, and the phone that stays names itself the winner.
        controller->DisplayGameOverScreen(1, true);
        // The report is held back for REPORT_DELAY; the extra second carries the frames past it
        // and gives a wrong second report time to appear.
        StepFor(GamePlayHandler::REPORT_DELAY + 1);
        if (local) {
            EXPECT_TRUE(reports.empty());
        } else {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_NE(reports[0].find("winner 0"), std::string::npos) << reports[0];
            EXPECT_NE(reports[0].find("left False"), std::string::npos) << reports[0];
        }
        controller->ResetGame();
    }
    Log::SetSink(nullptr, nullptr);
}

} // namespace
} // namespace Vantoro::Testing
