// The end of a match on the screens: the result screen with its prize and payout, the way home, and the tournament
// end rewards.

#include "core/Constants.h"
#include "core/Extensions.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Markup.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "engine/Views.h"
#include "match/GameManager.h"
#include "match/rooms/RoomClient.h"
#include "meta/tournaments/TournamentHandler.h"
#include "meta/tournaments/TournamentManager.h"
#include "screens/UIFxManager.h"
#include "screens/UiManager.h"
#include "services/accounts/SignInManager.h"

#include <algorithm>

namespace Vantoro::Carrom {

namespace {

// Seconds from the end of a match to its result.
constexpr Seconds RESULT_DELAY = 1;
// Seconds the prize's count-down outlasts its coins.
constexpr float COUNT_DOWN_BEYOND_TRAIL = 0.3f;
// Ranks with a medal of their own; every later rank shows the last medal with its number.
constexpr int MEDAL_RANKS = 3;

} // namespace

// The way out of a finished or left match.
void UiManager::OnExitGame() {
    ShowWaitingForOpponentMessage(false);
    ToggleLoading(false);
    SetTimerTickSound(false);
    Match().LeaveRoom();
    StopRoutine(opponentFoundCoroutine);
    if (mainScreenUI.mainScreenView.IsVisible() || mainScreenUI.mainScreenView.IsShowing())
        return;
    GameManager* hub = GameManager::Instance;
    if (hub && ExitLeadsToLeaderboard()) {
        // The leaderboard is loaded afresh, so the match just played shows on it.
        GetEngine().Views().Send("ShowLeaderboardScreen");
        if (hub->tournamentManager && hub->tournamentManager->tournamentHandler)
            hub->tournamentManager->tournamentHandler->GotoTournament(static_cast<int>(hub->TournamentCurrentMode));
        return;
    }
    GetEngine().Views().Send(Constants::SHOW_HOME_SCREEN_GE);
}

bool UiManager::ExitLeadsToLeaderboard() const {
    GameManager* hub = GameManager::Instance;
    bool automated = hub && hub->signInManager && hub->signInManager->isAutomatedTestingEnabled;
    if (!hub || !hub->isTournamentGame || hub->TournamentCurrentMode != TournamentMode::TOURNAMENT_PRO || automated)
        return false;
    TournamentMode mode = hub->TournamentCurrentMode;
    return std::none_of(endReawrdScreen.begin(), endReawrdScreen.end(),
                        [mode](const auto& reward) { return reward.second == mode; });
}

void UiManager::ShowGameWin(const std::vector<SeatInfo>& playerList, int winIndex, int pucksCount) {
    StopRoutine(gameWinCoroutine);
    gameWinCoroutine = StartRoutine(ResultSequence(playerList, winIndex, pucksCount));
}

// A second after the end: both players and the winner, then, in a one-against-one match, the prize counting down
// while its coins fly to the winner's picture, and the payout on the winner's own phone when they arrive.
Routine UiManager::ResultSequence(std::vector<SeatInfo> playerList, int winIndex, int pucksCount) {
    co_await Vantoro::Wait(RESULT_DELAY);
    GameManager* hub = GameManager::Instance;
    if (winIndex < 0 || winIndex >= static_cast<int>(playerList.size()))
        co_return;
    const SeatInfo& winner = playerList[static_cast<std::size_t>(winIndex)];
    if (hub && hub->userType == UserType::SPECTATOR) {
        popup.Show(
            Constants::POPUP_MATCH_FINISHED_TITLE,
            Format(Constants::POPUP_PLAYER_WON_GAME, MarkupLiteral(winner.localName)), PopUpType::Ok,
            [this] { OnExitMultiplayer(); }, {}, "OK", "Cancel");
        co_return;
    }

    bool tournament = hub && hub->isTournamentGame;
    // The prize is the winning seat's: two players may bear one name.
    bool thisPhoneWon = winIndex == Match().MyIndex();
    // The chat of the result screen is with the other player, when a player it is.
    int other = 1 - Match().MyIndex();
    bool human =
        other >= 0 && other < static_cast<int>(playerList.size()) && !playerList[static_cast<std::size_t>(other)].isAI;
    chatOpponentId = human ? playerList[static_cast<std::size_t>(other)].userID : std::string();
    winningScreenUI.chatButton.SetInteractable(human);
    WinningScreenUI& screen = winningScreenUI;
    if (currentSelectedTheme >= 0 && currentSelectedTheme < static_cast<int>(themeData.size()))
        screen.themeTitle.SetSource(themeData[static_cast<std::size_t>(currentSelectedTheme)].themeTitle);
    screen.resultHeadline.SetText(thisPhoneWon ? "You Won!" : "You Lost");
    for (std::size_t slot = 0; slot < screen.playerHudInfoUIs.size() && slot < playerList.size(); ++slot) {
        const PlayerHudInfoUI& box = screen.playerHudInfoUIs[slot];
        int seat = Match().GetUiIndex(static_cast<int>(slot));
        const SeatInfo& player = playerList[static_cast<std::size_t>(seat)];
        UpdatePlayerInfoBox(box, playerList, static_cast<int>(slot), true);
        bool won = seat == winIndex;
        box.winnerPanel1vs1.SetActive(won && !tournament);
        box.winnerPanelTournament.SetActive(won && tournament);
        box.playerScore.SetText(std::to_string(won ? pucksCount : player.pocketed));
        box.queenToggle.SetIsOn(player.hasQueen);
    }
    // The opponent's picture is the one the match showed.
    if (std::string photo = hUDScreenUI.playerHudInfoUIs[1].playerAvatar.Source(); !photo.empty())
        screen.playerHudInfoUIs[1].playerAvatar.SetSource(photo);
    screen.title1vs1.SetActive(!tournament);
    screen.titleTournament.SetActive(tournament);
    screen.coinsPanel.SetActive(!tournament);
    screen.buttons.SetActive(tournament);
    screen.rematchButton.SetActive(!tournament);
    // The way out says where it leads.
    bool toLeaderboard = ExitLeadsToLeaderboard();
    screen.homeButton.SetActive(!toLeaderboard);
    screen.leaderboardButton.SetActive(toLeaderboard);
    popup.Hide();
    GetEngine().Views().Send(Constants::SHOW_WINNING_SCREEN_GE);

    if (!tournament) {
        std::int64_t prize = 2 * GameManager::Bet(currentSelectedTheme);
        float trailTime = screen.coinAnimationData ? screen.coinAnimationData->animationTime : 0.0f;
        Label amount = screen.winAmountText;
        amount.SetText(Extensions::ToStringAbb(prize, true));
        // Once its coins are gone the prize reads as what it was: what the winner won.
        Tween(
            *this, trailTime + COUNT_DOWN_BEYOND_TRAIL,
            [amount, prize](float progress) {
                auto value = static_cast<std::int64_t>(static_cast<double>(prize) * (1.0 - progress));
                amount.SetText(Extensions::ToStringAbb(value, true));
            },
            [amount, prize] { amount.SetText(Extensions::ToStringAbb(prize, true)); });
        // The trail runs on the effects, so the payout comes even when this screen has been left.
        auto paid = std::make_shared<bool>(false);
        auto payout = [this, playerList, winIndex, thisPhoneWon, prize, paid] {
            if (*paid)
                return;
            *paid = true;
            Payout(playerList, winIndex, thisPhoneWon, prize);
        };
        UIFxManager* effects = hub ? hub->uiFxManager : nullptr;
        if (effects && screen.coinAnimationData) {
            UITransformAnimationData trail = *screen.coinAnimationData;
            trail.transformInfo.toTransform =
                screen.playerHudInfoUIs[static_cast<std::size_t>(Match().GetUiIndex(winIndex))].playerAvatar;
            effects->ShowCoinAnimation(trail, payout);
        } else {
            payout();
        }
    }

    Match().AdsForGameOver(false, tournament);
    Match().SetPlayerCamera(0);
    Match().StopGame();
}

void UiManager::Payout(const std::vector<SeatInfo>& playerList, int winIndex, bool thisPhoneWon, std::int64_t prize) {
    GameManager* hub = GameManager::Instance;
    if (thisPhoneWon && hub)
        hub->AddGoldToPlayer(prize);
    winningScreenUI.buttons.SetActive(true);
    auto& room = NetworkManagement::RoomClient::Get();
    bool computer = std::any_of(playerList.begin(), playerList.end(), [](const SeatInfo& seat) { return seat.isAI; });
    bool tournament = hub && hub->curGameMode == GAME_MODE::TOURNAMENT;
    winningScreenUI.rematchButton.SetInteractable(!tournament && room.InRoom() && !computer && room.PlayerCount() > 1);
    Log::Info("Paid {0} to seat {1}: {2}", prize, winIndex, thisPhoneWon);
}

void UiManager::SetRematchButtonInteractablity(const std::vector<SeatInfo>&) {
    winningScreenUI.rematchButton.SetInteractable(false);
}

// A rematch is played at the table just played, for its fee again: a player who can no longer pay it asks nobody.
void UiManager::RematchSingle() {
    if (currentSelectedTheme >= 0 && currentSelectedTheme < static_cast<int>(themeData.size()) &&
        Player::PlayerData().CurrentGold() < themeData[static_cast<std::size_t>(currentSelectedTheme)].themeEntryFee) {
        popup.Show(Constants::LOCAL_OOPS_STRING, Constants::POPUP_NOT_ENOUGH_GOLD_GAME_MESSAGE, PopUpType::Ok, {}, {},
                   "OK", "Cancel");
        return;
    }
    IsRematch = true;
    Match().JoinGame(currentSelectedTheme, true);
}

void UiManager::GoToMainMenu() {
    Match().OnLeaveGame();
    if (GameManager* hub = GameManager::Instance)
        hub->isTournamentGame = false;
}

// Tournament end rewards, one on screen at a time.

void UiManager::ShowTournamentEndReawrdScreenInQueue(LeaderBoardUsers data, TournamentMode tournamentMode) {
    endReawrdScreen.emplace_back(std::move(data), tournamentMode);
    GameManager* hub = GameManager::Instance;
    if (isFirstValueDeque || (hub && hub->isPlayerInGame))
        return;
    isFirstValueDeque = true;
    auto [first, mode] = endReawrdScreen.front();
    endReawrdScreen.pop_front();
    ShowTournamentEndReawrdScreen(std::move(first), mode);
}

void UiManager::ShowTournamentEndReawrdScreen(LeaderBoardUsers data, TournamentMode tournamentMode) {
    TournamentEndScreenUI& screen = tournamentEndScreenUI;
    bool pro = tournamentMode == TournamentMode::TOURNAMENT_PRO;
    screen.tournamentProLogo.SetActive(pro);
    screen.tournament1vs1Logo.SetActive(!pro);
    screen.playerName.SetText(Player::PlayerData().playerName);
    screen.playerImage.SetSource(playerInfoBarUI.playerPhoto.Source());
    screen.playerPoints.SetText(std::to_string(data.points));
    // A place of 0 or below is no place yet: no medal and no number.
    int rank = data.rank;
    bool medal = rank >= 1;
    screen.playerRankImage.SetActive(medal);
    if (medal)
        screen.playerRankImage.SetSource(
            screen.rankBGImages[static_cast<std::size_t>(std::min(rank, MEDAL_RANKS + 1) - 1)]);
    screen.playerRank.SetText(rank > MEDAL_RANKS ? std::to_string(rank) : std::string());
    screen.playerWinnings.SetText(Format("{0} {1}", Constants::CURRENCY, data.reward));
    screen.tournamentEndScreen.Show();
    screen.claimOkButton.SetInteractable(true);
    screen.claimButtonText.SetText("OK");
    // The press answers for the reward on screen, whichever came before it.
    screen.claimOkButton.RemoveAllListeners();
    screen.claimOkButton.AddListener([this, tournamentMode] { ClaimEndReward(tournamentMode); });
}

void UiManager::ClaimEndReward(TournamentMode mode) {
    GetEngine().Prefs().DeleteKey(std::string(mode == TournamentMode::TOURNAMENT_PRO
                                                  ? Constants::ENTERED_TOURNAMENT_PREF
                                                  : Constants::ENTERED_TOURNAMENT_1VS1_PREF));
    HideTournamentEndScreen();
    // The next reward takes the screen, and stays on it until its own OK.
    isFirstValueDeque = !endReawrdScreen.empty();
    if (!endReawrdScreen.empty()) {
        auto [next, nextMode] = endReawrdScreen.front();
        endReawrdScreen.pop_front();
        ShowTournamentEndReawrdScreen(std::move(next), nextMode);
    }
    if (!mainScreenUI.mainScreenView.IsVisible() || !mainScreenUI.mainScreenView.IsActiveView())
        GetEngine().Views().Send(Constants::SHOW_HOME_SCREEN_GE);
}

void UiManager::ResetTouranmentMode() {
    // A reward on screen stays until its OK.
    if (isFirstValueDeque || endReawrdScreen.empty())
        return;
    isFirstValueDeque = true;
    auto [next, mode] = endReawrdScreen.front();
    endReawrdScreen.pop_front();
    ShowTournamentEndReawrdScreen(std::move(next), mode);
}

void UiManager::HideTournamentEndScreen() {
    tournamentEndScreenUI.tournamentEndScreen.Hide();
}

} // namespace Vantoro::Carrom
