#include "core/FakeUi.h"
#include "engine/Audio.h"
#include "match/GameManager.h"
#include "match/rooms/NetworkManager.h"
#include "screens/UIFxManager.h"
#include "screens/UiManager.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace Vantoro::Carrom {
namespace {

TEST(Lookups, FlagsAndItemPicturesFallBackToTheirDefaults) {
    UiManager screens;
    screens.flagAtlas = {"IN", "FR"};
    screens.defaultFlagSprite = "white flag";
    const std::pair<const char*, const char*> FLAGS[] = {
        {"", "white flag"},
        {"X", "white flag"},
        {"ZZ", "white flag"},
        {"in", "white flag"},
        {"IN", "\U0001F1EE\U0001F1F3"},
        {"FR", "\U0001F1EB\U0001F1F7"},
    };
    for (auto [code, flag] : FLAGS)
        EXPECT_EQ(screens.FlagSprite(code), flag) << code;

    screens.pucks = {"puck_0", "puck_1"};
    screens.strikers = {"striker_0"};
    std::vector<std::string> store = {"store_puck_0", "store_puck_1"};
    screens.storePuckSprites = &store;
    EXPECT_EQ(screens.GetSprite(1, false, false), "puck_1");
    EXPECT_EQ(screens.GetSprite(1, false, true), "store_puck_1");
    EXPECT_EQ(screens.GetSprite(7, false, false), "puck_0") << "an unknown design shows the first";
    EXPECT_EQ(screens.GetSprite(-1, true, true), "striker_0") << "no store strikers: the screens' own";
}

// The room layer's record of the local player carries the stake and kind of the match wanted, when there is one.
TEST(Lookups, ThePrizeAndKindGoOnTheLocalPlayersRoomRecordOnlyWhenItIsThere) {
    auto& main = NetworkManagement::NetworkManager::mainPlayer;
    main.reset();
    UiManager screens;
    screens.UpdatePrize(2000, true, false);
    EXPECT_FALSE(main) << "no record is made for it";
    main = std::make_shared<NetworkManagement::PlayerProfile>(NetworkManagement::PlayerProfileDataInfo{});
    screens.UpdatePrize(2000, true, false);
    EXPECT_EQ(main->prize, 2000);
    EXPECT_TRUE(main->isTournament);
    EXPECT_FALSE(main->isPrivate);
    screens.UpdatePrize(4000, false, true);
    EXPECT_EQ(main->prize, 4000);
    EXPECT_FALSE(main->isTournament);
    EXPECT_TRUE(main->isPrivate);
    main.reset();
}

// Counts what the match's sounds would play.
class CountingAudio : public AudioPort {
public:
    int plays = 0;
    int LoadClip(const std::string&) override { return 1; }
    double ClipLength(int) override { return 1; }
    int Play(int, float, float, bool) override { return ++plays; }
    void Adjust(int, float, float) override {}
    void Stop(int) override {}
    bool Playing(int) override { return true; }
};

// A widget tree that makes copies of templates, for the coin flights.
class CopyingUi : public Testing::FakeUi {
public:
    int copies = 0;
    int released = 0;
    UiNode Instantiate(UiNode, UiNode) override {
        ++copies;
        return Add("coin" + std::to_string(copies));
    }
    void Release(UiNode) override { ++released; }
};

// The opponent's turn, seen from seat 0.
class OpponentsTurn : public MatchLink {
public:
    int CurrentTurnIndex() const override { return 1; }
};

class ScreensTest : public ::testing::Test {
protected:
    ScreensTest() : engine(Ports{.ui = &ui, .audio = &audio}) {
        engine.Scenes().Register({"Test", "", nullptr});
        engine.Scenes().Load("Test");
        Step();
        Object& object = engine.Scenes().Active()->CreateObject("UiManager");
        hub = &object.AddComponent<GameManager>();
        screens = &object.AddComponent<UiManager>();
        effects = &object.AddComponent<UIFxManager>();
        hub->uiManager = screens;
        screens->match = &match;
        screens->loaderScreen = engine.Views().Require(0, Name("loaderScreen"), true);
        screens->loaderScreenTransparent = engine.Views().Require(0, Name("loaderScreenTransparent"), true);
        screens->loadingScreenText = Label(ui.Add("loadingScreenText"), "loadingScreenText");
        auto& tick = object.AddChild("TimerTick").AddComponent<AudioSource>();
        tick.clip = {"sounds/timer_tick.wav"};
        screens->TimerTickingSource = &tick;
        for (std::size_t slot = 0; slot < 2; ++slot) {
            std::string n = std::to_string(slot);
            ChatBubbles& bubbles = screens->chatBubbles[0].bothPlayerChatBubbles[slot];
            bubbles.textBubble = {Widget(ui.Add("textBubble" + n), "textBubble"), Label(ui.Add("text" + n), "text")};
            bubbles.emojiBubble = {Widget(ui.Add("emojiBubble" + n), "emojiBubble"),
                                   Label(ui.Add("emoji" + n), "emoji")};
        }
        screens->chatEmojiImages = {"smile", "wink"};
        Step();
    }

