/*
 * Checks what a finished match gives each of its two players in experience, win and tournament
 * points. Match builds a result between two fixed ids, the table pairs it with rules and expected
 * growth, and the test calls GrowthOf for both players of every row, without running any services.
 */
#include "server/ResultRules.h"

#include <gtest/gtest.h>

namespace Vantoro::Services {
namespace {

const std::string WINNER = "aaaaaaaaaaaaaaaaaaaaaaaa", LOSER = "bbbbbbbbbbbbbbbbbbbbbbbb";

struct GrowthCase {
    const char* name;
    MatchResult result;
    TournamentRules rules;
    Growth winner, loser;
};

// cover is the id of whoever covered the queen, or empty for nobody, so at most one score has
// hasQueen set.
MatchResult Match(int mode, bool byLeaving, std::string cover, int winnerCoins, int loserCoins) {
    MatchResult result;
    result.mode = mode;
    result.winner = WINNER;
    result.loser = LOSER;
    result.endedByLeaving = byLeaving;
    result.cover = cover;
    result.scores = {{.playerId = WINNER, .hasQueen = cover == WINNER, .ownPotted = winnerCoins},
                     {.playerId = LOSER, .hasQueen = cover == LOSER, .ownPotted = loserCoins}};
    return result;
}

constexpr int ONE_V_ONE = 1, TOURNAMENT = ResultRules::TOURNAMENT_MODE;
const TournamentRules USUAL{.queenOnWin = true, .queenOnLoss = false}, BOTH{.queenOnWin = true, .queenOnLoss = true},
    NEITHER{.queenOnWin = false, .queenOnLoss = false};

// Growth reads as experience, won, tournament points. Experience adds 5 for playing, 15 for
// winning, 1 a coin and 5 for the queen: 5 + 15 + 9 + 5 = 34. Points are 10 for a win and -3 for a
// loss, plus 5 for the queen where the rules count it: -3 + 5 = 2. The rules leave experience
// alone, and a loser who left gets 0 of both even with the queen.
const GrowthCase CASES[] = {
    {"a plain win", Match(ONE_V_ONE, false, "", 9, 4), USUAL, {5 + 15 + 9, true, 0}, {5 + 4, false, 0}},
    {"the winner covered the queen", Match(ONE_V_ONE, false, WINNER, 9, 4), USUAL, {34, true, 0}, {9, false, 0}},
    {"the loser covered the queen", Match(ONE_V_ONE, false, LOSER, 9, 4), USUAL, {29, true, 0}, {14, false, 0}},
    {"the loser left", Match(ONE_V_ONE, true, "", 2, 3), USUAL, {22, true, 0}, {0, false, 0}},
    {"a tournament win with the queen", Match(TOURNAMENT, false, WINNER, 9, 0), USUAL, {34, true, 15}, {5, false, -3}},
    {"the queen not counted on a win", Match(TOURNAMENT, false, WINNER, 9, 0), NEITHER, {34, true, 10}, {5, false, -3}},
    {"the queen counted on a loss", Match(TOURNAMENT, false, LOSER, 9, 0), BOTH, {29, true, 10}, {10, false, 2}},
    {"a tournament left", Match(TOURNAMENT, true, LOSER, 9, 0), BOTH, {29, true, 10}, {0, false, 0}},
};

TEST(ResultRules, WhatAResultIsWorthToEachPlayer) {
    for (const auto& c : CASES) {
        for (const auto& [player, expected] : {std::pair{WINNER, c.winner}, std::pair{LOSER, c.loser}}) {
            Growth growth = GrowthOf(c.result, player, c.rules);
            EXPECT_EQ(growth.experience, expected.experience) << c.name << ", " << player;
            EXPECT_EQ(growth.won, expected.won) << c.name << ", " << player;
            EXPECT_EQ(growth.tournamentPoints, expected.tournamentPoints) << c.name << ", " << player;
        }
    }
}

} // namespace
} // namespace Vantoro::Services
