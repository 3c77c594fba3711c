#pragma once
// What the computer opponent sees of the board, and what it asks of the physics.
//
// Positions are board units in the board's plane: x to the right and y up as seen from seat 0, whose baseline is
// y = -3.102. The computer plays seat 1 from the baseline y = +3.102 and shoots toward -y. Its searches are geometry
// only, circle casts and overlap tests against the coins, the pockets, the board's edges and the walker (the strip
// collider along the computer's baseline); nothing is simulated, so one board always gives one plan.
//
// The physics stands behind BoardQueries, a set of callables: the match answers them from its physics world, a
// test from a few discs and lines. A cast reports the first collider it meets, one it starts in included, and with a
// zero direction it is an overlap test at its origin.

#include "carrom/CarromMen.h"
#include "core/Constants.h"
#include "engine/Text.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vantoro::Carrom {

// How the striker reaches the coin it plays.
enum class HitType {
    // It hits another coin that carries the target on; also the type of a candidate that no search has set.
    PUCK = 0,
    // The line behind the coin does not reach the baseline: the striker stands at an end of its baseline.
    NOTHING = 1,
    // The line from the pocket through the coin, continued, meets the baseline.
    WALKER = 2,
    // A clear line from a point found by scanning the baseline.
    BRUTE = 3,
    // Off an edge of the board first.
    BACK_SHOT = 4,
};

// A piece as the computer sees it.
struct Puck {
    int id = 0;
    CarromMenColor colorType = CarromMenColor::BLACK;
    glm::vec2 position{0.0f};
    // Off the board: face hidden, collider off.
    bool isDisabled = false;
    // Fell into a pocket and is not back on the board.
    bool pocketed = false;

    bool IsQueen() const { return colorType == CarromMenColor::RED; }
};

enum class ColliderKind {
    // Tagged "CarromMan".
    CarromMan,
    // Tagged "Pocket".
    Pocket,
    // The strip along the computer's baseline.
    Walker,
    // An edge of the board, on the layer "CarromBoard", named "Left", "Right", "Top" or "Bot".
    BoardEdge,
};

// Names one collider, so that a query can run with it switched off. A coin's index is its id; the physics numbers
// the others as it likes.
struct ColliderId {
    ColliderKind kind = ColliderKind::CarromMan;
    int index = 0;

    static ColliderId Of(const Puck& puck) { return {ColliderKind::CarromMan, puck.id}; }
    bool operator==(const ColliderId&) const = default;
};

using LayerMask = unsigned;

namespace Layer {
inline constexpr LayerMask CARROM_MEN = 1u << 0;
inline constexpr LayerMask POCKETS = 1u << 1;
inline constexpr LayerMask AI_WALKER = 1u << 2;
inline constexpr LayerMask CARROM_BOARD = 1u << 3;
} // namespace Layer

struct CircleCast {
    glm::vec2 origin{0.0f};
    float radius = 0;
    // A unit vector, or zero for an overlap test at the origin.
    glm::vec2 direction{0.0f};
    float distance = 0;
    LayerMask layers = 0;
    // A collider that the query does not see: the coin a cast starts from, the edge a reflected ray leaves.
    std::optional<ColliderId> switchedOff;
};

struct CastHit {
    ColliderId collider;
    // The scene object's name.
    std::string name;
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    // The coin that was hit, when the collider is a coin.
    Puck puck;
};

// What a drawn cast was: the bank shot's test of the coin's line to its pocket, and its rays that reach no coin and
// those that do.
enum class CastLine { ClearLine, RayClear, RayBlocked };

struct BoardQueries {
    std::function<std::optional<CastHit>(const CircleCast&)> circleCast;
    // The coins within a circle, in the order the physics reports them.
    std::function<std::vector<Puck>(glm::vec2 centre, float radius)> coinsWithin;
    // The striker's disc (radius 0.333) at the point touches a coin.
    std::function<bool(glm::vec2 point)> isPointOverlapping;
    // The striker's free-spot search as a pure query: the nearest point of the baseline beside the coin that the
    // last overlap test found, at which the striker touches no coin.
    std::function<glm::vec2(glm::vec2 point)> findEmpty;
    // Where the searches' diagnostic lines go, one at a time. Without it nothing is written, nor even formatted, so
    // that a search in play costs no more for them.
    std::function<void(const std::string& line)> note;
    // Where the searches draw their casts for a developer, from a point to a point on the board; without it nothing
    // is drawn.
    std::function<void(glm::vec2 from, glm::vec2 to, CastLine kind)> drawLine;

