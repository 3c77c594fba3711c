/*
 * Plays the game's start and the pieces shared by its screens: the splash, the cache of drawn
 * pictures, the popup, the settings file and the change of language. The tests drive the window
 * with text commands through Do and Run, and read widgets straight from the active scene's view
 * root. A plain PlayTest begins at the splash, while the popup tests begin in the Game scene and
 * share one Popup found there. The cache test needs its folder in the environment before the game
 * starts.
 */
#include "PlayFixture.h"
#include "core/Popup.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "localization/LocalizationManager.h"

#include <cstdlib>
#include <set>

namespace Vantoro {
namespace {

using Testing::PlayTest;

TEST_F(PlayTest, TheSplashFillsItsBarAndGivesWayToTheGameScene) {
    Do("wait 1");
    EXPECT_EQ(Engine::Get().Scenes().Active()->Name(), "Splash");
    auto bar = Widget::Require<Image>(Engine::Get().Scenes().Active()->ViewRoot(), "loadFillImage");
    // One second in, the bar is half full, give or take 0.05, so filling it takes about two
    // seconds; the time check below, at least 2.0, agrees with that.
    EXPECT_NEAR(bar.Fill(), 0.5, 0.05);
    Do("until 3 homeView");
    EXPECT_EQ(Engine::Get().Scenes().Active()->Name(), "Game");
    EXPECT_GE(Run("state")["time"].GetNumber().value_or(0), 2.0);
}

// A cache folder of the test's own, set before the game starts.
class OwnCacheFolder {
protected:
    OwnCacheFolder() {
        folder =
            std::filesystem::temp_directory_path() / ("cache-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        ::setenv("XDG_CACHE_HOME", folder.c_str(), 1);
    }
    ~OwnCacheFolder() { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

// Bases are constructed in the order listed, so the cache variable is set before PlayTest starts
// the game. They are destroyed in reverse, so the folder is removed only after PlayTest is gone.
// Swapping them would break both.
class SplashArtTest : protected OwnCacheFolder, public PlayTest {};

TEST_F(SplashArtTest, EachPictureIsDrawnOnceAtTheSizeItIsShownAt) {
    Do("wait 0.5");
    // A picture asked for at its own size first, or again as each side arrives, would leave a drawing of each size.
    std::set<std::string> drawn;
    // Both bases have a member called folder, so the name has to say which.
    for (auto& file : std::filesystem::directory_iterator(OwnCacheFolder::folder / "vantoro-carrom/drawn/ui"))
        drawn.insert(file.path().filename().string());
    EXPECT_EQ(drawn, (std::set<std::string>{"logo.svg@500x367", "splash_background.svg@540x960"}));
}

class PopupTest : public PlayTest {
protected:
    PopupTest() : PlayTest("Game") {
        PlayOffline();
        popup = Popup::Find(Engine::Get().Scenes().Active()->ViewRoot(), "popup");
    }
    Popup popup;
};

TEST_F(PopupTest, OkAloneShowsOnlyOkAndJustCloses) {
    popup.Show("Oops!", "Something went wrong!");
    Do("until 1 Something went wrong!");
    EXPECT_EQ(Run("tap cancelButton").Text("error"), "cancelButton is hidden");
    Do("tap OK");
    Do("wait 0.5");
    EXPECT_FALSE(popup.IsVisible());
}

TEST_F(PopupTest, EachButtonRunsOnlyItsOwnActionAfterClosing) {
    int ok = 0, cancel = 0;
    popup.Show(
        "Exit Game", "Do you want to exit the game?", PopUpType::OkCancel, [&] { ++ok; }, [&] { ++cancel; });
    Do("until 1 Do you want to exit the game?");
    Do("tap Cancel");
    Do("wait 0.5");
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(cancel, 1);
    EXPECT_FALSE(popup.IsVisible());
}

TEST_F(PopupTest, AnActionThatShowsTheNextPopupLeavesItOpenWithOnlyItsOwnActions) {
    int firstClose = 0, secondClose = 0, secondOk = 0;
    popup.Show(
        "First", "one", PopUpType::xAble,
        [&] {
            // Shows on the same popup from inside its own callback, so the first must not close or
            // clear what the second has just set. The tap on closeButton must then reach only
            // secondClose, which gives the 0, 1 and 0 below.
            popup.Show(
                "Second", "two", PopUpType::xAble, [&] { ++secondOk; }, {}, "OK", "Cancel", [&] { ++secondClose; });
        },
        {}, "OK", "Cancel", [&] { ++firstClose; });
    Do("until 1 one");
    Do("tap OK");
    Do("wait 0.5");
    EXPECT_TRUE(popup.IsVisible());
    Do("until 1 two");
    Do("tap closeButton");
    Do("wait 0.5");
    EXPECT_EQ(firstClose, 0);
    EXPECT_EQ(secondClose, 1);
    EXPECT_EQ(secondOk, 0);
    EXPECT_FALSE(popup.IsVisible());
}

TEST_F(PopupTest, TheBackdropCoversTheScreenWhileAPopupIsOpen) {
    popup.Show("Alert!", "covered");
    Do("until 1 covered");
    // The tap is meant to be refused, so its answer is read here; one with no "ok" counts as true
    // and fails the test.
    Json answer = Run("tap homeView");
    EXPECT_FALSE(answer["ok"].GetBool().value_or(true));
}

TEST_F(PlayTest, SettingsWrittenDuringPlayAreThereAtTheNextStart) {
    Engine::Get().Prefs().SetString("sessionToken", "kept");
    Do("wait 0.1");
    // A second Settings reads the file itself, so the value comes from disk and not from the
    // running game's memory.
    Settings reread((folder / "settings.json").string());
    EXPECT_EQ(reread.GetString("sessionToken"), "kept");
}

} // namespace
} // namespace Vantoro

namespace Vantoro {
namespace {

TEST_F(PlayTest, FixedLabelsFollowTheLanguageAndHindiNeedsItsFont) {
    Do("until 1 Loading...");
    auto* localization = LocalizationManager::Instance();
    ASSERT_TRUE(localization);
    EXPECT_EQ(localization->m_Languages.front(), "English");
    ASSERT_TRUE(localization->SetLanguage("Arabic"));
    Do("until 1 جارٍ التحميل");
    auto caption = Widget::Require<Label>(Engine::Get().Scenes().Active()->ViewRoot(), "loadingCaption");
    EXPECT_TRUE(AsBool(caption.Get("rightToLeft")));
    // No Chanakya font is set, so Hindi can't be shown and Arabic stays.
    EXPECT_FALSE(localization->SetLanguage("Hindi"));
    EXPECT_EQ(localization->Language(), "Arabic");
}

} // namespace
} // namespace Vantoro
