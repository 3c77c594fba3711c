/*
 * Feeds a match the events a room would deliver and checks which of them it acts on. An event
 * arrives through Receive as from the seated opponent, through ReceiveFrom as from a named
 * stranger, or through RaiseEvent and Deliver as this phone's own echo; the tests then look for
 * its trace, such as a queued sample, an ended turn, a shown result or a line of chat. This
 * phone's seat and currentTurnIndex together decide whether it is the shooter or the watcher, so
 * they are set before the events come. Further tests cover random events, pauses on either side
 * and the result report sent at the end.
 */
#include "carrom/CarromBoard.h"
#include "core/Constants.h"
#include "engine/Random.h"
#include "match/GameBoardLink.h"
#include "match/MatchFixture.h"
#include "match/rooms/NetworkView.h"

#include <limits>

namespace Vantoro::Testing {
namespace {

TEST_F(MatchTest, AnEventOfTheWrongKindsChangesNothing) {
    StartMatch(false);
    int turnEnds = 0;
    auto counted = controller->EventTurnEnd.Add([&](int) { ++turnEnds; });
    // Each row is wrong in kind or in count: a float where the seat's whole number belongs, one
    // element instead of two, text instead of a number, and a number where chat carries its flag.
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
    // The shot must be reported as ended and then have a moment to settle. Until that has
    // happened, a turn change from the watching phone is ignored.
    controller->OnStrikerShooted();
    StepFor(1);
    room.Receive(Constants::PLAYER_TURN_CHANGE_EVENT_CODE, {0, false});
    EXPECT_EQ(turnEnds, 1) << "only the second element matters";
}

TEST_F(MatchTest, TheOtherPhonesShotStopsThisPhonesTimer) {
    StartMatch(false);
    // Seat 0 has the turn, so taking seat 1 turns this into the watching phone.
    controller->SetMyIndex(1);
    StepFor(1);
    room.Receive(Constants::STRIKER_SHOOT_EVENT_CODE, {});
    EXPECT_TRUE(striker->opponentInShot);
    // Longer than a whole turn, so a timer still running would have passed the turn on by now.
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
    // Six samples but four moving coins: BlackCoin01 comes twice and queues both samples, and
    // Nobody is dropped. Four is still within the limit; BlackCoin04 makes it five and switches
    // the shorter replay on.
    for (const char* name : {"BlackCoin01", "BlackCoin01", "Nobody", "Queen", "BlackCoin02", "BlackCoin03"})
        sample(name);
    EXPECT_EQ(coins[1]->coinPositionUpdates.size(), 2u);
    EXPECT_EQ(coins[1]->coinPositionUpdates[0].collisionObject, "Striker");
    EXPECT_EQ(controller->coinsUpdated.size(), 4u) << "a name that is no coin is dropped";
    EXPECT_FALSE(controller->reduceUpdationTime);
    sample("BlackCoin04");
    EXPECT_TRUE(controller->reduceUpdationTime) << "more than four coins moving";

    // The reset drops the queued samples together with the list of moving coins, so nothing
    // received before it is replayed after it.
    controller->ResetGamePlayParameters();
    EXPECT_TRUE(coins[1]->coinPositionUpdates.empty());
    EXPECT_FALSE(controller->reduceUpdationTime);
    EXPECT_TRUE(controller->coinsUpdated.empty());
}

// The result reports the phone sent: the bodies of its PUTs to the match service's result address.
std::vector<Json> ResultReports(const Testing::ScriptedHttp& http) {
    std::vector<Json> reports;
    // A body that cannot be parsed is passed over, so a garbled report shows up as a missing one
    // in the counts.
    for (auto& sent : http.Requests())
        if (sent.request.url.ends_with("/v2/game/endGame"))
            if (auto body = Json::Parse(sent.request.body))
                reports.push_back(*body);
    return reports;
}

TEST_F(MatchTest, AMatchIsReportedOnceWithItsFirstResultAndAMatchOnOnePhoneNever) {
    for (bool local : {false, true}) {
        // The requests of the online round are still in the list when the local round runs, so
        // each round counts from where it began.
        std::size_t before = ResultReports(http).size();
        StartMatch(local);
        // Nine coins give seat 0 the match as the turn ends. The second result, which names seat
        // 1, must change neither the winner in the report nor its reason.
        GiveCoins(0, 9);
        controller->OnTurnEnd(false);
        StepFor(0.5);
        // The other player leaves after the end, and the phone that stays names itself the winner.
        controller->DisplayGameOverScreen(1, true);
        // The report goes out only after REPORT_DELAY, so the second result arrives while the
        // first is still unsent.
        StepFor(GamePlayHandler::REPORT_DELAY + 1);
        std::vector<Json> reports = ResultReports(http);
        if (local) {
            EXPECT_EQ(reports.size(), before);
        } else {
            ASSERT_EQ(reports.size(), before + 1);
            EXPECT_EQ(reports.back().Text("playerWon"), controller->playerInfo[0].playerData.playerID);
            // False, because the first result came from the coins; the leaving that followed does
            // not count.
            EXPECT_EQ(reports.back()["gameEndByLeaving"].GetBool(), false);
            EXPECT_EQ(reports.back()["gameScore"]["playerScores"].Size(), 2u);
        }
        controller->ResetGame();
    }
}

} // namespace
} // namespace Vantoro::Testing

