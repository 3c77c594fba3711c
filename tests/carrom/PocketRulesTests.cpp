/*
 * Checks the rules that judge a finished shot: which coins are credited, which go back, what
 * becomes of the queen, who shoots next and who has won. Tables describe a shot and its outcome;
 * MakeShot turns the first half into a Shot with real ids, and ExpectShot runs it through EndTurn
 * and compares the verdict with the second half. The later tests call the rule functions directly
 * for details the tables leave out, such as the cause of a penalty, turns that ran out and the
 * reporting of a win.
 */
#include "carrom/PocketRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace Vantoro::Carrom::PocketRules {
namespace {

// The cases speak from the shooter's side: its own coins, the other seat's coins, the queen. Seat 0's coins are
// BLACK with ids 1 to 9 and seat 1's WHITE with ids 10 to 18; a seat's credited coins are the lowest of its ids,
// and the coins of the shot the next ones. The coins that go back are named by id: Q is the queen.
enum Piece { Own, Other, Queen };
// Waiting means pocketed but not yet covered, a state that lasts into the next shot; the held
// states name the seat that covered it.
enum class QueenState { OnBoard, Waiting, HeldBy0, HeldBy1 };

using enum QueenState;

constexpr int Q = QUEEN_ID;

// GoogleTest finds this by argument-dependent lookup and prints a failed comparison by name. The
// array is indexed by the enum's value, so its order must follow the enumerators.
void PrintTo(QueenState state, std::ostream* out) {
    const char* NAMES[] = {"OnBoard", "Waiting", "HeldBy0", "HeldBy1"};
    *out << NAMES[static_cast<int>(state)];
}

struct Setup {
    std::vector<Piece> potted;
    bool striker = false;
    // By seat, while potted is relative to the shooter: with turn 1, scores {2, 3} give the
    // shooter three coins.
    std::array<int, 2> scores{0, 0};
    QueenState queen = OnBoard;
    int turn = 0;
};

struct Expect {
    std::array<int, 2> scores{0, 0};
    bool playsAgain = false;
    QueenState queen = OnBoard;
    // By id, in the order they go back; the shooter's penalty coin is one of its own.
    std::vector<int> returned;
    // The same coin also ends the returned list, since the penalty is paid after the shot's own
    // coins have gone back.
    std::optional<int> penaltyCoin;
    std::optional<int> winner;
};

struct ShotCase {
    const char* name;
    Setup shot;
    Expect expect;
};

int FirstId(int seat) {
    return seat == 0 ? 1 : 10;
}

// Builds the state before the rules run: credited coins sit in playerInfo, the shot's coins only
// in the shot's list. With scores {2, 1}, turn 0 and potted {Own, Other}, seat 0 holds 1 and 2,
// seat 1 holds 10, and the shot lists 3 and 11. More than nine coins for seat 0 would run into
// seat 1's ids.
Shot MakeShot(const Setup& setup) {
    Shot shot;
    shot.currentTurnIndex = setup.turn;
    shot.isFoul = setup.striker;
    std::array<int, 2> next{};
    for (int seat = 0; seat < 2; ++seat) {
        for (int k = 0; k < setup.scores[seat]; ++k)
            shot.playerInfo[seat].pocketedCarromMen.push_back({FirstId(seat) + k, seat});
        next[seat] = FirstId(seat) + setup.scores[seat];
    }
    for (Piece piece : setup.potted) {
        if (piece == Queen) {
            shot.pocketedCarromMen.push_back({QUEEN_ID, CarromMenColor::RED});
            shot.queenPocketedWithoutCover = true;
            continue;
        }
        int seat = piece == Own ? setup.turn : 1 - setup.turn;
        shot.pocketedCarromMen.push_back({next[seat]++, static_cast<CarromMenColor>(seat)});
    }
    // A queen waiting from an earlier shot raises the same flag as one that fell now; only a queen
    // in the shot's list tells the two apart.
    shot.queenPocketedWithoutCover = shot.queenPocketedWithoutCover || setup.queen == Waiting;
    shot.isQueenCovered = setup.queen == HeldBy0 || setup.queen == HeldBy1;
    shot.playerInfo[0].hasQueen = setup.queen == HeldBy0;
    shot.playerInfo[1].hasQueen = setup.queen == HeldBy1;
    return shot;
}

// Folds the verdict's flags back into one state. Waiting is asked first and hides a holder named
// beside it, which is why ExpectShot compares isQueenCovered separately.
QueenState QueenAfter(const PocketVerdict& verdict) {
    if (verdict.queenPocketedWithoutCover)
        return Waiting;
    if (verdict.playerInfo[0].hasQueen)
        return HeldBy0;
    if (verdict.playerInfo[1].hasQueen)
        return HeldBy1;
    return OnBoard;
}

void ExpectShot(const ShotCase& c) {
    SCOPED_TRACE(c.name);
    Shot shot = MakeShot(c.shot);
    // Played as a local game, so that turns that ran out are not counted and a win can come from
    // the coins alone.
    TurnEndVerdict end = EndTurn({.shot = shot, .isLocalGame = true});
    const PocketVerdict& verdict = end.pockets;

    EXPECT_EQ((std::array{verdict.playerInfo[0].Count(), verdict.playerInfo[1].Count()}), c.expect.scores);
    EXPECT_EQ(verdict.playsAgain, c.expect.playsAgain);
    EXPECT_EQ(QueenAfter(verdict), c.expect.queen);
    EXPECT_EQ(verdict.isQueenCovered, c.expect.queen == HeldBy0 || c.expect.queen == HeldBy1);
    EXPECT_EQ(verdict.carromMenResetList, c.expect.returned);
    EXPECT_EQ(verdict.queenReturned, std::ranges::count(c.expect.returned, Q) == 1);
    EXPECT_EQ(verdict.penaltyCoin, c.expect.penaltyCoin);

    EXPECT_EQ(end.win.has_value(), c.expect.winner.has_value());
    if (end.win && c.expect.winner) {
        EXPECT_EQ(end.win->index, *c.expect.winner);
        EXPECT_EQ(end.win->winPucksCount, c.expect.scores[*c.expect.winner]);
        EXPECT_FALSE(end.switchTurn) << "a won match has no next turn";
    } else {
        // The switch is announced even when the shooter plays again; currentTurnIndex then names
        // the same seat.
        EXPECT_TRUE(end.switchTurn);
        EXPECT_EQ(end.currentTurnIndex, c.expect.playsAgain ? c.shot.turn : 1 - c.shot.turn);
    }
}

// With no foul and the queen on the board, only an own coin keeps the turn. In the last case seat
// 1 holds 10 to 12, pockets 13 and goes on.
const ShotCase PLAIN_CASES[] = {
    {"an own coin keeps the turn", {.potted = {Own}}, {.scores = {1, 0}, .playsAgain = true}},
    {"an opponent's coin is theirs and passes the turn", {.potted = {Other}}, {.scores = {0, 1}}},
    {"nothing pocketed passes the turn", {}, {.scores = {0, 0}}},
    {"own and opponent's coins are both credited and the turn stays",
     {.potted = {Other, Own}},
     {.scores = {1, 1}, .playsAgain = true}},
    {"seat 1 keeps its turn with its own coin",
     {.potted = {Own}, .scores = {2, 3}, .turn = 1},
     {.scores = {2, 4}, .playsAgain = true}},
};

// A fallen queen keeps the turn and has until the next shot to be covered. The order of the fall
// within a shot makes no difference, and the opponent's coin is no cover: a next shot without an
// own coin sends the queen back and passes the turn.
const ShotCase QUEEN_CASES[] = {
    {"covered in the same shot", {.potted = {Queen, Own}}, {.scores = {1, 0}, .playsAgain = true, .queen = HeldBy0}},
    {"covered by an own coin that fell before it",
     {.potted = {Own, Queen}},
     {.scores = {1, 0}, .playsAgain = true, .queen = HeldBy0}},
    {"left waiting for a cover", {.potted = {Queen}}, {.scores = {0, 0}, .playsAgain = true, .queen = Waiting}},
    {"waits on when it falls with the opponent's coin",
     {.potted = {Queen, Other}},
     {.scores = {0, 1}, .playsAgain = true, .queen = Waiting}},
    {"covered by the next shot's own coin",
     {.potted = {Own}, .queen = Waiting},
     {.scores = {1, 0}, .playsAgain = true, .queen = HeldBy0}},
    {"back on the board after a shot that pockets nothing", {.queen = Waiting}, {.scores = {0, 0}, .returned = {Q}}},
    {"the opponent's coin does not cover it",
     {.potted = {Other}, .queen = Waiting},
     {.scores = {0, 1}, .returned = {Q}}},
    {"covered by seat 1",
     {.potted = {Own, Queen}, .scores = {2, 1}, .turn = 1},
     {.scores = {2, 2}, .playsAgain = true, .queen = HeldBy1}},
    {"a covered queen stays with its holder",
     {.potted = {Own}, .scores = {3, 4}, .queen = HeldBy1},
     {.scores = {4, 4}, .playsAgain = true, .queen = HeldBy1}},
};

// On a foul the shooter's own coins of this shot go back, then one credited coin as the penalty if
// there is one. With coins 1 and 2 credited and the queen waiting, pocketing own coin 3 returns 3,
// Q, 1 and leaves a score of 1. A queen that fell in the foul shot itself keeps its place in the
// order of the fall, hence {Q, 2, 1}.
const ShotCase FOUL_CASES[] = {
    {"the striker alone with nothing credited: no coin to pay, the turn passes", {.striker = true}, {}},
    {"the striker alone: the oldest coin goes back",
     {.striker = true, .scores = {2, 0}},
     {.scores = {1, 0}, .returned = {1}, .penaltyCoin = 1}},
    {"own coins of a foul shot go back", {.potted = {Own, Own}, .striker = true}, {.returned = {1, 2}}},
    {"own coins go back, then the oldest",
     {.potted = {Own}, .striker = true, .scores = {1, 0}},
     {.scores = {0, 0}, .returned = {2, 1}, .penaltyCoin = 1}},
    {"the opponent's coins of a foul shot are the opponent's",
     {.potted = {Other, Own}, .striker = true, .scores = {1, 0}},
     {.scores = {0, 1}, .returned = {2, 1}, .penaltyCoin = 1}},
    {"a foul while the queen waits sends it back with the own coins",
     {.potted = {Own, Other}, .striker = true, .scores = {2, 1}, .queen = Waiting},
     {.scores = {1, 2}, .returned = {3, Q, 1}, .penaltyCoin = 1}},
    {"a foul cannot cover the queen that fell with it",
     {.potted = {Queen, Own}, .striker = true, .scores = {1, 0}},
     {.scores = {0, 0}, .returned = {Q, 2, 1}, .penaltyCoin = 1}},
    {"a foul leaves a covered queen with its holder",
     {.striker = true, .scores = {3, 0}, .queen = HeldBy0},
     {.scores = {2, 0}, .queen = HeldBy0, .returned = {1}, .penaltyCoin = 1}},
};

// No seat may stand at nine while the queen is uncovered. The shooter is credited and then pays
// its oldest coin: 7 and two more make 9, less coin 1 makes 8. For the opponent a coin of the shot
// goes back instead: from 7, coin 17 returns and 18 is credited, again 8. A cover made by the same
// shot lifts the rule, so the ninth coin wins at once.
const ShotCase LAST_COIN_CASES[] = {
    {"the shooter's last coin before the queen: credited, then its oldest goes back",
     {.potted = {Own}, .scores = {8, 0}},
     {.scores = {8, 0}, .returned = {1}, .penaltyCoin = 1}},
    {"the shooter's last two in one shot",
     {.potted = {Own, Own}, .scores = {7, 0}},
     {.scores = {8, 0}, .returned = {1}, .penaltyCoin = 1}},
    {"the opponent's last two while the queen is uncovered: the first goes back",
     {.potted = {Other, Other}, .scores = {0, 7}},
     {.scores = {0, 8}, .returned = {17}}},
    {"the opponent's last coin while the queen waits",
     {.potted = {Other}, .scores = {0, 8}, .queen = Waiting},
     {.scores = {0, 8}, .returned = {Q, 18}}},
    {"the opponent's last coin in a foul shot",
     {.potted = {Other}, .striker = true, .scores = {1, 8}},
     {.scores = {0, 8}, .returned = {18, 1}, .penaltyCoin = 1}},
    {"after the cover the last coin wins",
     {.potted = {Own}, .scores = {8, 3}, .queen = HeldBy0},
     {.scores = {9, 3}, .playsAgain = true, .queen = HeldBy0, .winner = 0}},
    {"the last coin covering a waiting queen wins",
     {.potted = {Own}, .scores = {8, 2}, .queen = Waiting},
     {.scores = {9, 2}, .playsAgain = true, .queen = HeldBy0, .winner = 0}},
    {"the queen and the last coin in one shot win",
     {.potted = {Queen, Own}, .scores = {8, 0}},
     {.scores = {9, 0}, .playsAgain = true, .queen = HeldBy0, .winner = 0}},
};

// A seat alone at nine wins whoever shot the coin and whoever holds the queen; the holder decides
// only when both stand at nine. In the foul case the penalty takes seat 0 from 2 to 1 while seat
// 1's ninth still counts.
const ShotCase WIN_CASES[] = {
    {"both seats at nine after one shot: the queen's holder wins",
     {.potted = {Own, Other}, .scores = {8, 8}, .queen = HeldBy1},
     {.scores = {9, 9}, .playsAgain = true, .queen = HeldBy1, .winner = 1}},
    {"a seat reaches nine by the opponent's shot",
     {.potted = {Other}, .scores = {3, 8}, .queen = HeldBy0},
     {.scores = {3, 9}, .queen = HeldBy0, .winner = 1}},
    {"a foul that gives the opponent its ninth",
     {.potted = {Other}, .striker = true, .scores = {2, 8}, .queen = HeldBy1},
     {.scores = {1, 9}, .queen = HeldBy1, .returned = {1}, .penaltyCoin = 1, .winner = 1}},
    {"seat 1 wins with its own ninth",
     {.potted = {Own}, .scores = {5, 8}, .queen = HeldBy1, .turn = 1},
     {.scores = {5, 9}, .playsAgain = true, .queen = HeldBy1, .winner = 1}},
};

TEST(PocketRules, PlainShots) {
    for (auto& c : PLAIN_CASES)
        ExpectShot(c);
}

TEST(PocketRules, TheQueenAndItsCover) {
    for (auto& c : QUEEN_CASES)
        ExpectShot(c);
}

TEST(PocketRules, FoulsAndThePenalty) {
    for (auto& c : FOUL_CASES)
        ExpectShot(c);
}

TEST(PocketRules, NoLastCoinWhileTheQueenIsInPlay) {
    for (auto& c : LAST_COIN_CASES)
        ExpectShot(c);
}

TEST(PocketRules, NineCoinsWin) {
    for (auto& c : WIN_CASES)
        ExpectShot(c);
}

// The second number of an entry is the seat whose turn it was: coin 2 belongs to seat 0 but fell
// in seat 1's shot, hence {2, 1}. The order matters because the penalty takes the front entry.
TEST(PocketRules, CreditsKeepTheOldEntriesFirstAndNameTheShootersTurn) {
    Shot shot = MakeShot({.potted = {Other, Own}, .scores = {1, 2}, .turn = 1});
    PocketVerdict verdict = ValidatePocket(shot);
    EXPECT_EQ(verdict.playerInfo[0].pocketedCarromMen, (std::vector<PocketedCarromMenData>{{1, 0}, {2, 1}}));
    EXPECT_EQ(verdict.playerInfo[1].pocketedCarromMen, (std::vector<PocketedCarromMenData>{{10, 1}, {11, 1}, {12, 1}}));
    EXPECT_TRUE(verdict.playerInfoUpdated);
    EXPECT_TRUE(verdict.hasPocketed);

    EXPECT_FALSE(ValidatePocket(MakeShot({.queen = Waiting})).playerInfoUpdated) << "nothing credited";
}

TEST(PocketRules, ThePenaltyNamesItsCauseAndTakesTheOldestEntryOnly) {
    PocketVerdict foul = ValidatePocket(MakeShot({.striker = true, .scores = {3, 0}}));
    EXPECT_EQ(foul.penalty, Penalty::Foul);
    EXPECT_EQ(foul.penaltyCoin, 1);
    EXPECT_EQ(foul.playerInfo[0].pocketedCarromMen, (std::vector<PocketedCarromMenData>{{2, 0}, {3, 0}}));

    PocketVerdict last = ValidatePocket(MakeShot({.potted = {Own}, .scores = {8, 0}}));
    EXPECT_EQ(last.penalty, Penalty::LastCoinBeforeQueen);
    EXPECT_FALSE(last.hasPocketed) << "the turn passes";

    // A foul with nothing credited has no coin to take, so it names no penalty, though the turn is
    // still lost.
    PocketVerdict nothing = ValidatePocket(MakeShot({.striker = true}));
    EXPECT_EQ(nothing.penalty, Penalty::None);
    EXPECT_FALSE(nothing.playsAgain);
}

TEST(PocketRules, TheOpponentsLastCoinIsNamed) {
    PocketVerdict verdict = ValidatePocket(MakeShot({.potted = {Other, Other}, .scores = {0, 7}}));
    // Seat 1 starts with 10 to 16 and the shot brings 17 and 18: the first to fall goes back, the
    // second stays as the newest entry.
    EXPECT_EQ(verdict.opponentLastCoin, 17);
    EXPECT_EQ(verdict.playerInfo[1].pocketedCarromMen.back().id, 18);
}

// A queen in the shot's list waits even when the record of its fall was missed, rather than leaving the board for
// good.
TEST(PocketRules, AQueenInTheListWaitsWithoutItsFlag) {
    // Built by hand, since MakeShot would raise the flag for a queen in the list.
    Shot shot;
    shot.pocketedCarromMen = {{QUEEN_ID, CarromMenColor::RED}};
    PocketVerdict alone = ValidatePocket(shot);
    EXPECT_TRUE(alone.queenPocketedWithoutCover);
    EXPECT_TRUE(alone.playsAgain);

    shot.isFoul = true;
    EXPECT_EQ(ValidatePocket(shot).carromMenResetList, std::vector<int>{QUEEN_ID});
}

TEST(CheckWinningCondition, NamesTheWinnerAndHow) {
    struct Case {
        const char* name;
        std::array<int, 2> counts;
        int queenHolder;
        std::optional<GameWin> win;
    };
    const Case CASES[] = {
        {"eight and eight go on", {8, 8}, 0, std::nullopt},
        {"seat 0 at nine", {9, 4}, 1, GameWin{0, 9, WinCause::NineCoins}},
        {"seat 1 at nine", {4, 9}, 0, GameWin{1, 9, WinCause::NineCoins}},
        {"both at nine: the holder", {9, 9}, 1, GameWin{1, 9, WinCause::QueenHolderAtNine}},
    };
    for (auto& c : CASES) {
        Seats seats;
        for (int seat = 0; seat < 2; ++seat) {
            // Only the number of entries matters to the winning condition, so default ones will
            // do.
            seats[seat].pocketedCarromMen.resize(c.counts[seat]);
            seats[seat].hasQueen = seat == c.queenHolder;
        }
        EXPECT_EQ(CheckWinningCondition(seats), c.win) << c.name;
    }
}

// A turn that ran out adds one to the shooter's count and a played one clears it: {2, 3} becomes
// {2, 0} for seat 1. At four the other seat's count decides: 0 gives that seat the win, 2 leaves
// the match open, and 4 kicks everyone.
TEST(EndTurn, CountsTurnsThatRanOutOnline) {
    struct Case {
        const char* name;
        int turn;
        EmptyTurns before;
        bool isLocalGame;
        bool isTimerEnd;
        EmptyTurns after;
        bool kickAll;
        std::optional<int> winner;
    };
    const Case CASES[] = {
        {"a timed-out turn counts", 0, {0, 0}, false, true, {1, 0}, false, std::nullopt},
        {"the fourth against a seat that played: the other wins", 0, {3, 0}, false, true, {4, 0}, false, 1},
        {"seat 1's fourth", 1, {0, 3}, false, true, {0, 4}, false, 0},
        {"both at four: everyone is kicked and the match goes on", 0, {3, 4}, false, true, {4, 4}, true, std::nullopt},
        {"four against two decides nothing yet", 0, {3, 2}, false, true, {4, 2}, false, std::nullopt},
        {"a played turn clears the count", 1, {2, 3}, false, false, {2, 0}, false, std::nullopt},
        {"a match on one phone never counts", 0, {3, 0}, true, true, {0, 0}, false, std::nullopt},
    };
    for (auto& c : CASES) {
        SCOPED_TRACE(c.name);
        // No coin falls, so an undecided match passes the turn. The scores differ so that the
        // win's coin count shows which seat it was taken from.
        Shot shot = MakeShot({.scores = {2, 5}, .turn = c.turn});
        TurnEndVerdict end = EndTurn(
            {.shot = shot, .isTimerEnd = c.isTimerEnd, .isLocalGame = c.isLocalGame, .emptyTurnsList = c.before});
        EXPECT_EQ(end.emptyTurnsList, c.after);
        EXPECT_EQ(end.kickAll, c.kickAll);
        ASSERT_EQ(end.win.has_value(), c.winner.has_value());
        if (c.winner) {
            EXPECT_EQ(*end.win, (GameWin{*c.winner, *c.winner == 0 ? 2 : 5, WinCause::OpponentNotPlaying}));
            EXPECT_FALSE(end.switchTurn);
        } else {
            EXPECT_TRUE(end.switchTurn);
            EXPECT_EQ(end.currentTurnIndex, 1 - c.turn);
        }
    }
}

TEST(EndTurn, AWinByCoinsSkipsTheCountAndADecidedMatchStops) {
    Shot winning = MakeShot({.potted = {Own}, .scores = {8, 0}, .queen = HeldBy0});
    // The timer ran out as well, yet seat 0's count stays at 3 instead of rising to 4, because the
    // win by coins is settled first.
    TurnEndVerdict won = EndTurn({.shot = winning, .isTimerEnd = true, .emptyTurnsList = {3, 0}});
    ASSERT_TRUE(won.win);
    EXPECT_EQ(won.emptyTurnsList, (EmptyTurns{3, 0}));

    TurnEndVerdict late = EndTurn({.shot = MakeShot({.potted = {Own}}), .resultDisplayed = true});
    EXPECT_FALSE(late.win);
    EXPECT_FALSE(late.switchTurn);
    EXPECT_EQ(late.pockets.playerInfo[0].Count(), 1) << "the rules still judge the shot";
}

// Only the first win is acted on. It is reported unless the match is local and not a tournament,
// so a tournament match on one phone still reports.
TEST(HandleWin, AMatchIsShownAndReportedOnceWithItsFirstResult) {
    struct Case {
        const char* name;
        bool resultDisplayed, isLocalGame, isTournamentGame;
        WinHandling handling;
    };
    const Case CASES[] = {
        {"online", false, false, false, {.firstWin = true, .report = true}},
        {"practice", false, true, false, {.firstWin = true, .report = false}},
        {"a tournament match on one phone", false, true, true, {.firstWin = true, .report = true}},
        {"a later win online", true, false, false, {}},
        {"a later win in a tournament", true, false, true, {}},
    };
    for (auto& c : CASES) {
        WinHandling handling = HandleWin(c.resultDisplayed, c.isLocalGame, c.isTournamentGame);
        EXPECT_EQ(handling.firstWin, c.handling.firstWin) << c.name;
        EXPECT_EQ(handling.report, c.handling.report) << c.name;
    }
}

} // namespace
} // namespace Vantoro::Carrom::PocketRules
