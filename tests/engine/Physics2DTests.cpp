/*
 * Checks the casts, overlaps and switches of the 2D physics world against positions worked out by
 * hand. Make puts a circle or box on a new object, and the queries run straight on the engine's
 * world, with no Step needed after a shape is made or moved. The cast cases form a table, run by
 * one loop that removes its target after each case. Bodies here hold a velocity but do not move by
 * it.
 */
#include "EngineFixture.h"
#include "engine/Physics2D.h"

#include <cmath>
#include <optional>
#include <string>

namespace Vantoro {
namespace {

using Testing::EngineTest;

constexpr float COIN = 0.2541f;
constexpr float STRIKER = 0.333f;

struct ShapeSpec {
    ShapeKind2D kind = ShapeKind2D::Circle;
    Vec2 at{0};
    float radius = COIN;
    Vec2 size{1, 1};
    float angle = 0;
    bool trigger = false;
};

class Physics2DTest : public EngineTest {
protected:
    PhysicsWorld2D& World() { return engine.Physics2D(); }

    Collider2D& Make(const ShapeSpec& spec, const std::string& name = "shape", int layer = 0) {
        Object& object = scene().CreateObject(name);
        object.SetLayer(layer);
        object.SetPosition({spec.at.x, spec.at.y, 0.1f});
        object.SetAngleZ(spec.angle);
        Collider2D* collider;
        if (spec.kind == ShapeKind2D::Circle) {
            auto& circle = object.AddComponent<CircleCollider2D>();
            circle.SetRadius(spec.radius);
            collider = &circle;
        } else {
            auto& box = object.AddComponent<BoxCollider2D>();
            box.SetSize(spec.size);
            collider = &box;
        }
        collider->SetTrigger(spec.trigger);
        return *collider;
    }
};

ShapeSpec CircleAt(Vec2 at, float radius = COIN, bool trigger = false) {
    return {ShapeKind2D::Circle, at, radius, {1, 1}, 0, trigger};
}
ShapeSpec BoxAt(Vec2 at, Vec2 size, float angle = 0) {
    return {ShapeKind2D::Box, at, 0, size, angle, false};
}

// Distance is how far the circle's centre travels, while point lies on or in the shape that was
// hit and normal leads from that shape towards the circle. Normal and point stay zero for a miss
// and are not compared then.
struct CastCase {
    const char* name;
    ShapeSpec shape;
    Vec2 origin;
    float radius;
    Vec2 direction;
    float distance;
    // Nothing when the cast must miss.
    std::optional<float> hitAt;
    Vec2 normal{0};
    Vec2 point{0};
};

const float GRAZE_IN = 0.5870f, GRAZE_OUT = 0.5872f; // either side of coin and striker radius, 0.5871
const float SQRT2 = std::sqrt(2.0f);

// A cast at a coin stops when the centres are 0.5871 apart: from -3 that is 2.4129, so a length of
// 2.4 misses. Passing 0.2 above a box's corner, a circle of radius 0.5 stops sqrt(0.25 - 0.04),
// about 0.458, before it; 0.6 above, it misses. A square of side 2 turned by 45 degrees has its
// corners sqrt(2) from the centre, so its face over x = 0.3 lies at y = sqrt(2) - 0.3. A cast that
// starts in overlap reports distance 0.
const CastCase CAST_CASES[] = {
    {"a coin straight ahead",
     CircleAt({0, 0}),
     {0, -3},
     STRIKER,
     {0, 1},
     UNLIMITED_DISTANCE,
     3 - COIN - STRIKER,
     {0, -1},
     {0, -COIN}},
    {"a coin grazed from just inside",
     CircleAt({0, 0}),
     {GRAZE_IN, -3},
     STRIKER,
     {0, 1},
     UNLIMITED_DISTANCE,
     3 - std::sqrt((COIN + STRIKER) * (COIN + STRIKER) - GRAZE_IN * GRAZE_IN),
     Vec2(GRAZE_IN, -std::sqrt((COIN + STRIKER) * (COIN + STRIKER) - GRAZE_IN * GRAZE_IN)) / (COIN + STRIKER),
     Vec2(GRAZE_IN, -std::sqrt((COIN + STRIKER) * (COIN + STRIKER) - GRAZE_IN * GRAZE_IN)) / (COIN + STRIKER) * COIN},
    {"a coin passed just outside", CircleAt({0, 0}), {GRAZE_OUT, -3}, STRIKER, {0, 1}, UNLIMITED_DISTANCE, {}},
    {"a coin beyond the cast's length", CircleAt({0, 0}), {0, -3}, STRIKER, {0, 1}, 2.4f, {}},
    {"a coin behind the cast", CircleAt({0, 0}), {0, -3}, STRIKER, {0, -1}, UNLIMITED_DISTANCE, {}},
    {"a cushion's face",
     BoxAt({4.7f, 0}, {1, 10.4f}),
     {0, 0},
     STRIKER,
     {1, 0},
     UNLIMITED_DISTANCE,
     4.2f - STRIKER,
     {-1, 0},
     {4.2f, 0}},
    {"a box's rounded corner",
     BoxAt({0, 0}, {2, 2}),
     {-3, 1.2f},
     0.5f,
     {1, 0},
     UNLIMITED_DISTANCE,
     2 - std::sqrt(0.25f - 0.04f),
     {-std::sqrt(0.21f) / 0.5f, 0.4f},
     {-1, 1}},
    {"past a box's corner, inside its bounding square",
     BoxAt({0, 0}, {2, 2}),
     {-3, 1.6f},
     0.5f,
     {1, 0},
     UNLIMITED_DISTANCE,
     {}},
    {"a turned box's face",
     BoxAt({0, 0}, {2, 2}, 45),
     {0.3f, 5},
     0,
     {0, -1},
     UNLIMITED_DISTANCE,
     5 - (SQRT2 - 0.3f),
     {1 / SQRT2, 1 / SQRT2},
     {0.3f, SQRT2 - 0.3f}},
    {"a turned box's corner",
     BoxAt({0, 0}, {2, 2}, 45),
     {0, 5},
     0.5f,
     {0, -1},
     UNLIMITED_DISTANCE,
     5 - SQRT2 - 0.5f,
     {0, 1},
     {0, SQRT2}},
    {"a pocket's trigger",
     CircleAt({0, 2}, 0.15f, true),
     {0, 0},
     STRIKER,
     {0, 1},
     UNLIMITED_DISTANCE,
     2 - 0.15f - STRIKER,
     {0, -1},
     {0, 2 - 0.15f}},
    {"a ray at a coin", CircleAt({0, 0}), {0, -3}, 0, {0, 1}, 10, 3 - COIN, {0, -1}, {0, -COIN}},
    {"a coin the cast starts in",
     CircleAt({0, 0}),
     {0.3f, 0.4f},
     STRIKER,
     {1, 0},
     UNLIMITED_DISTANCE,
     0,
     {0.6f, 0.8f},
     {0.6f * COIN, 0.8f * COIN}},
    {"a box the cast starts in",
     BoxAt({0, 0}, {2, 2}),
     {0.5f, 0},
     0.1f,
     {0, 1},
     UNLIMITED_DISTANCE,
     0,
     {1, 0},
     {0.5f, 0}},
    {"a neighbour found by a cast without a direction",
     CircleAt({0.5f, 0}),
     {0, 0},
     0.33f,
     {0, 0},
     UNLIMITED_DISTANCE,
     0,
     {-1, 0},
     {0.5f - COIN, 0}},
    {"nothing near a cast without a direction", CircleAt({0.7f, 0}), {0, 0}, 0.33f, {0, 0}, UNLIMITED_DISTANCE, {}},
};

TEST_F(Physics2DTest, CastsAreExactAgainstCirclesAndBoxes) {
    for (const auto& test : CAST_CASES) {
        SCOPED_TRACE(test.name);
        Collider2D& target = Make(test.shape);
        RaycastHit2D hit = World().CircleCast(test.origin, test.radius, test.direction, test.distance);
        EXPECT_EQ(static_cast<bool>(hit), test.hitAt.has_value());
        if (hit && test.hitAt) {
            EXPECT_EQ(hit.collider, &target);
            EXPECT_NEAR(hit.distance, *test.hitAt, 1e-5);
            EXPECT_NEAR(hit.normal.x, test.normal.x, 1e-5);
            EXPECT_NEAR(hit.normal.y, test.normal.y, 1e-5);
            EXPECT_NEAR(hit.point.x, test.point.x, 1e-5);
            EXPECT_NEAR(hit.point.y, test.point.y, 1e-5);
            // A zero direction cannot be normalised; its hits have distance 0, so the centroid is
            // then the origin itself.
            Vec2 travelled =
                hit.distance > 0 ? test.origin + glm::normalize(test.direction) * hit.distance : test.origin;
            EXPECT_NEAR(hit.centroid.x, travelled.x, 1e-5);
            EXPECT_NEAR(hit.centroid.y, travelled.y, 1e-5);
            // An endless cast has no meaningful fraction, so 0 is expected; the ray of length 10
            // gives 2.7459 / 10 = 0.27459.
            EXPECT_FLOAT_EQ(hit.fraction, std::isfinite(test.distance) ? hit.distance / test.distance : 0);
        }
        // Left in place, this shape could be hit by the next case too; the Step then frees its
        // object.
        Destroy(target.GetObject());
        Step();
    }
}

TEST_F(Physics2DTest, CastsAndOverlapsListEveryShapeInOrderAndKeepToTheirLayers) {
    // Made out of order, so the lists below have to be sorted by distance and not by creation.
    Make(CircleAt({0, 3}), "far", 8);
    Make(CircleAt({0, 1}), "near", 8);
    Make(CircleAt({0, 2}, 0.15f, true), "pocket", 9);
    Make(CircleAt({1, 2}), "aside", 8);
    Make(BoxAt({0, 5}, {10, 1}), "cushion", 10);

    auto names = [](const auto& list) {
        std::vector<std::string> result;
        for (auto& entry : list) {
            if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, RaycastHit2D>)
                result.push_back(entry.collider->GetObject().Name());
            else
                result.push_back(entry->GetObject().Name());
        }
        return result;
    };
    using Names = std::vector<std::string>;
    // The circle meets these after about 0.413, 1.517, 2.413 and 4.167. The shape called aside
    // lies 1 to the side, more than the 0.5871 of both radii, and is missed.
    EXPECT_EQ(names(World().CircleCastAll({0, 0}, STRIKER, {0, 1})), (Names{"near", "pocket", "far", "cushion"}));
    // The mask drops the pocket and the cushion, and a length of 2.5 just reaches the far coin at
    // 2.413.
    EXPECT_EQ(names(World().CircleCastAll({0, 0}, STRIKER, {0, 1}, 2.5f, Layers::Bit(8))), (Names{"near", "far"}));
    EXPECT_EQ(
        World().CircleCast({0, 0}, STRIKER, {0, 1}, UNLIMITED_DISTANCE, Layers::Bit(9)).collider->GetObject().Name(),
        "pocket");
    EXPECT_EQ(World().Raycast({0, 0}, {0, 1}, UNLIMITED_DISTANCE, Layers::Bit(10)).collider->GetObject().Name(),
              "cushion");

