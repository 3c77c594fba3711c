/*
 * Plays the home screen, the loader and the practice match offline, by taps and the back key, and
 * checks what the player sees after each. The fixture starts the game offline and lets home
 * settle; tests that need a board call StartPractice first. Commands go through Do, Step and Run,
 * and Run's answer also serves to check refused taps and the captions on screen. What the commands
 * do not report is read from the UiManager, the view root or the engine. Tests of the chat in a
 * match first turn practice into an ordinary match and lay out its screen again.
 */
#include "PlayFixture.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "screens/UiManager.h"

namespace Vantoro {
namespace {

using Carrom::GameManager;
using Carrom::UiManager;

class ScreensPlay : public Testing::PlayTest {
protected:
    ScreensPlay() : PlayTest("Game") {
        PlayOffline();
        Do("wait 0.3");
    }

    UiManager& Screens() { return *GameManager::Instance->uiManager; }
    UiNode Root() { return Engine::Get().Scenes().Active()->ViewRoot(); }
    // Looks for a caption equal to the whole text, not one that merely contains it. An answer
    // without a list of texts counts as not shown.
    bool TextShown(const std::string& text) {
        Json state = Run("state");
        if (const Json::Array* texts = state["texts"].GetArray())
            for (const Json& shown : *texts)
                if (const std::string* caption = shown.GetString(); caption && *caption == text)
                    return true;
        return false;
    }
    // A "#AARRGGBB" tint within a few steps of each channel of the colour.
    static bool NearColour(const std::string& tint, std::uint32_t rgb) {
        // Nine characters are the # and four pairs of hex digits; a tint of another length is no
        // match.
        if (tint.size() != 9)
            return false;
        // Skips the # and the alpha pair: "#FFE8261E" leaves "E8261E", read as 0xE8261E.
        auto shown = static_cast<std::uint32_t>(std::stoul(tint.substr(3), nullptr, 16));
        // Compares blue, green and red in turn. The channels become int before the subtraction,
        // since unsigned values would wrap round when the shown one is smaller. A red of 0xe8,
        // which is 232, accepts 228 to 236.
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((shown >> shift) & 0xff) - static_cast<int>((rgb >> shift) & 0xff)) > 4)
                return false;
        return true;
    }

    // The computer is seated at once and the board starts once the versus panel has played: about four seconds.
    void StartPractice() {
        Do("tap Practice");
        // Eight seconds is the limit, not a fixed wait: the command ends as soon as the board's
        // screen is there.
        Do("until 8 hudScreenView");
    }
};

TEST_F(ScreensPlay, HomeShowsThePlayerTheirCoinsAndLevelAndOffersPractice) {
    const auto& player = Carrom::Player::PlayerData();
    EXPECT_TRUE(TextShown(player.playerName));
    auto coins = Widget::Require<Label>(Root(), "playerCoins");
    EXPECT_EQ(coins.Text(), "0");
    EXPECT_EQ(Widget::Require<Label>(Root(), "levelText").Text(), "1");
    EXPECT_EQ(Run("tap 1 vs 1").Text("error"), "1 vs 1 is hidden") << "offline, only practice is offered";
    StartPractice();
    EXPECT_TRUE(TextShown(player.playerName));
    // Seat 0 is the player on this phone and seat 1 the computer.
    const auto& computer = GameManager::Instance->gamePlayHandler->playerInfo.at(1).playerData;
    EXPECT_TRUE(computer.isAI);
    // The versus panel showed the name list's userName; once the board is laid out the boxes show the seats.
    EXPECT_TRUE(TextShown(computer.localName)) << "the opponent's box shows the seat's name";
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
    // Asked again after a Cancel, so the check that a second back changes nothing does not hide a
    // question that can be opened only once.
    Do("key Back");
    Do("until 1 Do you want to exit the game?");
    Do("tap OK");
    EXPECT_TRUE(Engine::Get().QuitRequested()) << "no advertising rules: quitting quits at once";
}