namespace Vantoro::Testing {
namespace {

// Who sends an event, as the room names the sender.
enum class From { Opponent, ThisPhone, Stranger };

// An event together with the state it arrives in. The code also selects the trace the test looks
// for, so a code new to this table needs a case in the switch there, or it will always read as not
// heard.
struct HeardCase {
    const char* name;
    std::uint8_t code;
    RoomContent content;
    From from;
    // Whose turn it is: this phone's (seat 0) or the other's.
    bool myTurn;
    // This phone has shot and its pieces have come to rest.
    bool settled;
    bool heard;
};

// A position the match accepts, against the x of 40 in the row beyond the board.
const Vec3 ON_BOARD{1, -3.1f, 0};
// The name of coins[1], whose queue is read to tell whether a coin sample was heard.
const std::string COIN = "BlackCoin01";

// An accepted event usually stands beside the same event with one thing wrong: the sender, the
// turn or a value. For code 100 the second element decides who may send it: true is a turn that
// ran out and must come from the shooter's phone, false is the watcher's change and counts only
// once the shot has come to rest. For code 105 the opponent may name this phone, seat 0, as winner
// but not itself. Chat ignores the turn but not the sender.
const HeardCase HEARD_CASES[] = {
    {"the shooter's striker sample", 1, {ON_BOARD, 1.0f, 1, false, std::string()}, From::Opponent, false, false, true},
    {"a striker sample off the other's turn",
     1,
     {ON_BOARD, 1.0f, 1, false, std::string()},
     From::Opponent,
     true,
     false,
     false},
    {"a stranger's striker sample", 1, {ON_BOARD, 1.0f, 1, false, std::string()}, From::Stranger, false, false, false},
    {"a striker sample beyond the board",
     1,
     {Vec3{40, 0, 0}, 1.0f, 1, false, std::string()},
     From::Opponent,
     false,
     false,
     false},
    {"a striker sample of no state", 1, {ON_BOARD, 1.0f, 9, false, std::string()}, From::Opponent, false, false, false},
    {"a striker sample at no time",
     1,
     {ON_BOARD, std::numeric_limits<float>::quiet_NaN(), 1, false, std::string()},
     From::Opponent,
     false,
     false,
     false},
    {"the shooter's aim", 3, {Vec3{0, 1, 0}, 0.5f, 1.0f, 1}, From::Opponent, false, false, true},
    {"an aim longer than the arrow", 3, {Vec3{0, 1, 0}, 50.0f, 1.0f, 1}, From::Opponent, false, false, false},
    {"an aim of infinite direction",
     3,
     {Vec3{std::numeric_limits<float>::infinity(), 0, 0}, 0.5f, 1.0f, 1},
     From::Opponent,
     false,
     false,
     false},
    {"the shooter's coin sample", 6, {COIN, ON_BOARD, 1.0f, false, std::string()}, From::Opponent, false, false, true},
    {"a coin sample off the other's turn",
     6,
     {COIN, ON_BOARD, 1.0f, false, std::string()},
     From::Opponent,
     true,
     false,
     false},
    {"the shooter's shot", 2, {}, From::Opponent, false, false, true},
    {"a shot off the other's turn", 2, {}, From::Opponent, true, false, false},
    {"the shooter's clock", 111, {0.5f, true}, From::Opponent, false, false, true},
    {"a clock far past its turn", 111, {90.0f, true}, From::Opponent, false, false, false},
    {"a clock off the other's turn", 111, {0.5f, true}, From::Opponent, true, false, false},
    {"the shooter's timed-out turn", 100, {0, true}, From::Opponent, false, false, true},
    {"a timed-out turn from the watcher", 100, {1, true}, From::Opponent, true, false, false},
    {"this phone's own timed-out turn", 100, {1, true}, From::ThisPhone, true, false, true},
    {"the watcher's turn change before this phone's shot rests", 100, {1, false}, From::Opponent, true, false, false},
    {"the watcher's turn change once this phone's shot rests", 100, {1, false}, From::Opponent, true, true, true},
    {"a turn change from the shooter's own phone", 100, {0, false}, From::Opponent, false, false, false},
    {"this phone's own turn change as the watcher", 100, {0, false}, From::ThisPhone, false, false, true},
    {"a stranger's turn change", 100, {0, true}, From::Stranger, false, false, false},
    {"an echo of anything but the turn change", 2, {}, From::ThisPhone, false, false, false},
    {"the other phone giving up", 105, {0}, From::Opponent, false, false, true},
    {"the other phone claiming the match", 105, {1}, From::Opponent, false, false, false},
    {"chat in the other's turn", 103, {2, true, 0}, From::Opponent, false, false, true},
    {"chat in this phone's turn", 103, {2, true, 0}, From::Opponent, true, false, true},
    {"chat at no place", 103, {2, true, 7}, From::Opponent, false, false, false},
    {"a stranger's chat", 103, {2, true, 0}, From::Stranger, false, false, false},
};

class HeardTest : public MatchTest, public ::testing::WithParamInterface<HeardCase> {};

TEST_P(HeardTest, AnEventIsHeardOnlyFromTheSeatWhoseTurnItIs) {
    const HeardCase& test = GetParam();
    StartMatch(false);
    // Seat 0 is this phone; the turn is the other's when the case says so.
    controller->currentTurnIndex = test.myTurn ? 0 : 1;
    if (test.settled) {
        // Brings this phone's own shot to rest, which is the state in which the watcher may end
        // the turn.
        controller->OnStrikerShoot();
        controller->OnStrikerShooted();
        StepFor(1);
    }
    int turnEnds = 0;
    auto counted = controller->EventTurnEnd.Add([&](int) { ++turnEnds; });
    Seconds clockBefore = controller->opponentTimeEventReceivedAt;
    // The clock event is recognised only by its time of arrival. Some time has to pass first, or a
    // heard event could be stamped with the same time as before and look ignored.
    StepFor(0.1);

    switch (test.from) {
    case From::Opponent: room.Receive(test.code, test.content); break;
    case From::Stranger: room.ReceiveFrom("someone-else", test.code, test.content); break;
    case From::ThisPhone:
        // The echo takes the road of a real one: it is raised to everybody, this phone included,
        // and then handed out by Deliver.
        room.RaiseEvent(test.code, test.content, ReceiverGroup::All);
        room.Deliver();
        break;
    }

    bool heard = false;
    switch (test.code) {
    case 1: heard = !striker->strikerPositions.empty(); break;
    case 2: heard = striker->opponentInShot; break;
    case 3: heard = !striker->strikerDirections.empty(); break;
    case 6: heard = !coins[1]->coinPositionUpdates.empty(); break;
    // A turn change may end the turn or the whole match, so either one counts as heard.
    case 100: heard = turnEnds + (controller->resultDisplayed ? 1 : 0) > 0; break;
    case 103: heard = !Text("chatText1").empty(); break;
    case 105: heard = controller->resultDisplayed; break;
    case 111: heard = controller->opponentTimeEventReceivedAt != clockBefore; break;
    }
    EXPECT_EQ(heard, test.heard);
}

// GoogleTest takes only letters, digits and underscores in these names and wants each one to be
// unique, so two case texts must not come out alike.
INSTANTIATE_TEST_SUITE_P(Cases, HeardTest, ::testing::ValuesIn(HEARD_CASES),
                         [](const auto& info) { return TestName(info.param.name); });

TEST_F(MatchTest, NoEventIsHeardBeforeTheMatchRunsOrAfterItIsWonButChat) {
    controller->SetMyIndex(1);
    room.Receive(Constants::STRIKER_SHOOT_EVENT_CODE, {});
    EXPECT_FALSE(striker->opponentInShot) << "no match yet";

    StartMatch(false);
    controller->SetMyIndex(1);
    // Nine coins decide the match for seat 0, which sets resultDisplayed. After that a shot is
    // refused although the sender and the seat are right.
    GiveCoins(0, 9);
    controller->OnTurnEnd(false);
    ASSERT_TRUE(controller->resultDisplayed);
    room.Receive(Constants::STRIKER_SHOOT_EVENT_CODE, {});
    EXPECT_FALSE(striker->opponentInShot) << "the match is decided";
    room.Receive(Constants::INGAME_CHAT_EVENT_CODE, {3, true, 2});
    EXPECT_EQ(Text("chatText1"), "Thanks") << "chat goes on after the end";
}

// Anything at all, from the seated opponent, at any moment: random codes, random kinds, random values.
NetworkManagement::RoomValue AnyValue(Generator& chance) {
    auto number = [&chance] {
        // Half of the numbers are drawn from these: huge ones, infinity and NaN, which slip
        // through comparisons that are not written for them. The other half lies between -8 and 8.
        const float SPECIAL[] = {0,
                                 -1,
                                 1,
                                 1e30f,
                                 -1e30f,
                                 std::numeric_limits<float>::quiet_NaN(),
                                 std::numeric_limits<float>::infinity(),
                                 0.5f,
                                 3.1f};
        // Range on whole numbers leaves out its upper end, so 0 to 9 covers the nine entries
        // exactly. A longer list needs a higher bound, here as well as for the names and the
        // codes.
        return chance.Unit() < 0.5 ? SPECIAL[chance.Range(0, 9)] : chance.Range(-8.0f, 8.0f);
    };
    switch (chance.Range(0, 5)) {
    // Half of the whole numbers lie from -3 to 5, near real seats and states, and the others can
    // be any int at all.
    case 0: return chance.Unit() < 0.5 ? chance.Range(-3, 6) : static_cast<int>(chance.Next());
    case 1: return number();
    case 2: return chance.Unit() < 0.5;
    case 3: {
        // Beside two coins there are other pieces, a hole, an empty name and one that only begins
        // like a coin's, so a lookup by part of a name would be caught.
        const char* NAMES[] = {"BlackCoin01", "Queen", "TopLeftHoles", "Striker", "", "Wall", "BlackCoin02HolesAI"};
        return std::string(NAMES[chance.Range(0, 7)]);
    }
    default: return Vec3{number(), number(), number()};
    }
}

TEST_F(MatchTest, AHostilePeerChangesNoScoreOutsideItsTurnAndHangsNothing) {
    // The order matters: the second half of the test draws from the first four only, which are the
    // striker sample, the shot, the aim and the coin sample.
    const std::uint8_t CODES[] = {1, 2, 3, 6, 100, 101, 102, 103, 105, 111, 0, 255, 7};
    // The seed is fixed, so a failing round comes back the same on the next run and its number in
    // the message can be looked into.
    Generator chance(20261229);
    StartMatch(false);
    // The two scores differ, so a swap of the seats would be noticed as well as a gained or lost
    // coin.
    GiveCoins(0, 3);
    GiveCoins(1, 2);
    for (int round = 0; round < 3000; ++round) {
        // This phone's turn, in the middle of its aim, before any shot.
        controller->currentTurnIndex = 0;
        RoomContent content;
        for (int k = chance.Range(0, 7); k > 0; --k)
            content.push_back(AnyValue(chance));
        // Often a payload of the right kinds, to reach past the kind check.
        std::uint8_t code = CODES[chance.Range(0, 13)];
        room.Receive(code, content);
        // A frame runs only in every fiftieth round, so events pile up in between and the match
        // then has to work through them together.
        if (round % 50 == 0)
            Step();
        // Checked after each event and not at the end, so the message names the very round and
        // code that did the damage.
        ASSERT_EQ(controller->currentTurnIndex, 0) << "round " << round << " code " << int(code);
        ASSERT_EQ(controller->playerInfo[0].Score(), 3);
        ASSERT_EQ(controller->playerInfo[1].Score(), 2);
        if (controller->resultDisplayed) {
            // It may give the match up, and nothing else ends it.
            ASSERT_EQ(controller->GameWonIndex(), 0) << "round " << round << " code " << int(code);
            // The result's own steps end that match first.
            StepFor(2);
            StartMatch(false);
            GiveCoins(0, 3);
            GiveCoins(1, 2);
        }
    }

    // In its own turn it may do as it likes with its samples, and the watching phone still comes through: every
    // replay ends within a turn and the next turn starts.
    controller->SetMyIndex(1);
    // This phone now has seat 1 while seat 0 has the turn, so it watches and the opponent's
    // samples are accepted.
    controller->currentTurnIndex = 0;
    // The striker's replay reaches the match through its board, as in the game.
    striker->striker = strikerHandler->GetObject();
    auto& board = striker->GetObject().AddComponent<CarromBoard>();
    auto& link = striker->GetObject().AddComponent<GameBoardLink>();
    link.hub = hub;
    board.match = &link;
    striker->board = &board;
    for (int round = 0; round < 600; ++round) {
        // Code 2 has no branch below and goes out with this empty content, which is how a shot is
        // sent. The other codes get the right kinds, with values that run past the board or far
        // ahead in time.
        RoomContent content;
        std::uint8_t code = CODES[chance.Range(0, 4)];
        if (code == 1)
            content = {Vec3{chance.Range(-4.0f, 4.0f), chance.Range(-4.0f, 4.0f), 0},
                       chance.Unit() < 0.1 ? 1e30f : chance.Range(0.0f, 1e6f), chance.Range(0, 5), chance.Unit() < 0.5,
                       std::string(chance.Unit() < 0.5 ? "BlackCoin01" : "TopLeftHoles")};
        else if (code == 6)
            content = {std::string(chance.Unit() < 0.5 ? "BlackCoin01" : "Queen"),
                       Vec3{chance.Range(-4.0f, 4.0f), chance.Range(-4.0f, 4.0f), 0}, chance.Range(0.0f, 1e6f),
                       chance.Unit() < 0.5, std::string(chance.Unit() < 0.3 ? "TopLeftHoles" : "BlackCoin02")};
        else if (code == 3)
            content = {Vec3{0, -1, 0}, chance.Range(0.0f, 1.5f), chance.Range(0.0f, 1e6f), chance.Range(1, 3)};
        room.Receive(code, content);
        Step();
    }
    // State 4 is the sample of a striker at rest. It carries a time of 1e9, so a replay that
    // waited for that moment would never finish the turn.
    room.Receive(Constants::STRIKER_SLIDER_UPDATE_EVENT_CODE, {ON_BOARD, 1e9f, 4, false, std::string()});
    // This is only the limit of the test's patience. The loop ends at the first turn end or
    // result, and a match that hangs fails here instead of running on.
    Seconds deadline = engine.Time().Now() + 3 * controller->ReplaySpan() + 10;
    int turnEnds = 0;
    auto counted = controller->EventTurnEnd.Add([&](int) { ++turnEnds; });
    while (turnEnds == 0 && !controller->resultDisplayed && engine.Time().Now() < deadline) {
        // What this phone raises waits in the room. As the watcher it ends the turn by an event
        // that has to come back to it, so without delivery the loop would run into its deadline.
        room.Deliver();
        Step();
    }
    EXPECT_TRUE(turnEnds > 0 || controller->resultDisplayed) << "the watching phone ended the turn";
}

TEST_F(MatchTest, PausingAnOnlineMatchTellsTheOtherPhoneAndComingBackToNoRoomLosesIt) {
    NetworkManagement::NetworkView view;
    hub->photonView = &view;
    // Returns the calls made since the last time and empties the list, so each check sees only its
    // own step. A buffered call is marked as such because Photon also replays it to a player who
    // joins later.
    auto calls = [this] {
        std::vector<std::string> methods;
        for (auto& call : room.rpcs)
            methods.push_back(call.method + (call.target == RpcTarget::OthersBuffered ? " others buffered" : ""));
        room.rpcs.clear();
        return methods;
    };
    // Before a match, and in a match on this phone, nothing is sent.
    engine.SetPaused(true);
    engine.SetFocus(false);
    EXPECT_TRUE(calls().empty());
    engine.SetPaused(false);
    engine.SetFocus(true);
    StartMatch(true);
    engine.SetFocus(false);
    engine.SetFocus(true);
    EXPECT_TRUE(calls().empty());
    controller->ResetGame();

    StartMatch(false);
    room.inRoom = true;
    engine.SetPaused(true);
    EXPECT_EQ(calls(), std::vector<std::string>{"OnOpponentPausedGame others buffered"});
    engine.SetPaused(false);
    EXPECT_TRUE(calls().empty()) << "coming back is told by the focus";
    // Losing the focus and getting it back sends one call each, while a pause sends only the going
    // away.
    engine.SetFocus(false);
    engine.SetFocus(true);
    EXPECT_EQ(calls(), (std::vector<std::string>{"OnOpponentPausedGame others buffered",
                                                 "OnOpponentUnPausedGame others buffered"}));
    EXPECT_FALSE(controller->resultDisplayed);

    room.inRoom = false;
    engine.SetFocus(false);
    engine.SetFocus(true);
    EXPECT_TRUE(controller->resultDisplayed);
    EXPECT_EQ(controller->GameWonIndex(), 1) << "the room went while away: the other seat wins";
    // The view lives on this function's stack, so the hub must let go of it before the test
    // returns.
    hub->photonView = nullptr;
}

TEST_F(MatchTest, TheOtherPlayersPauseHoldsTheWaitingScreenUntilTheyComeBack) {
    StartMatch(false);
    controller->PauseGamePlay(true);
    EXPECT_TRUE(controller->oppoWaitScreenActive);
    // The shooter's phone neither draws nor sends its clock under the overlay.
    room.raised.clear();
    Step(5);
    EXPECT_TRUE(room.Sent(Constants::PLAYER_TIMER_EVENT_CODE).empty());
    controller->PauseGamePlay(false);
    EXPECT_FALSE(controller->oppoWaitScreenActive);
    Step(2);
    EXPECT_FALSE(room.Sent(Constants::PLAYER_TIMER_EVENT_CODE).empty());
}

// The phones start a second or so apart, and either player may go away in between.
TEST_F(MatchTest, AnAbsenceAroundTheStartIsToldAndShownOnceTheMatchRuns) {
    NetworkManagement::NetworkView view;
    hub->photonView = &view;
    ui.Add("loaderScreen");
    screens->loaderScreen = engine.Views().Require(0, "loaderScreen", true);
    screens->loadingScreenText = Node<Label>("loadingScreenText");
    // A loader on its way out is still an active view, so a hiding one does not count as waiting.
    // The text tells this wait from any other use of the loader.
    auto waiting = [this] {
        return screens->loaderScreen.IsActiveView() && screens->loaderScreen.State() != ViewState::Hiding &&
               Text("loadingScreenText") == "Waiting for Opponent...";
    };

    // This app went away before its start: the other phone hears of it at the start, and of the return.
    room.inRoom = true;
    // Going away with no match running sends nothing, but it is remembered: the call goes out as
    // soon as the match starts.
    engine.SetFocus(false);
    EXPECT_TRUE(room.rpcs.empty());
    StartMatch(false);
    ASSERT_EQ(room.rpcs.size(), 1u);
    EXPECT_EQ(room.rpcs[0].method, "OnOpponentPausedGame");
    engine.SetFocus(true);
    ASSERT_EQ(room.rpcs.size(), 2u);
    EXPECT_EQ(room.rpcs[1].method, "OnOpponentUnPausedGame");
    controller->ResetGame();
    room.rpcs.clear();

    // The other player's pause came before this phone started: the start puts the wait up, and what lowers the
    // loader on the way in leaves it there until the other player is back.
    controller->PauseGamePlay(true);
    StartMatch(false);
    Step();
    EXPECT_TRUE(waiting());
    screens->ToggleLoading(false);
    // Half a second gives a lowering loader time to disappear, so a wait that had been dropped
    // would be seen.
    StepFor(0.5);
    EXPECT_TRUE(waiting()) << "the stakes' flight lowered the wait";
    EXPECT_TRUE(room.rpcs.empty()) << "this phone was not away";
    controller->PauseGamePlay(false);
    StepFor(0.5);
    EXPECT_FALSE(screens->loaderScreen.IsActiveView());

    // A result ends the wait, and the next opponent starts as not away.
    controller->PauseGamePlay(true);
    controller->DisplayGameOverScreen(controller->MyIndex(), true);
    StepFor(0.5);
    EXPECT_FALSE(screens->loaderScreen.IsActiveView());
    controller->ResetGame();
    // A pause that arrives with no match running is kept for the next start, as shown above.
    // Naming new players through SetPlayerIndex has to drop it, since it belonged to the last
    // opponent.
    controller->PauseGamePlay(true);
    controller->SetPlayerIndex(0, Person("Asha", "asha"), Person("Ravi", "ravi"), PlayerInfo::ColorType::BLACK,
                               PlayerInfo::ColorType::WHITE);
    StartMatch(false);
    StepFor(0.5);
    EXPECT_FALSE(waiting()) << "the last opponent's pause held over";
    hub->photonView = nullptr;
}

} // namespace
} // namespace Vantoro::Testing

