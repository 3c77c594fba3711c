/*
 * Decides the winner from the state after the last shot, then moves the stake and raises the high
 * scores. Settle calls PayStake in the direction the result gives and derives the scores from the
 * new balances. Nothing here keeps state.
 */
#include "pool/session/Settlement.h"

#include <algorithm>

namespace Cuewright {

bool LocalPlayerWins(const MatchEnd& e) {
    // In the local modes, touching the wrong group first loses the game. ballType is the local
    // player's group, so a mismatch is wrong on the local shot and a match is wrong on the
    // other's.
    bool firstHitObject = e.firstHitBallType && *e.firstHitBallType != 2;
    if (!e.afterRemainedBlackBall && !e.afterOtherRemainedBlackBall)
        return !e.isMyCue; // the black went down before anyone was on it
    if (e.isMyCue) {
        bool wins = e.afterRemainedBlackBall && !e.mainBallIsOut;
        if (e.localMode && !e.mainBallIsOut && firstHitObject && e.afterRemainedBlackBall &&
            *e.firstHitBallType != e.ballType)
            wins = false;
        return wins;
    }
    bool wins = e.afterOtherRemainedBlackBall ? e.otherMainBallIsOut : true;
    if (e.localMode && !e.otherMainBallIsOut && firstHitObject && e.afterOtherRemainedBlackBall &&
        *e.firstHitBallType == e.ballType)
        wins = true;
    return wins;
}

// Takes 64 bits so that a sum of two balances is limited before it is narrowed.
int ClampCoins(std::int64_t coins, const Stakes& stakes) {
    return static_cast<int>(std::clamp<std::int64_t>(coins, stakes.minCoins, stakes.maxCoins));
}

int HighScoreFor(int coins, const Stakes& stakes, const AnimationCurve& curve) {
    float share = stakes.maxCoins > 0 ? static_cast<float>(coins) / static_cast<float>(stakes.maxCoins) : 0;
    return static_cast<int>(curve.Evaluate(share) * static_cast<float>(stakes.maxHighScore));
}

Transfer PayStake(int from, int to, const Stakes& stakes) {
    // With 25 coins, a minimum of 10 and a prize of 20, 15 are paid. A negative prize counts as
    // zero, which also keeps the clamp's bounds in order.
    std::int64_t paid = std::clamp<std::int64_t>(std::int64_t{from} - stakes.minCoins, 0, std::max(stakes.prize, 0));
    return {ClampCoins(from - paid, stakes), ClampCoins(std::int64_t{to} + paid, stakes)};
}

bool CanPayStake(int coins, const Stakes& stakes) {
    return std::int64_t{coins} - stakes.minCoins >= stakes.prize;
}

Balances Settle(Balances b, bool isWinner, const Stakes& stakes, const AnimationCurve& curve) {
    if (isWinner) {
        Transfer t = PayStake(b.otherCoins, b.coins, stakes);
        b.otherCoins = t.from;
        b.coins = t.to;
    } else {
        Transfer t = PayStake(b.coins, b.otherCoins, stakes);
        b.coins = t.from;
        b.otherCoins = t.to;
    }
    b.highScore = std::max(b.highScore, HighScoreFor(b.coins, stakes, curve));
    b.otherHighScore = std::max(b.otherHighScore, HighScoreFor(b.otherCoins, stakes, curve));
    return b;
}

} // namespace Cuewright
