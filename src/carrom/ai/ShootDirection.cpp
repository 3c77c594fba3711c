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
// A direct shot's force stops here, so that a long pot does not fly the coin out of the pocket.
constexpr float MAX_DIRECT_FORCE = 4000.0f;
// A coin's line longer than the striker's line is crossed at this share of the force per unit.
constexpr float POCKET_DISTANCE_SHARE = 1.2f;
float ForcePerUnit(float mass) {
    return mass * 8.0f * 4.4145f * 4.4145f;
}

} // namespace

ShootDirectionData ShootDirectionFor(const PuckToPocketData& target) {
    return {target.shootPoint, target.carromMen.position, target.pocketPosition, target.carromMen, target.hitType};
}

ShootDirectionData ShootDirectionFor(const BackShotPocketData& backShot) {
    return {backShot.strikerPosition, backShot.carromShootPoint, backShot.carromShootPoint, backShot.carromMen,
            backShot.hitType};
}

float MaxForce(float mass) {
    return ForcePerUnit(mass) * 8.0f;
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
                                 const AIDifficultyAttributes& difficulty, const BoardQueries& queries,
                                 Generator& chance) {
    if (!data)
        return {};
    ShootDirection shot;
    shot.maxForce = MaxForce(striker.mass);
    auto toStriker = [&](glm::vec2 point) { return Rotate(point - striker.position, -striker.rotation); };

    float force = 0;
    glm::vec2 aim{0.0f};
    if (data->hitType == HitType::BACK_SHOT) {
        aim = toStriker(data->carromMenPosition);
        shot.arrowDirection = data->carromMenPosition - striker.position;
        shot.arrowSize = chance.Range(1.2f, 1.5f);
        force = shot.maxForce;
    } else {
        glm::vec2 a = data->carromMenPosition - striker.position;
        glm::vec2 b = data->pocketPosition - data->carromMenPosition;
        shot.arrowDirection = a;
        shot.arrowSize = 1;
        float distance = glm::length(b) > glm::length(a) ? glm::length(b) / POCKET_DISTANCE_SHARE : glm::length(a);
        queries.Note("dist : {0} {1}", glm::length(a), glm::length(b));
        queries.Note("MaxForce : {0}", shot.maxForce);
        force = std::clamp(distance * ForcePerUnit(striker.mass) * 1.8f, 0.0f, MAX_DIRECT_FORCE);
        queries.Note("start Velocity : {0}\nforceMagnitude : {1}",
                     std::sqrt((glm::length(a) + glm::length(b)) * 8.829f), force);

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
        // The error lies along the striker's x axis as it stood before the turn.
        float error = difficulty.maxDeviationDistance * side * (1 - difficulty.accuracy);
        aim = {coin.x - k * line.x + error, coin.y - k * line.y};
    }

    float angle = std::atan2(aim.y, aim.x);
    shot.force = force * Rotate({1.0f, 0.0f}, striker.rotation + angle);
    queries.Note("Shooting theChosenOne: {0}", HitTypeName(data->hitType));
    return shot;
}

} // namespace Vantoro::Carrom::Ai