namespace Vantoro::Testing {
namespace {

TEST_F(MatchTest, TheWatchingPhoneCreditsWhatFellInTheOrderThePocketsWereReported) {
    StartMatch(false);
    // This phone watches seat 0 put two of seat 1's last coins down: the first to fall goes back, the other counts.
    controller->SetMyIndex(1);
    // Eight coins already credited and two more falling would make ten of a seat's nine. One goes
    // back to the board and nine remain.
    GiveCoins(1, 8);
    auto fell = [&](TestCoin* coin) {
        room.Receive(Constants::COIN_DETAILS_EVENT_CODE,
                     {coin->GetObject().Name(), Vec3{3.8f, 3.8f, 0}, 1.0f, true, std::string("TopRightHoles")});
    };
    fell(coins[3]);
    fell(coins[1]);
    // Reported a second time: the repeat must not count as another coin, nor move coin 3 behind
    // coin 1.
    fell(coins[3]);
    // The replays reach the pockets the other way round.
    CarromMenHandler::onPocket.Raise(*coins[1]);
    CarromMenHandler::onPocket.Raise(*coins[3]);
    controller->OnTurnEnd(false);

    ASSERT_EQ(placement->carromMenResetList.size(), 1u);
    EXPECT_EQ(placement->carromMenResetList[0].Get(), coins[3]) << "the first reported goes back";
    const auto& credited = controller->playerInfo[1].pocketedCarromMen;
    ASSERT_EQ(credited.size(), 9u);
    EXPECT_EQ(credited.back().id, 1);
}

TEST_F(MatchTest, TheResultReportCountsEachSeatsCoinsByWhoseTurnPocketedThem) {
    StartMatch(false);
    // Seat 0 plays black (even ids), seat 1 white (odd ids); the queen is id 0.
    auto shot = [this](std::initializer_list<int> fell) {
        for (int id : fell)
            CarromMenHandler::onPocket.Raise(*coins[static_cast<std::size_t>(id)]);
        controller->OnTurnEnd(false);
    };
    shot({0, 2}); // seat 0 covers the queen with its own coin and plays again
    shot({1});    // seat 0 pockets seat 1's coin, and the turn passes
    shot({3});    // seat 1 pockets its own and plays again
    shot({4});    // seat 1 pockets seat 0's coin
    // The result is given by hand, as these few coins decide nothing. Seat 1 wins, yet the cover
    // still goes to seat 0, which brought the queen home.
    controller->DisplayGameOverScreen(1, false);
    StepFor(GamePlayHandler::REPORT_DELAY + 1);

    std::vector<Json> reports = ResultReports(http);
    ASSERT_EQ(reports.size(), 1u);
    const Json& report = reports[0];
    EXPECT_EQ(report.Text("playerWon"), "ravi");
    EXPECT_EQ(report.Text("playerLose"), "asha");
    EXPECT_EQ(report.Text("cover"), "asha");
    const Json& scores = report["gameScore"]["playerScores"];
    ASSERT_EQ(scores.Size(), 2u);
    struct Expected {
        const char* id;
        bool hasQueen;
        int total, mine, others;
    };
    // Seat 0 pocketed coin 2 of its own and coin 1 of the other's, so 1 + 1 makes 2; the queen is
    // told by hasQueen and left out of the total. Seat 1 comes to 2 as well, with its own coin 3
    // and the other's coin 4.
    const Expected EXPECTED[] = {{"asha", true, 2, 1, 1}, {"ravi", false, 2, 1, 1}};
    for (std::size_t seat = 0; seat < 2; ++seat) {
        SCOPED_TRACE(seat);
        const Json& score = scores.GetArray()->at(seat);
        EXPECT_EQ(score.Text("playerId"), EXPECTED[seat].id);
        EXPECT_EQ(score["hasQueen"].GetBool(), EXPECTED[seat].hasQueen);
        EXPECT_EQ(score["myTotalPucksPotted"].GetInteger(), EXPECTED[seat].total);
        EXPECT_EQ(score["myPucks"].GetInteger(), EXPECTED[seat].mine);
        EXPECT_EQ(score["otherPucks"].GetInteger(), EXPECTED[seat].others);
    }
}

} // namespace
} // namespace Vantoro::Testing
