/*
 * Checks the arithmetic on an oriented box and the sorting of coins into regions, on plain values
 * with no board. The sphere and clamping cases are written in the box's local axes and go through
 * GetWordPosition first, so they lean on the round trip that the first geometry test pins. The
 * region test looks for each coin in all five lists, so a coin held by two lists fails too.
 */
#include "carrom/ai/Geometry.h"
#include "carrom/ai/GridController.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace Vantoro::Carrom {
namespace {

// A failure is reported at this function's line, so name has to tell which case it was. A NaN
// fails as well, since it is not less than the tolerance.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* name) {
    EXPECT_LT(glm::distance(actual, expected), 1e-5f)
        << name << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// The cloth: 8 by 6 by 1, centred at (1, 2, 0) and turned a quarter turn, so that its right axis is the world's y.
const Box CLOTH{
    .position = {1, 2, 0}, .right = {0, 1, 0}, .up = {-1, 0, 0}, .forward = {0, 0, 1}, .lossyScale = {8, 6, 1}};

TEST(Geometry, LocalCoordinatesRunAlongTheBoxAxesInWorldUnits) {
    glm::vec3 world{0, 5, 0};
    // The offset from the centre is (-1, 3, 0); its dot products with right and up are 3 and 1,
    // not divided by the scale of 8 and 6.
    glm::vec3 local = Geometry::GetLocalPosition(world, CLOTH);
    ExpectNear(local, {3, 1, 0}, "along right 3, along up 1");
    ExpectNear(Geometry::GetWordPosition(local, CLOTH), world, "and back");
}

TEST(Geometry, ASphereIsInTheCubeWhenItFitsOnEveryAxis) {
    struct Case {
        const char* name;
        glm::vec3 local;
        float radius;
        bool inside;
    };
    // A sphere fits while the size of its local coordinate plus the radius is at most half the
    // scale: 4, 3 and 0.5. The touching cases use fractions that are exact in binary, so 3.75 +
    // 0.25 is 4 without rounding.
    const Case CASES[] = {
        {"at the centre", {0, 0, 0}, 0.25f, true},
        {"touching the right face from inside", {3.75f, 0, 0}, 0.25f, true},
        {"just over the right face", {3.76f, 0, 0}, 0.25f, false},
        {"touching the up face", {0, -2.5f, 0}, 0.5f, true},
        {"over the up face", {0, 2.6f, 0}, 0.5f, false},
        {"too thick for the box", {0, 0, 0}, 0.6f, false},
    };
    for (auto& c : CASES)
        EXPECT_EQ(Geometry::SphereInCube(Geometry::GetWordPosition(c.local, CLOTH), c.radius, CLOTH), c.inside)
            << c.name;
}

TEST(Geometry, ClampingBringsTheSphereBackAxisByAxis) {
    struct Case {
        const char* name;
        glm::vec3 local;
        float radius;
        glm::vec3 clamped;
    };
    // Each axis is limited to half the scale less the radius: (20, -9, 3) with radius 0.25 stops
    // at 3.75, -2.75 and 0.25. For radius 0.6 the third limit would be -0.1, so the middle is
    // taken.
    const Case CASES[] = {
        {"inside stays", {1, 1, 0}, 0.25f, {1, 1, 0}},
        {"far outside comes to the corner where it just fits", {20, -9, 3}, 0.25f, {3.75f, -2.75f, 0.25f}},
        {"one axis out", {5, 1, 0}, 0.25f, {3.75f, 1, 0}},
        {"too thick for the box sits at its middle on that axis", {1, 1, 0.2f}, 0.6f, {1, 1, 0}},
    };
    for (auto& c : CASES) {
        glm::vec3 clamped = Geometry::ClampPositionInCube(Geometry::GetWordPosition(c.local, CLOTH), c.radius, CLOTH);
        ExpectNear(Geometry::GetLocalPosition(clamped, CLOTH), c.clamped, c.name);
    }
}

TEST(Geometry, ThePerpendicularPartLeavesOutTheProjection) {
    // The first vector need not have length 1: (2, 0, 0) still takes away exactly (3, 0, 0).
    ExpectNear(Geometry::GetPerpendicularToVector({2, 0, 0}, {3, 4, 0}), {0, 4, 0}, "onto x");
    ExpectNear(Geometry::GetPerpendicularToVector({1, 1, 0}, {1, 0, 0}), {0.5f, -0.5f, 0}, "onto the diagonal");
    ExpectNear(Geometry::GetPerpendicularToVector({0, 0, 0}, {3, 4, 5}), {3, 4, 5}, "zero has no projection");
}

TEST(GridController, SortsTheColourAndTheQueenIntoFiveRegions) {
    using enum CarromMenColor;
    const GridController::RegionMarkers MARKERS{.y0 = 2, .y1 = 1, .y2 = -1, .x3 = -1, .x4 = 1};
    struct Case {
        const char* name;
        Puck coin;
        int list; // -1: in none
    };
    const Case CASES[] = {
        {"high on the right side", {1, WHITE, {2, 3}}, 0},
        {"high on the left side", {2, WHITE, {-2, 2.5f}}, 0},
        {"low on a side", {3, WHITE, {-2, -2}}, 1},
        {"between y1 and y0 on a side", {4, WHITE, {2, 1.5f}}, 2},
        {"in the middle band between y2 and y1", {5, WHITE, {0, 0}}, 3},
        {"the queen, like an own coin", {0, RED, {0.5f, 0.5f}}, 3},
        {"high in the middle band matches no region", {6, WHITE, {0, 3}}, 4},
        {"between y2 and y1 on a side matches no region", {7, WHITE, {2, 0}}, 4},
        {"the other colour", {8, BLACK, {2, 3}}, -1},
        {"a pocketed coin", {9, WHITE, {2, 3}, false, true}, -1},
    };
    std::vector<Puck> coins;
    for (auto& c : CASES)
        coins.push_back(c.coin);
    auto lists = GridController::AddPriorities(coins, MARKERS, WHITE);
    for (auto& c : CASES) {
        // A list of -1 equals no index, so such a coin must be absent from all five. The lookup
        // goes by id, so the ids in the table have to differ.
        for (int list = 0; list < 5; ++list) {
            bool held = std::ranges::any_of(lists[list], [&](const Puck& p) { return p.id == c.coin.id; });
            EXPECT_EQ(held, list == c.list) << c.name << " in list " << list;
        }
    }
    EXPECT_EQ(lists[0].front().id, 1) << "lists keep the coins' order";
}

} // namespace
} // namespace Vantoro::Carrom
