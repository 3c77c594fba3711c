#include "PlayFixture.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "match/GameManager.h"
#include "screens/UiManager.h"

namespace Vantoro {
namespace {

using Carrom::GameManager;
using Carrom::UiManager;

class ScreensPlay : public Testing::PlayTest {
protected:
    ScreensPlay() : PlayTest("Game") {
        Do("until 1 homeView");
        Do("wait 0.3");
    }

    UiManager& Screens() { return *GameManager::Instance->uiManager; }
    UiNode Root() { return Engine::Get().Scenes().Active()->ViewRoot(); }
    bool TextShown(const std::string& text) {
        Json state = Run("state");
        if (const Json::Array* texts = state["texts"].GetArray())
            for (const Json& shown : *texts)
                if (const std::string* caption = shown.GetString(); caption && *caption == text)
                    return true;
        return false;
    }
    void StartPractice() {
        Do("tap Practice");
        Do("until 2 hudScreenView");
    }
};

TEST_F(ScreensPlay, HomeShowsThePlayerTheirCoinsAndLevelAndOffersPractice) {
    const auto& player = Carrom::Player::PlayerData();
    EXPECT_TRUE(TextShown(player.playerName));
    auto coins = Widget::Require<Label>(Root(), "playerCoins");
    EXPECT_EQ(coins.Text(), "0");
    EXPECT_EQ(Widget::Require<Label>(Root(), "levelText").Text(), "1");
    EXPECT_EQ(Run("tap 1 vs 1").Text("error"), "1 vs 1 is hidden") << "offline, only practice is offered";
    Do("tap Practice");
    Do("until 2 hudScreenView");
    EXPECT_TRUE(TextShown(player.playerName));
    EXPECT_TRUE(TextShown("Computer"));
}

TEST_F(ScreensPlay, TheBackKeyOnHomeAsksBeforeQuittingAndOnlyOnce) {
    Do("key Back");
    Do("until 1 Do you want to exit the game?");
    Do("key Back");
    Do("wait 0.5");
    EXPECT_TRUE(Screens().popup.IsVisible()) << "a second back leaves the question as it is";
    Do("tap Cancel");
    Do("wait 0.5");
    EXPECT_FALSE(Engine::Get().QuitRequested());
    Do("key Back");
    Do("until 1 Do you want to exit the game?");
    Do("tap OK");
    EXPECT_TRUE(Engine::Get().QuitRequested()) << "no advertising rules: quitting quits at once";
}

TEST_F(ScreensPlay, TheLoaderCoversTheScreenUntilAnAnswerLowersIt) {
    Screens().ToggleLoading(true, false, "Taking you to the game.\nGood Luck!");
    Do("wait 0.5");
    EXPECT_FALSE(Run("until 0.5 homeView")["ok"].GetBool().value_or(true)) << "a covered screen is not there yet";
    EXPECT_NE(Run("tap Practice").Text("error").find("covered"), std::string::npos);
    Screens().ToggleLoading(false);
    Do("until 1 homeView");
    Do("wait 0.1");
    Do("tap Practice");
}

TEST_F(ScreensPlay, LeavingPracticeByTheBackKeyReturnsHome) {
    StartPractice();
    Do("key Back");
    Do("until 1 Do you want to leave the game?");
    Do("tap OK");
    Do("until 2 homeView");
    EXPECT_FALSE(Engine::Get().Views().IsActiveView("hudScreenView"));
}

TEST_F(ScreensPlay, TheTurnRingRunsDownAndWarmsAsTimeRunsOut) {
    StartPractice();
    auto ring = Screens().hUDScreenUI.playerHudInfoUIs[0].playerTimer;
    Screens().UpdatePlayerTimer(0, 1);
    EXPECT_EQ(AsText(ring.Get("tint")), "#ffffffff");
    // The colour moves towards the band's a little each frame, from where it is.
    for (int frame = 0; frame < 400; ++frame) {
        Screens().UpdatePlayerTimer(0, 0.2f);
        Do("wait 0.016");
        if (frame == 10) {
            EXPECT_NE(AsText(ring.Get("tint")), "#ffe8261e") << "not there at once";
        }
    }
    EXPECT_FLOAT_EQ(ring.Fill(), 0.2f);
    EXPECT_EQ(AsText(ring.Get("tint")), "#ffe8261e") << "the last seconds are red";
    EXPECT_TRUE(AsBool(ring.Get("playing")));
    Do("picture /tmp/carrom-hud-timer.png");
    Screens().OnTurnEnd();
    EXPECT_FLOAT_EQ(ring.Fill(), 0);
    EXPECT_FALSE(AsBool(ring.Get("playing")));
}

TEST_F(ScreensPlay, QuickChatByTapsShowsTheBubbleAndPutsItAway) {
    // Practice has no one to talk to; a match against the computer after a search has the chat.
    StartPractice();
    GameManager::Instance->isLocal = false;
    Screens().LoadGamePlayTheme(0, Carrom::UserType::PLAYER);
    Do("tap chatButton");
    Do("until 1 quickChatView");
    Do("tap Well played!");
    Do("wait 0.4");
    EXPECT_FALSE(Engine::Get().Views().IsActiveView("quickChatView")) << "choosing goes back to the match";
    EXPECT_TRUE(TextShown("Well played!"));
    Do("picture /tmp/carrom-hud-chat.png");
    Do("wait 4");
    EXPECT_FALSE(TextShown("Well played!"));

    Do("tap chatButton");
    Do("until 1 quickChatView");
    Do("tap hudEmoji7");
    Do("wait 0.4");
    EXPECT_TRUE(TextShown("\U0001F44D"));
    Do("tap chatButton");
    Do("until 1 quickChatView");
    Do("tap quickChatClose");
    Do("wait 0.4");
    EXPECT_FALSE(Engine::Get().Views().IsActiveView("quickChatView"));
}

} // namespace
} // namespace Vantoro
