// The screens around the matches and the hub's duties beside them, over a widget tree of named nodes: the profile's
// figures, the link buttons, the billboard, a picture from the gallery, the advertisements after matches, the
// reward of a watched video and the accounts the services turn away.

#include "core/Constants.h"
#include "core/FakeUi.h"
#include "core/Player.h"
#include "core/TempFolder.h"
#include "engine/Codec.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Settings.h"
#include "engine/Texture.h"
#include "match/GameManager.h"
#include "screens/UiManager.h"
#include "services/accounts/SignInManager.h"
#include "services/ads/AdsManager.h"
#include "support/FakeVendors.h"
#include "support/Frames.h"
#include "support/TestDevice.h"

#include <gtest/gtest.h>

#include <deque>

namespace Vantoro::Carrom {
namespace {

// Keeps the profile uploads instead of sending them.
class UploadRecorder : public SignInManager {
public:
    // Holds the JSON bodies in the order they were sent, so tests can count uploads and parse what
    // they contain.
    std::vector<std::string> uploads;
    // The callback is ignored and never called, so code that waits for the server's reply sees
    // none in these tests.
    void UpdateUser(std::string json, WebService::Callback) override { uploads.push_back(std::move(json)); }
};

class FakeGallery : public GalleryPort {
public:
    // One answer is used up per pick, from the front. When none is left the pick counts as
    // cancelled.
    std::deque<std::pair<VendorOutcome, std::string>> answers;
    void PickImage(std::function<void(VendorOutcome, std::string)> done) override {
        // Takes a copy, because pop_front below destroys the element in the queue.
        auto answer = answers.empty() ? std::pair{VendorOutcome::Cancelled, std::string()} : answers.front();
        if (!answers.empty())
            answers.pop_front();
        // The answer is posted to the engine instead of being given inside PickImage, so a test
        // has to run frames before it sees any effect. The lambda captures by copy since the local
        // is gone by then.
        Engine::Get().Post([done, answer] { done(answer.first, answer.second); });
    }
};

class HomeTest : public ::testing::Test {
protected:
    // The engine receives pointers to members of this fixture, so those members must be
    // constructed before it. The vendor ports are filled in afterwards, which works because the
    // engine was given their address and no component has been created yet.
    HomeTest() : device(folder.Path()), engine(Ports{.ui = &ui, .device = &device, .vendors = &vendors}) {
        vendors.ads = &ads;
        vendors.gallery = &gallery;
        engine.Scenes().Register({"Test", "", nullptr});
        engine.Scenes().Load("Test");
        // Build takes the active scene, so the scene just loaded gets a frame first.
        Step();
        // The player's data is reached through static functions and would otherwise carry over
        // from an earlier test. The destructor resets it again for whatever runs next.
        Player::ResetPlayer();
        // These nodes are looked up by name in the tree and need no entry in the map. They have to
        // exist before Build, which searches for the popup.
        for (const char* name : {"popup", "title", "body", "okButton", "cancelButton", "closeButton", "loaderScreen",
                                 "loaderScreenTransparent"})
            ui.Add(name);
        for (const char* name : {"gamesWonCount", "WinRateCount", "CurrentWinStreak", "BestWinStreakCount",
                                 "facebookButton", "facebookButtonText", "googleButton", "googleButtonText",
                                 "messageMarqueeCanvasGroup", "billboardText", "playerCoins"})
            nodes[name] = ui.Add(name);

        Build();
        Step(2);
    }
    ~HomeTest() override { Player::ResetPlayer(); }