TEST_F(ScreensPlay, TheLoaderCoversTheScreenUntilAnAnswerLowersIt) {
    Screens().ToggleLoading(true, false, "Taking you to the game.\nGood Luck!");
    Do("wait 0.5");
    // An answer without "ok" is read as true, so a malformed answer fails this check and does not
    // pass as a covered screen.
    EXPECT_FALSE(Run("until 0.5 homeView")["ok"].GetBool().value_or(true)) << "a covered screen is not there yet";
    EXPECT_NE(Run("tap Practice").Text("error").find("covered"), std::string::npos);
    Screens().ToggleLoading(false);
    Do("until 1 homeView");
    Do("wait 0.1");
    // The same tap that was refused under the loader must now go through.
    Do("tap Practice");
}

TEST_F(ScreensPlay, LeavingPracticeByTheBackKeyReturnsHome) {
    StartPractice();
    Do("key Back");
    Do("until 1 Do you want to leave the game?");
    Do("tap OK");
    Do("until 2 homeView");
    // Home being up is not enough: the match's screen must have gone as well.
    EXPECT_FALSE(Engine::Get().Views().IsActiveView("hudScreenView"));
}

TEST_F(ScreensPlay, TheTurnRingRunsDownAndWarmsAsTimeRunsOut) {
    StartPractice();
    // The copy is a handle to the ring on screen, so the later readings through it follow the
    // running turn.
    auto ring = Screens().hUDScreenUI.playerHudInfoUIs[0].playerTimer;
    EXPECT_GT(ring.Fill(), 0.9f) << "the player's turn has just begun";
    // The colour moves towards the band's a little each frame, from where it is: the last seconds are red.
    Do("wait 17");
    // The bounds leave room for the frames spent on the commands. A turn of 20 seconds, for
    // example, would have 3 left here, a fill of 0.15, and the next wait of 3 seconds empties it.
    EXPECT_GT(ring.Fill(), 0.05f);
    EXPECT_LT(ring.Fill(), 0.3f);
    EXPECT_TRUE(NearColour(AsText(ring.Get("tint")), 0xe8261e)) << AsText(ring.Get("tint"));
    EXPECT_TRUE(AsBool(ring.Get("playing")));
    Do("picture /tmp/carrom-hud-timer.png");
    Do("wait 3");
    EXPECT_FLOAT_EQ(ring.Fill(), 0) << "the turn ran out and passed to the computer";
    EXPECT_FALSE(AsBool(ring.Get("playing")));
    EXPECT_EQ(GameManager::Instance->gamePlayHandler->currentTurnIndex, 1);
}

TEST_F(ScreensPlay, QuickChatByTapsShowsTheBubbleAndPutsItAway) {
    // Practice has no one to talk to; a match against the computer after a search has the chat.
    StartPractice();
    // The flag is cleared before the theme is loaded, so the match's screen is laid out with the
    // chat of an ordinary match. In the other order it would be laid out as practice.
    GameManager::Instance->isLocal = false;
    Screens().LoadGamePlayTheme(0, Carrom::UserType::PLAYER);
    Do("tap chatButton");
    Do("until 1 quickChatView");
    Do("tap Well played!");
    Do("wait 0.4");
    EXPECT_FALSE(Engine::Get().Views().IsActiveView("quickChatView")) << "choosing goes back to the match";
    EXPECT_TRUE(TextShown("Well played!"));
    Do("picture /tmp/carrom-hud-chat.png");
    // Outlasts the bubble, which goes away by itself with no further tap.
    Do("wait 4");
    EXPECT_FALSE(TextShown("Well played!"));

    Do("tap chatButton");
    Do("until 1 quickChatView");
    Do("tap hudEmoji7");
    Do("wait 0.4");
    // The emoji is a caption like a phrase, so the same search finds it.
    EXPECT_TRUE(TextShown("\U0001F44D"));
    Do("tap chatButton");
    Do("until 1 quickChatView");
    // Closing the picker without a choice is the other way back to the match.
    Do("tap quickChatClose");
    Do("wait 0.4");
    EXPECT_FALSE(Engine::Get().Views().IsActiveView("quickChatView"));
}

