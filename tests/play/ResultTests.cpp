/*
 * Forces a match to its end and checks what the result screen shows, pays and lets the player do,
 * then checks how tournament rewards queue up. The first fixture brings a match onto the board; a
 * test adjusts the seats if it must, calls Win, and waits for the winning screen before it reads
 * any widget. Text commands do the tapping and waiting, while the expectations read the live
 * screens and the player's gold through the GameManager instance and Player. Game time matters
 * throughout, because coins and chat bubbles come and go by the clock. The reward test needs no
 * match and calls the UiManager directly.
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
using Carrom::GamePlayHandler;
using Carrom::UiManager;

// A match against the computer played to its end with the result screen of a staked match: practice, with the
// hub told it is not practice, so that the end goes the way of every other match.
class ResultPlay : public Testing::PlayTest {
protected:
    ResultPlay() : PlayTest("Game") {
        PlayOffline();
        Do("tap Practice");
        Do("until 8 hudScreenView");
        // Changed only once the board is up, so the start still runs as practice and seats the
        // computer.
        GameManager::Instance->isLocal = false;
    }

    GamePlayHandler& Match() { return *GameManager::Instance->gamePlayHandler; }
    UiManager& Screens() { return *GameManager::Instance->uiManager; }

    // The seat reaches nine coins, the other has two, and the turn ends.
    void Win(int seat) {
        // Both lists are cleared first, so coins pocketed earlier cannot alter the 9 and the 2.
        // The ids of the two seats never meet: seat 0 gets odd numbers, seat 1 even ones. When
        // seat 1 wins it holds 2, 4 and on to 18, and seat 0 holds 1 and 3.
        for (int s = 0; s < 2; ++s) {
            auto& pocketed = Match().playerInfo[static_cast<std::size_t>(s)].pocketedCarromMen;
            pocketed.clear();
            for (int coin = 0; coin < (s == seat ? 9 : 2); ++coin)
                pocketed.push_back({2 * coin + 1 + s, s});
        }
        // The lists must be full before this call, since the turn's end is what decides the match
        // from them.
        Match().OnTurnEnd(false);
    }
};

TEST_F(ResultPlay, TheWinnerIsCrownedAndPaidOnceWhenThePrizesCoinsArrive) {
    // Gold is compared with this reading, so the test does not depend on what the player starts
    // with.
    std::int64_t before = Carrom::Player::PlayerData().CurrentGold();
    Win(0);
    Do("until 3 winningScreenView");
    // A reference, so the later checks see the screen as it changes and not a copy from before the
    // coins arrived.
    const auto& screen = Screens().winningScreenUI;
    EXPECT_TRUE(screen.playerHudInfoUIs[0].winnerPanel1vs1.IsActive());
    EXPECT_FALSE(screen.playerHudInfoUIs[1].winnerPanel1vs1.IsActive());
    EXPECT_FALSE(screen.playerHudInfoUIs[0].winnerPanelTournament.IsActive());
    EXPECT_EQ(screen.playerHudInfoUIs[0].playerScore.Text(), "9");
    EXPECT_EQ(screen.playerHudInfoUIs[1].playerScore.Text(), "2");
    EXPECT_FALSE(screen.buttons.IsActive()) << "the way on comes with the coins";
    // This moment lies between the screen's opening and the payment. A much longer wait would
    // reach the arriving coins and break the check that gold is still unchanged.
    Do("wait 0.8");
    Do("picture /tmp/carrom-result-counting.png");
    EXPECT_EQ(Carrom::Player::PlayerData().CurrentGold(), before) << "not before the coins arrive";
    EXPECT_FALSE(Match().hasGameStarted) << "the match is reset behind the result";

    Do("wait 3");
    EXPECT_EQ(Carrom::Player::PlayerData().CurrentGold(), before + 2000) << "Maple pays 2000";
    EXPECT_TRUE(screen.buttons.IsActive());
    EXPECT_FALSE(screen.rematchButton.Interactable()) << "no rematch against the computer";
    EXPECT_EQ(screen.winAmountText.Text(), "2K") << "once its coins are gone the prize reads as what was won";
    Do("picture /tmp/carrom-result-won.png");

    // A late second end of the same match shows nothing again and pays nothing again.
    Match().DisplayGameOverScreen(0, true);
    // The first prize was in after 3.8 seconds of waiting (0.8 and 3), so 4 seconds are enough for
    // a second one to show.
    Do("wait 4");
    EXPECT_EQ(Carrom::Player::PlayerData().CurrentGold(), before + 2000);

    Do("tap resultHomeButton");
    Do("until 2 homeView");
}

TEST_F(ResultPlay, TheLoserSeesTheOtherCrownedAndIsPaidNothing) {
    std::int64_t before = Carrom::Player::PlayerData().CurrentGold();
    // Both players bear one name: the prize still goes by the seat.
    Match().playerInfo[1].playerData.localName = Carrom::Player::PlayerData().playerName;
    Win(1);
    Do("until 3 winningScreenView");
    // As long as a winner's coins need, so unchanged gold means no prize and not one still on its
    // way.
    Do("wait 4");
    const auto& screen = Screens().winningScreenUI;
    EXPECT_FALSE(screen.playerHudInfoUIs[0].winnerPanel1vs1.IsActive());
    EXPECT_TRUE(screen.playerHudInfoUIs[1].winnerPanel1vs1.IsActive());
    EXPECT_EQ(Carrom::Player::PlayerData().CurrentGold(), before);
    EXPECT_TRUE(screen.buttons.IsActive());
    Do("picture /tmp/carrom-result-lost.png");
}

// The result screen's quick chat talks to the player just played, over the socket, and hears only him.
TEST_F(ResultPlay, TheResultScreensChatShowsOwnAndOpponentsBubblesAndHearsOnlyThem) {
    // Practice seats the computer, with whom the chat is closed. The seat becomes a person with a
    // known id before the match ends, so the result screen opens its chat and incoming messages
    // have a sender to match.
    auto& opponent = Match().playerInfo[1].playerData;
    opponent.isAI = false;
    opponent.playerID = "5f0c0ffee0000000000000b2";
    Win(0);
    Do("until 3 winningScreenView");
    Step("wait 3");
    Step("tap resultChatButton");
    Do("until 1 resultChatView");
    Do("wait 0.4");
    Do("picture /tmp/carrom-result-chat.png");
    Step("tap Good game!");
    Do("wait 0.4");
    const auto& screen = Screens().winningScreenUI;
    EXPECT_FALSE(Engine::Get().Views().IsActiveView("resultChatView")) << "choosing puts the picker away";
    EXPECT_TRUE(screen.playerHudInfoUIs[0].chatBubble.IsActive());
    EXPECT_EQ(screen.playerHudInfoUIs[0].chatText.Text(), "Good game!") << "the list without the voice chat";

    // The same message is sent twice and only the end of the sender's id differs, ff and then b2,
    // so the sender alone decides whether the bubble shows.
    Screens().OnSocketChatMessageReceived(4, true, "5f0c0ffee0000000000000ff");
    EXPECT_FALSE(screen.playerHudInfoUIs[1].chatBubble.IsActive()) << "a stranger's phrase is not heard";
    Screens().OnSocketChatMessageReceived(4, true, "5f0c0ffee0000000000000b2");
    EXPECT_TRUE(screen.playerHudInfoUIs[1].chatBubble.IsActive());
    EXPECT_EQ(screen.playerHudInfoUIs[1].chatText.Text(), "Well played!");
    Do("picture /tmp/carrom-result-bubbles.png");
    Step("wait 4.2");
    EXPECT_FALSE(screen.playerHudInfoUIs[1].chatBubble.IsActive());

    Step("tap resultChatButton");
    Do("until 1 resultChatView");
    Step("tap resultEmoji7");
    Do("wait 0.4");
    // Emojis and phrases have separate bubbles, so both are checked: one shown, the other away.
    EXPECT_TRUE(screen.playerHudInfoUIs[0].chatBubbleEmoji.IsActive());
    EXPECT_FALSE(screen.playerHudInfoUIs[0].chatBubble.IsActive());
    Step("tap resultChatButton");
    Do("until 1 resultChatView");
    Step("key Back");
    Do("wait 0.4");
    EXPECT_FALSE(Engine::Get().Views().IsActiveView("resultChatView"));
    EXPECT_TRUE(Engine::Get().Views().IsActiveView("winningScreenView"));
}

TEST_F(ResultPlay, AfterAMatchAgainstTheComputerTheChatIsClosed) {
    Win(1);
    Do("until 3 winningScreenView");
    Do("wait 0.5");
    // Run hands back the answer, so a refused tap can be checked by its reason: the button is
    // disabled, not hidden or covered.
    EXPECT_EQ(Run("tap resultChatButton").Text("error"), "resultChatButton is disabled");
}

class RewardPlay : public Testing::PlayTest {
protected:
    RewardPlay() : PlayTest("Game") { PlayOffline(); }
    UiManager& Screens() { return *GameManager::Instance->uiManager; }
};

TEST_F(RewardPlay, EndRewardsShowOneAtATimeAndOkTakesTheNext) {
    // The two rewards differ in rank, points, prize and mode, so the checks can tell which one is
    // showing. Rank 2 leaves the rank text empty, while rank 7 is written out.
    LeaderBoardUsers first;
    first.rank = 2;
    first.points = 1250;
    first.reward = 300;
    LeaderBoardUsers second;
    second.rank = 7;
    second.points = 80;
    second.reward = 0;
    Screens().ShowTournamentEndReawrdScreenInQueue(first, Carrom::TournamentMode::TOURNAMENT_PRO);
    Screens().ShowTournamentEndReawrdScreenInQueue(second, Carrom::TournamentMode::TOURNAMENT_ONE_VS_ONE);
    Do("until 1 tournamentEndScreen");
    const auto& screen = Screens().tournamentEndScreenUI;
    EXPECT_EQ(screen.playerWinnings.Text(), "VRX 300");
    EXPECT_EQ(screen.playerRank.Text(), "") << "the medal says the first three places";
    EXPECT_TRUE(screen.tournamentProLogo.IsActive());
    // The reset comes while one reward is showing and another waits. Neither is lost: the first
    // keeps its text, and its OK still leads to the second.
    Screens().ResetTouranmentMode();
    EXPECT_EQ(screen.playerWinnings.Text(), "VRX 300") << "a reward on screen stays until its OK";
    Do("wait 0.5");
    Do("picture /tmp/carrom-reward.png");

    Do("tap claimOkButton");
    Do("wait 0.5");
    EXPECT_EQ(screen.playerRank.Text(), "7");
    EXPECT_EQ(screen.playerPoints.Text(), "80");
    EXPECT_TRUE(screen.tournament1vs1Logo.IsActive());
    EXPECT_TRUE(screen.tournamentEndScreen.IsActiveView());
    // With nothing left in the queue this OK closes the view, and the queue and its flag must be
    // back at rest for the next reward.
    Do("tap claimOkButton");
    Do("wait 0.5");
    EXPECT_FALSE(screen.tournamentEndScreen.IsActiveView());
    EXPECT_TRUE(Screens().endReawrdScreen.empty());
    EXPECT_FALSE(Screens().isFirstValueDeque);
}

} // namespace
} // namespace Vantoro
