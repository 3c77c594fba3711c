/*
 * Checks two layers of collision code: the bare sweep functions, called with hand-worked geometry,
 * and the physics world, driven through a small pool table. Each world test builds its own Table,
 * places balls by their centre, sets velocities and advances the world in steps of 0.01. Contacts
 * arrive through a callback that appends to the Table's list, so a loop that wants one step's
 * contacts clears the list before stepping. Expected values come from the scene's numbers, so
 * moving a box or changing R means working them out again.
 */
#include "platform/physics/BulletWorld.h"

#include "engine/Sweep.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Vantoro {
namespace {

// The table the scene values were tried on: long axis x, cloth at y = 0, cushions at x = ±14 and z = ±7.
constexpr float R = 0.35f;

struct Table {
    // Members initialise in the order they are declared, so world has to stay ahead of the layer
    // numbers that are asked of it.
    std::unique_ptr<PhysicsWorld3D> world = CreateBulletWorld();
    int ball = world->Layer("Ball");
    int wall = world->Layer("Wall");
    int cloth = world->Layer("Graund");
    std::vector<Contact> contacts;

    Table() {
        // The cushions overlap at the corners and stand on the cloth, so these pairs touch by
        // construction. With them switched off, the contact list is left to what the balls do.
        world->SetLayerCollision(wall, wall, false);
        world->SetLayerCollision(wall, cloth, false);
        world->SetLayerCollision(cloth, cloth, false);
        // The callback keeps this Table's address, so a Table must stay where it was built while
        // its world is stepped.
        world->OnContact([this](const Contact& contact) { contacts.push_back(contact); });
        // Each box is given by centre and half size: the cloth's top is at -0.5 + 0.5 = 0, and the
        // first cushion's inner face at 14.5 - 0.5 = 14.
        Box({0, -0.5f, 0}, {20, 0.5f, 12}, cloth, 0, 0.6f);
        Box({14.5f, 0.5f, 0}, {0.5f, 0.5f, 8}, wall, 0.8f, 0);
        Box({-14.5f, 0.5f, 0}, {0.5f, 0.5f, 8}, wall, 0.8f, 0);
        Box({0, 0.5f, 7.5f}, {15, 0.5f, 0.5f}, wall, 0.8f, 0);
        Box({0, 0.5f, -7.5f}, {15, 0.5f, 0.5f}, wall, 0.8f, 0);
    }

    BodyId Box(glm::vec3 centre, glm::vec3 half, int layer, float bounce, float friction) {
        BodyDesc desc;
        desc.shape = BodyShape::Box;
        desc.position = centre;
        desc.halfExtents = half;
        desc.layer = layer;
        desc.bounce = bounce;
        desc.friction = friction;
        return world->Create(desc);
    }

    BodyId Ball(glm::vec3 at, std::uint64_t tag = 1) {
        BodyDesc desc;
        desc.radius = R;
        desc.position = at;
        desc.mass = 1;
        desc.layer = ball;
        desc.bounce = 0.95f;
        desc.friction = 0.05f;
        desc.drag = 0.5f;
        desc.angularDrag = 0.7f;
        desc.maxAngularSpeed = 350;
        desc.tag = tag;
        return world->Create(desc);
    }

