// The desktop's stand-ins for the vendors' kits, in the real window: each says it is a stand-in, and success, cancel
// and failure each give one answer.

#include "PlayFixture.h"
#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/Vendors.h"

namespace Vantoro {
namespace {

using Testing::PlayTest;

// Each of the stand-in dialog's buttons, and the outcome it gives.
struct DialogAnswer {
    const char* button;
    VendorOutcome outcome;
};
const DialogAnswer ANSWERS[] = {
    {"standInSucceed", VendorOutcome::Success},
    {"standInCancel", VendorOutcome::Cancelled},
    {"standInFail", VendorOutcome::Failed},
};

// Starts every test in the Game scene and has PlayOffline run before the test's body, so a test
// can call the kits from its first line. The tests call a kit with callbacks that append to a
// vector, answer the dialog where one opens, and then check what the vector holds.
class StandInTest : public PlayTest {
protected:
    StandInTest() : PlayTest("Game") { PlayOffline(); }

    const VendorPorts& Kits() { return *Engine::Get().GetPorts().vendors; }

    // Waits for the stand-in dialog, answers it with one of its buttons, and lets the answer reach the game.
    void Choose(const std::string& button, const std::string& heading) {
        Do("until 2 Desktop stand-in");
        // The heading tells this kit's dialog from another's, since the text waited for first is
        // common to them all.
        Do("until 1 " + heading);
        Do("tap " + button);
        // Callers read their results as soon as Choose returns, so the answer has to arrive within
        // this wait.
        Do("wait 0.5");
        // A dialog left open would satisfy the first wait of the next Choose, and the tap could
        // land on the old one.
        EXPECT_FALSE(Run("state").Dump().find("Desktop stand-in") != std::string::npos) << "the dialog has gone";
    }
};

TEST_F(StandInTest, ASocialSignInGivesTheIdentityTypedOrTheCancelOrTheFailure) {
    // Set by the Success row, which comes first in ANSWERS. The check after the loop that the
    // sign-in is still held means something only because the cancel and the failure follow it.
    std::string firstId;
    for (auto& c : ANSWERS) {
        std::vector<SocialResult> results;
        Kits().google->SignIn([&](SocialResult result) { results.push_back(result); });
        Choose(c.button, "Google sign-in");
        // Exactly one entry rules out both a lost answer and a doubled one. It also guards the
        // indexing below, as ASSERT leaves the test on failure.
        ASSERT_EQ(results.size(), 1u) << c.button;
        EXPECT_EQ(results[0].outcome, c.outcome) << c.button;
        if (c.outcome == VendorOutcome::Success) {
            EXPECT_FALSE(results[0].identity.id.empty());
            EXPECT_NE(results[0].identity.email.find("@example.com"), std::string::npos);
            firstId = results[0].identity.id;
        }
    }
    EXPECT_TRUE(Kits().google->SignedIn()) << "a cancel or a failure later keeps the sign-in held";
    EXPECT_EQ(Kits().google->Identity().id, firstId);
    EXPECT_FALSE(Kits().facebook->SignedIn());

    // The same person signs in as the same identity again.
    std::vector<SocialResult> again;
    Kits().google->SignIn([&](SocialResult result) { again.push_back(result); });
    Choose("standInSucceed", "Google sign-in");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].identity.id, firstId);
}

TEST_F(StandInTest, PlayGamesSaysThereIsNoAccountUnlessItIsToAsk) {
    std::vector<SocialResult> results;
    Kits().playGames->SignInSilently([&](SocialResult result) { results.push_back(result); });
    Do("wait 0.1");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, VendorOutcome::Failed);
    EXPECT_EQ(Run("state").Dump().find("Desktop stand-in"), std::string::npos);

    Deployment().Override("standIn.playGamesAsks", "true");
    Kits().playGames->SignInSilently([&](SocialResult result) { results.push_back(result); });
    Choose("standInSucceed", "Play Games sign-in");
    // Set back before the ASSERT below, which could otherwise leave the test with the setting
    // still "true".
    Deployment().Override("standIn.playGamesAsks", "false");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].outcome, VendorOutcome::Success);
    EXPECT_TRUE(results[1].identity.email.empty()) << "Play Games gives a name, no e-mail";
}

