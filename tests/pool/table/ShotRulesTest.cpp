/*
 * Feeds JudgeShot plain facts about a finished pool shot and compares the verdict it returns, with
 * no table, scene or network involved. Facts supplies the two player names, and each table row
 * pairs a set of facts with the complete verdict expected of it. The two tests after the table
 * state the rules that depend on where a phone stands: who receives the cue ball, and what a phone
 * that only watches leaves to the shooter's phone. No state passes from one shot to the next, so
 * rows can be added or moved freely.
 */
#include "pool/table/ShotRules.h"

#include <gtest/gtest.h>

namespace Cuewright {
namespace {

// Takes its argument by value so that the constant table rows stay untouched. Only empty names are
// filled in, so a row may still bring its own; the expected texts rely on Ann being this phone's
// player and Bob the other one.
ShotFacts Facts(ShotFacts f) {
    if (f.myName.empty())
        f.myName = "Ann";
    if (f.otherName.empty())
        f.otherName = "Bob";
    return f;
}

// Every field of the verdict, in its order. A shot re-arms the flags unless the row says the match ended.
struct Expected {
    // The rows name these fields with designated initialisers, which C++ accepts only in
    // declaration order. Moving a field here therefore means reordering the rows that set it.
    bool turnStays = false;
    bool ballInHand = false;
    // Ball in hand has two routes: this flag sends it to the other phone, the next one lets the
    // cue ball be moved on this phone. A row with ballInHand expects exactly one of them.
    bool sendMoveInTable = false;
    bool moveInTableHere = false;
    std::string errorToast;
    // The same foul told from the other side: errorToast says "You made" and "Bob has", this one
    // "Ann made" and "You have". It stays empty when both players share one phone.
    std::string peerErrorText;
    // Three states: empty means the turn does not change hands, false gives it to the other
    // player, and true brings it to this phone's player, as after the computer's illegal break.
    std::optional<bool> changeQueue;
    bool reportClientStartPlay = false;
    bool blackDown = false;
    // Expected where the black fell after a wrong first contact, but not where the cue ball went
    // down with it.
    bool hideErrorFirst = false;
    std::string blackToast;
    std::string peerBlackText;
    bool finishGame = false;
    bool sendActivateMenuButtons = false;
    // The one flag that defaults to true, so rows that end the match have to switch it off
    // together with setting finishGame.
    bool rearm = true;
    // Set when the computer was the shooter and its turn ends in a foul. The hotseat scratch also
    // has isMyCue false but expects this to stay false, so the mode matters too.
    bool shotWithAI = false;
};

struct ShotCase {
    const char* name;
    ShotFacts facts;
    Expected expected;
};

constexpr auto AI = MatchMode::AgainstComputer;
constexpr auto HOTSEAT = MatchMode::Hotseat;
constexpr auto ONLINE = MatchMode::Networked;

// Facts left out of a row keep the defaults of ShotFacts, and expectations left out mean "nothing
// happens". ballType describes this phone's player even while the computer shoots: with ballType
// 1, the computer touching a ball of type 1 first is a foul and Bob is told to hit a striped ball,
// whereas touching type 2 first lets it sink the black without a complaint. In the same way a
// firstHitBallType of -1 against ballType 1 is the player's own wrong contact.
const ShotCase SHOT_CASES[] = {
    {"an own ball potted after a legal first contact keeps the turn",
     {.needToChangeCue = false, .setMoveInTable = false, .ballType = 1, .firstHitBallType = 1},
     {.turnStays = true}},
    {"a break that pots but reaches fewer than four cushions keeps the turn, without ball in hand",
     {.needToChangeCue = false, .isFirstShot = true, .firstShotHitCount = 2},
     {.turnStays = true}},
    {"a break without a pot that reaches fewer than four cushions is illegal",
     {.isFirstShot = true, .firstShotHitCount = 3},
     {.ballInHand = true,
      .moveInTableHere = true,
      .errorToast = "You made an illegal break\nBob has ball in hand",
      .changeQueue = false}},
    {"a legal break without a pot passes the turn without ball in hand",
     {.isFirstShot = true, .firstShotHitCount = 6},
     {.changeQueue = false}},
    {"a legal break that loses the cue ball gives ball in hand",
     {.needToForceChangeQueue = true,
      .isFirstShot = true,
      .firstShotHitCount = 6,
      .gameInfoErrorText = "potted the cue ball"},
     {.ballInHand = true,
      .moveInTableHere = true,
      .errorToast = "You potted the cue ball\nBob has ball in hand",
      .changeQueue = false}},
    {"the computer's illegal break is worded with its name and hands the turn back",
     {.isMyCue = false, .isFirstShot = true, .firstShotHitCount = 1},
     {.ballInHand = true,
      .moveInTableHere = true,
      .errorToast = "Bob made an illegal break\nYou have ball in hand",
      .changeQueue = true,
      .shotWithAI = true}},
    {"online, the other phone's illegal-break text starts with the shooter's own name",
     {.mode = ONLINE, .isFirstShot = true, .firstShotHitCount = 0},
     {.ballInHand = true,
      .sendMoveInTable = true,
      .errorToast = "You made an illegal break\nBob has ball in hand",
      .peerErrorText = "Ann made an illegal break\nYou have ball in hand",
      .changeQueue = false}},
    {"a scratch passes the turn even when an own ball fell, two spaces after the name",
     {.mode = HOTSEAT,
      .isMyCue = false,
      .needToForceChangeQueue = true,
      .setMoveInTable = true,
      .gameInfoErrorText = "potted the cue ball",
      .ballType = 1,
      .firstHitBallType = -1},
     {.ballInHand = true,
      .moveInTableHere = true,
      .errorToast = "Bob  potted the cue ball\nYou have ball in hand",
      .changeQueue = true}},
    {"no ball touched with the groups set",
     {.ballType = 1},
     {.ballInHand = true,
      .moveInTableHere = true,
      .errorToast = "The cue ball did not strike another ball\nBob has ball in hand",
      .changeQueue = false}},
    {"no ball touched on an open table",
     {.ballType = 0},
     {.ballInHand = true,
      .moveInTableHere = true,
      .errorToast = "You need to hit either a solid or striped ball\nBob has ball in hand",
      .changeQueue = false}},
    {"the wrong group first",
     {.gameInfoErrorText = "need to hit a solid ball", .ballType = 1, .firstHitBallType = -1},
     {.ballInHand = true,
      .moveInTableHere = true,
      .errorToast = "You need to hit a solid ball\nBob has ball in hand",
      .changeQueue = false}},
    {"a miss without a foul passes the turn quietly",
     {.setMoveInTable = false, .ballType = -1, .firstHitBallType = -1},
     {.changeQueue = false}},
    {"a pot that keeps the turn forgives the foul",
     {.needToChangeCue = false, .setMoveInTable = true, .gameInfoErrorText = "need to hit a solid ball", .ballType = 1},
     {.turnStays = true}},
    {"the black with a cue-ball foul pending ends the match without the ball-in-hand text",
     {.needToChangeCue = false,
      .setMoveInTable = true,
      .gameInfoErrorText = "potted the cue ball",
      .afterRemainedBlackBall = true,
      .blackBallInHolle = true,
      .mainBallIsOut = true},
     {.turnStays = true,
      .blackDown = true,
      .blackToast = "you potted the cue ball with black ball",
      .finishGame = true,
      .rearm = false}},
    {"the black after a wrong first ball while on the black",
     {.needToChangeCue = false,
      .ballType = 1,
      .firstHitBallType = -1,
      .afterRemainedBlackBall = true,
      .blackBallInHolle = true},
     {.turnStays = true,
      .blackDown = true,
      .hideErrorFirst = true,
      .blackToast = "need to hit a solid or black ball",
      .finishGame = true,
      .rearm = false}},
    {"the computer pots the black off one of the player's balls",
     {.isMyCue = false,
      .needToChangeCue = false,
      .ballType = 1,
      .firstHitBallType = 1,
      .afterOtherRemainedBlackBall = true,
      .otherBlackBallInHolle = true},
     {.turnStays = true,
      .blackDown = true,
      .hideErrorFirst = true,
      .blackToast = "Bob need to hit a striped or black ball",
      .finishGame = true,
      .rearm = false}},
    {"the computer sinks the black cleanly",
     {.isMyCue = false,
      .needToChangeCue = false,
      .ballType = 1,
      .firstHitBallType = 2,
      .afterOtherRemainedBlackBall = true,
      .otherBlackBallInHolle = true},
     {.turnStays = true, .blackDown = true, .finishGame = true, .rearm = false}},
    {"online, the black with the cue ball is told to both phones and the menus come back",
     {.mode = ONLINE, .needToChangeCue = false, .blackBallInHolle = true, .mainBallIsOut = true},
     {.turnStays = true,
      .blackDown = true,
      .blackToast = "you potted the cue ball with black ball",
      .peerBlackText = "Ann potted the cue ball with black ball",
      .finishGame = true,
      .sendActivateMenuButtons = true,
      .rearm = false}},
};

TEST(ShotRules, VerdictByCase) {
    for (auto& c : SHOT_CASES) {
        ShotVerdict v = JudgeShot(Facts(c.facts));
        const Expected& e = c.expected;
        // The loop shares its assertions among all rows, so without this trace a failure would not
        // say which row it came from. EXPECT rather than ASSERT lets one run list every field that
        // differs.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(v.turnStays, e.turnStays);
        EXPECT_EQ(v.ballInHand, e.ballInHand);
        EXPECT_EQ(v.sendMoveInTable, e.sendMoveInTable);
        EXPECT_EQ(v.moveInTableHere, e.moveInTableHere);
        EXPECT_EQ(v.errorToast, e.errorToast);
        EXPECT_EQ(v.peerErrorText, e.peerErrorText);
        // Compares the optionals themselves, so an empty result does not match an expected false.
        EXPECT_EQ(v.changeQueue, e.changeQueue);
        EXPECT_EQ(v.reportClientStartPlay, e.reportClientStartPlay);
        EXPECT_EQ(v.blackDown, e.blackDown);
        EXPECT_EQ(v.hideErrorFirst, e.hideErrorFirst);
        EXPECT_EQ(v.blackToast, e.blackToast);
        EXPECT_EQ(v.peerBlackText, e.peerBlackText);
        EXPECT_EQ(v.finishGame, e.finishGame);
        EXPECT_EQ(v.sendActivateMenuButtons, e.sendActivateMenuButtons);
        EXPECT_EQ(v.rearm, e.rearm);
        EXPECT_EQ(v.shotWithAI, e.shotWithAI);
    }
}

TEST(ShotRules, BallInHandGoesToTheNextShooter) {
    // The same foul, no ball touched with the groups set, is judged three times; only the mode and
    // the shooter vary, so any difference in the verdict comes from those.
    auto mine = JudgeShot(Facts({.mode = ONLINE, .ballType = 1}));
    EXPECT_TRUE(mine.sendMoveInTable);
    EXPECT_FALSE(mine.moveInTableHere) << "online, the peer takes the cue ball";
    auto local = JudgeShot(Facts({.mode = AI, .ballType = 1}));
    EXPECT_TRUE(local.moveInTableHere) << "one phone: the computer takes it here";
    auto computer = JudgeShot(Facts({.mode = AI, .isMyCue = false, .ballType = 1}));
    EXPECT_TRUE(computer.moveInTableHere);
    EXPECT_TRUE(computer.shotWithAI) << "the computer shot, so it is handed the table again";
    EXPECT_FALSE(local.shotWithAI);
}

TEST(ShotRules, TheWatchingPhoneJudgesNothing) {
    // These are the facts of the foul above with the other player shooting online. The phone that
    // shot reaches the verdict, and judging it here as well would apply it twice.
    auto watched = JudgeShot(Facts({.mode = ONLINE, .isMyCue = false, .ballType = 1}));
    EXPECT_FALSE(watched.ballInHand);
    // Tests that the optional is empty. A contained false would fail here, because an optional
    // converts to true as soon as it holds a value.
    EXPECT_FALSE(watched.changeQueue);
    EXPECT_TRUE(watched.errorToast.empty());
    auto black =
        JudgeShot(Facts({.mode = ONLINE, .isMyCue = false, .needToChangeCue = false, .otherBlackBallInHolle = true}));
    EXPECT_FALSE(black.finishGame) << "the shooter's phone finishes and says so";
    // The match is not over as far as this phone knows, so the flags are armed for a further shot
    // even though the black is down.
    EXPECT_TRUE(black.rearm);
    // No row of the table expects reportClientStartPlay, so this is the check that sees it set.
    // The turn stays with the shooter because needToChangeCue is false.
    auto again = JudgeShot(
        Facts({.mode = ONLINE, .needToChangeCue = false, .isServerClientArchitecture = true, .myNetworkPlayer = 3}));
    EXPECT_TRUE(again.reportClientStartPlay) << "the same player shoots again: the server hears of it";
}

} // namespace
} // namespace Cuewright
