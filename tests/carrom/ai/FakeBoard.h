/*
 * Lets tests plan the computer's turn without a physics engine. Board copies the computer's coins
 * and the pockets into an AiBoard and attaches Queries, whose lambdas call back into this object.
 * The FakeBoard therefore has to outlive that AiBoard at the same address, and a coin moved later
 * changes the queries but not the copied myPucks. Cast directions have to be unit vectors, since t
 * is read as a distance.
 */
#pragma once
// A board of discs and straight lines that answers the computer's queries in closed form: the coins, the pockets as
// small discs in the corners, the cushions' inner faces and the walker along the computer's baseline. A cast meets
// the first shape its disc touches along the way, one it starts in included.

#include "carrom/ai/AiBoard.h"

#include <cmath>
#include <limits>

namespace Vantoro::Carrom::Testing {

// One of the computer's coins.
inline Puck White(int id, glm::vec2 at) {
    return {id, CarromMenColor::WHITE, at};
}

struct FakeBoard {
    std::vector<Puck> coins;
    // By quadrant, as the computer indexes its pockets.
    std::array<glm::vec2, 4> pockets{{{-3.85f, 3.85f}, {3.85f, 3.85f}, {3.85f, -3.85f}, {-3.85f, -3.85f}}};
    float pocketRadius = 0.15f;
    float cushion = 4.2f;
    float walkerY = 3.102f;
    float walkerHalfLength = 2.75f;

    std::optional<CastHit> Cast(const CircleCast& cast) const {
        std::optional<CastHit> best;
        float bestT = std::numeric_limits<float>::infinity();
        auto offer = [&](float t, CastHit hit) {
            // Strictly smaller, so on a tie the shape offered first stays. A cast that starts on
            // both a coin and a pocket has t 0 for each and reports the coin.
            if (t < bestT) {
                bestT = t;
                best = std::move(hit);
            }
        };
        // Leaving one collider out lets a cast start from a coin without meeting that coin at t 0.
        auto sees = [&](LayerMask layer, ColliderId id) {
            return (cast.layers & layer) && !(cast.switchedOff && *cast.switchedOff == id);
        };
        for (auto& coin : coins) {
            ColliderId id = ColliderId::Of(coin);
            if (!coin.isDisabled && sees(Layer::CARROM_MEN, id))
                if (auto t = DiscTime(cast, coin.position, Constants::PUCK_RADIUS))
                    offer(*t, DiscHit(cast, *t, coin.position, Constants::PUCK_RADIUS, id, "Coin", coin));
        }
        for (int i = 0; i < 4; ++i) {
            ColliderId id{ColliderKind::Pocket, i};
            if (sees(Layer::POCKETS, id))
                if (auto t = DiscTime(cast, pockets[i], pocketRadius))
                    offer(*t, DiscHit(cast, *t, pockets[i], pocketRadius, id, "Holes", {}));
        }
        // The index becomes the collider id, so the order matters: tests build their own hits with
        // 0 for Left and 2 for Bot.
        const struct {
            const char* name;
            glm::vec2 a, b;
        } EDGES[] = {
            {"Left", {-cushion, -cushion}, {-cushion, cushion}},
            {"Right", {cushion, -cushion}, {cushion, cushion}},
            {"Bot", {-cushion, -cushion}, {cushion, -cushion}},
            {"Top", {-cushion, cushion}, {cushion, cushion}},
        };
        for (int i = 0; i < 4; ++i) {
            ColliderId id{ColliderKind::BoardEdge, i};
            if (sees(Layer::CARROM_BOARD, id))
                Segment(cast, EDGES[i].a, EDGES[i].b, id, EDGES[i].name, offer);
        }
        ColliderId walker{ColliderKind::Walker, 0};
        if (sees(Layer::AI_WALKER, walker))
            Segment(cast, {-walkerHalfLength, walkerY}, {walkerHalfLength, walkerY}, walker, "AIWalker", offer);
        return best;
    }

    std::vector<Puck> Within(glm::vec2 centre, float radius) const {
        std::vector<Puck> found;
        for (auto& coin : coins)
            if (!coin.isDisabled && glm::distance(coin.position, centre) <= radius + Constants::PUCK_RADIUS)
                found.push_back(coin);
        return found;
    }

    // Returns the first such coin in list order, not the nearest, as a pointer into coins that a
    // change to the vector can invalidate. Exact touching is not overlap.
    const Puck* Overlapped(glm::vec2 point) const {
        for (auto& coin : coins)
            if (!coin.isDisabled &&
                glm::distance(coin.position, point) < Constants::PUCK_RADIUS + Constants::STRIKER_RADIUS)
                return &coin;
        return nullptr;
    }

