/*
 * Runs the ads manager against a fake ad kit: a test plays the kit's part by firing Loaded,
 * Rewarded, Closed or Failed on an ad, then steps frames so that the manager hears of it. Ads load
 * from the start, but none is shown until the rules arrive. Outcomes come back through a
 * completion or the static Rewarded event, and the fake ads count their shows and loads.
 */
#include "AccountsFixture.h"

namespace Vantoro {
namespace {

using Testing::AccountsTest;

class AdsTest : public AccountsTest {
protected:
    // The unit ids are set before the first Step, because the manager requests its ads during
    // those frames.
    AdsTest() {
        auto& manager = engine.Scenes().Active()->CreateObject("AdsManager").AddComponent<AdsManager>();
        manager.admobAppIdAndroid = "app";
        manager.admobBannerIdAndroid = "banner";
        manager.admobInterstitialIdAndroid = "interstitial";
        manager.admobRewardIdAndroid = "rewarded";
        adsManager = &manager;
        // The second flag is true when there was no video to show, so "False True" means no reward
        // because none was available.
        kept += AdsManager::Rewarded.Add([this](bool rewarded, bool none) { Note("rewarded", rewarded, none); });
        Step(2);
    }

    void RulesArrive() { RemoteValuesManager::onAdsConditionsCheck.Raise(AdsConditions{}); }

    // Looks up the newest ad at each call, so the result changes once the manager has made a
    // replacement.
    Testing::FakeAd& Interstitial() { return *ads.Last(AdFormat::Interstitial); }
    Testing::FakeAd& Video() { return *ads.Last(AdFormat::Rewarded); }

    AdsManager* adsManager = nullptr;
};

TEST_F(AdsTest, BeforeTheRulesArriveThereAreNoAdvertisementsAndNoReward) {
    Video().Loaded();
    Interstitial().Loaded();
    ads.Last(AdFormat::Banner)->Loaded();
    Step(2);
    std::vector<bool> completions;
    adsManager->ShowRewardedAds();
    adsManager->ShowInterstitialAds([&](bool shown) { completions.push_back(shown); });
    adsManager->ShowAdmobBanner();
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded False True"}));
    EXPECT_EQ(completions, (std::vector<bool>{false}));
    EXPECT_EQ(Video().shows + Interstitial().shows + ads.Last(AdFormat::Banner)->shows, 0);

    // The ads loaded earlier were kept: they show now without another load.
    RulesArrive();
    adsManager->ShowAdmobBanner();
    adsManager->ShowRewardedAds();
    EXPECT_EQ(ads.Last(AdFormat::Banner)->shows, 1);
    EXPECT_EQ(Video().shows, 1);
}

TEST_F(AdsTest, AVideoWatchedToTheEndPaysOnceAndTheNextOneLoadsBeforeItCloses) {
    RulesArrive();
    adsManager->ShowRewardedAds();
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded False True"})) << "nothing loaded yet";
    Video().Loaded();
    Step(2);
    events.clear();
    adsManager->ShowRewardedAds();
    // Read before the reward, since the next load starts on the reward and not on the close.
    int loadsBefore = Video().loads;
    Video().Rewarded();
    Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded True False"}));
    EXPECT_EQ(Video().loads, loadsBefore + 1);
    Video().Closed();
    Step(2);
    // Closing after the reward raises no second event.
    EXPECT_EQ(events.size(), 1u);

    // A video shown with a completion pays it instead of raising the event.
    Video().Loaded();
    Step(2);
    std::vector<bool> completions;
    adsManager->ShowRewardedAds([&](bool earned) { completions.push_back(earned); });
    Video().Rewarded();
    Step(2);
    EXPECT_EQ(completions, (std::vector<bool>{true}));
    // Still the one event from the first video.
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(AdsTest, AFailedLoadIsTriedAgainAfterFiveRealSeconds) {
    RulesArrive();
    Interstitial().Loaded();
    Step(2);
    std::vector<bool> completions;
    adsManager->ShowInterstitialAds([&](bool shown) { completions.push_back(shown); });
    EXPECT_EQ(Interstitial().shows, 1);
    Interstitial().Failed();
    Step(2);
    EXPECT_EQ(completions, (std::vector<bool>{false}));
    int made = ads.Count(AdFormat::Interstitial);
    // Stops scaled time, so a retry timed by the game clock would never come.
    engine.Time().SetTimeScale(0);
    // At 60 frames a second this is four seconds; the 120 frames after it make six, so the retry
    // at five falls between the two checks.
    for (int i = 0; i < 4 * 60; ++i)
        Step();
    EXPECT_EQ(ads.Count(AdFormat::Interstitial), made) << "not before five seconds";
    for (int i = 0; i < 2 * 60; ++i)
        Step();
    EXPECT_EQ(ads.Count(AdFormat::Interstitial), made + 1) << "real seconds, whatever the time scale";
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(AdsTest, AClosedInterstitialCompletesOnceAndTheNextOneLoads) {
    RulesArrive();
    Interstitial().Loaded();
    Step(2);
    std::vector<bool> completions;
    adsManager->ShowInterstitialAds([&](bool shown) { completions.push_back(shown); });
    // Keeps hold of the ad on show, because Interstitial() returns its replacement after the
    // close.
    Testing::FakeAd& shown = Interstitial();
    shown.Closed();
    Step(2);
    EXPECT_EQ(completions, (std::vector<bool>{true}));
    EXPECT_NE(&Interstitial(), &shown);
    EXPECT_EQ(Interstitial().loads, 1);
    // Fails the replacement, whose events must not reach the completion of the show already
    // finished.
    Interstitial().Failed();
    Step(2);
    EXPECT_EQ(completions.size(), 1u) << "a finished show hears nothing more";
}

// Built on AccountsTest, since the constructor of AdsTest would fill in all the ids.
TEST_F(AccountsTest, EmptyUnitIdsSkipTheBannerAndTheInterstitial) {
    auto& manager = engine.Scenes().Active()->CreateObject("AdsManager").AddComponent<AdsManager>();
    manager.admobRewardIdAndroid = "rewarded";
    Step(2);
    EXPECT_EQ(ads.Count(AdFormat::Banner), 0);
    EXPECT_EQ(ads.Count(AdFormat::Interstitial), 0);
    EXPECT_EQ(ads.Count(AdFormat::Rewarded), 1);
    EXPECT_EQ(ads.appId, "") << "no app id, no initialisation";
}

} // namespace
} // namespace Vantoro
