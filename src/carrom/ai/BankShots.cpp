/*
 * Turns the coins near the checkers into playable bank shots. GetBackShotList gathers the
 * candidates through GetBackShotPucks, and GetBackShotPocketData hands each listed coin to
 * FindBackShot, which traces rays backwards from the coin. ReachesItsCoin then replays a finished
 * trace forwards and has the last word, because the trace assumes a perfect mirror and a wider
 * disc than the striker's. Nothing is kept between calls.
 */
#include "carrom/ai/BankShots.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Vantoro::Carrom::Ai {

namespace {

// The clear-line test is a coin with a margin.
constexpr float LINE_RADIUS = Constants::PUCK_RADIUS + 0.05f;
// The striker's centre when it meets the coin, with a margin for the rebound's spread.
constexpr float MEETING_DISTANCE = Constants::PUCK_RADIUS + Constants::STRIKER_RADIUS + 0.045f;
constexpr float RAY_RADIUS = Constants::STRIKER_RADIUS + 0.05f;
// The fan's start, just inside the side cushions, its step of half a coin's radius and the line it stops at.
constexpr float SCAN_START = 3.9f;
constexpr float SCAN_STEP = Constants::PUCK_RADIUS / 2;
constexpr float SCAN_END = 0.2f;
// The rays aim at this many times the meeting direction's y, on the far side of the board.
constexpr float AIM_DEPTH = 3.0f;
// A side edge met this near the coin leaves the striker no room: the meeting point moves toward the middle.
constexpr float SIDE_TOO_NEAR = 1.0f;
constexpr float SIDE_SHIFT = 0.1f;

glm::vec2 Reflect(glm::vec2 v, glm::vec2 normal) {
    glm::vec2 n = Unit(normal);
    return v - 2.0f * glm::dot(v, n) * n;
}

bool IsSideEdge(const CastHit& hit) {
    return hit.name == Constants::CARROM_WALL_LEFT || hit.name == Constants::CARROM_WALL_RIGHT;
}

} // namespace

// atan2 takes x before y here, so the angle is measured from the up axis. Seen from the upright
// checker at (-3.9, 3.1), a coin at (-2.9, 3.1) has local (1, 0) and lies at 90 degrees.
float FindAngleWith(const BackShotChecker& checker, glm::vec2 point) {
    glm::vec2 local = Rotate(point - checker.position, -checker.rotation);
    return std::atan2(local.x, local.y) * RADIANS_TO_DEGREES;
}

std::vector<Puck> GetBackShotPucks(const BackShotChecker& checker, const BoardQueries& queries,
                                   const std::vector<Puck>& myPucks) {
    using enum BackShotChecker::BackShotCheckerLocation;
    std::vector<Puck> kept;
    for (auto& coin : queries.coinsWithin(checker.position, checker.circleCastRadius)) {
        auto same = [&](const Puck& other) { return other.id == coin.id; };
        // Coins are matched by id, and one that the physics reports twice is kept once.
        if (!std::ranges::any_of(myPucks, same) || std::ranges::any_of(kept, same))
            continue;
        float angle = FindAngleWith(checker, coin.position);
        // With the default range a RIGHT checker accepts -120 to 20 degrees, so a coin level with
        // it on the inner side, at -90, is kept.
        bool inRange = checker.location == LEFT    ? checker.minAngle <= angle && angle <= checker.maxAngle
                       : checker.location == RIGHT ? -checker.maxAngle <= angle && angle <= -checker.minAngle
                                                   : false;
        if (inRange)
            kept.push_back(coin);
    }
    return kept;
}

std::vector<Puck> GetBackShotList(const std::vector<BackShotChecker>& backShotTesters, const BoardQueries& queries,
                                  const std::vector<Puck>& pucksWithPocket) {
    std::vector<Puck> list;
    for (auto& checker : backShotTesters)
        std::ranges::copy(GetBackShotPucks(checker, queries, pucksWithPocket), std::back_inserter(list));
    queries.Note("Back List pucks count: {0}", list.size());
    return list;
}