    // The components as a scene builder makes them: every field set before anything wakes.
    void Build() {
        Scene& scene = *engine.Scenes().Active();
        // Delays the waking of components until this object goes out of scope at the end of Build.
        // It has to stand before the first AddComponent, or that component would wake with its
        // fields still unset.
        Engine::WakeHold hold(engine);
        Object& services = scene.CreateObject("Services");
        signIn = &services.AddComponent<UploadRecorder>();
        signIn->isAutomatedTestingEnabled = true;
        adsManager = &services.AddComponent<AdsManager>();
        adsManager->admobAppIdAndroid = "app";
        adsManager->admobInterstitialIdAndroid = "interstitial";
        adsManager->admobRewardIdAndroid = "rewarded";
        Object& match = scene.CreateObject("GameManager");
        hub = &match.AddComponent<GameManager>();
        hub->signInManager = signIn;
        screens = &scene.CreateObject("UiManager").AddComponent<UiManager>();
        hub->uiManager = screens;
        screens->adManager = adsManager;
        screens->popup = Popup::Find(0, "popup");
        // Both hooks write into one list, so a test can check their order as well as the fact that
        // they ran.
        screens->logoutGame = [this] { calls.push_back("logout"); };
        screens->internetRetry = [this](bool connected) { calls.push_back(connected ? "retry online" : "retry"); };
        PlayerViewInfoUI& profile = screens->playerViewInfoUI;
        profile.gamesWonCount = Label(nodes["gamesWonCount"], "gamesWonCount");
        profile.WinRateCount = Label(nodes["WinRateCount"], "WinRateCount");
        profile.CurrentWinStreak = Label(nodes["CurrentWinStreak"], "CurrentWinStreak");
        profile.BestWinStreakCount = Label(nodes["BestWinStreakCount"], "BestWinStreakCount");
        SettingsScreenUI& settings = screens->settingsScreenUI;
        settings.facebookButton = Button(nodes["facebookButton"], "facebookButton");
        settings.facebookButtonText = Label(nodes["facebookButtonText"], "facebookButtonText");
        settings.googleButton = Button(nodes["googleButton"], "googleButton");
        settings.googleButtonText = Label(nodes["googleButtonText"], "googleButtonText");
        screens->mainScreenUI.messageMarqueeCanvasGroup =
            CanvasGroup(nodes["messageMarqueeCanvasGroup"], "messageMarqueeCanvasGroup");
        screens->mainScreenUI.billboardText = Label(nodes["billboardText"], "billboardText");
        screens->infoBarUI.playerCoins = Label(nodes["playerCoins"], "playerCoins");
    }

    void Step(int frames = 1) { Testing::RunFrames(engine, frames); }
    void StepFor(Seconds seconds) { Testing::RunFor(engine, seconds); }
    // The name must be one the constructor put into the map: operator[] quietly creates an empty
    // entry for an unknown name, and the failure would then show up as a wrong text.
    std::string Text(const std::string& name) { return ui.Text(nodes[name]); }
    UiValue Property(const std::string& name, const std::string& property) {
        return ui.Properties(nodes[name])[property];
    }
    // Searches from the root, as the popup's nodes are not kept in the map.
    std::string PopupBody() { return ui.Text(ui.Find(0, "body")); }
    // Relies on OK being the first of the popup's buttons.
    void PressOk() { screens->popup.buttons[0].Press(); }

    // The manager and the hub each hold their own copy of the rules. Setting only one would leave
    // the two disagreeing about whether an advertisement is due.
    void RulesArrive(AdsConditions rules) {
        adsManager->conditions = rules;
        hub->AdsConditionsData = rules;
    }
    // An interstitial ready to show, as the kit reports it.
    Testing::FakeAd& LoadedInterstitial() {
        // Picks the interstitial requested last, so the manager must already have asked for one.
        // The frame after Loaded lets the report reach the manager before the test goes on.
        Testing::FakeAd& ad = *ads.Last(AdFormat::Interstitial);
        ad.Loaded();
        Step();
        return ad;
    }
    // The default of -1 tells a counter that was never written from one that was reset to 0.
    int MatchesCounted() { return engine.Prefs().GetInt(std::string(Constants::PLAYER_MATCH_PLAYED_COUNT), -1); }

