/*
 * Plays the part of an advertisement network with a banner strip and a dialog in which the user
 * picks the outcome. Load only asks whether the network is reachable; Show then turns the banner
 * on, or spends the load on one dialog whose answer becomes listener calls. Reports from Load and
 * Show reach the listener through posted actions, and a shared flag cancels those still waiting
 * when the advertisement is destroyed.
 */
#include "engine/Log.h"
#include "platform/vendors/StandInKits.h"

namespace Vantoro::Platform {

namespace {

// One advertisement. What happens to it reaches the listener it has at the game's next input step.
class StandInAd : public Ad {
public:
    StandInAd(StandInDialogs& dialogs, AdFormat format, std::function<bool()> online)
        : dialogs(dialogs), format(format), online(std::move(online)), alive(std::make_shared<bool>(true)) {}
    ~StandInAd() override {
        *alive = false;
        if (format == AdFormat::Banner && showing)
            dialogs.ShowBanner(false);
    }

    void SetListener(AdListener value) override { listener = std::make_shared<AdListener>(std::move(value)); }

    void Load() override {
        // Without an online function the network counts as unreachable, and the load fails.
        bool reachable = online && online();
        // Set at once, so IsLoaded can be true before the listener has heard of the load.
        loaded = reachable;
        Tell([reachable](AdListener& to) {
            if (reachable && to.loaded)
                to.loaded();
            else if (!reachable && to.failed)
                to.failed("no network");
        });
    }

    bool IsLoaded() override { return loaded; }

    void Show() override {
        if (format == AdFormat::Banner) {
            // A banner keeps its load and may be shown again after Hide. Shown without a load, it
            // turns the strip off and reports nothing.
            showing = loaded;
            dialogs.ShowBanner(showing);
            return;
        }
        if (!loaded) {
            Tell([](AdListener& to) {
                if (to.failed)
                    to.failed("nothing is loaded");
            });
            return;
        }
        // One load pays for one showing: a second Show without a new Load reports "nothing is
        // loaded", even while the first dialog is open.
        loaded = false;
        bool rewarded = format == AdFormat::Rewarded;
        StandInQuestion question;
        question.heading = rewarded ? QStringLiteral("Rewarded video") : QStringLiteral("Advertisement");
        question.message = rewarded ? QStringLiteral("This stands in for a rewarded video advertisement. Watching "
                                                     "it to the end earns the reward.")
                                    : QStringLiteral("This stands in for a full-screen advertisement.");
        question.success = rewarded ? QStringLiteral("Watch to the end") : QStringLiteral("Close");
        question.cancel = rewarded ? QStringLiteral("Close early") : QStringLiteral("Skip");
        question.failure = QStringLiteral("Fail to play");
        std::weak_ptr<bool> watch = alive;
        // The answer already arrives as a game action, so the listener is called directly here and
        // not through Tell. The flag is checked before any member is read, as the advertisement
        // may be gone by then.
        dialogs.Ask(question, [this, watch, rewarded](VendorOutcome outcome, QStringList) {
            if (auto flag = watch.lock(); !flag || !*flag)
                return;
            auto to = listener;
            if (!to)
                return;
            if (outcome == VendorOutcome::Failed) {
                if (to->failed)
                    to->failed("the advertisement could not be played");
                return;
            }
            // A rewarded video watched to the end gives rewarded, then closed; one closed early
            // gives closed alone. Only the local copy of the listener is used from here, since the
            // rewarded call may destroy this advertisement.
            if (rewarded && outcome == VendorOutcome::Success && to->rewarded)
                to->rewarded();
            if (to->closed)
                to->closed();
        });
    }

    void Hide() override {
        if (format == AdFormat::Banner && showing) {
            showing = false;
            dialogs.ShowBanner(false);
        }
    }

private:
    template <typename Call>
    void Tell(Call call) {
        std::weak_ptr<bool> watch = alive;
        DeliverToGame([this, watch, call] {
            auto flag = watch.lock();
            if (!flag || !*flag)
                return;
            // A copy: the listener may replace or destroy this advertisement.
            auto to = listener;
            if (to)
                call(*to);
        });
    }

    StandInDialogs& dialogs;
    AdFormat format;
    std::function<bool()> online;
    std::shared_ptr<bool> alive;
    std::shared_ptr<AdListener> listener;
    bool loaded = false;
    bool showing = false;
};

} // namespace

void AdsStandIn::Initialize(const std::string& appId) {
    Log::Info("Advertisement stand-in for app {0}", appId);
}

std::unique_ptr<Ad> AdsStandIn::Create(AdFormat format, const std::string&) {
    return std::make_unique<StandInAd>(dialogs, format, online);
}

} // namespace Vantoro::Platform
