/*
 * Judges a finished shot and decides what follows from it. EndTurn runs the steps in order:
 * ValidatePocket settles the coins and the queen, CheckWinningCondition looks at the resulting
 * seats, and then the timed-out turns are counted and the next seat is chosen. Each step works on
 * copies and returns a verdict, so the caller's records stay as they were. Within a shot, a
 * Judgement takes coins out of its own list as it rules on them, which makes the order of its
 * steps matter.
 */
#include "carrom/PocketRules.h"

#include "core/Constants.h"

#include <algorithm>

namespace Vantoro::Carrom::PocketRules {

int SeatPockets::Remaining() const {
    return Constants::MAX_COINS_OF_EACH_COLOR - Count();
}

namespace {

// One shot's judgement: the verdict being built and the shot's list as the rules take coins out of it.
class Judgement {
public:
    explicit Judgement(const Shot& shot)
        : s(shot.currentTurnIndex), o(1 - shot.currentTurnIndex), list(shot.pocketedCarromMen) {
        verdict.playerInfo = shot.playerInfo;
        verdict.isQueenCovered = shot.isQueenCovered;
        verdict.queenPocketedWithoutCover = shot.queenPocketedWithoutCover || Holds(CarromMenColor::RED);
    }

    // The other seat's coins are taken out first and still count for it, so what is left in the
    // list to go back is the shooter's own coins and the queen.
    PocketVerdict Foul() {
        if (auto theirs = TakeOut(o); !theirs.empty())
            CreditSparingLastCoin(o, std::move(theirs));
        // The shooter keeps nothing of a foul shot, the queen included.
        for (auto& coin : list)
            Return(coin.id);
        // A queen waiting from an earlier shot is not in the list, so the loop above missed her.
        // One that fell in this shot is already on the return list and must not go on it twice.
        if (verdict.queenPocketedWithoutCover) {
            verdict.queenPocketedWithoutCover = false;
            ReturnIfAbsent(QUEEN_ID);
        }
        list.clear();
        // The shooter's coins of this shot were never credited, so the penalty takes one from an
        // earlier shot.
        Penalize(Penalty::Foul);
        return Done(true);
    }

    PocketVerdict Clean() {
        auto mine = TakeOut(s);
        verdict.hasPocketed = !mine.empty();
        bool lastCoin = false;
        // An own coin covers the queen whether it fell before or after her in the shot, because
        // only its presence is tested.
        if (verdict.queenPocketedWithoutCover) {
            if (verdict.hasPocketed) {
                verdict.playerInfo[s].hasQueen = true;
                verdict.isQueenCovered = true;
                std::erase_if(list, [](const CarromMen& coin) { return coin.IsQueen(); });
            }
            // A queen that fell in this very shot without a cover keeps waiting; one that waited through a shot
            // without an own coin goes back.
            verdict.queenPocketedWithoutCover = Holds(CarromMenColor::RED);
            // After a cover the queen has left the list too, so isQueenCovered is what keeps her
            // from being sent back here.
            if (!verdict.queenPocketedWithoutCover && !verdict.isQueenCovered)
                Return(QUEEN_ID);
        } else {
            // This must be tested before the coins are credited, while Remaining still gives the
            // count from before the shot. A seat with 7 coins has 2 remaining, so pocketing 2 sets
            // lastCoin.
            lastCoin = !verdict.isQueenCovered && static_cast<int>(mine.size()) >= verdict.playerInfo[s].Remaining();
        }
        auto theirs = TakeOut(o);
        if (verdict.hasPocketed)
            Credit(s, mine);
        // The cover is settled by now, so a queen covered in this very shot already lets the other
        // seat complete its nine.
        if (!theirs.empty())
            CreditSparingLastCoin(o, std::move(theirs));
        list.clear();
        // The penalty follows the credit, so a seat brought to 9 drops back to 8, and clearing
        // hasPocketed passes the turn.
        if (lastCoin)
            Penalize(Penalty::LastCoinBeforeQueen);
        return Done(false);
    }

    // A waiting queen needs a judgement even when nothing fell, since that is when she goes back.
    bool NothingToJudge() const { return list.empty() && !verdict.queenPocketedWithoutCover; }

    // Moves the verdict out, so it is the last call on a Judgement.
    PocketVerdict Done(bool isFoul) {
        verdict.queenReturned =
            std::ranges::find(verdict.carromMenResetList, QUEEN_ID) != verdict.carromMenResetList.end();
        bool passes = (!verdict.hasPocketed || isFoul) && !verdict.queenPocketedWithoutCover;
        verdict.playsAgain = !passes;
        return std::move(verdict);
    }

private:
    bool Holds(CarromMenColor color) const {
        return std::ranges::any_of(list, [color](const CarromMen& coin) { return coin.colorType == color; });
    }

    // The seat's coins of the shot's list, in order, taken out of it.
    std::vector<CarromMen> TakeOut(int seat) {
        std::vector<CarromMen> taken;
        std::erase_if(list, [&](const CarromMen& coin) {
            if (!coin.BelongsTo(seat))
                return false;
            taken.push_back(coin);
            return true;
        });
        return taken;
    }

    void Credit(int seat, const std::vector<CarromMen>& coins) {
        auto& pocketed = verdict.playerInfo[seat].pocketedCarromMen;
        // Each entry carries the shooter's seat, even when the coin is credited to the other one.
        for (auto& coin : coins)
            pocketed.push_back({coin.id, s});
        verdict.playerInfoUpdated = true;
    }

