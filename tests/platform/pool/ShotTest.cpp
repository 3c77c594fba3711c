#include "engine/Random.h"
#include "platform/pool/TableRig.h"
#include "pool/table/BallController.h"
#include "pool/table/CueControls.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtx/quaternion.hpp>
#include <gtest/gtest.h>

#include <numeric>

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

    // Aims at a point, sets spin, power and the cue's elevation (degrees), and releases, as the computer player
    // does.
    void Shoot(Vec3 aim, float power, glm::vec2 spin = {0, 0}, float elevation = Scenes::PoolValues::ELEVATION_MIN) {
        auto& cue = Cue();
        cue.cueVerticalControll->cueForceValue = elevation;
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
    BallController& Ball(int id) { return *Cue().startBallControllers[id]; }
    Vec3 Velocity(int id) { return Ball(id).body() ? World().Velocity(Ball(id).body()) : Vec3(0); }
    Vec3 Spin(int id) { return Ball(id).body() ? World().AngularVelocity(Ball(id).body()) : Vec3(0); }
};

// Out of the way of a shot along the middle of the table.
constexpr Vec3 PARKED{-13.3f, R, -6};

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

// The cloth's figures in table units: sliding friction 0.2 and rolling resistance 0.015 times gravity, 120.2
// units/s².
constexpr float SLIDING = 24.03f, ROLLING = 1.80f;

TEST(PoolPhysicsTable, AStruckBallSlidesThenRollsWithItsNumbersAndSlowsSteadilyToRest) {
    // Power, the cue ball's speed off the cue, and where it should pick up its roll: 12v²/49μg.
    struct Case {
        float power, speed, slide;
    };
    for (Case c : {Case{0.1f, 8.5f, 0.736f}, Case{0.2f, 17, 2.945f}, Case{0.35f, 29.75f, 9.02f}}) {
        (void)SLIDING;
        ShotRig rig({-12, R, 0}, PARKED);
        rig.Shoot({0, R, 0}, c.power);
        ASSERT_TRUE(rig.StepUntil([&] { return glm::length(rig.Velocity(0)) > 0; }, 2));
        EXPECT_NEAR(glm::length(rig.Velocity(0)), c.speed, 0.03f * c.speed) << c.power;
        auto slip = [&] {
            Vec3 v = rig.Velocity(0), w = rig.Spin(0);
            return glm::length(Vec3(v.x + R * w.z, 0, v.z - R * w.x));
        };
        ASSERT_TRUE(rig.StepUntil([&] { return slip() < 0.01f * glm::length(rig.Velocity(0)); }, 5)) << c.power;
        EXPECT_NEAR(rig.At(0).x + 12, c.slide, 0.1f * c.slide + 0.15f) << "rolling from, power " << c.power;
        // Rolling: 5/7 of the speed it was struck with is left, and it slows at the cloth's rate.
        rig.Step(6);
        float first = glm::length(rig.Velocity(0));
        EXPECT_NEAR(first, c.speed * 5 / 7, 0.05f * c.speed) << c.power;
        Quat before = rig.Ball(0).GetObject().Rotation();
        rig.Step(30);
        float second = glm::length(rig.Velocity(0));
        EXPECT_NEAR((first - second) / 0.5f, ROLLING, 0.1f * ROLLING) << c.power;
        // The drawn ball turns with the body: in the last frame by the distance run over its radius.
        Quat last = rig.Ball(0).GetObject().Rotation();
        Vec3 was = rig.At(0);
        rig.Step();
        float turned = glm::angle(rig.Ball(0).GetObject().Rotation() * glm::inverse(last));
        EXPECT_NEAR(turned, glm::distance(rig.At(0), was) / R, 0.03f * turned) << c.power;
        EXPECT_GT(glm::angle(last * glm::inverse(before)), 0.1f);
        EXPECT_TRUE(rig.StepUntil([&] { return rig.Ball(0).IsSleeping(); }, 30)) << c.power;
    }
}

// A tip half a radius above the middle gives the most follow a cue can: 1.25 times the speed as spin, which the
// cloth turns into at most 5/7 + 2/7 x 1.25 = 1.07 times the speed struck. No more.
TEST(PoolPhysicsTable, FollowOrDrawNeverSpeedsTheCueBallUpPastWhatACueCanGive) {
    for (float top : {0.8f, -0.8f}) {
        ShotRig rig({-12, R, 0}, PARKED);
        rig.Shoot({0, R, 0}, 0.4f, {0, top});
        ASSERT_TRUE(rig.StepUntil([&] { return glm::length(rig.Velocity(0)) > 0; }, 2));
        float struck = glm::length(rig.Velocity(0)), fastest = 0;
        rig.StepUntil(
            [&] {
                fastest = std::max(fastest, glm::length(rig.Velocity(0)));
                return rig.At(0).x > 10 || rig.Ball(0).IsSleeping();
            },
            10);
        EXPECT_LE(fastest, struck * 1.08f) << top;
    }
}

