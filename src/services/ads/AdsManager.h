#pragma once
// The advertisements of the game scene: a banner at the bottom of the screen, interstitials between screens and after
// matches, and rewarded videos that pay coins, through the advertisement kit's port (engine/Vendors.h).
//
// Until the rules of remote configuration have arrived there are no advertisements and no reward: a show finds
// nothing to show. A load that fails is tried again after five real seconds (the rewarded video also after each
// close), so retries go on while the network refuses. The next interstitial is loaded as soon as one closes. Each
// show's completion hears one outcome.

#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "services/ads/AdsConditions.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vantoro {

class Ad;

class AdsManager : public Component {
public:
    // Real seconds between a failed load and the next.
    static constexpr Seconds RETRY_WAIT = 5;

    using Completion = std::function<void(bool)>;

    // The kit's app and unit ids; set with the scene.
    std::string admobAppIdAndroid;
    std::string admobBannerIdAndroid;
    std::string admobInterstitialIdAndroid;
    std::string admobRewardIdAndroid;
    // Their twins for a phone of the other kind; this build reads only the ones above.
    std::string admobAppIdIos;
    std::string admobBannerIdIos;
    std::string admobInterstitialIdIos;
    std::string admobRewardIdIos;
    // The ids in use, copied at the start.
    std::string appId, bannerId, interstitialId, rewardId;

    std::unique_ptr<Ad> bannerView;
    std::unique_ptr<Ad> interstitial;
    std::unique_ptr<Ad> rewardBasedVideoAd;
    Completion onInterstitialCompletion;
    Completion onGameOverCompletion;
    Event<> onBannerAdLoaded;
    // (rewarded, noAdAvailable): the result of a rewarded video shown without a completion.
    static inline Event<bool, bool> Rewarded;

    // The rules in force; none until remote configuration has delivered them.
    std::optional<AdsConditions> conditions;

    AdsManager();
    ~AdsManager() override;

    void Wake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows the banner, loading it first when it is not loaded.
    void ShowAdmobBanner();
    void HideAdmobBanner();
    // The completion hears true when the interstitial closes, false when none could be shown.
    void ShowInterstitialAds(Completion completion = {});
    // After a match: keeps the completion and shows the interstitial without one.
    void ShowGameOverAd(Completion completion);
    // The completion hears true when the reward is earned, false when no video could be shown; without one, the
    // result goes to Rewarded.
    void ShowRewardedAds(Completion completion = {});

private:
    void RequestBanner();
    void RequestInterstitial();
    void RequestRewarded();
    void AttachHandlers();
    void OnInterstitialFailed(const std::string& error);
    void OnInterstitialClosed();
    void OnRewardEarned();
    void OnRewardedEnded();
    Routine RetryInterstitial();
    Routine RetryRewarded();
    static void Finish(Completion& completion, bool result);

    Subscription rules;
    bool started = false;
    // A show asked for while the banner was not loaded.
    bool bannerWanted = false;
};

} // namespace Vantoro
