/*
 * Answers each question about the turned board by turning the question, asking the real board, and
 * turning the answer back. Positions and pockets are converted once, when the board is built,
 * while queries are converted at each call. Casts need one step more: the walker layer is kept
 * from the real physics, the strip is worked out by geometry instead, and the hit with the shorter
 * travel wins. A half turn undoes itself, so the same helpers serve questions and answers alike.
 */
#include "carrom/ai/TurnedBoard.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vantoro::Carrom::Ai {

namespace {

// The walker strip as the scene lays it along a baseline: as long as the striker's travel, and thin.
constexpr glm::vec2 STRIP_HALF_SIZE{Constants::STRIKER_X_EXTENT, 0.01f};
// On the turned board seat 0's strip lies where seat 1's lies on the real one.
constexpr glm::vec2 STRIP_CENTRE{0.0f, -Constants::STRIKER_DEFAULT_LOCAL_POSITION.y};

// The cushions keep their numbers (left, right, bottom, top) and trade names in pairs.
int TurnedEdge(int index) {
    // Flipping the lowest bit swaps 0 with 1 and 2 with 3, which works only while opposite
    // cushions hold neighbouring numbers starting at an even one.
    return index ^ 1;
}

std::string TurnedEdgeName(const std::string& name) {
    const std::pair<std::string_view, std::string_view> PAIRS[] = {
        {Constants::CARROM_WALL_LEFT, Constants::CARROM_WALL_RIGHT},
        {Constants::CARROM_WALL_BOTTOM, Constants::CARROM_WALL_TOP}};
    for (auto [a, b] : PAIRS) {
        if (name == a)
            return std::string(b);
        if (name == b)
            return std::string(a);
    }
    return name;
}

// Quadrant i of the turned board is quadrant i + 2 of the real one.
int TurnedPocket(int index) {
    return (index + 2) % 4;
}

Puck TurnedPuck(Puck puck) {
    puck.position = Turned(puck.position);
    return puck;
}

// Other kinds keep their index: the turn moves them, but only pockets and cushions get a new
// number.
ColliderId TurnedCollider(ColliderId id) {
    if (id.kind == ColliderKind::Pocket)
        id.index = TurnedPocket(id.index);
    else if (id.kind == ColliderKind::BoardEdge)
        id.index = TurnedEdge(id.index);
    return id;
}

CastHit TurnedHit(CastHit hit) {
    if (hit.collider.kind == ColliderKind::BoardEdge)
        hit.name = TurnedEdgeName(hit.name);
    hit.collider = TurnedCollider(hit.collider);
    hit.point = Turned(hit.point);
    hit.normal = Turned(hit.normal);
    hit.puck = TurnedPuck(hit.puck);
    return hit;
}

// How far along the cast its circle's centre travels before it meets the hit.
float TravelTo(const CircleCast& cast, const CastHit& hit) {
    if (cast.direction == glm::vec2(0.0f))
        return 0;
    // The point lies on the struck surface, so one cast radius along the normal leads back to the
    // circle's centre at contact. Measuring both hits this way makes their travel comparable.
    glm::vec2 centre = hit.point + hit.normal * cast.radius;
    return std::max(0.0f, glm::dot(centre - cast.origin, cast.direction));
}

std::optional<CastHit> TurnedCast(const BoardQueries& real, const CircleCast& cast) {
    CircleCast turned = cast;
    turned.origin = Turned(cast.origin);
    turned.direction = Turned(cast.direction);
    // Left in, this layer would let the real strip stop casts on the far side of the turned board.
    // If no other layer was asked for, the mask is now zero and the real query is skipped.
    turned.layers &= ~Layer::AI_WALKER;
    if (cast.switchedOff)
        turned.switchedOff = TurnedCollider(*cast.switchedOff);
    std::optional<CastHit> hit;
    if (turned.layers)
        if (auto found = real.circleCast(turned))
            hit = TurnedHit(*found);
    bool stripSeen =
        (cast.layers & Layer::AI_WALKER) && !(cast.switchedOff && cast.switchedOff->kind == ColliderKind::Walker);
    if (stripSeen)
        if (auto strip = CastAtStrip(cast, STRIP_CENTRE, STRIP_HALF_SIZE);
            strip && (!hit || TravelTo(cast, *strip) < TravelTo(cast, *hit)))
            hit = strip;
    return hit;
}

} // namespace