namespace {

std::optional<BackShotPocketData> FindBackShot(const AiBoard& board, const Puck& coin) {
    glm::vec2 c = coin.position;
    bool right = c.x >= 0;
    glm::vec2 pocket = right ? board.aiPockets[1] : board.aiPockets[0];
    glm::vec2 n = Unit(pocket - c);
    // The circle starts with its rear edge at the coin's centre, so pieces wholly behind that
    // centre cannot block the line. The coin itself must be switched off, as a cast reports a
    // collider it starts in.
    auto between = board.Cast({.origin = c + n * LINE_RADIUS,
                               .radius = LINE_RADIUS,
                               .direction = n,
                               .distance = board.maxRayDistance,
                               .layers = Layer::POCKETS | Layer::CARROM_MEN,
                               .switchedOff = ColliderId::Of(coin)});
    board.queries.DrawLine(c, between ? between->point : c + n * board.maxRayDistance, CastLine::ClearLine);
    if (between && between->collider.kind == ColliderKind::CarromMan && between->puck.colorType != board.aiColor) {
        board.queries.Note("collided with PUCK in BETWEEN");
        return std::nullopt;
    }

    glm::vec2 meeting = c - n * MEETING_DISTANCE;
    // The aim line lies on the side away from the pocket: with n = (0.6, 0.8) the meeting
    // direction's y is -0.8 and depth is -2.4. It is worked out once and stays put when the
    // meeting point shifts.
    float depth = AIM_DEPTH * Unit(meeting - c).y;
    for (int k = 0;; ++k) {
        float x =
            right ? SCAN_START - static_cast<float>(k) * SCAN_STEP : -SCAN_START + static_cast<float>(k) * SCAN_STEP;
        board.queries.Note("Casting an incident ray");
        glm::vec2 incident{x - meeting.x, depth - meeting.y};
        // The ray's disc overlaps the coin from the start, by 0.005 (its margin of 0.05 against
        // the meeting distance's 0.045), so with the coin left on, each ray would stop at once.
        auto edge = board.Cast({.origin = meeting,
                                .radius = RAY_RADIUS,
                                .direction = Unit(incident),
                                .distance = board.maxRayDistance,
                                .layers = Layer::CARROM_MEN | Layer::CARROM_BOARD,
                                .switchedOff = ColliderId::Of(coin)});
        if (edge)
            board.queries.DrawLine(meeting, edge->point,
                                   edge->collider.kind == ColliderKind::CarromMan ? CastLine::RayBlocked
                                                                                  : CastLine::RayClear);
        if (edge && edge->collider.kind == ColliderKind::BoardEdge) {
            board.queries.Note("incident ray collides with something : {0}", edge->name);
            if (IsSideEdge(*edge) && glm::distance(edge->point, c) < SIDE_TOO_NEAR) {
                float shift = meeting.x >= 0 ? -SIDE_SHIFT : SIDE_SHIFT;
                board.queries.Note("shoot point shifting by {0}", shift);
                // The shift lasts and adds up, as later rays start from the moved point. The
                // current ray keeps its edge point and direction; only the meeting point stored in
                // its shot changes.
                meeting.x += shift;
            }
            board.queries.Note("casting a reflected ray");
            // The edge just touched is switched off, or the reflected disc would meet it at once.
            // The coin to be played is not, so it can block this leg like the others.
            auto baseline = board.Cast({.origin = edge->point,
                                        .radius = RAY_RADIUS,
                                        .direction = Unit(Reflect(incident, edge->normal)),
                                        .distance = board.maxRayDistance,
                                        .layers = Layer::CARROM_MEN | Layer::AI_WALKER | Layer::CARROM_BOARD,
                                        .switchedOff = edge->collider});
            if (baseline)
                board.queries.DrawLine(edge->point, baseline->point,
                                       baseline->collider.kind == ColliderKind::CarromMan ? CastLine::RayBlocked
                                                                                          : CastLine::RayClear);
            if (baseline && baseline->collider.kind != ColliderKind::CarromMan &&
                baseline->collider.kind != ColliderKind::BoardEdge) {
                // FreeSpot may move the striker off the traced ray, so its line to the edge point
                // can differ from the one just cast; the forward test covers that.
                BackShotPocketData shot{board.FreeSpot(baseline->point), edge->point, meeting, coin, pocket};
                if (ReachesItsCoin(board, shot))
                    return shot;
                board.queries.Note("the rebound misses {0}", coin.id);
            }
        }
        // Tested after the casts, so the first ray at or past the end line is still tried.
        bool more = right ? x > SCAN_END : x < SCAN_END;
        if (!more)
            return std::nullopt;
    }
}

} // namespace

