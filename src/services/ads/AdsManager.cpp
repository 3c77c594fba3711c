#include "services/ads/AdsManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Vendors.h"
#include "services/messaging/RemoteValuesManager.h"

#include <utility>

namespace Vantoro {

namespace {

AdsPort* Kit() {
    const VendorPorts* vendors = Engine::Exists() ? Engine::Get().GetPorts().vendors : nullptr;
    return vendors ? vendors->ads : nullptr;
}

} // namespace

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

void AdsManager::Wake() {
    // The rules are kept whether or not the advertisements are on screen at the moment they arrive.
    rules = RemoteValuesManager::onAdsConditionsCheck.Add([this](const AdsConditions& rules) { conditions = rules; });
}

void AdsManager::Start() {
    appId = admobAppIdAndroid;
    bannerId = admobBannerIdAndroid;
    interstitialId = admobInterstitialIdAndroid;
    rewardId = admobRewardIdAndroid;
    started = true;
    AdsPort* kit = Kit();
    if (!kit) {
        Log::Warning("No advertisement kit: no advertisements");
        return;
    }
    if (appId.empty())
        Log::Warning("No advertisement app id: the kit is not initialised");
    else
        kit->Initialize(appId);
    RequestBanner();
    RequestRewarded();
    RequestInterstitial();
}

void AdsManager::OnEnable() {
    if (started)
        AttachHandlers();
}

void AdsManager::OnDisable() {
    if (interstitial)
        interstitial->SetListener({});
    if (rewardBasedVideoAd)
        rewardBasedVideoAd->SetListener({});
}

void AdsManager::RequestBanner() {
    AdsPort* kit = Kit();
    if (!kit || bannerId.empty())
        return;
    bannerView.reset();
    bannerView = kit->Create(AdFormat::Banner, bannerId);
    if (!bannerView)
        return;
    Weak<AdsManager> self(this);
    AdListener listener;
    listener.loaded = [self] {
        Log::Info("The banner has loaded: 320 x 50");
        if (!self)
            return;
        if (std::exchange(self->bannerWanted, false) && self->bannerView)
            self->bannerView->Show();
        self->onBannerAdLoaded.Raise();
    };
    listener.failed = [](const std::string& error) { Log::Warning("The banner failed to load: {0}", error); };
    bannerView->SetListener(std::move(listener));
    bannerView->Load();
}

void AdsManager::RequestInterstitial() {
    AdsPort* kit = Kit();
    if (!kit || interstitialId.empty())
        return;
    interstitial = kit->Create(AdFormat::Interstitial, interstitialId);
    if (!interstitial)
        return;
    AttachHandlers();
    interstitial->Load();
}

void AdsManager::RequestRewarded() {
    AdsPort* kit = Kit();
    if (!kit)
        return;
    if (!rewardBasedVideoAd) {
        rewardBasedVideoAd = kit->Create(AdFormat::Rewarded, rewardId);
        if (!rewardBasedVideoAd)
            return;
        AttachHandlers();
    }
    rewardBasedVideoAd->Load();
}

void AdsManager::AttachHandlers() {
    Weak<AdsManager> self(this);
    if (interstitial) {
        AdListener listener;
        listener.failed = [self](const std::string& error) {
            if (self)
                self->OnInterstitialFailed(error);
        };
        listener.closed = [self] {
            if (self)
                self->OnInterstitialClosed();
        };
        interstitial->SetListener(std::move(listener));
    }
    if (rewardBasedVideoAd) {
        AdListener listener;
        listener.failed = [self](const std::string& error) {
            Log::Warning("The rewarded video failed: {0}", error);
            if (self)
                self->OnRewardedEnded();
        };
        listener.rewarded = [self] {
            if (self)
                self->OnRewardEarned();
        };
        listener.closed = [self] {
            if (self)
                self->OnRewardedEnded();
        };
        rewardBasedVideoAd->SetListener(std::move(listener));
    }
}

void AdsManager::Finish(Completion& completion, bool result) {
    if (auto done = std::exchange(completion, {}))
        done(result);
}

// A banner that failed to load (the start was offline) is asked for again, and shows once it has loaded.
void AdsManager::ShowAdmobBanner() {
    if (!bannerView || !conditions)
        return;
    if (bannerView->IsLoaded()) {
        bannerView->Show();
        return;
    }
    bannerWanted = true;
    bannerView->Load();
}

void AdsManager::HideAdmobBanner() {
    bannerWanted = false;
    if (bannerView)
        bannerView->Hide();
}

void AdsManager::ShowInterstitialAds(Completion completion) {
    onInterstitialCompletion = std::move(completion);
    if (conditions && interstitial && interstitial->IsLoaded())
        interstitial->Show();
    else
        Finish(onInterstitialCompletion, false);
}

void AdsManager::ShowGameOverAd(Completion completion) {
    onGameOverCompletion = std::move(completion);
    ShowInterstitialAds();
}

void AdsManager::OnInterstitialClosed() {
    Finish(onInterstitialCompletion, true);
    RequestInterstitial();
}

void AdsManager::OnInterstitialFailed(const std::string& error) {
    Log::Warning("The interstitial failed: {0}", error);
    StartRoutine(RetryInterstitial());
    Finish(onInterstitialCompletion, false);
}

Routine AdsManager::RetryInterstitial() {
    co_await WaitRealtime(RETRY_WAIT);
    RequestInterstitial();
}

void AdsManager::ShowRewardedAds(Completion completion) {
    onGameOverCompletion = std::move(completion);
    if (conditions && rewardBasedVideoAd && rewardBasedVideoAd->IsLoaded()) {
        rewardBasedVideoAd->Show();
        return;
    }
    if (onGameOverCompletion)
        Finish(onGameOverCompletion, false);
    else
        Rewarded.Raise(false, true);
}

void AdsManager::OnRewardEarned() {
    RequestRewarded();
    if (onGameOverCompletion)
        Finish(onGameOverCompletion, true);
    else
        Rewarded.Raise(true, false);
}

void AdsManager::OnRewardedEnded() {
    StartRoutine(RetryRewarded());
}

Routine AdsManager::RetryRewarded() {
    co_await WaitRealtime(RETRY_WAIT);
    if (rewardBasedVideoAd && !rewardBasedVideoAd->IsLoaded())
        RequestRewarded();
}

} // namespace Vantoro
