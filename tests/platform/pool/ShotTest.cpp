#include "platform/pool/TableRig.h"
#include "pool/table/BallController.h"
#include "pool/table/CueControls.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

namespace Vantoro::Testing {
namespace {

using Cuewright::BallController;
using Scenes::PoolValues::BALL_RADIUS;
constexpr float R = BALL_RADIUS;

// A training table with the cue ball and one object ball where the test wants them, the rest of the rack
// parked along the foot cushion out of the way.
struct ShotRig : TableRig {
    ShotRig(Vec3 cueBall, Vec3 objectBall) : TableRig(3) {
        table.shell->PlayTrainingMode();
        Step(5);
        auto& cue = Cue();
        for (int id = 2; id < 16; ++id)
            Place(*cue.startBallControllers[id], {13.3f, R, -5.95f + 0.915f * static_cast<float>(id - 2)});
        Place(*cue.startBallControllers[0], cueBall);
        Place(*cue.startBallControllers[1], objectBall);
        Step(2);
    }

    void Place(BallController& ball, Vec3 at) { ball.RessetPosition(at, true); }

    // Aims at a point, sets spin and power, and releases, as the computer player does.
    void Shoot(Vec3 aim, float power, glm::vec2 spin = {0, 0}) {
        auto& cue = Cue();
        cue.GetObject().SetPosition(cue.ballController->GetObject().Position());
        cue.cuePivot->SetRotation(Cuewright::LookRotation(aim - cue.cuePivot->Position()));
        cue.cueBallPivot->SetPosition({spin.x, spin.y, 0});
        cue.OnControlCue();
        cue.cueDisplacement = power * cue.cueMaxDisplacement;
        cue.cueForceValue = power;
        cue.OnDrawLinesAndSphere();
        cue.CheckShotCue();
    }

    Vec3 At(int id) { return Cue().startBallControllers[id]->GetObject().Position(); }
};

float Degrees(Vec3 a, Vec3 b) {
    float c = glm::dot(glm::normalize(a), glm::normalize(b));
    return glm::degrees(std::acos(std::clamp(c, -1.0f, 1.0f)));
}

TEST(PoolShot, AnObjectBallLeavesAlongItsDrawnLineAtAnyPower) {
    float worst = 0;
    for (float cut : {0.0f, 20.0f, 40.0f, 60.0f})
        for (float power : {0.1f, 0.2f, 0.5f, 0.8f, 1.0f}) {
            Vec3 object{0, R, 0};
            float a = glm::radians(cut);
            Vec3 away(std::cos(a), 0, -std::sin(a));
            Vec3 ghost = object - away * (2 * R);
            ShotRig rig({-3, R, ghost.z}, object);
            rig.Shoot(ghost, power);
            Vec3 drawn = rig.Cue().hitBallVelocity;
            ASSERT_GT(glm::length(drawn), 0) << "the aim meets the object ball";
            bool left = rig.StepUntil([&] { return glm::distance(rig.At(1), object) > 0.3f; }, 20);
            ASSERT_TRUE(left) << "cut " << cut << " power " << power;
            float off = Degrees(rig.At(1) - object, drawn);
            worst = std::max(worst, off);
            EXPECT_LT(off, 1.0f) << "cut " << cut << " power " << power;
        }
    std::printf("worst departure from the drawn line: %.3f degrees\n", worst);
}

// How far the cue ball has run on from the contact point, along the line of the shot, by the time the object
// ball has gone five units (before it can come back off a cushion).
float FullHitRunOut(glm::vec2 spin, float power) {
    ShotRig rig({-4, R, 0}, {0, R, 0});
    rig.Shoot({0, R, 0}, power, spin);
    rig.StepUntil([&] { return rig.At(1).x > 5; }, 30);
    return rig.At(0).x - (-2 * R);
}

TEST(PoolShot, DrawComesBackFollowRunsOnAndAStunStops) {
    float stun = FullHitRunOut({0, 0}, 0.4f);
    float draw = FullHitRunOut({0, -0.8f}, 0.4f);
    float follow = FullHitRunOut({0, 0.8f}, 0.4f);
    std::printf("run-out after a full hit: stun %.2f, draw %.2f, follow %.2f\n", stun, draw, follow);
    EXPECT_LT(std::abs(stun), 1.5f) << stun;
    EXPECT_LT(draw, -2.0f) << draw;
    EXPECT_GT(follow, 2.0f) << follow;
}

TEST(PoolShot, SideSpinBendsTheCushionRebound) {
    // Straight at the far cushion at an angle; the rebound's direction with left and right spin.
    auto rebound = [](float side) {
        ShotRig rig({-6, R, 0}, {0, R, -5});
        rig.Shoot({-3, R, 6.5f}, 0.3f, {side, 0});
        Vec3 start = rig.At(0);
        rig.StepUntil([&] { return rig.At(0).z > 6.0f; }, 10);
        rig.StepUntil([&] { return rig.At(0).z < 5.0f; }, 10);
        Vec3 a = rig.At(0);
        rig.Step(12);
        Vec3 b = rig.At(0);
        (void)start;
        return std::atan2(b.x - a.x, -(b.z - a.z));
    };
    float plain = rebound(0), left = rebound(-0.8f), right = rebound(0.8f);
    std::printf("cushion rebound: plain %.1f, left %.1f, right %.1f degrees\n", glm::degrees(plain), glm::degrees(left),
                glm::degrees(right));
    EXPECT_GT(std::abs(left - right), glm::radians(4.0f)) << plain << " " << left << " " << right;
    EXPECT_LT(std::min(left, right), plain);
    EXPECT_GT(std::max(left, right), plain);
}

} // namespace
} // namespace Vantoro::Testing
