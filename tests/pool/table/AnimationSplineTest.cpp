/*
 * Builds small splines from points whose distances are easy to add up and checks that evaluation
 * and the slider both work in distance travelled, so a ball on a rail keeps an even speed.
 */
#include "pool/table/AnimationSpline.h"

#include <gtest/gtest.h>

namespace Cuewright {
namespace {

TEST(AnimationSpline, TheParameterIsTheDistanceAlongTheRail) {
    AnimationSpline rail(WrapMode::Once);
    rail.CreateSpline({{0, 0, 0}, {3, 0, 0}, {3, 0, 4}}, true, false, false, 0.7f);
    EXPECT_FLOAT_EQ(rail.splineLength(), 7);
    EXPECT_EQ(rail.length(), 3);
    // The two legs measure 3 and 4, so distance 3 falls on the corner and distance 7 on the last
    // node.
    EXPECT_LT(glm::length(rail.Evaluate(3) - Vec3(3, 0, 0)), 1e-5f);
    EXPECT_LT(glm::length(rail.Evaluate(7) - Vec3(3, 0, 4)), 1e-5f);
    EXPECT_LT(glm::length(rail.Evaluate(50) - Vec3(3, 0, 4)), 1e-5f) << "held at the far end";

    AnimationSpline segment(WrapMode::Once);
    segment.CreateSpline({{0, 0, 0}, {0, 0, 2}}, false, false, false, 0);
    EXPECT_EQ(segment.length(), 2);
    EXPECT_FLOAT_EQ(segment.splineLength(), 2);

    AnimationSpline loop(WrapMode::Once);
    loop.CreateSpline({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, false, true, false, 0);
    // Closing the loop appends node 0 again as a key of its own, so three nodes give four keys.
    EXPECT_EQ(loop.length(), 4);
    EXPECT_LT(glm::length(loop.keys().back().valueVector() - Vec3(0, 0, 0)), 1e-6f) << "closed: back to node 0";
}

TEST(AnimationSpline, ASliderRollsAtItsSpeed) {
    AnimationSpline rail(WrapMode::Once);
    rail.CreateSpline({{0, 0, 0}, {10, 0, 0}}, true, false, false, 0);
    Frame ball;
    float step = 0;
    Vec3 velocity{0};
    for (int i = 0; i < 20; ++i)
        rail.AnimationSlider(ball, 17, step, velocity, 1, false, 0.01f);
    EXPECT_NEAR(step, 3.4f, 1e-4f);
    EXPECT_NEAR(velocity.x, 17, 0.5f);
    // Twenty steps of 0.01 at speed 17 bring step to 3.4, yet the ball is expected at 17 * 0.19 =
    // 3.23: it stands where the step was before the last advance.
    EXPECT_NEAR(ball.position.x, 17 * 0.19f, 0.05f);
}

} // namespace
} // namespace Cuewright
