#pragma once
// Vendor kits for tests: sign-in kits and an advertisement kit whose answers the test gives. Every answer reaches
// the game through the engine's main-thread queue, at the next frame's input step, as a real kit's does.

#include "engine/Engine.h"
#include "engine/Vendors.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace Vantoro::Testing {

class FakeSocialKit : public SocialSignInPort {
public:
    // Each sign-in takes the next scripted result; with none left it fails.
    std::deque<SocialResult> results;
    std::optional<SocialIdentity> held;
    int signIns = 0;
    int signOuts = 0;
    int profiles = 0;

    static SocialResult Person(std::string id, std::string name, std::string email = {}) {
        return {VendorOutcome::Success, {std::move(id), std::move(name), std::move(email), {}, {}}, {}};
    }

    bool SignedIn() override { return held.has_value(); }
    SocialIdentity Identity() override { return held.value_or(SocialIdentity{}); }
    void SignIn(std::function<void(SocialResult)> done) override {
        ++signIns;
        SocialResult result = results.empty() ? SocialResult{} : results.front();
        if (!results.empty())
            results.pop_front();
        if (result.outcome == VendorOutcome::Success)
            held = result.identity;
        Engine::Get().Post([done, result] { done(result); });
    }
    void Profile(std::function<void(SocialResult)> done) override {
        ++profiles;
        SocialResult result = held ? SocialResult{VendorOutcome::Success, *held, {}} : SocialResult{};
        Engine::Get().Post([done, result] { done(result); });
    }
    void SignOut() override {
        ++signOuts;
        held.reset();
    }
};

class FakeAd : public Ad {
public:
    AdFormat format;
    std::shared_ptr<AdListener> listener = std::make_shared<AdListener>();
    int loads = 0;
    int shows = 0;
    bool loaded = false;
    bool shown = false;
    // The game let go of it.
    bool released = false;

    explicit FakeAd(AdFormat format) : format(format) {}
    void SetListener(AdListener value) override { listener = std::make_shared<AdListener>(std::move(value)); }
    void Load() override { ++loads; }
    bool IsLoaded() override { return loaded; }
    void Show() override {
        ++shows;
        shown = true;
        if (format != AdFormat::Banner)
            loaded = false;
    }
    void Hide() override { shown = false; }

    // What the kit reports, delivered at the next input step.
    void Loaded() {
        loaded = true;
        Tell([](AdListener& to) { to.loaded ? to.loaded() : void(); });
    }
    void Failed() {
        loaded = false;
        Tell([](AdListener& to) { to.failed ? to.failed("refused") : void(); });
    }
    void Rewarded() {
        Tell([](AdListener& to) { to.rewarded ? to.rewarded() : void(); });
    }
    void Closed() {
        shown = false;
        Tell([](AdListener& to) { to.closed ? to.closed() : void(); });
    }

private:
    template <typename Call>
    void Tell(Call call) {
        Engine::Get().Post([this, call] {
            auto to = listener;
            call(*to);
        });
    }
};

class FakeAdsKit : public AdsPort {
public:
    std::string appId;
    // Every advertisement made, oldest first; the kit keeps them alive for the test to read.
    std::vector<std::shared_ptr<FakeAd>> made;

    void Initialize(const std::string& id) override { appId = id; }
    std::unique_ptr<Ad> Create(AdFormat format, const std::string&) override {
        auto ad = std::make_shared<FakeAd>(format);
        made.push_back(ad);
        return std::make_unique<Handle>(ad);
    }

    // The newest advertisement of a format, or null.
    FakeAd* Last(AdFormat format) {
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            if ((*it)->format == format && !(*it)->released)
                return it->get();
        return nullptr;
    }
    int Count(AdFormat format) const {
        int count = 0;
        for (auto& ad : made)
            count += ad->format == format;
        return count;
    }

private:
    // What the game holds: releasing it silences the advertisement.
    struct Handle : Ad {
        std::shared_ptr<FakeAd> ad;
        explicit Handle(std::shared_ptr<FakeAd> ad) : ad(std::move(ad)) {}
        ~Handle() override {
            ad->listener = std::make_shared<AdListener>();
            ad->released = true;
        }
        void SetListener(AdListener listener) override { ad->SetListener(std::move(listener)); }
        void Load() override { ad->Load(); }
        bool IsLoaded() override { return ad->IsLoaded(); }
        void Show() override { ad->Show(); }
        void Hide() override { ad->Hide(); }
    };
};

} // namespace Vantoro::Testing