    void DrawLine(glm::vec2 from, glm::vec2 to, CastLine kind) const {
        if (drawLine)
            drawLine(from, to, kind);
    }

    template <typename... Args>
    void Note(std::string_view pattern, const Args&... args) const {
        if (note)
            note(Format(pattern, args...));
    }
};

// How the pieces move on this board, as the scene tunes it; the computer works its forces out from it. A piece slows
// by a steady deceleration (its sliding friction) and by drag, a share of its speed each second.
struct BoardMotion {
    // Units/s².
    float deceleration = 4.4145f;
    // 1/s.
    float drag = 0;
    // The share of its speed across a cushion that the striker keeps off it; 1 is a mirror.
    float cushionBounce = 1;
    // The coin's speed along the line of centres for each unit of the striker's there, at their contact.
    float transfer = 1.29f;
    // Seconds: a shot's force acts through one physics step, so a speed v takes a force of v × mass / step.
    float step = 0.01f;
    // The force of a full pull, the strongest shot there is.
    float fullForce = 5440;
};

// The board at the start of a computer turn.
struct AiBoard {
    // The pocket positions by quadrant around the computer's reference point: 0 up and left, 1 up and right,
    // 2 down and right, 3 down and left. 0 and 1 are the pockets level with or behind the computer's baseline.
    std::array<glm::vec2, 4> aiPockets{};
    // The middle of the computer's baseline.
    glm::vec2 aiSliderWorldPos{0.0f, -Constants::STRIKER_DEFAULT_LOCAL_POSITION.y};
    // Where the striker stands now.
    glm::vec2 striker{0.0f, -Constants::STRIKER_DEFAULT_LOCAL_POSITION.y};
    // The colour of seat 1.
    CarromMenColor aiColor = CarromMenColor::WHITE;
    // The computer's coins on the board, the queen included, in the order of the coins' parent.
    std::vector<Puck> myPucks;
    // The length of every path test.
    float maxRayDistance = 12.0f;
    // The margin added to the striker's radius in the path tests.
    float strikerRadiusOffset = 0.01f;
    BoardMotion motion;
    BoardQueries queries;

    std::optional<CastHit> Cast(const CircleCast& cast) const { return queries.circleCast(cast); }
    // The point itself when the striker fits there, else the free spot beside the coin it touches.
    glm::vec2 FreeSpot(glm::vec2 point) const {
        return queries.isPointOverlapping(point) ? queries.findEmpty(point) : point;
    }
};

// One candidate of the target choice.
struct PuckToPocketData {
    // The coin the striker hits first.
    Puck carromMen;
    // Where that coin should go: a pocket, or for a combination a point as far from the carrying coin as the pocket.
    glm::vec2 pocketPosition{0.0f};
    // Where the striker stands on its baseline; (0, 0) until a search sets it.
    glm::vec2 shootPoint{0.0f};
    HitType hitType = HitType::PUCK;
};

// One bank shot.
struct BackShotPocketData {
    // Where the striker stands on the computer's baseline.
    glm::vec2 strikerPosition{0.0f};
    // The point on the board's edge where the striker rebounds; the striker is aimed straight at it.
    glm::vec2 carromShootPoint{0.0f};
    // Where the striker's centre meets the coin after the rebound.
    glm::vec2 puckShootPoint{0.0f};
    // The coin to pocket, and its pocket.
    Puck carromMen;
    glm::vec2 pocketPosition{0.0f};
    HitType hitType = HitType::BACK_SHOT;
};

namespace Ai {

inline constexpr float RADIANS_TO_DEGREES = 57.29578f;

// A point or direction as the diagnostics write it.
inline std::string PointText(glm::vec2 v) {
    return Format("({0}, {1})", v.x, v.y);
}

inline const char* HitTypeName(HitType type) {
    switch (type) {
    case HitType::PUCK: return "PUCK";
    case HitType::NOTHING: return "NOTHING";
    case HitType::WALKER: return "WALKER";
    case HitType::BRUTE: return "BRUTE";
    case HitType::BACK_SHOT: return "BACK_SHOT";
    }
    return "";
}

// The unit vector of zero is zero.
inline glm::vec2 Unit(glm::vec2 v) {
    float length = glm::length(v);
    return length > 0 ? v / length : glm::vec2(0.0f);
}

// Turned counterclockwise by the angle, in radians.
inline glm::vec2 Rotate(glm::vec2 v, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

} // namespace Ai

} // namespace Vantoro::Carrom