    // Along the baseline, beside the coin the point touches, on the side the point lies, then on the other side.
    glm::vec2 FindEmpty(glm::vec2 point) const {
        const Puck* first = Overlapped(point);
        if (!first)
            return point;
        const float CLEARANCE_SQUARED = 0.39325446f;
        float start = point.x - first->position.x >= 0 ? 1.0f : -1.0f;
        for (float side : {start, -start}) {
            const Puck* coin = first;
            glm::vec2 p = point;
            // Each pass puts p just clear of the coin it overlaps. The root of CLEARANCE_SQUARED
            // is about 0.6271, more than the 0.5871 at which overlap begins, so p moves on in the
            // same direction and the loop ends. Level with coins at x 0 and 0.9, going right, p.x
            // becomes 0.6271, then 1.5271.
            while (coin) {
                float dy = coin->position.y - point.y;
                p.x = coin->position.x + side * std::sqrt(std::fmax(0.0f, CLEARANCE_SQUARED - dy * dy));
                // Leaving here keeps coin set, so the test after the loop rejects this side.
                if (std::abs(p.x) > Constants::STRIKER_X_EXTENT)
                    break;
                coin = Overlapped(p);
            }
            if (!coin && std::abs(p.x) <= Constants::STRIKER_X_EXTENT)
                return p;
        }
        // Both sides are blocked: the caller gets its own point back, still overlapped.
        return point;
    }

    BoardQueries Queries() const {
        return {
            .circleCast = [this](const CircleCast& cast) { return Cast(cast); },
            .coinsWithin = [this](glm::vec2 centre, float radius) { return Within(centre, radius); },
            .isPointOverlapping = [this](glm::vec2 point) { return Overlapped(point) != nullptr; },
            .findEmpty = [this](glm::vec2 point) { return FindEmpty(point); },
        };
    }

    // The computer's view with its coins (its colour and the queen) in list order.
    AiBoard Board(CarromMenColor aiColor = CarromMenColor::WHITE) const {
        AiBoard board;
        board.aiPockets = pockets;
        board.aiColor = aiColor;
        for (auto& coin : coins)
            if (!coin.isDisabled && (coin.colorType == aiColor || coin.IsQueen()))
                board.myPucks.push_back(coin);
        board.queries = Queries();
        return board;
    }

private:
    // Finds where the two discs first touch from t² + 2bt + c = 0, which has this short form
    // because direction has length 1. From 3 above a disc, straight down with a reach of 0.5871, b
    // is -3, the discriminant is 0.3447 and t is 3 - 0.5871 = 2.4129.
    static std::optional<float> DiscTime(const CircleCast& cast, glm::vec2 centre, float radius) {
        float reach = cast.radius + radius;
        glm::vec2 m = cast.origin - centre;
        if (glm::dot(m, m) <= reach * reach)
            return 0.0f;
        float b = glm::dot(m, cast.direction);
        float c = glm::dot(m, m) - reach * reach;
        float discriminant = b * b - c;
        // A b of 0 or more means moving away or sideways, and a negative discriminant means
        // passing by.
        if (b >= 0 || discriminant < 0)
            return std::nullopt;
        float t = -b - std::sqrt(discriminant);
        if (t > cast.distance)
            return std::nullopt;
        return t;
    }

    static CastHit DiscHit(const CircleCast& cast, float t, glm::vec2 centre, float radius, ColliderId id,
                           const char* name, Puck puck) {
        glm::vec2 at = cast.origin + cast.direction * t;
        glm::vec2 normal = Ai::Unit(at - centre);
        if (normal == glm::vec2(0.0f))
            normal = {0.0f, 1.0f};
        return {id, name, centre + normal * radius, normal, puck};
    }

    // Tries the face and both ends and lets offer keep the earliest hit. The ends are tested as
    // discs of radius 0, which catches a cast whose contact with the face's line falls outside the
    // segment.
    template <class Offer>
    static void Segment(const CircleCast& cast, glm::vec2 a, glm::vec2 b, ColliderId id, const char* name,
                        Offer& offer) {
        glm::vec2 along = Ai::Unit(b - a);
        float length = glm::distance(a, b);
        glm::vec2 across{-along.y, along.x};
        auto closest = [&](glm::vec2 p) { return a + along * std::clamp(glm::dot(p - a, along), 0.0f, length); };
        auto hitAt = [&](float t) {
            glm::vec2 at = cast.origin + cast.direction * t;
            glm::vec2 point = closest(at);
            return CastHit{id, name, point, Ai::Unit(at - point), {}};
        };
        if (glm::distance(cast.origin, closest(cast.origin)) <= cast.radius) {
            offer(0.0f, hitAt(0.0f));
            return;
        }
        // The face, from the side the cast starts on.
        float side = glm::dot(cast.origin - a, across);
        // Speed towards the line from whichever side the cast starts; at 0 or less the cast runs
        // parallel or away, and the division below is skipped. Straight down from y 3.102 with
        // radius 0.333 onto the edge at -4.2, side is 7.302, closing is 1 and t is 6.969.
        float closing = glm::dot(cast.direction, across) * (side > 0 ? -1.0f : 1.0f);
        if (closing > 0) {
            float t = (std::abs(side) - cast.radius) / closing;
            float s = glm::dot(cast.origin + cast.direction * t - a, along);
            if (t <= cast.distance && s >= 0 && s <= length)
                offer(t, hitAt(t));
        }
        // The ends.
        for (glm::vec2 end : {a, b})
            if (auto t = DiscTime(cast, end, 0.0f))
                offer(*t, hitAt(*t));
    }
};

} // namespace Vantoro::Carrom::Testing