TEST_F(StandInTest, AdvertisementsLoadOnlyOnlineAndARewardedVideoPaysOnlyWhenWatched) {
    auto video = Kits().ads->Create(AdFormat::Rewarded, "rewarded");
    // The listener's callbacks all append here, so one comparison checks which events came, how
    // often and in what order.
    std::vector<std::string> heard;
    AdListener listener;
    listener.loaded = [&] { heard.push_back("loaded"); };
    listener.failed = [&](const std::string&) { heard.push_back("failed"); };
    listener.rewarded = [&] { heard.push_back("rewarded"); };
    listener.closed = [&] { heard.push_back("closed"); };
    video->SetListener(listener);

    // Without services the device is offline.
    video->Load();
    Do("wait 0.1");
    EXPECT_EQ(heard, (std::vector<std::string>{"failed"}));
    Do("network on");
    // A cancel still closes the video but skips the reward; a failure comes after "loaded" and
    // ends with no "closed".
    struct Case {
        const char* button;
        std::vector<std::string> heard;
    } cases[] = {
        {"standInSucceed", {"loaded", "rewarded", "closed"}},
        {"standInCancel", {"loaded", "closed"}},
        {"standInFail", {"loaded", "failed"}},
    };
    for (auto& c : cases) {
        // The listener stays set for all the rounds, so the events of the round before, at first
        // the offline "failed", have to go.
        heard.clear();
        video->Load();
        Do("wait 0.1");
        ASSERT_TRUE(video->IsLoaded());
        video->Show();
        // Checked before the dialog is answered: Show itself uses up the load, so each round needs
        // its own Load.
        EXPECT_FALSE(video->IsLoaded()) << "a video is shown once per load";
        Choose(c.button, "Rewarded video");
        EXPECT_EQ(heard, c.heard) << c.button;
    }

    auto banner = Kits().ads->Create(AdFormat::Banner, "banner");
    banner->Load();
    Do("wait 0.1");
    banner->Show();
    Do("until 1 Advertisement banner");
    banner->Hide();
    Do("wait 0.1");
    EXPECT_EQ(Run("state").Dump().find("Advertisement banner"), std::string::npos);
}

TEST_F(StandInTest, TheStoreTheGalleryAndTheShareSheetEachAnswerOnce) {
    for (auto& c : ANSWERS) {
        std::vector<PurchaseResult> purchases;
        Kits().billing->Purchase("coins_1000", [&](PurchaseResult result) { purchases.push_back(result); });
        Choose(c.button, "Store purchase");
        ASSERT_EQ(purchases.size(), 1u);
        EXPECT_EQ(purchases[0].outcome, c.outcome);
        EXPECT_EQ(purchases[0].productId, "coins_1000");
        // Compares two booleans: for Cancelled the right side is true, so the receipt must be
        // empty; for Success it is false, so there must be one.
        EXPECT_EQ(purchases[0].receipt.empty(), c.outcome != VendorOutcome::Success);

        std::vector<VendorOutcome> shares;
        Kits().share->Share("Come and play", "", [&](VendorOutcome outcome) { shares.push_back(outcome); });
        Choose(c.button, "Share");
        EXPECT_EQ(shares, (std::vector<VendorOutcome>{c.outcome}));
    }

    // The gallery offers a photo of its own, a file that can be chosen with one tap; a failure gives no path.
    std::vector<VendorOutcome> picks;
    std::vector<std::string> paths;
    // Appends to both vectors at once, so in each of them index 0 is the success and index 1 the
    // failure.
    auto pick = [&](VendorOutcome outcome, std::string path) {
        picks.push_back(outcome);
        paths.push_back(path);
    };
    Kits().gallery->PickImage(pick);
    Choose("standInSucceed", "Gallery");
    Kits().gallery->PickImage(pick);
    Choose("standInFail", "Gallery");
    EXPECT_EQ(picks, (std::vector<VendorOutcome>{VendorOutcome::Success, VendorOutcome::Failed}));
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_TRUE(std::filesystem::is_regular_file(paths[0])) << paths[0];
    EXPECT_EQ(paths[1], "");
}

} // namespace
} // namespace Vantoro
