// The road of a staked match on the real services, tapped through the real window: the coins popup's rewarded
// video, the search that nobody answers, the versus screen whose stakes go into the prize before the board comes,
// and the match screen with its banner, its quick chat and the support's answer told on it.

#include "MetaFixture.h"
#include "screens/UiManager.h"
#include "services/ads/AdsManager.h"
#include "services/messaging/RemoteValuesManager.h"

namespace Vantoro {
namespace {

using Testing::MetaTest;

class MatchRoadPlay : public MetaTest {
protected:
    UiNode Root() { return Engine::Get().Scenes().Active()->ViewRoot(); }
    Carrom::UiManager& Screens() { return *Hub().uiManager; }
    void Step(const std::string& command) {
        Do(command);
        std::string deadEnd = Testing::DeadEnd(*driver);
        ASSERT_TRUE(deadEnd.empty()) << "after " << command << ": " << deadEnd;
    }

    // Advertising as the operators' rules allow it: a banner in matches and 100 coins a watched video.
    void AllowAdvertisements() {
        AdsConditions rules;
        rules.onevsOneAds = Ads{true, true, 2};
        rules.watchvideoAmount = 100;
        RemoteValuesManager::onAdsConditionsCheck.Raise(rules);
        Do("wait 0.5");
    }
};

TEST_F(MatchRoadPlay, WatchAdsInTheCoinsPopupShowsTheVideoAndItsCoinsArrive) {
    SignInPastTheReward();
    AllowAdvertisements();
    Step("tap oneVoneButton");
    Await("themeSelectionView");
    Do("wait 0.3");
    // The third table's fee is twice a new player's coins.
    Step("tap nextTable");
    Do("wait 0.2");
    Step("tap nextTable");
    Do("wait 0.2");
    std::int64_t before = Profile().CurrentGold();
    Step("tap playButton");
    Await("Watch Ads");
    Do("picture /tmp/carrom-not-enough-coins.png");
    Step("tap Watch Ads");
    Do("wait 0.5");
    Do("picture /tmp/carrom-watch-ads-video.png");
    Step("tap Watch to the end");
    Await("You have received 100 coins");
    EXPECT_EQ(Profile().CurrentGold(), before + 100);
    Do("wait 0.5");
    Step("tap OK");
    EXPECT_FALSE(Engine::Get().Views().IsActiveView("searchingOpponentView"));
}

TEST_F(MatchRoadPlay, TheStakesGoIntoThePrizeBeforeTheBoardAndTheMatchScreenKeepsItsChatClearOfTheBanner) {
    SignInPastTheReward();
    AllowAdvertisements();
    Step("tap oneVoneButton");
    Await("themeSelectionView");
    Do("wait 0.3");
    Step("tap playButton");
    Await("searchingOpponentView");
    Step("wait 1");
    Do("picture /tmp/carrom-search.png");

    // Nobody comes: the computer is seated, and the versus screen shows the stakes going into the prize.
    const Carrom::SearchingOpponentUI& search = Screens().searchingOpponentUI;
    ASSERT_TRUE(Until(20, [&] { return search.vsPanel.IsActive(); })) << "no opponent was seated";
    EXPECT_FALSE(Engine::Get().Views().IsActiveView("hudScreenView"));
    bool prizeFull = false, picture = false;
    ASSERT_TRUE(Until(10, [&] {
        bool counting = search.coinPanel.IsActive() && search.searchingOpponentView.IsActiveView();
        if (counting && !picture) {
            picture = true;
            driver->Advance(0.5);
            Do("picture /tmp/carrom-stakes.png");
        }
        prizeFull = prizeFull || (counting && search.prizeMoney.Text() == "2K");
        if (Engine::Get().Views().IsActiveView("hudScreenView"))
            return true;
        return false;
    }));
    EXPECT_TRUE(prizeFull) << "the board came before the stakes had gone into the prize";
    EXPECT_EQ(search.playerHudInfoUIs[0].betAmount.Text(), "0");
    Await("hudScreenView");
    Step("wait 0.5");

    // The computer's match: no microphone, no card; the banner below, the chat's sheet above it.
    const Carrom::HUDScreenUI& hud = Screens().hUDScreenUI;
    EXPECT_FALSE(hud.micPicture.IsActive());
    EXPECT_FALSE(hud.player2ProfileButton.Interactable());
    ASSERT_TRUE(Shown("Advertisement banner"));
    Step("tap chatButton");
    Await("quickChatView");
    Do("wait 0.5");
    double windowHeight = Widget(Root(), "game").Bounds().height;
    UiPort::Rect sheet = Widget::Require<Widget>(Root(), "hudChatSheet").Bounds();
    EXPECT_LE(sheet.y + sheet.height, windowHeight - 50) << "the banner covers the chat's sheet";
    Do("picture /tmp/carrom-quick-chat-banner.png");
    Step("tap Good Luck!");
    Do("wait 0.5");

    // An operator answers the support chat: the match screen says so.
    ASSERT_TRUE(Command({"reply", Profile().playerServerId, "Your coins are on their way."}));
    ASSERT_TRUE(Until(10, [&] { return Shown("You have 1 new message."); })) << "no word of the answer";
    Do("picture /tmp/carrom-hud-support-toast.png");
    Step("tap popupMessageDismiss");
    Do("wait 0.5");
    EXPECT_FALSE(Shown("You have 1 new message."));
}

} // namespace
} // namespace Vantoro
