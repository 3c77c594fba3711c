// What a shot pocketed, the rules' verdict at the turn end (carrom/PocketRules.h decides, this file applies it),
// the win and its report, and leaving a match.

#include "carrom/CarromMenHandler.h"
#include "carrom/CarromMenPlacement.h"
#include "engine/Log.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "screens/UiManager.h"

#include <algorithm>

namespace Vantoro::Carrom {

// Only records the pocket; nothing is credited here. GatherTurnEnd hands the recorded pieces to
// the rules at the turn end and ApplyPockets empties the list. While carromMenParent is empty, a
// piece of any board is recorded.
void GamePlayHandler::OnCarromMenPocket(CarromMenHandler& carromMen) {
    // Only this match's board counts.
    if (Object* parent = carromMenParent.Get(); parent && carromMen.GetObject().Parent() != parent)
        return;
    // Once raised, the flag stays up until ApplyPockets overwrites it with the verdict's value, so
    // it can outlast the turn in which the queen fell.
    if (!queenPocketedWithoutCover && carromMen.carromMen.id == QUEEN_ID)
        queenPocketedWithoutCover = true;
    pocketedCarromMen.emplace_back(carromMen);
}

void GamePlayHandler::OnStrikerPocket(StrikerHandler& striker) {
    // With no striker handler to compare against, any striker's pocket counts as the foul.
    if (GetStrikerHandler() && &striker != GetStrikerHandler())
        return;
    isFoul = true;
}

PocketRules::Seats GamePlayHandler::SeatPockets() const {
    PocketRules::Seats seats;
    // Bounded by both sizes, so a seat with no player info yet keeps its default value instead of
    // being read past the end.
    for (std::size_t seat = 0; seat < seats.size() && seat < playerInfo.size(); ++seat)
        seats[seat] = {playerInfo[seat].pocketedCarromMen, playerInfo[seat].hasQueen};
    return seats;
}

// The piece of the laid-out board with that id.
Weak<CarromMenHandler> GamePlayHandler::PieceWithId(int id) const {
    if (!carromMenPlacement)
        return {};
    auto& pieces = carromMenPlacement->carromMenList;
    // The handle is tested before its id is read, so pieces that no longer exist are passed over.
    auto found = std::find_if(pieces.begin(), pieces.end(),
                              [id](const Weak<CarromMenHandler>& piece) { return piece && piece->carromMen.id == id; });
    return found == pieces.end() ? Weak<CarromMenHandler>{} : *found;
}

// Takes a snapshot for the rules and changes nothing in the match; the results come back through
// ApplyPockets, which must run afterwards because it clears the pocketed pieces read here.
PocketRules::TurnEnd GamePlayHandler::GatherTurnEnd(bool isTimerEnd) const {
    PocketRules::Shot shot;
    shot.currentTurnIndex = currentTurnIndex;
    for (auto& piece : pocketedCarromMen)
        if (piece)
            shot.pocketedCarromMen.push_back(piece->carromMen);
    shot.isFoul = isFoul;
    shot.isQueenCovered = isQueenCovered;
    shot.queenPocketedWithoutCover = queenPocketedWithoutCover;
    shot.playerInfo = SeatPockets();
    // The watching phone's replays may reach the pockets in another order than the shot did: the reports' order
    // is the shot's.
    bool local = gameManager && gameManager->IsLocalGame();
    bool watching = gameManager && !local && currentTurnIndex != myIndex;
    if (watching && !pocketReports.empty()) {
        // A piece that was never reported ranks as the list's size, behind all reported ones, and
        // the stable sort keeps such pieces in replay order. With reports 7, 3 and replays 3, 5, 7
        // the ranks are 1, 2, 0, giving 7, 3, 5.
        auto rank = [this](const CarromMen& piece) {
            return std::find(pocketReports.begin(), pocketReports.end(), piece.id) - pocketReports.begin();
        };
        std::stable_sort(shot.pocketedCarromMen.begin(), shot.pocketedCarromMen.end(),
                         [&rank](const CarromMen& a, const CarromMen& b) { return rank(a) < rank(b); });
    }
    return {.shot = std::move(shot),
            .isTimerEnd = isTimerEnd,
            .isLocalGame = local,
            .resultDisplayed = resultDisplayed,
            .emptyTurnsList = emptyTurnsList,
            .maxEmptyTurns = maxEmptyTurns};
}

void GamePlayHandler::ApplyPockets(const PocketRules::PocketVerdict& verdict) {
    for (std::size_t seat = 0; seat < playerInfo.size() && seat < verdict.playerInfo.size(); ++seat) {
        // Starts from the stored record so that whatever the verdict doesn't decide, such as
        // playerData, survives the write back.
        PlayerInfo stored = playerInfo[seat];
        const auto& credited = verdict.playerInfo[seat].pocketedCarromMen;
        // The verdict's list replaces the stored one and may be shorter. The sizes are unsigned,
        // so the difference is taken only when it is positive: 1 minus 2 would wrap to a huge
        // number.
        if (credited.size() > stored.pocketedCarromMen.size())
            Log::Info("Added coins to pocketed coins : {0} at index: {1}",
                      credited.size() - stored.pocketedCarromMen.size(), seat);
        stored.pocketedCarromMen = credited;
        stored.hasQueen = verdict.playerInfo[seat].hasQueen;
        playerInfo[seat] = std::move(stored);
    }
    for (int id : verdict.carromMenResetList)
        if (auto piece = PieceWithId(id); piece && carromMenPlacement)
            carromMenPlacement->AddCarromMenToResetList(*piece);
    if (verdict.queenReturned)
        if (auto queen = PieceWithId(QUEEN_ID))
            queen->isDisabled = false;
    if (verdict.opponentLastCoin)
        Log::Info("Opponent's last coin potted : {0}", verdict.carromMenResetList.size());
    if (verdict.penalty != PocketRules::Penalty::None && verdict.penaltyCoin)
        Log::Info("Penalty incurred.");
    // These flags are the next turn's starting point: GatherTurnEnd feeds both queen flags back
    // into the rules.
    hasPocketed = verdict.hasPocketed;
    isQueenCovered = verdict.isQueenCovered;
    queenPocketedWithoutCover = verdict.queenPocketedWithoutCover;
    // Emptied once the verdict is stored; pieces left here would be handed to the rules again at
    // the next turn end.
    pocketedCarromMen.clear();
    if (verdict.playerInfoUpdated)
        OnPlayerInfoUpdate();
}

void GamePlayHandler::OnCoinsWin(const PocketRules::GameWin& win) {
    if (win.cause == PocketRules::WinCause::NineCoins) {
        // Needed for the log line only; it stays -1 when neither seat holds the queen.
        int queenSeat = -1;
        for (std::size_t seat = 0; seat < playerInfo.size() && queenSeat < 0; ++seat)
            if (playerInfo[seat].hasQueen)
                queenSeat = static_cast<int>(seat);
        Log::Info(win.index == 0 ? "Player 0 has max coins: {0}, queen Index: {1}"
                                 : "Player 1 has max coins: {0}, queen Index: {1}",
                  win.winPucksCount, queenSeat);
    }
    OnGamewin(win.index, win.winPucksCount, false);
}

// Every win ends up here, whether by coins through OnCoinsWin or by a game over through
// DisplayGameOverScreen. The playing time is copied first, before OnGameWinEvent stops the clock.
void GamePlayHandler::OnGamewin(int index, int winPucksCount, bool isPlayerLeft) {
    int secondsPlayed = gameplayTime;
    gameWonIndex = index;
    // The result ends any wait for the other player.
    oppoWaitScreenActive = false;
    if (gameManager && gameManager->uiManager)
        gameManager->uiManager->ToggleLoading(false, false, "");
    // A match has one result and one report: a leave or a lost room after the end changes nothing.
    PocketRules::WinHandling handling = PocketRules::HandleWin(
        resultDisplayed, gameManager && gameManager->IsLocalGame(), gameManager && gameManager->isTournamentGame);
    // Must come after HandleWin, which has to see resultDisplayed as it was before this win; this
    // call sets it, and the first win would then look like a repeat.
    OnGameWinEvent(index, winPucksCount);
    Log::Error("OnGameWin()||");
    if (handling.report)
        StartRoutine(StopMatch(index, secondsPlayed, isPlayerLeft));
}

// Returns true only for the call that ends the match; a later one leaves at the guard.
bool GamePlayHandler::OnGameWinEvent(int index, int winPucksCount) {
    Log::Info("OnGameWinEvent :: resultDisplayed:{0}", resultDisplayed);
    if (resultDisplayed)
        return false;
    // Set before the manager is told, so a call that leads back here during PlayerGameWon stops at
    // the guard.
    resultDisplayed = true;
    isPlayerTimerRunning = false;
    StopCheckingGameplayTime();
    if (gameManager)
        gameManager->PlayerGameWon(playerInfo, index, winPucksCount);
    return true;
}

// The winner and time are copies fixed at the win, while playerInfo is read after the wait and
// reported as it stands then. The manager is checked after the wait too.
Routine GamePlayHandler::StopMatch(int index, int playTime, bool isPlayerLeft) {
    co_await Wait(REPORT_DELAY);
    if (gameManager)
        gameManager->GameCompleted(playerInfo, index, playTime, isPlayerLeft);
}

void GamePlayHandler::DisplayGameOverScreen(int winIndex, bool isPlayerLeft) {
    Log::Info("Display Game Over Screen called: {0} && resultDisplayed : {1}", winIndex, resultDisplayed);
    // Done ahead of the started check, so the rematch button is refreshed even when no match is
    // running or the result is already out.
    if (gameManager && gameManager->uiManager)
        gameManager->uiManager->SetRematchButtonInteractablity(SeatInfos());
    if (!hasGameStarted)
        return;
    // The winner's score is looked up only for a valid seat. An index such as -1 gives a count of
    // 0 but is still passed on as the winner.
    int count = winIndex >= 0 && winIndex < static_cast<int>(playerInfo.size())
                    ? playerInfo[static_cast<std::size_t>(winIndex)].Score()
                    : 0;
    OnGamewin(winIndex, count, isPlayerLeft);
}

// Changes no match state itself: the manager carries out the leave, by a separate path when the
// player chose to go.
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