    // The order of these members matters. The device needs the folder's path and the engine needs
    // the ports, so they come first; destruction runs the other way round, and the engine goes
    // before anything it points to.
    Testing::FakeUi ui;
    Testing::TempFolder folder;
    Testing::TestDevice device;
    Testing::FakeAdsKit ads;
    FakeGallery gallery;
    VendorPorts vendors;
    Engine engine;
    std::map<std::string, UiNode> nodes;
    // Not owned here: the scene's objects hold these components, and Build sets the pointers.
    UploadRecorder* signIn = nullptr;
    AdsManager* adsManager = nullptr;
    GameManager* hub = nullptr;
    UiManager* screens = nullptr;
    std::vector<std::string> calls;
};

TEST_F(HomeTest, TheProfileShowsTheFiguresAsThePlayerReadsThem) {
    struct Case {
        int played, won, streak, best;
        std::vector<std::string> shown; // won, rate, streak, best
    };
    // With no games played the rate is a dash, because there is nothing to divide by. Two wins out
    // of three are 66.67 percent and show as 66, so the rate is cut off, not rounded. The last row
    // is close to the limit of a 32-bit int: multiplying two billion wins by 100 in int would
    // overflow.
    const Case CASES[] = {
        {0, 0, 0, 0, {"0", "--", "0", "0"}},
        {3, 2, 1, 2, {"2", "66%", "1", "2"}},
        {2000000000, 2000000000, 1500, 1500, {"2B", "100%", "1.5K", "1.5K"}},
    };
    for (const Case& c : CASES) {
        PlayerData& player = Player::PlayerData();
        player.gamesPlayed = c.played;
        player.gamesWon = c.won;
        player.winStreak = c.streak;
        player.bestWinStreak = c.best;
        screens->UpdateProfileScreen();
        std::vector<std::string> shown = {Text("gamesWonCount"), Text("WinRateCount"), Text("CurrentWinStreak"),
                                          Text("BestWinStreakCount")};
        EXPECT_EQ(shown, c.shown) << c.played << " played";
    }
}

TEST_F(HomeTest, TheLinkButtonsOfferOnlyTheAccountsNotYetLinked) {
    // Only one of the two accounts is linked, so a mix-up between the buttons would show in both
    // pairs of checks.
    Player::PlayerData().fb_userID = "fb-1";
    screens->UpdateUserDetails();
    EXPECT_EQ(Text("facebookButtonText"), "Linked with\nFacebook");
    EXPECT_FALSE(AsBool(Property("facebookButton", "enabled")));
    EXPECT_EQ(Text("googleButtonText"), "Link with\nGoogle");
    EXPECT_TRUE(AsBool(Property("googleButton", "enabled")));
}

TEST_F(HomeTest, TheBillboardFadesInWithTheDecodedMessageAndGoesWhenThereIsNone) {
    // Holds both ways of writing a space in a URL, %20 and the plus sign, as well as an escaped
    // exclamation mark.
    screens->UpdateBillboardMessage("Two%20tables+open%21");
    EXPECT_TRUE(AsBool(Property("messageMarqueeCanvasGroup", "visible")));
    EXPECT_EQ(Text("billboardText"), "Two tables open!");
    Step();
    // The group becomes visible at once but stays fully transparent through its waiting time, so
    // visibility alone does not prove that the message can be read.
    EXPECT_EQ(AsNumber(Property("messageMarqueeCanvasGroup", "opacity")), 0);
    // The extra tenth of a second carries the clock past the end of the fade, where the opacity
    // must be exactly 1.
    StepFor(UiManager::BILLBOARD_WAIT + UiManager::BILLBOARD_FADE + 0.1);
    EXPECT_EQ(AsNumber(Property("messageMarqueeCanvasGroup", "opacity")), 1);

    screens->UpdateBillboardMessage("");
    // No frame runs in between, so hiding has to happen within the call itself and not by way of a
    // fade.
    EXPECT_FALSE(AsBool(Property("messageMarqueeCanvasGroup", "visible")));
}

TEST_F(HomeTest, APickedPictureIsScaledDownShownAndUploadedAsItsBytes) {
    // Twice as wide as high, with a red left half and a blue right half, so that a distorted,
    // mirrored or cropped result can be told from a correct one.
    Texture photo(600, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 600; ++x)
            photo.SetPixel(x, y, x < 300 ? 0xff0000ff : 0x0000ffff);
    std::vector<std::uint8_t> png = photo.EncodeToPng();
    std::string path = folder / "photo.png";
    ASSERT_TRUE(
        Files::WriteAtomically(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), false));
    // Queued in the order of the three clicks below: a cancel, a success whose file does not
    // exist, and the real picture.
    gallery.answers.emplace_back(VendorOutcome::Cancelled, "");
    gallery.answers.emplace_back(VendorOutcome::Success, folder / "missing.png");
    gallery.answers.emplace_back(VendorOutcome::Success, path);

