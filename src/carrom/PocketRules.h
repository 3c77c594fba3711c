#pragma once
// The rules of carrom as this game plays them: what a shot credits to each seat, fouls and their penalty, the queen
// and its cover, the rule against a last coin while the queen is still in play, the nine-coin win, the player who
// stops playing, and whether a win is shown and reported.
//
// They are plain functions over plain records. The match controller gathers a shot's record at the turn end (what
// fell, in order; whether the striker fell; the queen's state; both seats), calls EndTurn and applies the verdict:
// it stores the seats, hands the returned coins to the placement, refreshes the scores, passes the turn or keeps it,
// and handles a win. Both phones of an online match run the same functions over the same pocketing, so they reach
// the same seats.
//
// Terms: s is the seat whose turn it is, o = 1 - s the other. A seat's count is the length of its pocketedCarromMen;
// its remaining coins are 9 - count. Returning a coin puts it on the placement's return list, from which it goes
// back onto the board when the turn passes or stays.
//
// The queen goes from the board to waiting (it fell: queenPocketedWithoutCover) and then either to covered
// (isQueenCovered, hasQueen on the seat that covered it; final for the match) or back to the board (a foul, or a
// shot without an own coin while it waited). Because a seat cannot keep its last coin while the queen is uncovered,
// a seat that reaches nine coins does so after the cover, whoever pocketed its ninth.

#include "carrom/CarromMen.h"

#include <array>
#include <optional>
#include <vector>

namespace Vantoro::Carrom::PocketRules {

// What one seat has pocketed, as the seat record of the match holds it.
struct SeatPockets {
    // Oldest first; its length is the seat's score.
    std::vector<PocketedCarromMenData> pocketedCarromMen;
    // This seat covered the queen.
    bool hasQueen = false;

    int Count() const { return static_cast<int>(pocketedCarromMen.size()); }
    int Remaining() const;
};

using Seats = std::array<SeatPockets, 2>;

// One shot as the match controller holds it at the turn end.
struct Shot {
    // The seat that shot: 0 or 1.
    int currentTurnIndex = 0;
    // The pieces that fell in this shot, in pocketing order.
    std::vector<CarromMen> pocketedCarromMen;
    // The striker fell.
    bool isFoul = false;
    bool isQueenCovered = false;
    // The queen fell, in this shot or an earlier one, and waits for its cover. A queen in this shot's list waits
    // whether or not the flag was raised when it fell.
    bool queenPocketedWithoutCover = false;
    Seats playerInfo;
};

enum class Penalty {
    None,
    // The striker fell.
    Foul,
    // The shooter pocketed its last coin while the queen was still in play.
    LastCoinBeforeQueen,
};

// What the rules make of one shot.
struct PocketVerdict {
    Seats playerInfo;
    // The coins to put on the placement's return list, by id, in order; none twice.
    std::vector<int> carromMenResetList;
    // The queen is among them: it is back on the board at once (its isDisabled cleared).
    bool queenReturned = false;
    // The shooter pocketed a coin of its own and keeps it.
    bool hasPocketed = false;
    bool isQueenCovered = false;
    bool queenPocketedWithoutCover = false;
    // A coin of the other seat sent back because it would have been that seat's last while the queen is uncovered.
    std::optional<int> opponentLastCoin;
    // Why the shooter paid, and the coin it paid with: its oldest credited coin. None when nothing was taken back,
    // as after a foul by a seat that has no coin yet.
    Penalty penalty = Penalty::None;
    std::optional<int> penaltyCoin;
    // Coins were credited: the screens refresh both scores and queen marks.
    bool playerInfoUpdated = false;
    // The shooter plays again, if the match goes on: it pocketed an own coin without a foul, or its queen waits.
    bool playsAgain = false;
};

PocketVerdict ValidatePocket(const Shot& shot);

enum class WinCause {
    // The seat reached nine coins.
    NineCoins,
    // Both seats reached nine in one shot; the queen's holder wins.
    QueenHolderAtNine,
    // The other seat let its turn run out four times in a row while this seat had played.
    OpponentNotPlaying,
};

struct GameWin {
    int index = 0;
    // The winner's count, for the win screen and the payout.
    int winPucksCount = 0;
    WinCause cause = WinCause::NineCoins;
    bool operator==(const GameWin&) const = default;
};

std::optional<GameWin> CheckWinningCondition(const Seats& seats);

// Consecutive turns of each seat that ended by their timer, in an online match.
using EmptyTurns = std::array<int, 2>;
inline constexpr int MAX_EMPTY_TURNS = 4;

struct EmptyTurnsVerdict {
    EmptyTurns emptyTurnsList{0, 0};
    // Every seat stopped playing: the screens are told, and the match goes on.
    bool kickAll = false;
    // One seat stopped playing while the other has no empty turn: the other wins.
    std::optional<GameWin> win;
};

// One more timed-out turn of the seat whose turn it was.
EmptyTurnsVerdict IncreaseEmptyTurnsCount(EmptyTurns emptyTurnsList, int currentTurnIndex, const Seats& seats,
                                          int maxEmptyTurns = MAX_EMPTY_TURNS);

// Everything the turn end decides.
struct TurnEnd {
    Shot shot;
    // The turn ended because its timer ran out.
    bool isTimerEnd = false;
    // The match runs on one phone (practice, the computer opponent): empty turns are not counted.
    bool isLocalGame = false;
    // The match was already won before this turn end.
    bool resultDisplayed = false;
    EmptyTurns emptyTurnsList{0, 0};
    int maxEmptyTurns = MAX_EMPTY_TURNS;
};

struct TurnEndVerdict {
    PocketVerdict pockets;
    // The match is won at this turn end.
    std::optional<GameWin> win;
    EmptyTurns emptyTurnsList{0, 0};
    bool kickAll = false;
    // The match goes on: the turn passes or stays, the returned coins go back, the next turn starts. False once
    // the match is decided.
    bool switchTurn = false;
    // Whose turn is next.
    int currentTurnIndex = 0;
};

TurnEndVerdict EndTurn(const TurnEnd& turn);

// A win reaches the win handling from the turn end or from outside (a leave, a lost room, the other phone's word).
struct WinHandling {
    // The first win of the match: show the result and pay (the hub's PlayerGameWon), and the match is won. A later
    // call changes nothing: a match has one result.
    bool firstWin = false;
    // Send the result report 3 s later. Online and tournament matches are reported, and only their first result.
    bool report = false;
};

WinHandling HandleWin(bool resultDisplayed, bool isLocalGame, bool isTournamentGame);

} // namespace Vantoro::Carrom::PocketRules
