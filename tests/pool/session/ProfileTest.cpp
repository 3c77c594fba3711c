#include "pool/session/Profile.h"

#include <gtest/gtest.h>

namespace Cuewright {
namespace {

TEST(Profile, IconsStayPackedAndTheLastOfAGroupLeavesTheBlack) {
    // The world panel and the screen panel of one player hear of the same pots.
    Profile world, screen;
    for (Profile* panel : {&world, &screen})
        for (int id = 1; id <= 7; ++id)
            panel->AddGuiBall(id);
    for (Profile* panel : {&world, &screen})
        panel->RemoveGuiBall(3);
    EXPECT_EQ(world.guiBalls, (std::vector<int>{1, 2, 7, 4, 5, 6})) << "the last icon fills the gap";
    for (int id : {1, 2, 7, 4, 5})
        for (Profile* panel : {&world, &screen})
            panel->RemoveGuiBall(id);
    for (Profile* panel : {&world, &screen}) {
        panel->RemoveGuiBall(6);
        EXPECT_EQ(panel->guiBalls, std::vector<int>{8}) << "both kinds of panel show the black";
    }
    world.RemoveGuiBall(12);
    EXPECT_EQ(world.guiBalls, std::vector<int>{8}) << "a ball that is not on the panel changes nothing";
    world.RemoveGuiBall(8);
    EXPECT_TRUE(world.guiBalls.empty());
}

} // namespace
} // namespace Cuewright
