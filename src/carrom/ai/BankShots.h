#pragma once
// Bank shots: the striker leaves the computer's baseline, rebounds off an edge of the board and meets one of the
// computer's coins from the side away from its pocket, one of the two pockets beside the computer's baseline.
//
// Two checkers beside the board, one at each end of the computer's baseline, pick the candidate coins near them.
// Then, for each candidate, the computer traces backwards from the point where the striker must meet the coin: a fan
// of rays toward the far side, scanned from the coin's own edge of the board toward the middle, each to an edge
// and, reflected there, on to the baseline. A ray that reaches the baseline gives the coin's bank shot once the shot
// is seen to work forwards: from the striker's spot (moved off any coin), aimed at the rebound point, the striker
// reaches that cushion first, and off it, with the cushion's bounce, it meets this coin first and drives it into the
// mouth of its pocket. Otherwise the scan goes on to the next ray.

#include "carrom/ai/AiBoard.h"

#include <array>
#include <vector>

namespace Vantoro::Carrom {

struct BackShotChecker {
    enum class BackShotCheckerLocation { LEFT = 0, RIGHT = 1 };

    BackShotCheckerLocation location = BackShotCheckerLocation::LEFT;
    glm::vec2 position{0.0f};
    // Radians, counterclockwise: how far the checker's up axis is turned from the board's y axis.
    float rotation = 0;
    // Reach, in board units.
    float circleCastRadius = 3.0f;
    // The angles a kept coin lies at, in degrees: 0 along the checker's up axis, positive toward its x axis. A
    // RIGHT checker keeps the mirrored range.
    float minAngle = -20.0f;
    float maxAngle = 120.0f;
};

// One checker beside each end of the computer's baseline, just inside the side cushions and level with it. Upright,
// each keeps the coins on its inner side from straight above it down to 30 degrees below its level: the coins near
// the pockets behind the baseline, which no straight shot from the baseline reaches.
inline const std::array<BackShotChecker, 2> BACK_SHOT_CHECKERS = {{
    {.location = BackShotChecker::BackShotCheckerLocation::LEFT, .position = {-3.9f, 3.1f}},
    {.location = BackShotChecker::BackShotCheckerLocation::RIGHT, .position = {3.9f, 3.1f}},
}};

namespace Ai {

float FindAngleWith(const BackShotChecker& checker, glm::vec2 point);

// The checker's candidates among the given coins, each once, in the order the physics reports them.
std::vector<Puck> GetBackShotPucks(const BackShotChecker& checker, const BoardQueries& queries,
                                   const std::vector<Puck>& myPucks);

// The candidates of every checker in turn. A coin that two checkers keep is listed twice, which doubles its chance
// in the draw of the bank shot.
std::vector<Puck> GetBackShotList(const std::vector<BackShotChecker>& backShotTesters, const BoardQueries& queries,
                                  const std::vector<Puck>& pucksWithPocket);

// At most one bank shot for each listed coin. An opponent's coin or the queen between a coin and its pocket rules
// the coin out; one of the computer's own does not.
std::vector<BackShotPocketData> GetBackShotPocketData(const AiBoard& board, const std::vector<Puck>& backShotList);

// The bank shot played forwards with the board's casts, as the striker will go: it leaves its spot toward the
// rebound point, comes off the first cushion it meets, and must meet the planned coin first and send it within
// POCKET_MOUTH of the pocket's centre.
bool ReachesItsCoin(const AiBoard& board, const BackShotPocketData& shot);

// Board units: a coin whose line passes this near a pocket's centre drops (the pocket's trigger and the coin's
// radius, less a margin for the striker's own spread).
inline constexpr float POCKET_MOUTH = 0.3f;

} // namespace Ai

} // namespace Vantoro::Carrom