    std::string Name(const std::string& name) {
        ui.Add(name);
        return name;
    }
    void Step(int frames = 1) { Testing::RunFrames(engine, frames); }
    void StepFor(Seconds seconds) { Testing::RunFor(engine, seconds); }
    bool Shown(const Widget& widget) { return AsBool(ui.Get(widget.Node(), "visible")); }
    ChatBubbles& Bubbles(int slot) { return screens->chatBubbles[0].bothPlayerChatBubbles[slot]; }

    CopyingUi ui;
    CountingAudio audio;
    Engine engine;
    MatchLink match;
    GameManager* hub = nullptr;
    UiManager* screens = nullptr;
    UIFxManager* effects = nullptr;
};

TEST_F(ScreensTest, TheLoaderLowersTheSeeThroughOneFirstAndKeepsNoCount) {
    screens->ToggleLoading(true, false, "Waiting for Opponent...");
    screens->ToggleLoading(true, true, "Waiting for Opponent...");
    EXPECT_EQ(ui.Text(screens->loadingScreenText.Node()), "Waiting for Opponent...");
    screens->ToggleLoading(false);
    EXPECT_FALSE(screens->loaderScreenTransparent.IsActiveView() &&
                 screens->loaderScreenTransparent.State() != ViewState::Hiding);
    EXPECT_EQ(screens->loaderScreen.State(), ViewState::Showing) << "one lower takes down one loader";
    EXPECT_EQ(ui.Text(screens->loadingScreenText.Node()), "");

    screens->ToggleLoading(true);
    screens->ToggleLoading(true);
    StepFor(0.3);
    screens->ToggleLoading(false);
    StepFor(0.3);
    EXPECT_FALSE(screens->loaderScreen.IsActiveView()) << "two raises, one lower: down for everyone";
}

TEST_F(ScreensTest, WaitHoldsTheLoaderUpForItsTimeWhateverLowersItMeanwhile) {
    screens->StartRoutine(screens->Wait(4));
    StepFor(1);
    screens->ToggleLoading(false);
    StepFor(1);
    EXPECT_TRUE(screens->loaderScreen.IsActiveView());
    StepFor(2.5);
    EXPECT_FALSE(screens->loaderScreen.IsActiveView());
}

TEST_F(ScreensTest, EnableCyclesLeaveOneHandlerOnEachEvent) {
    Event<> elsewhere;
    int heard = 0;
    screens->enabledSubscriptions.push_back([&](UiManager&) { return elsewhere.Add([&] { ++heard; }); });
    for (int cycle = 0; cycle < 3; ++cycle) {
        screens->SetEnabled(false);
        screens->SetEnabled(true);
    }
    EXPECT_EQ(hub->onIsTournamentSet.HandlerCount(), 1u);
    EXPECT_EQ(elsewhere.HandlerCount(), 1u);
    elsewhere.Raise();
    EXPECT_EQ(heard, 1);
    screens->SetEnabled(false);
    EXPECT_EQ(hub->onIsTournamentSet.HandlerCount(), 0u);
    EXPECT_EQ(elsewhere.HandlerCount(), 0u);
}

TEST_F(ScreensTest, TheTickSoundsOnceAFreshTurnArmsIt) {
    OpponentsTurn opponents;
    screens->match = &opponents;
    struct Case {
        const char* name;
        std::vector<float> elapsed;
        int ticks;
    };
    // The opponent's samples come over the network: the first may be late.
    const Case CASES[] = {
        {"from the top band", {0.01f, 0.5f, 0.75f, 0.8f}, 1},
        {"first heard in the first warning band", {0.2f, 0.75f, 0.9f}, 1},
        {"first heard past half time, disarmed", {0.5f, 0.75f, 0.9f}, 0},
    };
    for (const Case& c : CASES) {
        screens->OnTurnEnd();
        screens->CanPlayTimer = false;
        audio.plays = 0;
        for (float time01 : c.elapsed) {
            screens->SetPlayTime(time01);
            Step();
        }
        EXPECT_EQ(audio.plays, c.ticks) << c.name;
    }

    screens->match = &match;
    screens->OnTurnEnd();
    audio.plays = 0;
    for (float fill : {1.0f, 0.6f, 0.2f, 0.1f})
        screens->UpdatePlayerTimer(0, fill);
    EXPECT_EQ(audio.plays, 1) << "the own ring arms at the start of the turn";
}

TEST_F(ScreensTest, ABubbleHidesFourSecondsAfterTheLastOneInItsSlot) {
    screens->ShowChatbox(0, true, 5, ChatBoxLocation::HUD);
    EXPECT_EQ(ui.Text(Bubbles(0).textBubble.chatText.Node()), "Well played!");
    StepFor(2);
    screens->ShowChatbox(0, false, 1, ChatBoxLocation::HUD);
    EXPECT_FALSE(Shown(Bubbles(0).textBubble.bubble)) << "an emoji takes the text's place";
    EXPECT_TRUE(Shown(Bubbles(0).emojiBubble.bubble));
    EXPECT_EQ(ui.Text(Bubbles(0).emojiBubble.chatImage.Node()), "wink");
    StepFor(2.5);
    EXPECT_TRUE(Shown(Bubbles(0).emojiBubble.bubble)) << "the first bubble's hide was cancelled";
    StepFor(1.6);
    EXPECT_FALSE(Shown(Bubbles(0).emojiBubble.bubble));

    const std::pair<bool, int> OUTSIDE[] = {{true, 27}, {true, -1}, {false, 2}};
    for (auto [isText, index] : OUTSIDE) {
        screens->ShowChatbox(1, isText, index, ChatBoxLocation::HUD);
        EXPECT_FALSE(Shown(Bubbles(1).textBubble.bubble) || Shown(Bubbles(1).emojiBubble.bubble)) << index;
    }
}

TEST_F(ScreensTest, ACoinTrailReleasesACoinEverySpawnAndEndsASecondAfter) {
    UITransformAnimationData trail;
    trail.animationTime = 0.25f;
    trail.spawnDelta = 0.1f;
    trail.animationParent = Widget(ui.Add("fx"), "fx");
    trail.transformInfo.transform_ = Widget(ui.Add("coinTemplate"), "coinTemplate");
    trail.transformInfo.lerpTime = 0.5f;
    bool done = false;
    effects->ShowCoinAnimation(trail, [&] { done = true; });
    StepFor(1.2);
    EXPECT_EQ(ui.copies, 3);
    EXPECT_EQ(ui.released, 3) << "each coin goes when its flight ends";
    EXPECT_FALSE(done);
    StepFor(0.2);
    EXPECT_TRUE(done);

    done = false;
    trail.animationTime = 0;
    effects->ShowCoinAnimation(trail, [&] { done = true; });
    StepFor(1.05);
    EXPECT_TRUE(done);
    EXPECT_EQ(ui.copies, 3) << "no time, no coins";
}

} // namespace
} // namespace Vantoro::Carrom