// The replay finds its own contact with the coin and does not read shot.puckShootPoint. It does
// not look for pieces between the coin and its pocket either; FindBackShot tests that line before
// it scans.
bool ReachesItsCoin(const AiBoard& board, const BackShotPocketData& shot) {
    glm::vec2 pocket = shot.pocketPosition;
    constexpr float RADIUS = Constants::STRIKER_RADIUS;
    constexpr LayerMask SEEN = Layer::CARROM_MEN | Layer::CARROM_BOARD;
    glm::vec2 out = Unit(shot.carromShootPoint - shot.strikerPosition);
    auto cushion = board.Cast({.origin = shot.strikerPosition,
                               .radius = RADIUS,
                               .direction = out,
                               .distance = board.maxRayDistance,
                               .layers = SEEN});
    if (!cushion || cushion->collider.kind != ColliderKind::BoardEdge)
        return false;
    // Off the cushion the striker keeps its speed along it and the bounce's share of its speed across it.
    glm::vec2 normal = Unit(cushion->normal);
    // With out = (0.6, -0.8), normal (0, 1) and a bounce of 0.5 the result is (0.6, 0.4); a bounce
    // of 1 gives the same mirror as Reflect.
    glm::vec2 back = out - (1 + board.motion.cushionBounce) * glm::dot(out, normal) * normal;
    glm::vec2 rebound = cushion->point + normal * RADIUS;
    auto met = board.Cast({.origin = rebound,
                           .radius = RADIUS,
                           .direction = Unit(back),
                           .distance = board.maxRayDistance,
                           .layers = SEEN,
                           .switchedOff = cushion->collider});
    if (!met || !(met->collider == ColliderId::Of(shot.carromMen)))
        return false;
    // The coin leaves along the line from the striker's centre through its own.
    glm::vec2 striker = met->point + Unit(met->normal) * RADIUS;
    glm::vec2 along = Unit(shot.carromMen.position - striker);
    glm::vec2 toPocket = pocket - shot.carromMen.position;
    // The way to the pocket is split into a part along the coin's line and the distance beside it.
    // With along = (0, 1) and the pocket at (0.2, 1) from the coin, ahead is 1 and aside is 0.2,
    // which passes. A pocket behind the coin makes ahead negative and fails.
    float ahead = glm::dot(toPocket, along);
    float aside = glm::length(toPocket - ahead * along);
    return ahead > 0 && aside <= POCKET_MOUTH;
}

// The order of the list is kept. A coin listed twice is searched twice and gives its shot twice,
// which is how its doubled chance reaches the draw in PlanTurn.
std::vector<BackShotPocketData> GetBackShotPocketData(const AiBoard& board, const std::vector<Puck>& backShotList) {
    std::vector<BackShotPocketData> shots;
    for (auto& coin : backShotList)
        if (auto shot = FindBackShot(board, coin))
            shots.push_back(*shot);
    board.queries.Note("Back Shot available: {0}", shots.size());
    return shots;
}

} // namespace Vantoro::Carrom::Ai
