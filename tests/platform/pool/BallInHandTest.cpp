#include "platform/pool/TableRig.h"
#include "pool/table/BallController.h"

#include <gtest/gtest.h>

namespace Vantoro::Testing {
namespace {

// Picks the cue ball up with the pointer through the top view, drags it to a table point, and lets go.
void Drag(TableRig& rig, Vec3 to) {
    auto& cue = rig.Cue();
    Camera3D& camera = *cue.camera2D;
    auto& input = rig.engine.GetInput();
    glm::vec3 from = camera.WorldToScreenPoint(cue.ballController->GetObject().Position());
    glm::vec3 target = camera.WorldToScreenPoint(to);
    input.PushPointer(true, {from.x, from.y});
    rig.Step();
    for (int i = 1; i <= 10; ++i) {
        glm::vec3 at = from + (target - from) * (static_cast<float>(i) / 10);
        input.PushPointerMove({at.x, at.y});
        rig.Step();
    }
    input.PushPointer(false, {target.x, target.y});
    rig.Step(3);
}

TEST(PoolBallInHand, TheCueBallGoesWhereItIsDroppedInsideItsBox) {
    TableRig rig(8);
    rig.table.shell->PlayTrainingMode();
    rig.Step(3);
    rig.Cue().SetCamera(false);
    rig.Step(3);
    auto& cue = rig.Cue();
    ASSERT_TRUE(cue.cueFSMController->moveInTable);

    Drag(rig, {-10, 0.35f, 3});
    Vec3 placed = cue.ballController->GetObject().Position();
    EXPECT_NEAR(placed.x, -10, 0.2f);
    EXPECT_NEAR(placed.z, 3, 0.2f);
    EXPECT_NEAR(placed.y, 0.35f, 1e-3f) << "back down on the cloth";
    EXPECT_TRUE(cue.cueFSMController->moveInTable);

    // Before the break the ball may not go past the head string: it stops on the box's face.
    Drag(rig, {2, 0.35f, 3});
    EXPECT_LE(cue.ballController->GetObject().Position().x, -7 - 0.35f + 1e-3f);

    // A drop onto another ball is refused: the cue ball goes back to where it was picked up.
    Vec3 before = cue.ballController->GetObject().Position();
    cue.startBallControllers[3]->RessetPosition({-11, 0.35f, -2}, true);
    rig.Step();
    Drag(rig, {-11, 0.35f, -2});
    EXPECT_LT(glm::distance(cue.ballController->GetObject().Position(), before), 1e-3f);
}

} // namespace
} // namespace Vantoro::Testing

namespace Vantoro::Testing {
namespace {

TEST(PoolGuard, ABallSunkIntoACushionIsPushedBackOutWithinAThirdOfASecond) {
    TableRig rig(9);
    rig.table.shell->PlayTrainingMode();
    rig.Step(3);
    auto& ball = *rig.Cue().startBallControllers[5];
    ball.RessetPosition({14.1f, 0.35f, 1}, true);
    Vec3 resting{-3, 0.35f, 6.65f}; // touching the long cushion from the cloth
    rig.Cue().startBallControllers[6]->RessetPosition(resting, true);
    rig.StepUntil([&] { return false; }, 0.4);
    EXPECT_LE(ball.GetObject().Position().x, 14 - 0.35f + 0.01f);
    EXPECT_NEAR(ball.GetObject().Position().z, 1, 1e-4f);
    EXPECT_LT(glm::distance(rig.Cue().startBallControllers[6]->GetObject().Position(), resting), 1e-3f)
        << "a ball that only touches a cushion stays";
}

} // namespace
} // namespace Vantoro::Testing
