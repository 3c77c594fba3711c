#include "carrom/ai/ShootDirection.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Vantoro::Carrom::Ai {

namespace {

constexpr float PUCK_RADIUS = Constants::PUCK_RADIUS;
constexpr float FULL_CONTACT = Constants::PUCK_RADIUS + Constants::STRIKER_RADIUS;
// A collider this near the coin's edge changes how it leaves.
constexpr float NEIGHBOURHOOD = 1.3f * PUCK_RADIUS;
// Beyond this distance to its pocket a coin in open space is struck a little fuller.
constexpr float LONG_POT = 6.0f;
constexpr float LONG_POT_FULLER = 0.1f;
// |cos| of the angle between the striker's line and the coin's line below which the cut is thin.
constexpr float THIN_CUT = 0.4f;
// The thinnest cut the force allows for: thinner ones would ask for more than any shot has.
constexpr float THINNEST_CUT = 0.25f;
// Units/s: the fastest a piece is ever asked to go; the search for a launch speed stays below it.
constexpr float TOP_SPEED = 200.0f;

// How far a piece slides while it slows from v1 to v2.
float SlideLength(const BoardMotion& motion, float v1, float v2) {
    float a = motion.deceleration, c = motion.drag;
    if (c <= 0)
        return a > 0 ? (v1 * v1 - v2 * v2) / (2 * a) : TOP_SPEED;
    if (a <= 0)
        return (v1 - v2) / c;
    return (v1 - v2) / c - a / (c * c) * std::log((a + c * v1) / (a + c * v2));
}

// The striker's speed at its start, for the speed it must have at the coin and the share of it the coin takes.
float StrikerSpeedFor(const BoardMotion& motion, float coinDistance, float cut) {
    float coin = LaunchSpeed(motion, coinDistance, POT_SPEED);
    return coin / (motion.transfer * std::clamp(cut, THINNEST_CUT, 1.0f));
}

} // namespace

ShootDirectionData ShootDirectionFor(const PuckToPocketData& target) {
    return {target.shootPoint, target.carromMen.position, target.pocketPosition, target.carromMen, target.hitType};
}

ShootDirectionData ShootDirectionFor(const BackShotPocketData& backShot) {
    return {backShot.strikerPosition, backShot.carromShootPoint, backShot.carromShootPoint, backShot.carromMen,
            backShot.hitType,         backShot.puckShootPoint,   backShot.pocketPosition};
}

float LaunchSpeed(const BoardMotion& motion, float distance, float arriveAt) {
    float low = std::max(arriveAt, 0.0f), high = TOP_SPEED;
    if (distance <= 0)
        return low;
    for (int step = 0; step < 40; ++step) {
        float middle = (low + high) / 2;
        (SlideLength(motion, middle, arriveAt) < distance ? low : high) = middle;
    }
    return high;
}

float ContactOffset(const ShootDirectionData& data, const std::optional<CastHit>& nearCoin) {
    if (!nearCoin) {
        bool longPot = glm::distance(data.carromMenPosition, data.pocketPosition) > LONG_POT;
        return longPot ? FULL_CONTACT - LONG_POT_FULLER : FULL_CONTACT;
    }
    float t = glm::dot(Unit(data.carromMenPosition - data.strikerPosition),
                       Unit(data.pocketPosition - data.carromMenPosition));
    bool againstBottom =
        nearCoin->collider.kind == ColliderKind::BoardEdge && nearCoin->name == Constants::CARROM_WALL_BOTTOM;
    if (againstBottom || (t >= -THIN_CUT && t <= THIN_CUT))
        return FULL_CONTACT - PUCK_RADIUS;
    return FULL_CONTACT;
}

ShootDirection GetShootDirection(const StrikerBody& striker, const std::optional<ShootDirectionData>& data,
                                 const AIDifficultyAttributes& difficulty, const BoardMotion& motion,
                                 const BoardQueries& queries, Generator& chance) {
    if (!data)
        return {};
    ShootDirection shot;
    shot.maxForce = motion.fullForce;
    auto toStriker = [&](glm::vec2 point) { return Rotate(point - striker.position, -striker.rotation); };

    float speed = 0;
    glm::vec2 aim{0.0f};
    if (data->hitType == HitType::BACK_SHOT) {
        aim = toStriker(data->carromMenPosition);
        shot.arrowDirection = data->carromMenPosition - striker.position;
        shot.arrowSize = chance.Range(1.2f, 1.5f);
        // Out to the cushion (its centre stops a radius short of the rebound point), back to the coin.
        glm::vec2 back = Unit(data->meetingPoint - data->carromMenPosition);
        float cut = glm::dot(back, Unit(data->coinPocket - data->carromMen.position));
        float atCoin = StrikerSpeedFor(motion, glm::distance(data->carromMen.position, data->coinPocket), cut);
        float offCushion = LaunchSpeed(motion, glm::distance(data->meetingPoint, data->carromMenPosition), atCoin);
        float outward =
            std::max(glm::distance(data->carromMenPosition, striker.position) - Constants::STRIKER_RADIUS, 0.0f);
        speed = LaunchSpeed(motion, outward, offCushion / std::max(motion.cushionBounce, 0.1f));
    } else {
        glm::vec2 a = data->carromMenPosition - striker.position;
        glm::vec2 b = data->pocketPosition - data->carromMenPosition;
        shot.arrowDirection = a;
        shot.arrowSize = 1;
        queries.Note("dist : {0} {1}", glm::length(a), glm::length(b));
        queries.Note("MaxForce : {0}", shot.maxForce);

        glm::vec2 coin = toStriker(data->carromMenPosition);
        glm::vec2 line = Unit(Rotate(b, -striker.rotation));
        auto nearCoin = queries.circleCast({.origin = data->carromMenPosition,
                                            .radius = NEIGHBOURHOOD,
                                            .layers = Layer::CARROM_BOARD | Layer::CARROM_MEN,
                                            .switchedOff = ColliderId::Of(data->carromMen)});
        if (nearCoin)
            queries.Note("dot of vectors : {0}", glm::dot(Unit(data->carromMenPosition - data->strikerPosition),
                                                          Unit(data->pocketPosition - data->carromMenPosition)));
        float k = ContactOffset(*data, nearCoin);
        float side = chance.Range(0, 2) == 0 ? 1.0f : -1.0f;
        // The error lies along the striker's x axis.
        float error = difficulty.maxDeviationDistance * side * (1 - difficulty.accuracy);
        aim = {coin.x - k * line.x + error, coin.y - k * line.y};

        // The striker's centre meets the coin k short of it; the coin takes the share of the cut.
        glm::vec2 meeting = data->carromMenPosition - k * Unit(b);
        float cut = glm::dot(Unit(data->carromMenPosition - meeting), Unit(meeting - striker.position));
        float atCoin = StrikerSpeedFor(motion, glm::length(b), cut);
        speed = LaunchSpeed(motion, glm::distance(meeting, striker.position), atCoin);
        queries.Note("start Velocity : {0}", speed);
    }
    float force = std::clamp(speed * striker.mass / motion.step, 0.0f, motion.fullForce);
    queries.Note("forceMagnitude : {0}", force);

    float angle = std::atan2(aim.y, aim.x);
    shot.force = force * Rotate({1.0f, 0.0f}, striker.rotation + angle);
    queries.Note("Shooting theChosenOne: {0}", HitTypeName(data->hitType));
    return shot;
}

} // namespace Vantoro::Carrom::Ai