    screens->OnProfileClicked();
    screens->OnProfileClicked();
    Step(2);
    EXPECT_TRUE(signIn->uploads.empty()) << "a cancel and a missing file change nothing";
    EXPECT_EQ(Player::PlayerData().imageString, "");

    screens->OnProfileClicked();
    Step(2);
    // Stops the test here if nothing was uploaded, since uploads[0] is read further down.
    ASSERT_EQ(signIn->uploads.size(), 1u);
    auto stored = Codec::Base64Decode(Player::PlayerData().imageString);
    ASSERT_TRUE(stored);
    Texture shown;
    ASSERT_TRUE(shown.LoadImage(*stored));
    // The longer side is brought to PICTURE_SIDE and the other follows in proportion, so 600 by
    // 300 stays two to one.
    EXPECT_EQ(shown.Width(), UiManager::PICTURE_SIDE);
    EXPECT_EQ(shown.Height(), UiManager::PICTURE_SIDE / 2);
    EXPECT_EQ(shown.GetPixel(10, 10), 0xff0000ffu);
    // Column 250 has to lie inside the right half of the scaled picture. A PICTURE_SIDE of 250 or
    // less, or well above 500, would need another column here.
    EXPECT_EQ(shown.GetPixel(250, 10), 0x0000ffffu);

