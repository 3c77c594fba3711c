/*
 * Turns the computer's questions about the board into calls on the physics world and the striker
 * controls, and the colliders found back into the computer's own terms. A cast maps its layer bits
 * to an engine mask, asks the world, and describes one collider after another until one is both
 * known and not ignored. The callbacks handed out hold pointers to the world, the board and the
 * controls, so each call sees their state at that moment.
 */
#include "carrom/ai/PhysicsQueries.h"

#include "carrom/CarromBoard.h"
#include "carrom/CarromMenHandler.h"
#include "carrom/StrikerControls.h"
#include "engine/Physics2D.h"

#include <array>
#include <string_view>

namespace Vantoro::Carrom {

namespace {

// The cushions as the computer numbers them.
constexpr std::array<std::string_view, 4> EDGES = {Constants::CARROM_WALL_LEFT, Constants::CARROM_WALL_RIGHT,
                                                   Constants::CARROM_WALL_BOTTOM, Constants::CARROM_WALL_TOP};

// Bits other than these four are dropped, and a cast that names no layer gets an empty mask.
Vantoro::LayerMask MaskOf(const CarromBoard& board, Carrom::LayerMask layers) {
    Vantoro::LayerMask mask = 0;
    if (layers & Layer::CARROM_MEN)
        mask |= Layers::Bit(board.layers.carromMen);
    if (layers & Layer::POCKETS)
        mask |= Layers::Bit(board.layers.aiPockets);
    if (layers & Layer::AI_WALKER)
        mask |= Layers::Bit(board.layers.aiWalker);
    if (layers & Layer::CARROM_BOARD)
        mask |= Layers::Bit(board.layers.carromBoard);
    return mask;
}

// What the computer calls a collider, if it is one it knows.
std::optional<CastHit> Describe(const CarromBoard& board, const Collider2D& collider) {
    const Object& object = collider.GetObject();
    CastHit hit;
    hit.name = object.Name();
    int layer = object.Layer();
    if (layer == board.layers.carromMen) {
        const auto* piece = object.GetComponent<CarromMenHandler>();
        // A collider on the coin layer without a piece handler counts as unknown, so the cast goes
        // on to its next hit.
        if (!piece)
            return std::nullopt;
        hit.puck = PuckOf(*piece);
        hit.collider = ColliderId::Of(hit.puck);
    } else if (layer == board.layers.aiPockets) {
        hit.collider = {ColliderKind::Pocket, CarromBoard::IndexOf(board.aiPockets, object)};
    } else if (layer == board.layers.aiWalker) {
        hit.collider = {ColliderKind::Walker, 0};
    } else if (layer == board.layers.carromBoard) {
        auto edge = std::find(EDGES.begin(), EDGES.end(), object.Name());
        // An edge whose name is not in EDGES gets index 4, one past the last cushion.
        hit.collider = {ColliderKind::BoardEdge, static_cast<int>(edge - EDGES.begin())};
    } else {
        return std::nullopt;
    }
    return hit;
}

std::optional<CastHit> Cast(const PhysicsWorld2D& world, const CarromBoard& board, const CircleCast& cast) {
    Vantoro::LayerMask mask = MaskOf(board, cast.layers);
    auto ignored = [&](const CastHit& hit) { return cast.switchedOff && *cast.switchedOff == hit.collider; };
    // A cast without a direction asks what lies at the spot itself, so it becomes an overlap test
    // and its distance is not used.
    if (cast.direction == glm::vec2(0.0f)) {
        for (Collider2D* collider : world.OverlapCircleAll(cast.origin, cast.radius, mask))
            if (auto hit = Describe(board, *collider); hit && !ignored(*hit)) {
                // The overlap list holds bare colliders with no contact data, so the collider's
                // centre serves as the point, and the normal runs from there toward the circle's
                // centre.
                Vec2 centre = collider->WorldCenter();
                hit->point = centre;
                hit->normal = Ai::Unit(cast.origin - centre);
                return hit;
            }
        return std::nullopt;
    }
    // Asking for all hits keeps an ignored or unknown collider from hiding the one behind it.
    for (const RaycastHit2D& found : world.CircleCastAll(cast.origin, cast.radius, cast.direction, cast.distance, mask))
        if (auto hit = Describe(board, *found.collider); hit && !ignored(*hit)) {
            hit->point = found.point;
            hit->normal = found.normal;
            return hit;
        }
    return std::nullopt;
}

} // namespace

Puck PuckOf(const CarromMenHandler& piece) {
    Vec3 at = piece.GetObject().Position();
    return {piece.carromMen.id, piece.carromMen.colorType, {at.x, at.y}, piece.isDisabled, piece.pocketed};
}

BoardQueries EngineBoardQueries(const PhysicsWorld2D& world, const CarromBoard& board, StrikerControls& controls) {
    const PhysicsWorld2D* w = &world;
    const CarromBoard* b = &board;
    StrikerControls* c = &controls;
    // The coin mask is fixed here for three of the callbacks, while circle casts read the board's
    // layers anew each time.
    Vantoro::LayerMask coins = Layers::Bit(board.layers.carromMen);
    return {
        .circleCast = [w, b](const CircleCast& cast) { return Cast(*w, *b, cast); },
        .coinsWithin =
            [w, coins](glm::vec2 centre, float radius) {
                std::vector<Puck> found;
                for (Collider2D* collider : w->OverlapCircleAll(centre, radius, coins))
                    if (const auto* piece = collider->GetObject().GetComponent<CarromMenHandler>())
                        found.push_back(PuckOf(*piece));
                return found;
            },
        .isPointOverlapping = [c, coins](glm::vec2 point) { return c->IsPointOverlappingWith(point, coins); },
        .findEmpty =
            [c, coins](glm::vec2 point) {
                c->IsPointOverlappingWith(point, coins);
                return c->FindEmpty(point, false, {});
            },
    };
}

} // namespace Vantoro::Carrom