    // The substeps a step needs so that no ball moves more than half its radius in one, as the table does.
    int Substeps(const std::vector<BodyId>& balls) const {
        // The 0.01 is the step length the tests pass to Step and must change with it. At speed 85
        // a ball covers 0.85, and 0.85 / 0.175 = 4.86 rounds up to 5 substeps; balls at rest still
        // get 1. Above 175 the cap of 10 takes over and the half-radius bound no longer holds.
        float fastest = 0;
        for (auto id : balls)
            fastest = std::max(fastest, glm::length(world->Velocity(id)));
        return std::clamp(static_cast<int>(std::ceil(fastest * 0.01f / (0.5f * R))), 1, 10);
    }
};

TEST(Sweep, SphereCastsMeetWhatAPathTouches) {
    struct Case {
        const char* name;
        glm::vec3 origin;
        glm::vec3 direction;
        bool hits;
        // How far the sphere's centre travels before touching. In the grazing case the centre
        // passes 0.4 outside the face at z = 1, so it is sqrt(0.25 - 0.16) = 0.3 short of the edge
        // in x, giving 3 - 1 - 0.3 = 1.7. A sphere that already overlaps counts as a hit at 0,
        // even when it is moving away.
        float distance;
        glm::vec3 normal;
    };
    // A unit box at the origin and a swept sphere of radius 0.5.
    const Case cases[] = {
        {"face, head on", {-3, 0, 0}, {1, 0, 0}, true, 1.5f, {-1, 0, 0}},
        {"edge, grazing", {-3, 0, 1.4f}, {1, 0, 0}, true, 3 - 1 - 0.3f, {-0.6f, 0, 0.8f}},
        {"edge, just missed", {-3, 0, 1.51f}, {1, 0, 0}, false, 0, {}},
        {"corner",
         {-3, 1.25f, 1.25f},
         {1, 0, 0},
         true,
         3 - 1 - std::sqrt(0.5f * 0.5f - 2 * 0.25f * 0.25f),
         {-0.7071f, 0.5f, 0.5f}},
        {"starting inside", {0.2f, 0, 0}, {1, 0, 0}, true, 0, {1, 0, 0}},
        {"starting in reach of a face", {-1.2f, 0, 0}, {-1, 0, 0}, true, 0, {-1, 0, 0}},
        {"pointing away", {-3, 0, 0}, {-1, 0, 0}, false, 0, {}},
    };
    // The box's half size is 1, so its faces lie at ±1, and the rotation {1, 0, 0, 0} has w first,
    // which leaves it unturned.
    for (auto& c : cases) {
        auto hit =
            Sweep::SphereVsBox(c.origin, 0.5f, glm::normalize(c.direction), 100, {0, 0, 0}, {1, 0, 0, 0}, {1, 1, 1});
        ASSERT_EQ(hit.has_value(), c.hits) << c.name;
        if (!hit)
            continue;
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.name;
        if (glm::length(c.normal) > 0) {
            EXPECT_LT(glm::length(hit->normal - glm::normalize(c.normal)), 1e-3f) << c.name;
        }
    }

    auto turned = Sweep::SphereVsBox({-3, 0, 0}, 0.5f, {1, 0, 0}, 100, {0, 0, 0},
                                     glm::angleAxis(glm::quarter_pi<float>(), glm::vec3(0, 1, 0)), {1, 1, 1});
    ASSERT_TRUE(turned);
    EXPECT_NEAR(turned->distance, 3 - std::sqrt(2.0f) - 0.5f, 1e-4f) << "a box turned 45 degrees shows its edge";

    // The centre has to drop from 3 to 0.35, and along this diagonal each unit of height costs
    // sqrt(2) of travel, about 3.75 in all.
    auto down = Sweep::SphereVsPlane({0, 3, 0}, 0.35f, glm::normalize(glm::vec3(1, -1, 0)), 100, {0, 0, 0}, {0, 1, 0});
    ASSERT_TRUE(down) << "a plane is met from above";
    EXPECT_NEAR(down->point.y, 0, 1e-5f);
    EXPECT_NEAR(down->distance, (3 - 0.35f) * std::sqrt(2.0f), 1e-4f);
    EXPECT_FALSE(Sweep::SphereVsPlane({0, 3, 0}, 0.35f, {0, 1, 0}, 100, {0, 0, 0}, {0, 1, 0})) << "nor when leaving";
    EXPECT_EQ(Sweep::SphereVsPlane({0, 0.3f, 0}, 0.35f, {1, 0, 0}, 100, {0, 0, 0}, {0, 1, 0})->distance, 0)
        << "resting on it";

    // The centres pass 0.69 apart, just under the two radii of 0.7, so the normal is almost wholly
    // sideways: 0.69 / 0.7 = 0.986. At 0.71 the same sweep misses.
    auto ball = Sweep::SphereVsSphere({-5, 0, 0.69f}, 0.35f, {1, 0, 0}, 100, {0, 0, 0}, 0.35f);
    ASSERT_TRUE(ball) << "a graze within two radii is a hit";
    EXPECT_GT(ball->normal.z, 0.98f);
    EXPECT_FALSE(Sweep::SphereVsSphere({-5, 0, 0.71f}, 0.35f, {1, 0, 0}, 100, {0, 0, 0}, 0.35f));
    // Head on, the touch would come at 5 - 0.7 = 4.3, past the limit of 4.
    EXPECT_FALSE(Sweep::SphereVsSphere({-5, 0, 0}, 0.35f, {1, 0, 0}, 4, {0, 0, 0}, 0.35f)) << "beyond the reach";
}

TEST(BulletWorld, CastsKeepToTheirMaskAndSkipDisabledColliders) {
    Table table;
    BodyId target = table.Ball({0, R, 0}, 7);
    // A mask has one bit per layer number, so a cast can be told to see the balls and ignore the
    // cloth under them.
    auto mask = 1u << table.ball;
    auto hit = table.world->SphereCast({-5, R, 0}, R, {1, 0, 0}, 100, mask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, target);
    EXPECT_EQ(hit->tag, 7u);
    EXPECT_NEAR(hit->distance, 5 - 2 * R, 1e-4f);
    EXPECT_FALSE(table.world->SphereCast({-5, R + 0.01f, 0}, R, {1, 0, 0}, 100, 1u << table.cloth))
        << "the cast skims the cloth without touching it";
    // The body stays in the world with its collider off, and the cast that found it above must now
    // miss.
    table.world->SetColliderEnabled(target, false);
    EXPECT_FALSE(table.world->SphereCast({-5, R, 0}, R, {1, 0, 0}, 100, mask));
    auto down = table.world->RayCast({3, 5, 0}, {0, -1, 0}, 1000, 1u << table.cloth);
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->point.y, 0, 1e-5f);
}

