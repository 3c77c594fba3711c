// The small screen components: the paged grid's removal, the links a label may open, and the rules of the camera
// fit, the carousel and the movers.

#include "core/FakeUi.h"
#include "screens/ScreenWidgets.h"

#include <gtest/gtest.h>

namespace Vantoro {
namespace {

using Carrom::GridScrollListFitter;

class GridTest : public Testing::WidgetTest {
protected:
    // A grid of one column whose visible height holds `rows` rows of 100 pixels, with `items` items.
    GridScrollListFitter& Grid(double visibleHeight, int items) {
        UiNode area = ui.Add("scrollRect");
        ui.Properties(area)["height"] = visibleHeight;
        auto& grid = scene().CreateObject("Grid").AddComponent<GridScrollListFitter>();
        grid.scrollRect = Widget(area, "scrollRect");
        grid.columsCount = 1;
        grid.cellHeight = 100;
        grid.spawnItemsCount = items;
        Step();
        return grid;
    }

    // The items of each page, by the order they were spawned in.
    static std::vector<std::vector<std::string>> Layout(const GridScrollListFitter& grid) {
        std::vector<std::vector<std::string>> pages;
        for (const auto& page : grid.Pages()) {
            pages.emplace_back();
            for (const Widget& item : page)
                pages.back().push_back(item.Name());
        }
        return pages;
    }
};

TEST_F(GridTest, RemovingAnItemTakesItFromItsOwnPageAndPullsTheRestForward) {
    GridScrollListFitter& grid = Grid(300, 7);
    ASSERT_EQ(grid.totalItemsPossible, 3);
    using Pages = std::vector<std::vector<std::string>>;
    EXPECT_EQ(Layout(grid), (Pages{{"item0", "item1", "item2"}, {"item3", "item4", "item5"}, {"item6"}}));

    // The last item of the first page: (index + 1) / page size would have named the second page.
    grid.RemoveItem(2);
    EXPECT_EQ(Layout(grid), (Pages{{"item0", "item1", "item3"}, {"item4", "item5", "item6"}}));
    EXPECT_EQ(grid.totalItems.size(), 6u);

    grid.RemoveItem(5);
    grid.RemoveItem(-1);
    grid.RemoveItem(40);
    EXPECT_EQ(Layout(grid), (Pages{{"item0", "item1", "item3"}, {"item4", "item5"}}));
}

TEST_F(GridTest, AGridWithNoRoomForARowGivesEachItemAPageAndStillRemoves) {
    GridScrollListFitter& grid = Grid(60, 3);
    EXPECT_EQ(grid.totalItemsPossible, 0);
    using Pages = std::vector<std::vector<std::string>>;
    EXPECT_EQ(Layout(grid), (Pages{{}, {"item0"}, {"item1"}, {"item2"}}));
    grid.RemoveItem(0);
    EXPECT_EQ(Layout(grid), (Pages{{}, {"item1"}, {"item2"}}));
}

TEST(OpenHyperlinks, OnlyWebAddressesAreOpened) {
    const std::pair<const char*, bool> CASES[] = {
        {"https://carrom.example/news", true},
        {"HTTP://carrom.example", true},
        {"  https://carrom.example/ ", true},
        {"http://", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"mailto:support@carrom.example", false},
        {"carrom.example", false},
        {"$(reboot)", false},
        {"", false},
    };
    for (auto [link, web] : CASES)
        EXPECT_EQ(OpenHyperlinks::IsWebLink(link), web) << link;
}

TEST(ScreenRules, TheCameraTheCarouselAndTheMoversFollowTheirCurves) {
    constexpr float RATIO = 0.46153846f;
    EXPECT_FLOAT_EQ(CameraFitToScreen::FieldOfView(540, 1170, 38.5f, 45, RATIO), 45) << "6:13 and narrower";
    EXPECT_FLOAT_EQ(CameraFitToScreen::FieldOfView(540, 960, 38.5f, 45, RATIO), 45 + (RATIO - 0.5625f) * 54);
    EXPECT_FLOAT_EQ(CameraFitToScreen::FieldOfView(960, 640, 38.5f, 45, RATIO), 38.5f) << "wide screens";

    EXPECT_FLOAT_EQ(ScrollItemSmoothScale::Factor(0, 0.6f), 1) << "centred";
    EXPECT_FLOAT_EQ(ScrollItemSmoothScale::Factor(-0.5f, 0.6f), 0.8f);
    EXPECT_FLOAT_EQ(ScrollItemSmoothScale::Factor(3, 0.6f), 0.6f);

    EXPECT_FLOAT_EQ(PingPong(5, 12), 5);
    EXPECT_FLOAT_EQ(PingPong(18, 12), 6);
    EXPECT_FLOAT_EQ(PingPong(24, 12), 0);
    EXPECT_FLOAT_EQ(For2DRot::AngleXAt(0), -11.4f);
    EXPECT_FLOAT_EQ(For2DRot::AngleXAt(6), 0);

    Vec3 angles{10, 20, 30};
    Vec3 back = ToEuler(FromEuler(angles));
    EXPECT_NEAR(back.x, 10, 1e-3);
    EXPECT_NEAR(back.y, 20, 1e-3);
    EXPECT_NEAR(back.z, 30, 1e-3);
}

} // namespace
} // namespace Vantoro
