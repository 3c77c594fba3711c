/*
 * Runs the turns of a match on the fixture's clock, from aiming through the shot and the wait for
 * the pieces to the change of turn. On one phone the controller ends a turn directly; online the
 * turn change is sent through the room and takes effect only when the room delivers it. The tests
 * read the order of calls from the fixture's log and the outcome from the controller. Coins, log
 * and controller are shared by the cases of a loop, so those loops reset what they touched.
 */
#include "core/Constants.h"
#include "match/GameBoardLink.h"
#include "match/MatchFixture.h"

#include <array>

namespace Vantoro::Testing {
namespace {

// The order matters: the striker stops first, then the end is told, and the board is reset before
// the new turn is announced. The 1 is the seat that plays next.
const std::vector<std::string> PASSES_TO_SEAT_1 = {"striker.StopStrikerAim", "onTurnEnd", "placement.ResetCarromMen",
                                                   "EventTurnEnd 1", "striker.OnStrikerReset"};
// A win stops after the end is told, so no board is reset and no next turn is announced.
const std::vector<std::string> WON = {"striker.StopStrikerAim", "onTurnEnd"};

// One turn end played by seat 0: the state before it, and what must hold after it. A winner of -1
// means the match goes on. The empty turns are counted per seat, seat 0 first.
struct TurnEndCase {
    const char* name;
    bool local;
    std::array<int, 2> scores;
    bool queenOnSeat1;
    bool timedOut;
    PocketRules::EmptyTurns emptyBefore;
    int winner;
    int turnAfter;
    PocketRules::EmptyTurns emptyAfter;
    int kicks;
    std::vector<std::string> calls;
};

// A timed-out online turn adds one to the shooter's count: [3,0] becomes [4,0] and the other seat
// wins. With [3,2] the other seat has missed turns too, so [4,2] decides nothing. A turn that was
// played puts the count back to zero, [2,0] to [0,0]. A win comes before the counting, which is
// why [2,0] stays unchanged in the cases with nine coins.
const TurnEndCase TURN_END_CASES[] = {
    {"a plain turn passes", false, {0, 0}, false, false, {2, 0}, -1, 1, {0, 0}, 0, PASSES_TO_SEAT_1},
    {"a timed-out turn on one phone is never counted",
     true,
     {0, 0},
     false,
     true,
     {3, 0},
     -1,
     1,
     {0, 0},
     0,
     PASSES_TO_SEAT_1},
    {"[4,0]: the seat that stopped playing loses", false, {0, 0}, false, true, {3, 0}, 1, 0, {4, 0}, 0, WON},
    {"[4,4]: both are told and the match goes on",
     false,
     {0, 0},
     false,
     true,
     {3, 4},
     -1,
     1,
     {4, 4},
     1,
     PASSES_TO_SEAT_1},
    {"[4,2]: nothing is decided yet", false, {0, 0}, false, true, {3, 2}, -1, 1, {4, 2}, 0, PASSES_TO_SEAT_1},
    {"nine coins win and skip the rest of the turn end", false, {9, 0}, false, false, {2, 0}, 0, 0, {2, 0}, 0, WON},
    {"the other seat reaching nine in this turn wins", false, {0, 9}, false, false, {2, 0}, 1, 0, {2, 0}, 0, WON},
    {"both at nine: the queen's holder wins", false, {9, 9}, true, false, {0, 0}, 1, 0, {0, 0}, 0, WON},
};

class TurnEndTest : public MatchTest, public ::testing::WithParamInterface<TurnEndCase> {};

TEST_P(TurnEndTest, RunsInItsFixedOrderAndStopsAtAWin) {
    const TurnEndCase& c = GetParam();
    StartMatch(c.local);
    GiveCoins(0, c.scores[0]);
    GiveCoins(1, c.scores[1]);
    controller->playerInfo[1].hasQueen = c.queenOnSeat1;
    controller->emptyTurnsList = c.emptyBefore;
    int kicks = 0;
    auto kicked = controller->EventKickAllPlayer.Add([&] { ++kicks; });
    // Both listeners write to the same log as the fixture's striker and placement, so one
    // comparison checks the order across all of them.
    auto turnEnded = controller->EventTurnEnd.Add([&](int seat) { log.Add("EventTurnEnd " + std::to_string(seat)); });
    auto coinsTold = GamePlayHandler::onTurnEnd.Add([&] { log.Add("onTurnEnd"); });

    controller->OnTurnEnd(c.timedOut);

    EXPECT_EQ(log.calls, c.calls);
    EXPECT_EQ(controller->currentTurnIndex, c.turnAfter);
    EXPECT_EQ(controller->emptyTurnsList, c.emptyAfter);
    EXPECT_EQ(kicks, c.kicks);
    // A winner of 0 or 1 also means that the result must be on show.
    EXPECT_EQ(controller->resultDisplayed, c.winner >= 0);
    if (c.winner >= 0) {
        EXPECT_EQ(controller->GameWonIndex(), c.winner);
        EXPECT_FALSE(controller->CanAim()) << "a won match keeps the striker still";
    }
}

// GoogleTest allows only letters, digits and underscores in these names, so the sentences of the
// table are converted.
INSTANTIATE_TEST_SUITE_P(Cases, TurnEndTest, ::testing::ValuesIn(TURN_END_CASES),
                         [](const auto& info) { return TestName(info.param.name); });

// What fell in one shot of seat 0 and what the rules make of it. The lists hold coin ids, and
// returned names the coins that go back on the board.
struct ShotCase {
    const char* name;
    std::vector<int> fell;
    bool strikerFell;
    int score;
    bool hasQueen;
    bool queenWaits;
    std::vector<int> returned;
    int turnAfter;
};

// Seat 0 plays the black coins, the even ids; the queen is id 0.
const ShotCase SHOT_CASES[] = {
    {"an own coin is credited and the shooter plays again", {2}, false, 1, false, false, {}, 0},
    {"an own coin with the striker goes back and the turn passes", {2}, true, 0, false, false, {2}, 1},
    {"the queen with an own coin is covered", {0, 2}, false, 1, true, false, {}, 0},
    {"the queen alone waits for its cover", {0}, false, 0, false, true, {}, 0},
    {"the opponent's coin is the opponent's", {1}, false, 0, false, false, {}, 1},
};

TEST_F(MatchTest, TheTurnEndAppliesTheRulesToWhatFell) {
    for (const ShotCase& c : SHOT_CASES) {
        // Each row plays a match of its own, since score, queen and turn would otherwise carry
        // over.
        StartMatch(true);
        // The list of coins to put back may still hold those of the row before.
        placement->carromMenResetList.clear();
        // The events are raised by hand, in the order the row names the coins, so no physics
        // decides what falls.
        for (int id : c.fell)
            CarromMenHandler::onPocket.Raise(*coins[static_cast<std::size_t>(id)]);
        if (c.strikerFell)
            StrikerHandler::onPocket.Raise(*strikerHandler);
        controller->OnTurnEnd(false);
        EXPECT_EQ(controller->playerInfo[0].Score(), c.score) << c.name;
        EXPECT_EQ(controller->playerInfo[0].hasQueen, c.hasQueen) << c.name;
        EXPECT_EQ(controller->queenPocketedWithoutCover, c.queenWaits) << c.name;
        std::vector<int> returned;
        for (auto& piece : placement->carromMenResetList)
            returned.push_back(piece->carromMen.id);
        EXPECT_EQ(returned, c.returned) << c.name;
        EXPECT_EQ(controller->currentTurnIndex, c.turnAfter) << c.name;
        // What fell is used up by the turn end; a coin left here would be counted again in the
        // next turn.
        EXPECT_TRUE(controller->pocketedCarromMen.empty()) << c.name;
        controller->ResetGame();
    }
}

TEST_F(MatchTest, TheDrawnFillStaysInsideTheRingWhileTheSentShareRunsPastIt) {
    // The fill is one minus the share of time used, held between 0 and 1: 0.25 leaves 0.75, while
    // 1.2 gives 0 and not -0.2.
    const std::pair<float, float> FILLS[] = {{-0.1f, 1}, {0, 1}, {0.25f, 0.75f}, {1, 0}, {1.2f, 0}};
    for (auto [share, fill] : FILLS)
        EXPECT_FLOAT_EQ(GamePlayHandler::TimerFill(share), fill) << share;

    StartMatch(false);
    std::vector<float> fills;
    Seconds end = engine.Time().Now() + controller->playerTimer;
    // Runs a little past the timer, so the samples include the moment the ring is empty.
    while (engine.Time().Now() < end + 0.1) {
        Step();
        fills.push_back(Fill("ring0"));
    }
    // Sorted when read backwards means that the ring never grows from one step to the next.
    EXPECT_TRUE(std::is_sorted(fills.rbegin(), fills.rend()));
    EXPECT_GE(fills.back(), 0);
    EXPECT_LE(fills.front(), 1);
    EXPECT_GT(fills.front(), 0.85f);
    EXPECT_EQ(fills.back(), 0) << "the ring ran down";
    auto clock = room.Sent(Constants::PLAYER_TIMER_EVENT_CODE);
    ASSERT_FALSE(clock.empty());
    EXPECT_EQ(clock.back().receivers, ReceiverGroup::Others);
    // The other phone is sent the share as it is, at 1 or above when time is up, and not the
    // limited fill.
    EXPECT_GE(std::get<float>(clock.back().content[0]), 1.0f);

    // The shooter's phone ends its timed-out turn through the room, as the other phone does.
    auto change = room.Sent(Constants::PLAYER_TURN_CHANGE_EVENT_CODE);
    ASSERT_EQ(change.size(), 1u);
    EXPECT_EQ(change[0].receivers, ReceiverGroup::All);
    // The next seat, then whether the turn timed out.
    EXPECT_EQ(change[0].content, (RoomContent{1, true}));
    EXPECT_FALSE(controller->CanAim()) << "nobody shoots between the timer's end and the turn change";
    // The sender changes nothing by itself: its own turn moves on only when the room delivers the
    // event back to it.
    EXPECT_EQ(controller->currentTurnIndex, 0);
    room.Deliver();
    EXPECT_EQ(controller->currentTurnIndex, 1);
    // Online the missed turn is counted against seat 0.
    EXPECT_EQ(controller->emptyTurnsList, (PocketRules::EmptyTurns{1, 0}));
}

TEST_F(MatchTest, AnOnlineShotIsTheWatchingPhonesToEndNotTheShootersTimer) {
    StartMatch(false);
    auto& link = striker->GetObject().AddComponent<GameBoardLink>();
    link.hub = hub;
    ASSERT_TRUE(controller->changeTurnOnTimerEnd);
    link.SendShotTaken();
    // Once the shot is on its way the timer must not end the turn, or it could pass while coins
    // are still moving.
    EXPECT_FALSE(controller->changeTurnOnTimerEnd);
    EXPECT_EQ(room.Sent(Constants::STRIKER_SHOOT_EVENT_CODE).size(), 1u);
    // The flag holds for one shot only, so the reset for the next turn has to set it again.
    controller->ResetGamePlayParameters();
    EXPECT_TRUE(controller->changeTurnOnTimerEnd) << "the next turn's timer ends it again";
}

TEST_F(MatchTest, OnOnePhoneTheTimerPassesTheTurnItself) {
    StartMatch(true);
    StepFor(controller->playerTimer + 0.1);
    EXPECT_EQ(controller->currentTurnIndex, 1);
    EXPECT_TRUE(room.Sent(Constants::PLAYER_TURN_CHANGE_EVENT_CODE).empty());
    // The same time-out that counts online leaves the counts at zero when both players share a
    // phone.
    EXPECT_EQ(controller->emptyTurnsList, (PocketRules::EmptyTurns{0, 0}));
}

TEST_F(MatchTest, AimingWaitsForTheCoinsAndStopsFromTheShotToTheNextTurnReset) {
    MultiplayerManager::isOffline = true;
    controller->connectedPlayers = {{0, "", Person("Asha", "asha")}, {0, "", Person("Ravi", "ravi")}};
    controller->StartGame(0);
    // The match has started but the coins are not listed yet, and until they are the board counts
    // as in motion and the striker stays still.
    EXPECT_FALSE(controller->CanAim()) << "before the coin list";
    EXPECT_TRUE(hub->IsGameInSimulation());
    StepFor(GamePlayHandler::COIN_LIST_WAIT + 0.1);
    ASSERT_TRUE(controller->coins());
    EXPECT_EQ(controller->coins()->size(), static_cast<std::size_t>(COIN_COUNT));
    EXPECT_TRUE(controller->CanAim());

    // The shot event alone blocks the aim, before the controller begins its wait for the pieces.
    striker->onStrikerShoot.Raise();
    EXPECT_FALSE(controller->CanAim()) << "from the shot";
    controller->OnStrikerShooted();
    // The pieces already rest, so the turn ends after the first look and the pause that follows
    // rest.
    StepFor(GamePlayHandler::SETTLE_FIRST_LOOK + GamePlayHandler::SETTLE_AFTER_REST + 0.1);
    EXPECT_EQ(controller->currentTurnIndex, 1);
    EXPECT_TRUE(log.Has("striker.OnStrikerReset"));
    // The turn has passed to seat 1. It is set back to seat 0, so that the check asks about the
    // reset and not about whose turn it is.
    controller->currentTurnIndex = 0;
    EXPECT_TRUE(controller->CanAim()) << "after the turn reset";
}

struct SettleCase {
    const char* name;
    Seconds coinRestsAfter;
    Seconds turnEndsAfter;
    // The coin falls into a pocket then: its body leaves the simulation still marked awake.
    bool falls = false;
};

// A coin that rests after 1 second ends the turn at 1.5. The 100 lies beyond any wait, so that row
// ends at the limit plus the same pause. The last row must also end at 1.5, although its coin is
// never marked as resting.
const SettleCase SETTLE_CASES[] = {
    {"pieces that rest end the turn half a second later", 1.0, 1.5},
    {"pieces that never rest are given up on", 100, GamePlayHandler::SETTLE_LIMIT + GamePlayHandler::SETTLE_AFTER_REST},
    {"a piece that fell is not waited for", 1.0, 1.5, true},
};

TEST_F(MatchTest, TheShooterWaitsForThePiecesToRestThenSendsTheStrikersLastSample) {
    for (const SettleCase& c : SETTLE_CASES) {
        StartMatch(true);
        coins[1]->SetMoving(true);
        Seconds shot = engine.Time().Now();
        // Negative until the turn end is heard, which is also what keeps the loop below running.
        Seconds ended = -1;
        auto turnEnded = controller->EventTurnEnd.Add([&](int) { ended = engine.Time().Now() - shot; });
        controller->OnStrikerShooted();
        // The 5 seconds keep the test from running forever if no turn end comes; the time is then
        // still -1 and the check fails.
        while (ended < 0 && engine.Time().Now() - shot < 5) {
            if (engine.Time().Now() - shot >= c.coinRestsAfter) {
                if (c.falls)
                    coins[1]->carromBody->SetSimulated(false);
                else
                    coins[1]->SetMoving(false);
            }
            Step();
        }
        // The end falls on a step of the clock, so it may differ a little from the exact sum.
        EXPECT_NEAR(ended, c.turnEndsAfter, 0.05) << c.name;
        EXPECT_TRUE(log.Has("striker.SendStrikerPosition 4")) << c.name;
        EXPECT_FALSE(strikerHandler->inShot) << c.name;
        // The coin serves every row, so it is put back at rest and into the simulation before the
        // next one.
        coins[1]->SetMoving(false);
        coins[1]->carromBody->SetSimulated(true);
        controller->ResetGame();
    }
}

TEST_F(MatchTest, TheWatchingPhoneEndsTheTurnOnceEveryCoinHasPlayedItsSamples) {
    StartMatch(false);
    // Seat 0 shoots, so with index 1 this phone is the one that watches.
    controller->SetMyIndex(1);
    // Two samples, the second due at 0.15 seconds. After 0.2 both are played and startIndex stands
    // at 2, past the last one.
    coins[1]->coinPositionUpdates = {{"BlackCoin01", {}, 0, false, ""}, {"BlackCoin01", {}, 0.15f, false, ""}};
    // This coin's only sample already has it in a pocket, so its movement is stopped rather than
    // played on.
    coins[2]->coinPositionUpdates = {{"BlackCoin02", {}, 0, true, "Holes1"}};
    coins[2]->pocketed = true;
    strikerHandler->inShot = true;

    controller->CheckIfCanChangeTurn();
    StepFor(0.2);
    EXPECT_EQ(coins[1]->startIndex, 2);
    EXPECT_TRUE(log.Has("coin.StopCoinMovement BlackCoin02"));
    EXPECT_FALSE(strikerHandler->inShot);
    auto change = room.Sent(Constants::PLAYER_TURN_CHANGE_EVENT_CODE);
    ASSERT_EQ(change.size(), 1u);
    // The turn goes to seat 1, and it was played rather than timed out.
    EXPECT_EQ(change[0].content, (RoomContent{1, false}));

    auto turnEnds = 0;
    auto counted = controller->EventTurnEnd.Add([&](int) { ++turnEnds; });
    room.Deliver();
    // The change is sent to everyone, the sender included. Ending the turn when sending as well as
    // on delivery would count 2.
    EXPECT_EQ(turnEnds, 1) << "the sender hears its own turn change once";
}

TEST_F(MatchTest, LeavingInTheMiddleOfAShotLeavesNothingForTheNextMatch) {
    StartMatch(true);
    coins[1]->SetMoving(true);
    striker->onStrikerShoot.Raise();
    controller->OnStrikerShooted();
    StepFor(0.5);
    // Coin 0 is the queen, and the striker falls as well, so both a waiting queen and a foul are
    // pending when the match is left.
    CarromMenHandler::onPocket.Raise(*coins[0]);
    StrikerHandler::onPocket.Raise(*strikerHandler);
    ASSERT_TRUE(controller->queenPocketedWithoutCover && controller->isFoul);

    controller->ResetGame();
    // Longer than the longest wait for moving pieces, so a wait that survived the reset would have
    // ended by now and sent its sample.
    StepFor(GamePlayHandler::SETTLE_LIMIT + 1);
    EXPECT_FALSE(log.Has("striker.SendStrikerPosition 4")) << "the settle wait ended with the reset";

    controller->StartGame(0);
    EXPECT_TRUE(controller->pocketedCarromMen.empty());
    EXPECT_FALSE(controller->isFoul || controller->hasPocketed || controller->queenPocketedWithoutCover ||
                 controller->isQueenCovered);
    // An old list kept here would let the player aim before the new coins are placed.
    EXPECT_FALSE(controller->coins()) << "the new board's coins come with its own placement";
}

// A reset stops the striker and the placement only after a delay of about two seconds, so a match
// started within it must cancel those stops.
TEST_F(MatchTest, TheStopsOfAResetDoNotReachAMatchStartedSoonAfter) {
    StartMatch(true);
    controller->ResetGame();
    StepFor(0.5);
    controller->StartGame(0);
    // This reaches 3.5 seconds after the reset, well past the moment the stops were due.
    StepFor(3);
    EXPECT_FALSE(log.Has("striker.StopGame ran"));
    EXPECT_FALSE(log.Has("placement.StopGame ran"));

    // The counterpart: with no new match the delayed stops do run, which shows that the checks
    // above could have seen them.
    controller->ResetGame();
    StepFor(2.1);
    EXPECT_TRUE(log.Has("striker.StopGame ran"));
    EXPECT_TRUE(log.Has("placement.StopGame ran"));
}

} // namespace
} // namespace Vantoro::Testing