TEST(BulletWorld, LayersOffTheMatrixPassThroughEachOther) {
    Table table;
    int other = table.world->Layer("Ghost");
    table.world->SetLayerCollision(other, table.ball, false);
    BodyId a = table.Ball({-3, R, 0});
    BodyDesc ghost;
    ghost.radius = R;
    ghost.position = {0, R, 0};
    ghost.mass = 1;
    ghost.layer = other;
    // Without gravity the ghost stays at the ball's height, squarely in its path.
    ghost.gravity = false;
    table.world->Create(ghost);
    table.world->SetVelocity(a, {10, 0, 0});
    for (int i = 0; i < 60; ++i)
        table.world->Step(0.01f, 4);
    // The ghost and the ball stop overlapping once the centres are 0.7 apart, so x above 1 means
    // the ball has come out on the far side. With no losses, 0.6 seconds at speed 10 would bring
    // it to x = 3.
    EXPECT_GT(table.world->Position(a).x, 1.0f);
    for (auto& contact : table.contacts)
        EXPECT_NE(contact.otherLayer, other);
}

TEST(BulletWorld, AHitIsReportedOnceWithTheClosingSpeedFromBefore) {
    Table table;
    BodyId cue = table.Ball({-7, R, 0}, 1);
    BodyId object = table.Ball({0, R, 0}, 2);
    table.world->SetVelocity(cue, {20, 0, 0});
    int enters = 0, exits = 0;
    glm::vec3 closing{0};
    for (int i = 0; i < 100; ++i) {
        // Emptied before every step, so that a contact is counted once and not again on each later
        // pass.
        table.contacts.clear();
        table.world->Step(0.01f, table.Substeps({cue, object}));
        for (auto& contact : table.contacts)
            if (contact.self == cue && contact.other == object) {
                // The comparison adds 0 or 1. Only the cue ball's side of the pair is counted; the
                // test below reads the same kind of hit from the object ball's side.
                enters += contact.phase == ContactPhase::Enter;
                exits += contact.phase == ContactPhase::Exit;
                if (contact.phase == ContactPhase::Enter)
                    closing = contact.relativeVelocity;
            }
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_GT(closing.x, 15.0f) << "the velocity from before the hit, not after it";
    EXPECT_LT(table.world->Velocity(cue).x, 2.0f);
    EXPECT_GT(table.world->Velocity(object).x, 0.5f);
}

TEST(BulletWorld, FullSpeedBallsNeitherTunnelNorMiss) {
    // 85 units a second is the cue ball's top speed: 0.85 a step, more than two radii. Cut into substeps of half
    // a radius, no hit is missed and no ball sinks more than half a radius into a cushion before it is pushed out.
    int missed = 0, escaped = 0;
    for (int shot = 0; shot < 40; ++shot) {
        Table table;
        float offset = (shot - 20) * 0.034f; // from a full hit to a near graze on either side
        BodyId cue = table.Ball({-7, R, 0}, 1);
        BodyId object = table.Ball({7, R, offset}, 2);
        float angle = std::atan2(offset, 14.0f);
        table.world->SetVelocity(cue, glm::vec3(std::cos(angle), 0, std::sin(angle)) * 85.0f);
        bool touched = false;
        // Three seconds of play, with the substeps worked out afresh each step from the faster of
        // the two balls.
        for (int i = 0; i < 300; ++i) {
            table.contacts.clear();
            table.world->Step(0.01f, table.Substeps({cue, object}));
            for (auto& contact : table.contacts)
                touched |= contact.self == object && contact.other == cue;
            for (BodyId id : {cue, object}) {
                glm::vec3 p = table.world->Position(id);
                // A ball resting against a cushion has its centre at 14 - 0.35 = 13.65, and the
                // limit of 13.825 lets it sink half a radius. The count goes up for each ball on
                // each step spent outside, so it can exceed the number of balls.
                if (std::abs(p.x) > 14 - R / 2 || std::abs(p.z) > 7 - R / 2 || p.y < R - 0.05f)
                    ++escaped;
            }
        }
        missed += !touched;
    }
    EXPECT_EQ(missed, 0);
    EXPECT_EQ(escaped, 0);
}

TEST(BulletWorld, SpinIsCappedAndKinematicBodiesHoldStill) {
    Table table;
    BodyId a = table.Ball({0, R, 0});
    table.world->SetAngularVelocity(a, {0, 1000, 0});
    // Read back before any step, so the cap has to apply when the spin is set.
    EXPECT_NEAR(glm::length(table.world->AngularVelocity(a)), 350, 1e-2f);
    table.world->SetKinematic(a, true);
    table.world->SetGravity(a, false);
    // Lifted well clear of the cloth, so nothing holds the ball up and a fall over the 20 steps
    // would show in y.
    table.world->SetPose(a, {0, 5, 0}, {1, 0, 0, 0});
    for (int i = 0; i < 20; ++i)
        table.world->Step(0.01f, 1);
    EXPECT_NEAR(table.world->Position(a).y, 5, 1e-5f);
}

} // namespace
} // namespace Vantoro
