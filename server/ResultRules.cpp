/*
 * Works out what one match report changes for one of its players, from its arguments alone. The
 * caller runs it once for each player and stores the changes itself.
 */
#include "server/ResultRules.h"

#include <algorithm>

namespace Vantoro::Services {

Growth GrowthOf(const MatchResult& result, std::string_view player, const TournamentRules& rules) {
    using namespace ResultRules;
    const PlayerScore* score = nullptr;
    for (const auto& entry : result.scores)
        if (entry.playerId == player)
            score = &entry;
    bool won = player == result.winner;
    bool left = !won && result.endedByLeaving;
    // Either the report's cover or the player's own score entry is enough to credit the queen.
    bool queen = result.cover == player || (score && score->hasQueen);

    Growth growth;
    growth.won = won;
    // A winner with 4 own coins and the queen gets 5 + 15 + 4 + 5 = 29. Without a score entry the
    // coins count as 0.
    if (!left)
        growth.experience =
            PLAYED + (won ? WON : 0) + (score ? std::max(score->ownPotted, 0) : 0) + (queen ? QUEEN : 0);
    if (result.mode == TOURNAMENT_MODE) {
        if (won)
            growth.tournamentPoints = WIN_POINTS + (queen && rules.queenOnWin ? QUEEN_POINTS : 0);
        else
            growth.tournamentPoints =
                -(left ? LEAVE_POINTS : LOSE_POINTS) + (queen && rules.queenOnLoss ? QUEEN_POINTS : 0);
    }
    return growth;
}

} // namespace Vantoro::Services