    auto body = Json::Parse(signIn->uploads[0]);
    ASSERT_TRUE(body && body->Find("profileAvatar") && body->Find("profileAvatar")->IsArray());
    std::vector<std::uint8_t> sent;
    for (const Json& byte : *(*body)["profileAvatar"].GetArray())
        sent.push_back(static_cast<std::uint8_t>(byte.GetInteger().value_or(-1)));
    // The profile keeps the picture as Base64 while the upload lists its bytes as numbers; both
    // must describe the same PNG.
    EXPECT_EQ(sent, *stored);
}

// The cases below show how the three values of Ads are read: whether the mode shows interstitials,
// whether a left match does too, and how many matches go by between two of them. The 50 set here
// is the amount the reward test expects to be paid.
AdsConditions Rules(Ads oneVsOne, Ads tournament = {}) {
    AdsConditions rules;
    rules.onevsOneAds = oneVsOne;
    rules.tournamentAds = tournament;
    rules.watchvideoAmount = 50;
    return rules;
}

TEST_F(HomeTest, AfterMatchInterstitialsFollowTheRulesOfTheirMode) {
    struct Case {
        const char* name;
        std::optional<AdsConditions> rules;
        bool isLeave;
        bool isTournament;
        int matches;
        int shown;
        int counted; // "MatchPlayedCount" afterwards, -1 when never written
    };
    // For "every third match" the count goes to 1 and 2, the third match shows the interstitial
    // and resets it to 0, and the fourth leaves it at 1. With no games between, each match shows
    // one and the count ends at 0, which is a written value and so differs from -1. A left match
    // does not touch the count, even when its interstitial is shown.
    const Case CASES[] = {
        {"rules not yet fetched", std::nullopt, false, false, 3, 0, -1},
        {"every match with no games between", Rules({true, false, 0}), false, false, 3, 3, 0},
        {"every third match", Rules({true, false, 2}), false, false, 4, 1, 1},
        {"mode disabled", Rules({false, true, 0}), false, false, 2, 0, -1},
        {"tournament has its own rules", Rules({true, true, 0}, {false, false, 0}), false, true, 2, 0, -1},
        {"left match without the leave rule", Rules({true, false, 0}), true, false, 1, 0, -1},
        {"left match with the leave rule", Rules({true, true, 0}), true, false, 1, 1, -1},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        // The preferences and both copies of the rules outlive a pass of the loop, so each case
        // has to clear them or it would start with the previous one's count and rules.
        engine.Prefs().DeleteKey(std::string(Constants::PLAYER_MATCH_PLAYED_COUNT));
        adsManager->conditions.reset();
        hub->AdsConditionsData.reset();
        if (c.rules)
            RulesArrive(*c.rules);
        int shown = 0;
        for (int match = 0; match < c.matches; ++match) {
            Testing::FakeAd& ad = LoadedInterstitial();
            hub->AdsForGameOver(c.isLeave, c.isTournament);
            if (c.isLeave) {
                Step();
                // Taken after one frame, so an interstitial that opens without waiting fails here
                // instead of merely being counted later.
                EXPECT_EQ(ad.shows, 0) << "a left match waits before its interstitial";
                StepFor(GameManager::GAME_LEFT_AD_WAIT + 0.1);
            }
            // Adding works because a shown advertisement is closed and replaced by a new one,
            // whose count starts at zero. An unshown one is offered again for the next match and
            // adds nothing.
            shown += ad.shows;
            if (ad.shown) {
                ad.Closed();
                // Closing makes room for the next request, which must have been made before
                // LoadedInterstitial looks for the latest one.
                Step(2);
            }
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(MatchesCounted(), c.counted);
    }
}

TEST_F(HomeTest, AWatchedVideoPaysTheRulesAmountAndUploadsTheNewBalance) {
    Player::PlayerData().SetCurrentGold(100);
    // No rules have arrived yet, so there is no amount to pay. The video counts as finished, yet
    // neither the balance nor the uploads may change.
    hub->RewardAdFinish(true, false);
    EXPECT_EQ(PopupBody(), "No ads available") << "without the rules nothing says what a video pays";
    EXPECT_TRUE(signIn->uploads.empty());
    EXPECT_EQ(Player::PlayerData().CurrentGold(), 100);

    RulesArrive(Rules({true, false, 0}));
    hub->RewardAdFinish(true, false);
    EXPECT_EQ(PopupBody(), "You have received 50 coins");
    ASSERT_EQ(signIn->uploads.size(), 1u);
    auto body = Json::Parse(signIn->uploads[0]);
    ASSERT_TRUE(body);
    // The 100 coins from the start plus the 50 from the rules. The upload must carry the new
    // balance, not the one from before the reward; the player's data and the coin label are
    // checked for the same figure.
    EXPECT_EQ((*body)["currentGold"].GetInteger(), 150);
    EXPECT_EQ(Player::PlayerData().CurrentGold(), 150);
    EXPECT_EQ(Text("playerCoins"), "150");

    hub->RewardAdFinish(false, false);
    EXPECT_EQ(PopupBody(), "Something went wrong");
    // A video that was not completed pays nothing, even though the rules are now known.
    EXPECT_EQ(Player::PlayerData().CurrentGold(), 150);
}

TEST_F(HomeTest, AnAccountTurnedAwayIsToldWhyAndLoggedOutOnlyOnOk) {
    struct Case {
        const char* type;
        const char* body;
        std::vector<std::string> onOk;
    };
    // Only the first kind also retries the connection, and it must log out before it does. The
    // lists are compared whole, so an extra call or a swapped order fails.
    const Case CASES[] = {
        {"-1", "You have been logged-in from another device.", {"logout", "retry online"}},
        {"-2", "You have been banned by the administrator.", {"logout"}},
        {"-3", "Your account has been deleted by the administrator.", {"logout"}},
    };
    for (const Case& c : CASES) {
        calls.clear();
        WebService::onRequestInvalid.Raise(c.type);
        // The popup follows the request's own answer, at the end of the frame.
        Step();
        EXPECT_EQ(PopupBody(), c.body);
        // Logging out must wait for the player, who would otherwise lose the screen before reading
        // the reason.
        EXPECT_TRUE(calls.empty()) << c.type << ": nothing before OK";
        PressOk();
        EXPECT_EQ(calls, c.onOk) << c.type;
    }
    // Overwrites the text left by the last case. If one of the codes below opened a popup, it
    // would replace this marker and be noticed.
    ui.Set(ui.Find(0, "body"), "text", std::string("unchanged"));
    for (const char* other : {"-4", "-5", "", "1"})
        WebService::onRequestInvalid.Raise(other);
    Step();
    EXPECT_EQ(PopupBody(), "unchanged");
}

} // namespace
} // namespace Vantoro::Carrom
