#include "core/Constants.h"
#include "engine/Engine.h"
#include "match/GameManager.h"
#include "screens/UiManager.h"

namespace Vantoro::Carrom {

// The way out of a finished or left match.
void UiManager::OnExitGame() {
    ShowWaitingForOpponentMessage(false);
    ToggleLoading(false);
    SetTimerTickSound(false);
    Match().LeaveRoom();
    StopRoutine(opponentFoundCoroutine);
    if (mainScreenUI.mainScreenView.IsVisible() || mainScreenUI.mainScreenView.IsShowing())
        return;
    GetEngine().Views().Send(Constants::SHOW_HOME_SCREEN_GE);
}

// The result screen's sequence. Until that screen is drawn a match ends on the way home: a second after the win the
// board turns back for seat 0, the match is reset, and the player goes home.
void UiManager::ShowGameWin(const std::vector<SeatInfo>&, int, int) {
    StopRoutine(gameWinCoroutine);
    gameWinCoroutine = StartRoutine(AfterGameWin());
}

Routine UiManager::AfterGameWin() {
    bool resultScreen = static_cast<bool>(winningScreenUI.winningScreenView);
    if (resultScreen)
        GetEngine().Views().Send(Constants::SHOW_WINNING_SCREEN_GE);
    co_await Vantoro::Wait(1);
    GameManager* hub = GameManager::Instance;
    if (hub && hub->userType == UserType::SPECTATOR)
        co_return;
    Match().AdsForGameOver(false, hub && hub->isTournamentGame);
    Match().SetPlayerCamera(0);
    Match().StopGame();
    if (!resultScreen)
        GoToMainMenu();
}

void UiManager::SetRematchButtonInteractablity(const std::vector<SeatInfo>&) {
    winningScreenUI.rematchButton.SetInteractable(false);
}

void UiManager::GoToMainMenu() {
    Match().OnLeaveGame();
    if (GameManager* hub = GameManager::Instance)
        hub->isTournamentGame = false;
}

} // namespace Vantoro::Carrom
