/*
 * Checks the vector geometry behind ball movement against figures that can be worked out by hand.
 * Contacts are cast into a small physics world that each test fills with its own balls or walls,
 * and the velocities come back partly as the return value and partly through reference arguments.
 * The remaining tests need no world: they pass frames and points directly to the box, ray,
 * cylinder and face helpers. Results are compared by distance, since rotations and square roots
 * rarely give exact floats.
 */
#include "pool/table/VectorOperator.h"

#include "pool/CastWorld.h"

#include <gtest/gtest.h>

namespace Cuewright {
namespace {

constexpr float R = 0.35f;

// Compares the length of the difference, so one tolerance covers all three axes together. The
// message prints both vectors because the length alone would not show which axis is off.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f, const char* what = "") {
    EXPECT_LT(glm::length(actual - expected), tolerance)
        << what << ": "
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") against (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

TEST(VectorOperator, FlatteningKeepsOrDropsTheLength) {
    // With true the result keeps the full length, 5 for (3, 4, 0), and only turns into the plane;
    // with false the height is simply dropped. A purely vertical vector has no direction left in
    // the plane and must give zero instead of a division by zero.
    ExpectNear(VectorOperator::getProjectXZ({3, 4, 0}, true), {5, 0, 0});
    ExpectNear(VectorOperator::getProjectXZ({3, 4, 0}, false), {3, 0, 0});
    ExpectNear(VectorOperator::getProjectXZ({0, 2, 0}, true), {0, 0, 0});
    ExpectNear(VectorOperator::getPerpendicularXZ({1, 0, 0}), {0, 0, 1});
    // The first argument is the axis: the part of (2, 3, 0) along x is removed and (0, 3, 0)
    // remains.
    ExpectNear(VectorOperator::getPerpendicularToVector({1, 0, 0}, {2, 3, 0}), {0, 3, 0});
}

struct ContactTable {
    // Has to stay the first member, because the masks below ask it for their layers while the
    // struct is being initialised.
    Vantoro::Testing::CastWorld world;
    std::uint32_t ballMask = 1u << world.Layer("Ball");
    std::uint32_t wallMask = 1u << world.Layer("Wall");
};

TEST(VectorOperator, AFullHitGivesTheStruckBallAllTheSpeed) {
    ContactTable table;
    // The centre lies exactly on the line of travel, at the same height R as the moving ball, so
    // the contact is head-on and nothing is left over for the striker.
    table.world.Sphere({5, R, 0}, R, "Ball", BALL_TAG + 3);
    Vec3 struck{0};
    std::optional<Vantoro::CastHit> hit;
    Vec3 kept =
        VectorOperator::getBallVelocity(table.world, R, {10, 0, 0}, {0, R, 0}, table.ballMask, 20, struck, hit, 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(BallIdOfTag(hit->tag), 3);
    ExpectNear(kept, {0, 0, 0});
    ExpectNear(struck, {10, 0, 0});
}

TEST(VectorOperator, ACutSplitsTheSpeedAtRightAngles) {
    ContactTable table;
    // The ghost ball touches the object ball at 30 degrees off the line of travel.
    Vec3 ghost{0, R, 0};
    Vec3 object = ghost + 2 * R * Vec3(std::cos(glm::radians(30.0f)), 0, std::sin(glm::radians(30.0f)));
    table.world.Sphere(object, R, "Ball", BALL_TAG + 1);
    Vec3 struck{0};
    std::optional<Vantoro::CastHit> hit;
    Vec3 kept = VectorOperator::getBallVelocity(table.world, R, {10, 0, 0}, ghost, table.ballMask, 20, struck, hit, 0);
    // The struck ball leaves along the line of centres with 10 * cos 30 = 8.66 and the striker
    // keeps the perpendicular rest, 10 * sin 30 = 5. Together they add up to the incoming velocity
    // again.
    EXPECT_NEAR(glm::dot(kept, struck), 0, 1e-3f);
    EXPECT_NEAR(glm::length(struck), 10 * std::cos(glm::radians(30.0f)), 1e-3f);
    ExpectNear(glm::normalize(struck), glm::normalize(object - ghost), 1e-4f);
    ExpectNear(kept + struck, {10, 0, 0}, 1e-3f);
}

TEST(VectorOperator, CushionReboundsMirrorAndSideSpinTurnsThem) {
    ContactTable table;
    table.world.Box({0, R, 5.5f}, {20, 1, 0.5f}, "Wall");
    Vec3 v{6, 0, 8};
    // Starts non-zero so that the zero expected after the cushion proves the call wrote it.
    Vec3 struck{1, 1, 1};
    std::optional<Vantoro::CastHit> hit;
    Vec3 plain = VectorOperator::getBallVelocity(table.world, R, v, {0, R, 0}, table.wallMask, 20, struck, hit, 0);
    ExpectNear(plain, {6, 0, -8}, 1e-3f);
    ExpectNear(struck, {0, 0, 0});

    // Side spin bends the rebound: one sense away from the side the ball travels to, strongly, the other towards
    // it, at about a third of the weight. The speed stays.
    Vec3 against =
        VectorOperator::getBallVelocity(table.world, R, v, {0, R, 0}, table.wallMask, 20, struck, hit, -0.5f);
    Vec3 with = VectorOperator::getBallVelocity(table.world, R, v, {0, R, 0}, table.wallMask, 20, struck, hit, 0.5f);
    EXPECT_NEAR(glm::length(against), 10, 1e-3f);
    EXPECT_NEAR(glm::length(with), 10, 1e-3f);
    EXPECT_LT(against.x, plain.x);
    EXPECT_GT(with.x, plain.x);
    // Measured as the change in x against the plain rebound. The factor 2 leaves room below the
    // threefold weight, as turning a vector does not change x in exact proportion.
    EXPECT_GT(plain.x - against.x, 2 * (with.x - plain.x));

    Vec3 wall = VectorOperator::getBallWallVelocity(table.world, R, v, {0, R, 0}, table.wallMask, 20, {0, 0, 0});
    ExpectNear(wall, {6, 0, -8}, 1e-3f);
    Vec3 spun = VectorOperator::getBallWallVelocity(table.world, R, v, {0, R, 0}, table.wallMask, 20, {0, 50, 0});
    EXPECT_NEAR(glm::length(spun), 10, 1e-3f);
    EXPECT_GT(glm::length(spun - wall), 0.5f);
    // Compared exactly: a zero velocity has no direction to cast along, so zero must come back
    // untouched.
    EXPECT_EQ(VectorOperator::getBallWallVelocity(table.world, R, {0, 0, 0}, {0, R, 0}, table.wallMask, 20, {}),
              Vec3(0))
        << "a ball at rest meets nothing";
}

TEST(VectorOperator, BoxesTellInsideFromOutside) {
    Frame box;
    // The half sizes are 2, 2 and 1, so a ball of radius R fits while its centre stays within 1.65
    // in x and y and 0.65 in z.
    box.lossyScale = box.localScale = {4, 4, 2};
    EXPECT_TRUE(VectorOperator::sphereInCube({2 - R, 0, 0}, R, box)) << "touching a face from inside";
    EXPECT_FALSE(VectorOperator::sphereInCube({2 - R + 0.01f, 0, 0}, R, box));
    EXPECT_TRUE(VectorOperator::sphereInCube({2.2f, 0, 0}, -R, box)) << "a negative radius reaches past the faces";

    Vec3 position{1, 0, 0};
    // The target x of 5 is cut back to 2 - R, while z at 0.2 is already within its limit and is
    // taken over as it is.
    VectorOperator::MoveBallInQuad(box, R, {5, 0, 0.2f}, position);
    ExpectNear(position, {2 - R, 0, 0.2f});
    Vec3 held{1, 0.5f, 0};
    VectorOperator::MoveBallInQuad(box, R, {5, 0, 5}, held);
    ExpectNear(held, {1, 0.5f, 0}, 1e-4f, "beyond a corner nothing moves");
    VectorOperator::MoveBallInQuad(box, R, {0.5f, 0, -3}, held);
    ExpectNear(held, {0.5f, 0.5f, -1 + R}, 1e-4f, "sliding along the near face keeps the height");

    Frame ball;
    ball.position = {3, 1.5f, -3};
    // Unlike the quad move, this clamps x and z in the same call. The height of 1.5 is below the
    // limit of 1.65 and stays.
    VectorOperator::KeepInCube(box, R, ball);
    ExpectNear(ball.position, {2 - R, 1.5f, -1 + R});

    Frame small = box;
    small.lossyScale = {1, 1, 1};
    EXPECT_TRUE(VectorOperator::cubeInCube(small, box));
    Frame across, along;
    across.lossyScale = {6, 1, 1};
    along.lossyScale = {1, 1, 6};
    // The corners of one bar lie 3 from the centre, far outside the other's half width of 0.5. A
    // false result therefore does not mean that the boxes are apart.
    EXPECT_FALSE(VectorOperator::cubeInCube(across, along)) << "a plus sign has no corner inside";
}

TEST(VectorOperator, RaysAndCylindersMeasureFromTheirLine) {
    Ray ray{{0, 0, 0}, {1, 0, 0}};
    // The foot of the perpendicular lies behind the ray's origin and is still returned: the ray
    // counts as an endless line.
    ExpectNear(VectorOperator::getRayPoint(ray, {-3, 2, 0}), {-3, 0, 0});
    EXPECT_NEAR(VectorOperator::getRayDistance(ray, {7, 0, 0}), 0, 1e-6f);
    EXPECT_NEAR(VectorOperator::getRayDistance(ray, {7, 0, 2}), 2, 1e-6f);

    Frame parent;
    // The angle turns about the x axis, starting at +z and growing towards +y, so a point below
    // the axis is negative.
    EXPECT_NEAR(VectorOperator::localCylindricalAngle(parent, {0, 0, 5}), 0, 1e-3f);
    EXPECT_NEAR(VectorOperator::localCylindricalAngle(parent, {0, 0, -5}), 180, 1e-3f);
    EXPECT_LT(VectorOperator::localCylindricalAngle(parent, {0, -1, 5}), 0);
    EXPECT_TRUE(VectorOperator::pointInAngle({0, 1, 5}, parent, 0, 30));
    parent.lossyScale = {2, 1, 2};
    EXPECT_TRUE(VectorOperator::sphereInCylindr({0, 0.5f, 1}, 0.1f, parent, -10, 90));
    // Both points are well inside the range of -10 to 90 degrees, so it is the greater distance
    // from the axis that rejects this one.
    EXPECT_FALSE(VectorOperator::sphereInCylindr({0, 0.5f, 1.5f}, 0.1f, parent, -10, 90));
}

TEST(VectorOperator, KeepToFaceCarriesTheObjectRigidly) {
    Frame object, keeper;
    object.position = {1, 2, 0};
    Vec3 normal{0, 0, 1}, point{0, 0, 0};
    VectorOperator::keepToFace(object, keeper, normal, point, {0, 0, 1}, {0, 0, 10}, {0, 1, 0});
    // The face's normal must end up opposite to the wall's, which takes a half turn about y: x
    // goes from 1 to -1, and the move to the new point adds 10 in z.
    ExpectNear(object.position, {-1, 2, 10}, 1e-4f, "turned half round onto the wall");
    // The point and the normal are passed by reference and travel with the object, so the caller
    // can use them for the next move.
    ExpectNear(point, {0, 0, 10});
    ExpectNear(normal, {0, 0, -1});
}

} // namespace
} // namespace Cuewright
