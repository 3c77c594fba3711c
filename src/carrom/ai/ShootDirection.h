#pragma once
// The computer's plan turned into one force for the striker. A direct shot aims at the point where the striker's
// centre must meet the coin to drive it toward its pocket, shifted sideways by the difficulty's aiming error; a bank
// shot aims straight at its rebound point with no error. The force is worked out backwards from the pocket with the
// board's motion: the coin should reach its pocket at POT_SPEED, so it needs so much speed where the striker meets
// it, the striker so much more at the contact (less of it goes into a cut), and, for a bank shot, so much more before
// the cushion; the striker's speed at the start gives the force. No shot is stronger than a full pull.
//
// The striker's frame is its position and the angle of its x axis; its scale is one. The force points from the
// striker at the aim; the striker itself is not turned, so its picture keeps its way up and the next shot's aiming
// error lies along the same axis.

#include "carrom/ai/AIDifficulty.h"
#include "carrom/ai/AiBoard.h"
#include "engine/Random.h"

#include <optional>

namespace Vantoro::Carrom::Ai {

struct ShootDirectionData {
    // Where the striker was planned to stand.
    glm::vec2 strikerPosition{0.0f};
    // The coin's position; for a bank shot the rebound point on the board's edge.
    glm::vec2 carromMenPosition{0.0f};
    // Where the coin should go; for a bank shot the rebound point again.
    glm::vec2 pocketPosition{0.0f};
    Puck carromMen;
    HitType hitType = HitType::PUCK;
    // A bank shot's: where the striker's centre meets the coin, and the coin's pocket.
    glm::vec2 meetingPoint{0.0f};
    glm::vec2 coinPocket{0.0f};
};

ShootDirectionData ShootDirectionFor(const PuckToPocketData& target);
ShootDirectionData ShootDirectionFor(const BackShotPocketData& backShot);

struct StrikerBody {
    glm::vec2 position{0.0f};
    // Radians, counterclockwise from the board's x axis.
    float rotation = 0;
    float mass = 1;
};

struct ShootDirection {
    glm::vec2 force{0.0f};
    // The force of a full pull; the aim arrow's size is the force's share of it.
    float maxForce = 0;
    // The arrow shown at the striker while it aims: toward the coin (size 1) or the rebound point (1.2 to 1.5).
    glm::vec2 arrowDirection{0.0f};
    float arrowSize = 0;
};

// Units/s: how fast a coin should reach its pocket, well under the speed at which it rides over the pocket.
inline constexpr float POT_SPEED = 3.0f;

// The speed a piece needs at the start of a slide of that length to be going at arriveAt at its end.
float LaunchSpeed(const BoardMotion& motion, float distance, float arriveAt);

// How far short of the coin's centre, along the line from its pocket, the striker's centre aims. A full contact
// (coin and striker radii) as a rule; a striker's radius for a thin cut (the lines meet at 66° to 114°) or
// a coin against the bottom edge; a little less than full for a long pot into open space.
float ContactOffset(const ShootDirectionData& data, const std::optional<CastHit>& nearCoin);

// Nothing to shoot at gives no force. Draws once from chance: the error's side, or the bank shot's arrow size.
ShootDirection GetShootDirection(const StrikerBody& striker, const std::optional<ShootDirectionData>& data,
                                 const AIDifficultyAttributes& difficulty, const BoardMotion& motion,
                                 const BoardQueries& queries, Generator& chance);

} // namespace Vantoro::Carrom::Ai