// The angle between where a ball went and where it should have, seen from where it started.
float Off(Vec3 start, Vec3 now, Vec3 expected) {
    auto flat = [](Vec3 v) { return Vec3(v.x, 0, v.z); };
    return Degrees(flat(now - start), flat(expected));
}

TEST(PoolPhysicsTable, EveryBallContactLeavesAlongTheLineOfCentresAtAnyPower) {
    float worst = 0;
    // The cue raised so that the physics, not the script, takes the first contact.
    for (float cut : {15.0f, 30.0f, 45.0f, 60.0f})
        for (float power : {0.1f, 0.5f, 1.0f}) {
            Vec3 object{0, R, 0};
            float a = glm::radians(cut);
            Vec3 ghost = object - Vec3(std::cos(a), 0, -std::sin(a)) * (2 * R);
            ShotRig rig({-5, R, ghost.z}, object);
            rig.Shoot(ghost, power, {0, 0}, 15);
            // The lines of a contact the script does not take are drawn as the likely way, not an exact one.
            EXPECT_TRUE(rig.Cue().ballCollisionLine->dashed && rig.Cue().secondCollisionLine->dashed);
            ASSERT_TRUE(rig.StepUntil([&] { return glm::distance(rig.At(1), object) > 0.3f; }, 20)) << cut;
            float off = Off(object, rig.At(1), object - ghost);
            worst = std::max(worst, off);
            EXPECT_LT(off, 1.0f) << "raised cue, cut " << cut << " power " << power;
        }
    // A combination: the cue ball, scripted, drives ball 1 full into ball 2, which it meets at a cut.
    for (float cut : {20.0f, 45.0f})
        for (float power : {0.3f, 1.0f}) {
            float a = glm::radians(cut);
            Vec3 second{3, R, 2 * R * std::sin(a)};
            Vec3 contact = second - Vec3(2 * R * std::cos(a), 0, 2 * R * std::sin(a));
            ShotRig rig({-4, R, 0}, {0, R, 0});
            rig.Place(rig.Ball(2), second);
            rig.Step(2);
            rig.Shoot({0, R, 0}, power);
            ASSERT_TRUE(rig.StepUntil([&] { return glm::distance(rig.At(2), second) > 0.3f; }, 20)) << cut;
            float off = Off(second, rig.At(2), second - contact);
            worst = std::max(worst, off);
            EXPECT_LT(off, 1.0f) << "combination, cut " << cut << " power " << power;
        }
    std::printf("worst departure from the line of centres: %.3f degrees\n", worst);
}

TEST(PoolPhysicsTable, AStunShotPartsAtARightAngle) {
    for (float cut : {20.0f, 40.0f}) {
        Vec3 object{0, R, 0};
        float a = glm::radians(cut);
        Vec3 away(std::cos(a), 0, -std::sin(a));
        Vec3 ghost = object - away * (2 * R);
        // From close by, so the cue ball meets the ball before the cloth has given it any roll.
        ShotRig rig(ghost - Vec3(0.3f, 0, 0), object);
        rig.Shoot(ghost, 0.5f);
        ASSERT_TRUE(rig.StepUntil([&] { return glm::distance(rig.At(1), object) > 0.05f; }, 20));
        EXPECT_NEAR(Degrees(rig.Velocity(0), rig.Velocity(1)), 90, 1.0f) << cut;
    }
}