    // A wide circle about (0.3, 1.9) overlaps the pocket most deeply, then the coin beside it, then the near coin.
    EXPECT_EQ(names(World().OverlapCircleAll({0.3f, 1.9f}, 0.8f)), (Names{"pocket", "aside", "near"}));
    // With the pocket masked out, aside comes first: its edge is about 0.453 from the circle's
    // centre, that of near about 0.695.
    EXPECT_EQ(World().OverlapCircle({0.3f, 1.9f}, 0.8f, Layers::Bit(8))->GetObject().Name(), "aside");
    EXPECT_EQ(World().OverlapCircle({0.3f, 1.9f}, 0.8f, Layers::Bit(10)), nullptr);
    // The cushion is 1 high about y = 5, so its lower face at 4.5 lies between the two points.
    EXPECT_EQ(World().OverlapPoint({0.1f, 4.6f})->GetObject().Name(), "cushion");
    EXPECT_EQ(World().OverlapPoint({0.1f, 4.4f}), nullptr);
    // Touching is not overlapping.
    Make(CircleAt({-5, 0}, 0.25f), "touched", 11);
    // The centres are exactly 1 apart and the radii add up to 1; at 0.7501 they overlap by 0.0001.
    EXPECT_EQ(World().OverlapCircle({-5, -1}, 0.75f, Layers::Bit(11)), nullptr);
    EXPECT_NE(World().OverlapCircle({-5, -1}, 0.7501f, Layers::Bit(11)), nullptr);
}

TEST_F(Physics2DTest, QueriesSkipShapesThatAreOffAndSeeQueryOnlyOnes) {
    Collider2D& coin = Make(CircleAt({0, 1}));
    auto cast = [&] { return World().CircleCast({0, 0}, STRIKER, {0, 1}).collider; };
    ASSERT_EQ(cast(), &coin);

    struct Switch {
        const char* name;
        std::function<void(bool)> set;
    };
    auto& body = coin.GetObject().AddComponent<Rigidbody2D>();
    const Switch SWITCHES[] = {
        {"the collider's own switch", [&](bool on) { coin.SetEnabled(on); }},
        {"its object's", [&](bool on) { coin.GetObject().SetActive(on); }},
        {"its body's simulation", [&](bool on) { body.SetSimulated(on); }},
    };
    for (const auto& test : SWITCHES) {
        SCOPED_TRACE(test.name);
        // No Step comes between a switch and the queries, so a change has to count at once, both
        // off and on again.
        test.set(false);
        EXPECT_EQ(cast(), nullptr);
        EXPECT_EQ(World().OverlapPoint({0, 1}), nullptr);
        test.set(true);
        EXPECT_EQ(cast(), &coin);
    }

    Object& striker = scene().CreateObject("striker");
    striker.SetPosition({0, -3, 0});
    auto& own = striker.AddComponent<CircleCollider2D>();
    own.SetRadius(STRIKER);
    // With the striker's own circle off, the point below can find only the child's, which is there
    // for queries alone.
    own.SetEnabled(false);
    Object& touch = striker.AddChild("touch");
    auto& handle = touch.AddComponent<CircleCollider2D>();
    handle.SetRadius(STRIKER);
    handle.SetQueryOnly(true);
    EXPECT_EQ(World().OverlapPoint({0.1f, -3}), &handle);
}

TEST_F(Physics2DTest, WithoutASimulationBodiesStayPutAndQueriesFollowTheirObjects) {
    Object& coin = scene().CreateObject("coin");
    auto& body = coin.AddComponent<Rigidbody2D>();
    auto& collider = coin.AddComponent<CircleCollider2D>();
    collider.SetRadius(COIN);
    EXPECT_EQ(collider.AttachedRigidbody(), &body);
    // The velocity reads back unchanged after half a second: the force does not add to it, and
    // neither moves the object.
    body.SetVelocity({3, 0});
    body.AddForce({100, 0});
    StepFor(0.5);
    EXPECT_EQ(coin.Position(), Vec3(0));
    EXPECT_EQ(body.Velocity(), Vec2(3, 0));

    // Moving the object is enough: with no frame in between, the ray finds the coin's edge at 2 -
    // 0.2541 = 1.7459.
    coin.SetPosition({2, 0, 0});
    EXPECT_FLOAT_EQ(World().Raycast({0, 0}, {1, 0}).distance, 2 - COIN);
    EXPECT_EQ(body.Position(), Vec2(2, 0));
    // The offset turns with the object.
    collider.SetOffset({0.5f, 0});
    // A quarter turn takes the offset (0.5, 0) to (0, 0.5), which puts the centre at (2, 0.5).
    coin.SetAngleZ(90);
    EXPECT_NEAR(collider.WorldCenter().x, 2, 1e-6);
    EXPECT_NEAR(collider.WorldCenter().y, 0.5f, 1e-6);
}

TEST(Layers, NamesNumbersAndMasks) {
    Layers::Name(20, "Tested");
    Layers::Name(21, "Other");
    EXPECT_EQ(Layers::Number("Tested"), 20);
    // An unknown name adds no bit to the mask.
    EXPECT_EQ(Layers::Mask({"Tested", "Other", "Unknown"}), (1u << 20) | (1u << 21));
    Layers::Name(22, "Tested"); // a name moves
    EXPECT_EQ(Layers::NameOf(20), "");
    EXPECT_EQ(Layers::Number("Tested"), 22);
    EXPECT_EQ(Layers::Number("Default"), 0);
    // The mask has bits 0 to 31, and shifting a 32-bit value by 32 is undefined in C++, so a
    // number out of range has to give an empty mask.
    EXPECT_EQ(Layers::Bit(32), 0u);
}

TEST_F(Physics2DTest, TheCollisionMatrixIsSymmetric) {
    EXPECT_TRUE(World().LayersCollide(3, 5));
    World().SetLayerCollision(3, 5, false);
    EXPECT_FALSE(World().LayersCollide(5, 3));
    // Switching one pair off leaves a layer's collisions with itself as they were.
    EXPECT_TRUE(World().LayersCollide(3, 3));
    World().SetLayerCollision(5, 3, true);
    EXPECT_TRUE(World().LayersCollide(3, 5));
}

TEST(Reflect, MirrorsADirectionAtANormal) {
    // The part along the normal is reversed: (1, -1) has -1 along (0, 1), and taking twice that
    // part away gives (1, 1).
    EXPECT_EQ(Reflect({1, -1}, {0, 1}), Vec2(1, 1));
    EXPECT_EQ(Reflect({3, 2}, {-1, 0}), Vec2(-3, 2));
    // A zero normal leaves the direction as it is.
    EXPECT_EQ(Reflect({3, 2}, {0, 0}), Vec2(3, 2));
}

} // namespace
} // namespace Vantoro
