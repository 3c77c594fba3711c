/*
 * Chooses which coin the computer plays and from where on its baseline, by working backwards from
 * the pocket. Coins with an open path to their pocket become candidates, a circle cast from each
 * coin away from its pocket looks for a place for the striker, and the last step ranks what is
 * left by hit type. What that backward cast meets decides the route: the walker strip, another
 * coin or nothing. The routes hand over to one another without ever looping back, and the
 * end-of-baseline attempt is where they finish. The board is only read; a plan travels by value in
 * PuckToPocketData, and an empty optional means that no place was found.
 */
#include "carrom/ai/TargetChoice.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Vantoro::Carrom::Ai {

namespace {

constexpr float PUCK_RADIUS = Constants::PUCK_RADIUS;
constexpr float STRIKER_RADIUS = Constants::STRIKER_RADIUS;
// Casts from a coin start this many of their step lengths out, clear of the coin.
constexpr float CAST_START = 2.1f;
// The reference point's line that parts the coins behind the baseline from those in front of it.
constexpr float QUADRANT_LINE_BELOW = 0.25f;
// An end of the baseline lies this share of a path test out behind a coin, far enough to miss the board.
constexpr float FAR_BEHIND = 0.8f;
// A second look from a free spot, and the baseline scan, use a wider striker so that grazes count as blocked.
constexpr float SECOND_LOOK_RADIUS = STRIKER_RADIUS + 0.1f;
constexpr float SCAN_RADIUS = STRIKER_RADIUS + 0.12f;
// A carrying coin farther than this from the target would send it astray.
constexpr float COMBINATION_REACH = 1.2f;

// A cast that met nothing is of no kind, so this is false for an empty hit.
bool Is(const std::optional<CastHit>& hit, ColliderKind kind) {
    return hit && hit->collider.kind == kind;
}

// The cosine of the turn the coin makes: 1 for a straight shot, 0 for a right angle. With the
// striker at (0, 2) and the coin at (0, 0), a pocket at (0, -3) scores 1 and one at (3, 0) scores
// 0.
float Alignment(const PuckToPocketData& c) {
    glm::vec2 coin = c.carromMen.position;
    return glm::dot(Unit(coin - c.shootPoint), Unit(c.pocketPosition - coin));
}

// The pointer leads into the given vector, so it holds only while that vector lives and is not
// changed; null means no queen.
const Puck* QueenAmong(const std::vector<Puck>& coins) {
    auto queen = std::ranges::find_if(coins, &Puck::IsQueen);
    return queen == coins.end() ? nullptr : &*queen;
}

// The pocket is picked for the striker's present place, even when another shoot point is given.
PuckToPocketData Base(const AiBoard& board, const Puck& coin, glm::vec2 shootPoint) {
    return {coin, GetPocket(board, coin.position, board.striker), shootPoint, HitType::PUCK};
}

// The candidate of the type with the highest score; ties go to the earlier one.
template <class Score>
const PuckToPocketData* Best(const std::vector<PuckToPocketData>& candidates, HitType type, Score score) {
    const PuckToPocketData* best = nullptr;
    for (auto& c : candidates)
        if (c.hitType == type && (!best || score(c) > score(*best)))
            best = &c;
    return best;
}

} // namespace

// Pockets 0 and 1 serve coins above the line, left and right; 2 and 3 serve those on or below it,
// right and left. With the shoot point at (0, 2) the line is y = 1.75: a coin at (0, 1.9) gets 0,
// one at (0, 1.75) gets 3.
int GetPuckQuadrant(glm::vec2 puck, glm::vec2 shootPoint) {
    float dx = puck.x - shootPoint.x;
    float dy = puck.y - (shootPoint.y - QUADRANT_LINE_BELOW);
    if (dy > 0)
        return dx <= 0 ? 0 : 1;
    return dx > 0 ? 2 : 3;
}

// The pocket depends on where the striker stands, so the same coin can be bound for another pocket
// from another spot.
glm::vec2 GetPocket(const AiBoard& board, glm::vec2 puck, glm::vec2 shootPoint) {
    return board.aiPockets[GetPuckQuadrant(puck, shootPoint)];
}

