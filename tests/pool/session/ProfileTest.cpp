#include "pool/session/Profile.h"

#include "engine/Texture.h"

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

TEST(Profile, APictureIsCutToTheDiscFromItsMiddleAndAnEmptyOneLeavesThePanelAsItIs) {
    Profile panel;
    panel.SetAvatar(std::make_shared<Vantoro::Texture>());
    EXPECT_EQ(panel.avatar, nullptr);

    // A wide picture: its middle square is taken, opaque inside the disc and clear at the corners.
    auto wide = std::make_shared<Vantoro::Texture>(40, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            wide->SetPixel(x, y, x < 10 || x >= 30 ? 0xFF0000FFu : 0x00FF00FFu);
    panel.SetAvatar(wide);
    ASSERT_NE(panel.avatar, nullptr);
    EXPECT_EQ(panel.avatar->Width(), 20);
    EXPECT_EQ(panel.avatar->Height(), 20);
    EXPECT_EQ(panel.avatar->GetPixel(10, 10), 0x00FF00FFu);
    EXPECT_EQ(panel.avatar->GetPixel(0, 0) & 0xFF, 0u);
    EXPECT_EQ(panel.avatar->GetPixel(19, 19) & 0xFF, 0u);
}

} // namespace
} // namespace Cuewright
