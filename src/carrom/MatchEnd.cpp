// What a shot pocketed, the rules that judge it at the turn end, the win and its report, and leaving a match.

#include "carrom/CarromMenHandler.h"
#include "carrom/GamePlayHandler.h"
#include "engine/Log.h"
#include "match/GameManager.h"
#include "screens/UiManager.h"

namespace Vantoro::Carrom {

namespace {

constexpr int COINS_TO_WIN = 9;

} // namespace

void GamePlayHandler::OnCarromMenPocket(CarromMenHandler& carromMen) {
    if (!queenPocketedWithoutCover && carromMen.carromMen.id == QUEEN_ID)
        queenPocketedWithoutCover = true;
    pocketedCarromMen.emplace_back(carromMen);
}

void GamePlayHandler::OnStrikerPocket() {
    isFoul = true;
}

// The rules of carrom judge the shot here (carrom/PocketRules.h): what each seat is credited with, the coins that go
// back to the board, the queen and its cover, and the penalty. Until they are in, a shot credits nothing, the
// pieces that fell stay off the board and the turn passes.
void GamePlayHandler::ValidatePocket() {
    pocketedCarromMen.clear();
    hasPocketed = false;
    queenPocketedWithoutCover = false;
}

bool GamePlayHandler::CheckWinningCondition() {
    if (playerInfo.size() < 2)
        return false;
    int queenHolder = -1;
    for (std::size_t seat = 0; seat < playerInfo.size(); ++seat)
        if (playerInfo[seat].hasQueen && queenHolder < 0)
            queenHolder = static_cast<int>(seat);
    int first = playerInfo[0].Score();
    int second = playerInfo[1].Score();
    if (first == COINS_TO_WIN && second == COINS_TO_WIN && queenHolder >= 0) {
        OnGamewin(queenHolder, playerInfo[static_cast<std::size_t>(queenHolder)].Score(), false);
        return true;
    }
    if (first >= COINS_TO_WIN) {
        Log::Info("Player 0 has max coins: {0}, queen Index: {1}", first, queenHolder);
        OnGamewin(0, first, false);
        return true;
    }
    if (second >= COINS_TO_WIN) {
        Log::Info("Player 1 has max coins: {0}, queen Index: {1}", second, queenHolder);
        OnGamewin(1, second, false);
        return true;
    }
    return false;
}

void GamePlayHandler::OnGamewin(int index, int winPucksCount, bool isPlayerLeft) {
    int secondsPlayed = gameplayTime;
    gameWonIndex = index;
    if (gameManager && gameManager->uiManager)
        gameManager->uiManager->ToggleLoading(false, false, "");
    oppoWaitScreenActive = false;
    bool first = OnGameWinEvent(index, winPucksCount);
    Log::Error("OnGameWin()||");
    // A match is reported once, with its first result: a leave or a lost room after the end changes nothing.
    if (first && gameManager && (!gameManager->IsLocalGame() || gameManager->isTournamentGame))
        StartRoutine(StopMatch(index, secondsPlayed, isPlayerLeft));
}

bool GamePlayHandler::OnGameWinEvent(int index, int winPucksCount) {
    Log::Info("OnGameWinEvent :: resultDisplayed:{0}", resultDisplayed);
    if (resultDisplayed)
        return false;
    resultDisplayed = true;
    isPlayerTimerRunning = false;
    StopCheckingGameplayTime();
    if (gameManager)
        gameManager->PlayerGameWon(playerInfo, index, winPucksCount);
    return true;
}

Routine GamePlayHandler::StopMatch(int index, int playTime, bool isPlayerLeft) {
    co_await Wait(REPORT_DELAY);
    if (gameManager)
        gameManager->GameCompleted(playerInfo, index, playTime, isPlayerLeft);
}

void GamePlayHandler::DisplayGameOverScreen(int winIndex, bool isPlayerLeft) {
    Log::Info("Display Game Over Screen called: {0} && resultDisplayed : {1}", winIndex, resultDisplayed);
    if (gameManager && gameManager->uiManager)
        gameManager->uiManager->SetRematchButtonInteractablity(playerInfo);
    if (!hasGameStarted)
        return;
    int count = winIndex >= 0 && winIndex < static_cast<int>(playerInfo.size())
                    ? playerInfo[static_cast<std::size_t>(winIndex)].Score()
                    : 0;
    OnGamewin(winIndex, count, isPlayerLeft);
}

void GamePlayHandler::PlayerLeaveGame(bool isPlayerLeft) {
    Log::Info("Leave Game Called:: Is Practice Game: {0} ", gameManager && gameManager->isLocal);
    if (!gameManager)
        return;
    if (isPlayerLeft)
        gameManager->OnLeaveGameByClickExitBtn(true);
    else
        gameManager->OnLeaveGame();
}

void GamePlayHandler::OnPlayerInfoUpdate() {
    if (gameManager && gameManager->uiManager)
        gameManager->uiManager->UpdateScore();
}

} // namespace Vantoro::Carrom
