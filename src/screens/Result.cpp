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

void UiManager::GoToMainMenu() {
    Match().OnLeaveGame();
    if (GameManager* hub = GameManager::Instance)
        hub->isTournamentGame = false;
}

} // namespace Vantoro::Carrom