// The key takes each screen's own way back: the one its back arrow (or close or leave button) takes.
TEST_F(ScreensPlay, TheBackKeyGoesWhereEachScreensBackArrowGoes) {
    Step("tap settingsButton");
    Do("until 1 settingsScreenView");
    Step("key Back");
    Do("until 1 homeView");
    // Home can count as shown while the settings are still on their way out, so the check waits
    // for that to end.
    Do("wait 0.3");
    EXPECT_FALSE(Engine::Get().Views().IsActiveView("settingsScreenView"));

    StartPractice();
    GameManager::Instance->isLocal = false;
    Screens().LoadGamePlayTheme(0, Carrom::UserType::PLAYER);
    Step("tap chatButton");
    Do("until 1 quickChatView");
    // With the chat open the key closes only the chat. The question about leaving comes with the
    // next press, and Cancel there keeps the match.
    Step("key Back");
    Do("wait 0.4");
    EXPECT_FALSE(Engine::Get().Views().IsActiveView("quickChatView")) << "back from the chat is the match";
    EXPECT_TRUE(Engine::Get().Views().IsActiveView("hudScreenView"));
    Step("key Back");
    Do("until 1 Do you want to leave the game?");
    Step("tap Cancel");
    Do("wait 0.4");
    EXPECT_TRUE(Engine::Get().Views().IsActiveView("hudScreenView"));
}

// Offline there is no tournament to enter: its button stays in its place, disabled, whatever the countdown says.
TEST_F(ScreensPlay, OfflineTheTournamentButtonIsDisabledThroughEveryCountdownTick) {
    auto button = Widget::Require<Widget>(Root(), "tournamentButton");
    EXPECT_TRUE(button.IsActive()) << "disabled, not hidden";
    EXPECT_FALSE(button.Interactable());
    // Each tick is a fresh chance for the countdown to enable or hide the button, so its state is
    // checked after every one and not just at the end.
    for (int tick = 0; tick < 3; ++tick) {
        Screens().UpdateTournamentButton(true);
        Step("wait 1");
        EXPECT_TRUE(button.IsActive());
        // The error tells the two states apart: a hidden button would answer "is hidden", as 1 vs
        // 1 does offline.
        EXPECT_EQ(Run("tap tournamentButton").Text("error"), "tournamentButton is disabled");
    }
    Do("picture /tmp/carrom-home-offline.png");
}

// Seat 0 of practice plays the black coins in the player's design, the computer the white ones; nobody talks.
TEST_F(ScreensPlay, PracticeShowsEachSeatsOwnCoinAndNoMicrophone) {
    StartPractice();
    const auto& hud = Screens().hUDScreenUI;
    EXPECT_TRUE(hud.playerHudInfoUIs[0].playerCarromMenImage.Source().ends_with("carrom/pucks/puck_0_black.svg"));
    // The computer's design is read from the match and not assumed: with design 3 the picture must
    // end in "puck_3_white.svg". Only the end of the path is compared, so the folder before it
    // does not matter.
    int design = GameManager::Instance->playersPuckIndices[1];
    EXPECT_TRUE(hud.playerHudInfoUIs[1].playerCarromMenImage.Source().ends_with("carrom/pucks/puck_" +
                                                                                std::to_string(design) + "_white.svg"));
    EXPECT_FALSE(hud.playerProfileButton.Interactable()) << "nobody's card to open on this phone alone";
    EXPECT_FALSE(hud.player2ProfileButton.Interactable());
    EXPECT_FALSE(hud.micPicture.IsActive()) << "the microphone is for matches with another phone";
    EXPECT_FALSE(hud.micRipple.IsActive());
    Do("picture /tmp/carrom-hud-practice.png");
}

} // namespace
} // namespace Vantoro
