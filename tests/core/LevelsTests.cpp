/*
 * Checks how experience maps to a level, to the fill of its bar and back, from negative amounts up
 * to INT_MAX.
 */
#include "core/Levels.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>

namespace Vantoro::Carrom {
namespace {

TEST(LevelRule, LevelsAndTheBarFollowExperienceWithoutOverflowing) {
    struct Case {
        int exp;
        int level;
        float bar;
    };
    // Level n starts at 25 * n * (n - 1). The bar divides by the next level's start: 149 gives
    // (149 - 50) / 150 = 0.66. At INT_MAX that start is 2147627300, more than an int holds.
    const Case CASES[] = {
        {0, 1, 0},   {49, 1, 0.98f}, {50, 2, 0},   {149, 2, 0.66f},
        {150, 3, 0}, {300, 4, 0},    {-100, 1, 0}, {INT_MAX, 9268, 0.000149f},
    };
    for (const Case& c : CASES) {
        EXPECT_EQ(GetPlayerLevelFromExp(c.exp), c.level) << c.exp;
        EXPECT_NEAR(GetExperienceBarValue(c.exp), c.bar, 1e-5) << c.exp;
    }
    // Levels below 1 start at 0, and a start too large for an int is held at INT_MAX.
    const std::pair<int, int> STARTS[] = {{1, 0}, {2, 50}, {3, 150}, {0, 0}, {-3, 0}, {100000, INT_MAX}};
    for (auto [level, start] : STARTS)
        EXPECT_EQ(GetMaxExperienceFromLevel(level), start) << level;
}

} // namespace
} // namespace Vantoro::Carrom