std::vector<PuckToPocketData> GetMyPucksWithPlainSightPocket(const AiBoard& board, const std::vector<Puck>& coins) {
    std::vector<PuckToPocketData> result;
    if (coins.empty())
        board.queries.Note("AI: data empty in GetMyPucksWithPlainSightPocket()");
    for (auto& coin : coins) {
        glm::vec2 pocket = GetPocket(board, coin.position, board.striker);
        glm::vec2 n = Unit(pocket - coin.position);
        // The cast circle is as wide as the coin and starts 2.1 radii out, which leaves a gap of
        // 0.1 radius to the coin itself. Without that gap the coin could be reported as its own
        // obstacle.
        auto hit = board.Cast({.origin = coin.position + n * PUCK_RADIUS * CAST_START,
                               .radius = PUCK_RADIUS,
                               .direction = n,
                               .distance = board.maxRayDistance,
                               .layers = Layer::POCKETS | Layer::CARROM_MEN});
        // Only a pocket as the first hit counts; a coin met earlier blocks the path. The shoot
        // point stays zero until GetShootPoint finds one.
        if (Is(hit, ColliderKind::Pocket))
            result.push_back({coin, pocket, glm::vec2(0.0f), HitType::PUCK});
    }
    board.queries.Note("outside foreach GetMyPucksWithPlainSightPocket");
    return result;
}

std::vector<PuckToPocketData> GetHitDatas(const AiBoard& board, const std::vector<PuckToPocketData>& candidates) {
    std::vector<PuckToPocketData> result;
    if (candidates.empty())
        board.queries.Note("AI: data empty in GetHitDatas()");
    // Candidates without a shoot point drop out and the rest keep their order, which later settles
    // ties.
    for (auto& c : candidates)
        if (auto found = GetShootPoint(board, c))
            result.push_back(*found);
    board.queries.Note("outside foreach GetHitDatas");
    return result;
}

std::optional<PuckToPocketData> GetShootPoint(const AiBoard& board, const PuckToPocketData& c) {
    glm::vec2 coin = c.carromMen.position;
    float radius = board.strikerRadiusOffset + STRIKER_RADIUS;
    // Points from the coin away from its pocket, the side on which the striker must stand for a
    // straight shot.
    glm::vec2 back = -Unit(c.pocketPosition - coin) * radius;
    auto hit = board.Cast({.origin = coin + back * CAST_START,
                           .radius = radius,
                           .direction = Unit(back),
                           .distance = board.maxRayDistance,
                           .layers = Layer::AI_WALKER | Layer::CARROM_MEN});
    if (!hit) {
        board.queries.Note("AI: Hits nothing");
        return HitsNothingTrackingBackwards(board, c, back, HitType::NOTHING);
    }
    board.queries.Note("AI: Hits {0}", hit->name);
    if (hit->collider.kind == ColliderKind::CarromMan)
        return HitsPuckTrackingBackwards(board, c, back, *hit);
    // The mask lets through only coins and the walker, so what is left here is the walker.
    return HitsWalkerTrackingBackwards(board, c, *hit);
}

// Tries one end of the baseline, moved to a free spot if need be, and gives a plan only if the way
// from the coin to it is open. Only the direction of backDir matters, not its length.
std::optional<PuckToPocketData> HitsNothingTrackingBackwards(const AiBoard& board, const PuckToPocketData& c,
                                                             glm::vec2 backDir, HitType hitType) {
    glm::vec2 coin = c.carromMen.position;
    glm::vec2 striker = board.striker;
    glm::vec2 far = coin + Unit(backDir) * (FAR_BEHIND * board.maxRayDistance);
    float side = far.x < 0 ? -1.0f : 1.0f;
    // A coin behind the baseline bound for a pocket beside the striker is played from the other end when the far
    // point lies on the same side of the striker as that pocket.
    bool nearPocket = c.pocketPosition == board.aiPockets[0] || c.pocketPosition == board.aiPockets[1];
    // The product is positive when the pocket and the far point lie on the same side of the
    // striker. With the striker at x = 0, the pocket at -3 and the far point at -5 it is 15, so
    // the side flips from left to right.
    if (coin.y >= striker.y - QUADRANT_LINE_BELOW && nearPocket &&
        (striker.x - c.pocketPosition.x) * (striker.x - far.x) > 0)
        side = -side;
    glm::vec2 estimate{side * Constants::STRIKER_X_EXTENT, -Constants::STRIKER_DEFAULT_LOCAL_POSITION.y};
    board.queries.Note("estimated striker pos : {0}", PointText(estimate));
    glm::vec2 spot = board.FreeSpot(estimate);
    board.queries.Note("estimated striker pos2 : {0}", PointText(spot));
    glm::vec2 toSpot = Unit(spot - coin);
    // This cast starts at the coin's own centre, so the coin must be ignored or it would be the
    // first thing hit.
    auto hit = board.Cast({.origin = coin,
                           .radius = board.strikerRadiusOffset + STRIKER_RADIUS,
                           .direction = toSpot,
                           .distance = board.maxRayDistance,
                           .layers = Layer::AI_WALKER | Layer::CARROM_MEN,
                           .switchedOff = ColliderId::Of(c.carromMen)});
    if (hit)
        board.queries.Note("<color=red>hits {0} in checking for nothing</color>", hit->name);
    // The walker must be the first thing met: no hit means the line never reaches the baseline,
    // and a coin means it is blocked.
    if (!hit || hit->collider.kind == ColliderKind::CarromMan || board.queries.isPointOverlapping(spot))
        return std::nullopt;
    return PuckToPocketData{c.carromMen, c.pocketPosition, spot, hitType};
}