std::optional<CastHit> CastAtStrip(const CircleCast& cast, glm::vec2 centre, glm::vec2 halfSize) {
    // The cast's centre meets the strip once it comes within this of the strip's middle line.
    float reach = cast.radius + halfSize.y;
    auto nearestOnLine = [&](glm::vec2 p) {
        return glm::vec2(std::clamp(p.x, centre.x - halfSize.x, centre.x + halfSize.x), centre.y);
    };
    auto hitWith = [&](glm::vec2 at) {
        glm::vec2 onLine = nearestOnLine(at);
        glm::vec2 normal = Unit(at - onLine);
        // A centre exactly on the middle line gives no direction to push in, so the normal is set
        // to straight up.
        if (normal == glm::vec2(0.0f))
            normal = {0.0f, at.y >= centre.y ? 1.0f : -1.0f};
        CastHit hit;
        hit.collider = {ColliderKind::Walker, 0};
        hit.name = "AIWalker";
        hit.point = onLine + normal * halfSize.y;
        hit.normal = normal;
        return hit;
    };
    glm::vec2 o = cast.origin;
    if (glm::distance(o, nearestOnLine(o)) <= reach)
        return hitWith(o);
    glm::vec2 d = cast.direction;
    if (d == glm::vec2(0.0f))
        return std::nullopt;
    float best = std::numeric_limits<float>::infinity();
    // The long faces.
    if (d.y != 0)
        for (float side : {-1.0f, 1.0f}) {
            float t = (centre.y + side * reach - o.y) / d.y;
            if (t >= 0 && std::abs(o.x + t * d.x - centre.x) <= halfSize.x)
                best = std::min(best, t);
        }
    // The rounded ends.
    for (float end : {-1.0f, 1.0f}) {
        glm::vec2 e = centre + glm::vec2(end * halfSize.x, 0.0f);
        float b = glm::dot(o - e, d);
        float c = glm::dot(o - e, o - e) - reach * reach;
        float discriminant = b * b - c;
        if (discriminant >= 0)
            if (float t = -b - std::sqrt(discriminant); t >= 0)
                best = std::min(best, t);
    }
    if (best > cast.distance)
        return std::nullopt;
    return hitWith(o + best * d);
}

AiBoard TurnedRound(AiBoard board) {
    AiBoard turned = board;
    for (std::size_t i = 0; i < board.aiPockets.size(); ++i)
        turned.aiPockets[i] = Turned(board.aiPockets[static_cast<std::size_t>(TurnedPocket(static_cast<int>(i)))]);
    turned.aiSliderWorldPos = Turned(board.aiSliderWorldPos);
    turned.striker = Turned(board.striker);
    for (Puck& puck : turned.myPucks)
        puck = TurnedPuck(puck);
    // Moved out only after the copy above was made; each lambda then holds its own copy, so none
    // refers to this function's locals.
    BoardQueries real = std::move(board.queries);
    turned.queries = {
        .circleCast = [real](const CircleCast& cast) { return TurnedCast(real, cast); },
        .coinsWithin =
            [real](glm::vec2 centre, float radius) {
                std::vector<Puck> found = real.coinsWithin(Turned(centre), radius);
                for (Puck& puck : found)
                    puck = TurnedPuck(puck);
                return found;
            },
        .isPointOverlapping = [real](glm::vec2 point) { return real.isPointOverlapping(Turned(point)); },
        .findEmpty = [real](glm::vec2 point) { return Turned(real.findEmpty(Turned(point))); },
    };
    return turned;
}

} // namespace Vantoro::Carrom::Ai
