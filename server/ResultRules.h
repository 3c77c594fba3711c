#pragma once

// What the result of a match is worth to each of its two players: a plain function over the report, so that the
// rules read as one table and are tested as one.
//
// Each player plays one more game. The winner wins one more and lengthens its streak; the loser's streak ends.
// Experience: PLAYED for taking part, WON more for the winner, one for each of its own coins the player pocketed
// on its own turns, and QUEEN for covering the queen. A player who left the match gains no experience.
//
// A tournament match also moves the player's tournament points, which never fall below 0: the winner gains
// WIN_POINTS, and QUEEN_POINTS more when it covered the queen and the tournament rules count the queen on a win;
// the loser loses LOSE_POINTS, or LEAVE_POINTS when it left, and wins QUEEN_POINTS back when it covered the queen
// and the rules count the queen on a loss.

#include <string>
#include <string_view>
#include <vector>

namespace Vantoro::Services {

namespace ResultRules {
// A level is 50 experience wide at first and grows by 50 a level: a player who wins about half its matches goes up
// a level every few matches early on, and every few dozen later.
inline constexpr int PLAYED = 5;
inline constexpr int WON = 15;
inline constexpr int QUEEN = 5;

inline constexpr int WIN_POINTS = 10;
inline constexpr int LOSE_POINTS = 3;
inline constexpr int LEAVE_POINTS = 5;
inline constexpr int QUEEN_POINTS = 5;

// The client's game mode of a tournament match.
inline constexpr int TOURNAMENT_MODE = 2;
} // namespace ResultRules

struct PlayerScore {
    std::string playerId;
    bool hasQueen = false;
    int totalPotted = 0; // every coin in the player's pocketed list
    int ownPotted = 0;   // of those, the ones that fell on the player's own turns
    int otherPotted = 0; // coins of the other player's list that fell on this player's turns
};

struct MatchResult {
    int mode = 0;
    int table = 0;
    std::string winner;
    std::string loser;
    bool endedByLeaving = false; // the loser left
    int spentSeconds = 0;
    std::vector<PlayerScore> scores;
    std::string cover; // the player holding the queen, or empty
    std::string roomId;
};

// The remote value "tournamentRuleConditions".
struct TournamentRules {
    bool queenOnWin = true;
    bool queenOnLoss = false;
};

struct Growth {
    int experience = 0;
    bool won = false;
    int tournamentPoints = 0; // a change, maybe negative
};

Growth GrowthOf(const MatchResult& result, std::string_view player, const TournamentRules& rules);

} // namespace Vantoro::Services