std::optional<PuckToPocketData> HitsWalkerTrackingBackwards(const AiBoard& board, const PuckToPocketData& c,
                                                            const CastHit& hit) {
    board.queries.Note("Hits {0} while back tracking | Dang we hit the walker !!", hit.name);
    glm::vec2 coin = c.carromMen.position;
    // Where the backward cast touched the walker is the spot for a straight shot, and it is used
    // without another cast if it is free.
    glm::vec2 spot = hit.point;
    if (board.queries.isPointOverlapping(spot)) {
        spot = board.queries.findEmpty(spot);
        // Moving to a free spot changes the line to the coin, so the way is checked again along
        // the new direction.
        glm::vec2 d = Unit(spot - coin) * STRIKER_RADIUS;
        auto again = board.Cast({.origin = coin + d * CAST_START,
                                 .radius = SECOND_LOOK_RADIUS,
                                 .direction = Unit(d),
                                 .distance = board.maxRayDistance,
                                 .layers = Layer::AI_WALKER | Layer::CARROM_MEN,
                                 .switchedOff = ColliderId::Of(c.carromMen)});
        if (!again)
            return HitsNothingTrackingBackwards(board, c, d, HitType::NOTHING);
        if (again->collider.kind == ColliderKind::CarromMan)
            return HitsPuckTrackingBackwards(board, c, d, *again);
    }
    return PuckToPocketData{c.carromMen, c.pocketPosition, spot, HitType::WALKER};
}

std::optional<PuckToPocketData> HitsPuckTrackingBackwards(const AiBoard& board, const PuckToPocketData& c,
                                                          glm::vec2 backDir, const CastHit& hit) {
    // The scan of the baseline goes first, as any open spot on it beats both the end of the
    // baseline and a combination.
    if (auto scanned = TryBruteForce(board, c))
        return scanned;
    auto fromEnd = HitsNothingTrackingBackwards(board, c, backDir, HitType::NOTHING);
    if (!fromEnd)
        return std::nullopt;
    glm::vec2 coin = c.carromMen.position;
    glm::vec2 carrier = hit.puck.position;
    // A combination needs the blocking coin to be nearer the pocket than the striker would be, and
    // close to the target. If either fails, the shot from the end stands.
    float pocketToCarrier = glm::distance(c.pocketPosition, carrier);
    if (glm::distance(c.pocketPosition, fromEnd->shootPoint) > pocketToCarrier &&
        glm::distance(coin, carrier) <= COMBINATION_REACH) {
        // The carrying coin must pass through the point where it meets the target so as to drive it home: send it
        // toward a point on that line as far from it as the pocket.
        glm::vec2 ghost = coin - Unit(c.pocketPosition - coin) * (PUCK_RADIUS + STRIKER_RADIUS);
        // With the carrier at (0, 0), the ghost at (0, 1) and the pocket 5 away from the carrier,
        // this gives (0, 5).
        glm::vec2 through = carrier + Unit(ghost - carrier) * pocketToCarrier;
        PuckToPocketData combination{hit.puck, through, glm::vec2(0.0f), HitType::PUCK};
        glm::vec2 back = -Unit(c.pocketPosition - carrier) * (board.strikerRadiusOffset + STRIKER_RADIUS);
        // From here on the carrier is the coin to be struck, so it is the one the path check
        // ignores, and the target counts as an obstacle.
        return HitsNothingTrackingBackwards(board, combination, back, HitType::PUCK);
    }
    return fromEnd;
}