TEST(PoolPhysicsTable, TheCueBallFollowsItsDrawnPathAfterTheContact) {
    struct Case {
        const char* name;
        Vec3 from;
        float cut, power;
        glm::vec2 spin;
    };
    const Case cases[] = {
        {"soft and long", {-10, R, 0}, 30, 0.15f, {0, 0}}, {"soft stun", {-3, R, 0}, 45, 0.12f, {0, 0}},
        {"follow", {-6, R, 0}, 35, 0.3f, {0, 0.8f}},       {"draw", {-4, R, 0}, 25, 0.4f, {0, -0.8f}},
        {"hard and long", {-10, R, 0}, 40, 0.8f, {0, 0}},  {"full and soft", {-8, R, 0}, 0, 0.2f, {0, 0}},
    };
    for (const Case& c : cases) {
        Vec3 object{0, R, 0};
        float a = glm::radians(c.cut);
        Vec3 ghost = object - Vec3(std::cos(a), 0, -std::sin(a)) * (2 * R);
        ShotRig rig({c.from.x, R, ghost.z}, object);
        rig.Shoot(ghost, c.power, c.spin);
        std::vector<Vec3> drawn = rig.Cue().secondCollisionLine->points;
        EXPECT_FALSE(rig.Cue().secondCollisionLine->dashed) << c.name;
        ASSERT_GE(drawn.size(), 2u) << c.name;
        float length = 0;
        for (std::size_t i = 1; i < drawn.size(); ++i)
            length += glm::distance(drawn[i - 1], drawn[i]);
        // Compare where the cue ball is with the drawn path at the same distance from the contact.
        auto drawnAt = [&](float distance) {
            for (std::size_t i = 1; i < drawn.size(); ++i) {
                float a = glm::distance(drawn[i - 1], ghost), b = glm::distance(drawn[i], ghost);
                if (b >= distance)
                    return drawn[i - 1] + (drawn[i] - drawn[i - 1]) * ((distance - a) / std::max(b - a, 1e-6f));
            }
            return drawn.back();
        };
        float worst = 0;
        bool done = false;
        ASSERT_TRUE(rig.StepUntil([&] { return glm::distance(rig.At(1), object) > 0.05f; }, 20)) << c.name;
        rig.StepUntil(
            [&] {
                float d = glm::distance(rig.At(0), ghost);
                if (d >= glm::distance(drawn.back(), ghost) || rig.Ball(0).IsSleeping())
                    done = true;
                else if (d > 2 * R)
                    worst = std::max(worst, Off(ghost, rig.At(0), drawnAt(d) - ghost));
                return done;
            },
            20);
        std::printf("%s: drawn %.2f units, worst %.2f degrees\n", c.name, length, worst);
        EXPECT_LT(worst, 1.0f) << c.name;
    }
}

TEST(PoolShot, AfterAShotTheCueAndItsViewTurnToTheNearestBall) {
    ShotRig rig({-6, R, 0}, {-2, R, 3});
    // Shot away from ball 1, off the foot cushion and back; it comes to rest somewhere else, pointing elsewhere.
    rig.Shoot({6, R, -1}, 0.5f);
    ASSERT_TRUE(rig.StepUntil([&] { return !rig.Cue().allIsSleeping; }, 2));
    ASSERT_TRUE(rig.StepUntil([&] { return rig.Cue().allIsSleeping && rig.Cue().GhostVisible(); }, 30));
    BallController* nearest = nullptr;
    for (int id = 1; id < 16; ++id)
        if (!nearest ||
            glm::distance(rig.At(id), rig.At(0)) < glm::distance(nearest->GetObject().Position(), rig.At(0)))
            nearest = &rig.Ball(id);
    Vec3 aim = rig.Cue().cuePivot->Forward();
    EXPECT_LT(Off(rig.At(0), rig.At(0) + aim, nearest->GetObject().Position() - rig.At(0)), 0.5f);
}

// Full power from the head string, aimed at the apex from across it: how many balls go down, seed by seed.
std::vector<int> Breaks(float power) {
    std::vector<int> potted;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        TableRig rig(seed);
        rig.table.shell->PlayTrainingMode();
        rig.Step(5);
        auto& cue = rig.Cue();
        float across = static_cast<float>(Chance().Range(-300, 301)) / 100;
        cue.ballController->RessetPosition({Scenes::PoolValues::HEAD_SPOT, R, across}, true);
        rig.Step(2);
        cue.GetObject().SetPosition(cue.ballController->GetObject().Position());
        cue.cuePivot->SetRotation(
            Cuewright::LookRotation(Vec3(Scenes::PoolValues::FOOT_SPOT, R, 0) - cue.cuePivot->Position()));
        cue.OnControlCue();
        cue.cueDisplacement = power * cue.cueMaxDisplacement;
        cue.cueForceValue = power;
        cue.OnDrawLinesAndSphere();
        cue.CheckShotCue();
        rig.StepUntil([&] { return cue.allIsSleeping; }, 60);
        int down = 0;
        for (int id = 1; id < 16; ++id)
            down += cue.startBallControllers[id]->ballIsOut ? 1 : 0;
        potted.push_back(down);
    }
    return potted;
}

TEST(PoolPhysicsTable, ABreakPotsABallOrTwoAndASoftOneRarely) {
    auto mean = [](const std::vector<int>& counts) {
        return static_cast<float>(std::accumulate(counts.begin(), counts.end(), 0)) / static_cast<float>(counts.size());
    };
    std::vector<int> full = Breaks(1), soft = Breaks(0.25f);
    std::printf("balls potted: full %.2f (most %d), soft %.2f\n", mean(full),
                *std::max_element(full.begin(), full.end()), mean(soft));
    EXPECT_GE(mean(full), 0.5f);
    EXPECT_LE(mean(full), 2.5f);
    EXPECT_LE(*std::max_element(full.begin(), full.end()), 7) << "no break clears the table";
    EXPECT_GT(std::count(full.begin(), full.end(), 0), 0) << "nor is every break sure to pot";
    EXPECT_LT(mean(soft), 0.5f);
}

} // namespace
} // namespace Vantoro::Testing
