#pragma once
// The end of a pool match as plain functions: who won, from the local player's side, and what that does to both
// balances and high scores. The referee gathers the inputs when the last shot has come to rest and writes the
// results to the panels and the stored settings.

#include "pool/table/AnimationCurve.h"

#include <cstdint>
#include <optional>

namespace Cuewright {

struct MatchEnd {
    // The shooter of the last shot was the local player (in hotseat: player one).
    bool isMyCue = true;
    bool localMode = true;
    bool afterRemainedBlackBall = false;
    bool afterOtherRemainedBlackBall = false;
    bool mainBallIsOut = false;
    bool otherMainBallIsOut = false;
    // The group of the first ball the cue ball touched on the last shot (2 the black), if any.
    std::optional<int> firstHitBallType;
    int ballType = 0;
};

bool LocalPlayerWins(const MatchEnd& end);

struct Balances {
    int coins = 500;
    int otherCoins = 500;
    int highScore = 0;
    int otherHighScore = 0;
};

struct Stakes {
    int prize = 20;
    int minCoins = 10;
    int maxCoins = 1000000;
    int maxHighScore = 10;
};

// The stake moves from the loser to the winner: what the loser can pay of it above minCoins, which the winner
// gains up to maxCoins, so the two balances together never grow. A high score rises to the curve's share of
// maxHighScore at the new balance and never falls.
Balances Settle(Balances before, bool isWinner, const Stakes& stakes, const AnimationCurve& highScoreCurve);

// What moves from one balance to the other when the first pays the stake to the second.
struct Transfer {
    int from = 0, to = 0;
};
Transfer PayStake(int from, int to, const Stakes& stakes);

// A balance can stake another match: it holds the whole prize above minCoins.
bool CanPayStake(int coins, const Stakes& stakes);

int ClampCoins(std::int64_t coins, const Stakes& stakes);
int HighScoreFor(int coins, const Stakes& stakes, const AnimationCurve& highScoreCurve);

} // namespace Cuewright