// Walks the baseline from left to right and takes the first spot that is free and has an open line
// to the coin, not the best one.
std::optional<PuckToPocketData> TryBruteForce(const AiBoard& board, const PuckToPocketData& c) {
    board.queries.Note("Brute started");
    glm::vec2 coin = c.carromMen.position;
    for (int k = 0;; ++k) {
        // Working x out from k, rather than adding a step each time, keeps rounding errors from
        // piling up.
        float x = -Constants::STRIKER_X_EXTENT + static_cast<float>(k) * PUCK_RADIUS;
        glm::vec2 spot{x, board.aiSliderWorldPos.y};
        glm::vec2 toSpot = Unit(spot - coin);
        auto hit = board.Cast({.origin = coin + toSpot * CAST_START,
                               .radius = SCAN_RADIUS,
                               .direction = toSpot,
                               .distance = board.maxRayDistance,
                               .layers = Layer::CARROM_MEN | Layer::AI_WALKER});
        // A line that meets neither a coin nor the walker ends the whole scan, not just this spot.
        if (!hit)
            return std::nullopt;
        // The pocket is picked again for this spot, since it may differ from the one the candidate
        // came with.
        if (hit->collider.kind != ColliderKind::CarromMan && !board.queries.isPointOverlapping(spot))
            return PuckToPocketData{c.carromMen, GetPocket(board, coin, spot), spot, HitType::BRUTE};
        // The end test follows the cast, so the right end is tried before the scan gives up.
        if (!(x < Constants::STRIKER_X_EXTENT)) {
            board.queries.Note("Trying Brute done");
            return std::nullopt;
        }
    }
}

// Gives nothing only when no coins are left; otherwise some plan comes back, if need be one for a
// coin whose path was never found open.
std::optional<PuckToPocketData> GetPuckToPot(const AiBoard& board, const std::vector<PuckToPocketData>& candidates,
                                             Generator& chance) {
    const auto& mine = board.myPucks;
    if (mine.empty())
        return std::nullopt;
    const Puck* queen = QueenAmong(mine);

    if (candidates.empty()) {
        board.queries.Note("AI: data empty in GetPuckToPot() | Returning random from MyPucks");
        PuckToPocketData base;
        if (mine.size() == 2) {
            board.queries.Note("AI: Only 2 left | random shot");
            base = Base(board, queen ? *queen : mine[chance.Range(0, 2)], board.striker);
        } else {
            base = Base(board, mine[chance.Range(0, static_cast<int>(mine.size()))], glm::vec2(0.0f));
        }
        // The coin picked here has not passed the plain-sight test, but a place for the striker is
        // still looked for before the bare plan is returned.
        if (auto searched = GetShootPoint(board, base))
            return searched;
        return base;
    }

    auto forQueen = std::ranges::find_if(candidates, [](const PuckToPocketData& c) { return c.carromMen.IsQueen(); });
    if (mine.size() == 2) {
        board.queries.Note("AI: Only 2 left | chosen shot");
        if (forQueen != candidates.end())
            return *forQueen;
        return Base(board, queen ? *queen : mine[0], board.striker);
    }
    // A lone candidate for the queen needs no case of its own: being the only one, it is returned
    // by one of the steps below.
    if (candidates.size() > 1 && forQueen != candidates.end())
        return *forQueen;
    // Hit types rank before scores: a poorly aligned walker shot still beats the best shot of
    // another type.
    if (auto walker = Best(candidates, HitType::WALKER, Alignment))
        return *walker;
    // Best looks for the highest score, so the distance is negated: a coin 2 from its pocket
    // scores -2 and beats one at 5, which scores -5.
    auto nearness = [](const PuckToPocketData& c) { return -glm::distance(c.carromMen.position, c.pocketPosition); };
    if (auto nothing = Best(candidates, HitType::NOTHING, nearness))
        return *nothing;
    if (auto brute = Best(candidates, HitType::BRUTE, Alignment))
        return *brute;
    // Of the types GetHitDatas yields, only combinations, marked PUCK, get this far, and the
    // earliest is taken.
    return candidates.front();
}

} // namespace Vantoro::Carrom::Ai