    // While the queen is uncovered no seat may hold its last coin: the first of the coins that would complete the
    // other seat goes back instead.
    void CreditSparingLastCoin(int seat, std::vector<CarromMen> coins) {
        // With 7 coins held and 2 more falling, the first goes back and the second is credited,
        // leaving 8.
        if (!verdict.isQueenCovered && static_cast<int>(coins.size()) >= verdict.playerInfo[seat].Remaining()) {
            verdict.opponentLastCoin = coins.front().id;
            Return(coins.front().id);
            coins.erase(coins.begin());
        }
        Credit(seat, coins);
    }

    void Return(int id) { verdict.carromMenResetList.push_back(id); }

    void ReturnIfAbsent(int id) {
        if (std::ranges::find(verdict.carromMenResetList, id) == verdict.carromMenResetList.end())
            Return(id);
    }

    // The shooter's oldest coin goes back, and the turn passes.
    void Penalize(Penalty why) {
        // Credits are appended, so the front entry is the oldest.
        auto& pocketed = verdict.playerInfo[s].pocketedCarromMen;
        if (pocketed.empty())
            return;
        verdict.hasPocketed = false;
        verdict.penalty = why;
        int id = pocketed.front().id;
        verdict.penaltyCoin = id;
        std::erase_if(pocketed, [id](const PocketedCarromMenData& entry) { return entry.id == id; });
        ReturnIfAbsent(id);
    }

    int s, o;
    std::vector<CarromMen> list;
    PocketVerdict verdict;
};

} // namespace

PocketVerdict ValidatePocket(const Shot& shot) {
    Judgement judgement(shot);
    // The foul is tested first because it costs a coin even when no piece fell.
    if (shot.isFoul)
        return judgement.Foul();
    if (judgement.NothingToJudge())
        return judgement.Done(false);
    return judgement.Clean();
}

std::optional<GameWin> CheckWinningCondition(const Seats& seats) {
    constexpr int ALL = Constants::MAX_COINS_OF_EACH_COLOR;
    // This comes before the single-seat loop, which would otherwise give a double nine to seat 0
    // whoever held the queen.
    if (seats[0].Count() == ALL && seats[1].Count() == ALL) {
        for (int seat = 0; seat < 2; ++seat)
            if (seats[seat].hasQueen)
                return GameWin{seat, ALL, WinCause::QueenHolderAtNine};
    }
    for (int seat = 0; seat < 2; ++seat)
        if (seats[seat].Count() >= ALL)
            return GameWin{seat, seats[seat].Count(), WinCause::NineCoins};
    return std::nullopt;
}

EmptyTurnsVerdict IncreaseEmptyTurnsCount(EmptyTurns emptyTurnsList, int currentTurnIndex, const Seats& seats,
                                          int maxEmptyTurns) {
    EmptyTurnsVerdict verdict;
    emptyTurnsList[currentTurnIndex] += 1;
    verdict.emptyTurnsList = emptyTurnsList;
    auto idle = std::ranges::find_if(emptyTurnsList, [&](int count) { return count >= maxEmptyTurns; });
    if (idle == emptyTurnsList.end())
        return verdict;
    // With a limit of 4, counts of 4 and 4 set kickAll, 4 and 0 give the win to seat 1, and 4 and
    // 2 decide nothing yet.
    if (std::ranges::all_of(emptyTurnsList, [&](int count) { return count >= maxEmptyTurns; })) {
        verdict.kickAll = true;
    } else if (std::ranges::find(emptyTurnsList, 0) != emptyTurnsList.end()) {
        int winner = 1 - static_cast<int>(idle - emptyTurnsList.begin());
        verdict.win = GameWin{winner, seats[winner].Count(), WinCause::OpponentNotPlaying};
    }
    return verdict;
}

TurnEndVerdict EndTurn(const TurnEnd& turn) {
    const int s = turn.shot.currentTurnIndex;
    TurnEndVerdict verdict;
    verdict.pockets = ValidatePocket(turn.shot);
    verdict.emptyTurnsList = turn.emptyTurnsList;
    verdict.currentTurnIndex = s;
    // Tests the seats after penalties and returned coins, so a coin that was taken back cannot win
    // the match.
    verdict.win = CheckWinningCondition(verdict.pockets.playerInfo);
    if (verdict.win)
        return verdict;
    // Only a turn that ran out online counts, so each count is of turns in a row.
    if (!turn.isTimerEnd || turn.isLocalGame) {
        // Only the shooter's count is cleared; the other seat's run stands until its own turn
        // ends.
        verdict.emptyTurnsList[s] = 0;
    } else {
        auto idle = IncreaseEmptyTurnsCount(turn.emptyTurnsList, s, verdict.pockets.playerInfo, turn.maxEmptyTurns);
        verdict.emptyTurnsList = idle.emptyTurnsList;
        verdict.kickAll = idle.kickAll;
        verdict.win = idle.win;
    }
    if (verdict.win || turn.resultDisplayed)
        return verdict;
    verdict.switchTurn = true;
    verdict.currentTurnIndex = verdict.pockets.playsAgain ? s : 1 - s;
    return verdict;
}

WinHandling HandleWin(bool resultDisplayed, bool isLocalGame, bool isTournamentGame) {
    if (resultDisplayed)
        return {};
    return {.firstWin = true, .report = !isLocalGame || isTournamentGame};
}

} // namespace Vantoro::Carrom::PocketRules
