/*
 * Plays one offline carrom match, with the player at seat 0 and the computer at seat 1. Joining
 * resets the match state and lays out the board. Each shot then starts a settle routine that waits
 * for the pieces to rest and ends the turn. Pocket events fill pocketedThisShot, foul and
 * queenWaiting while the shot runs, and EndTurn hands these to PocketRules, which decides the
 * scores, the pieces to return, the next turn and the winner. Leaving stops the routine and clears
 * the seats and the board.
 */
#include "scenes/PracticeMatch.h"

#include "carrom/CarromMenHandler.h"
#include "carrom/CarromMenPlacement.h"
#include "carrom/StrikerControls.h"
#include "carrom/StrikerHandler.h"
#include "core/Constants.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "engine/Markup.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Views.h"
#include "screens/UiManager.h"

#include <algorithm>

namespace Vantoro::Scenes {

using namespace Carrom;

namespace {

// Seconds: the pieces are looked at first once the shot has moved them, then polled until they rest, for at most
// the limit; the turn ends a moment after they do.
constexpr Seconds SETTLE_FIRST_LOOK = 0.2;
constexpr Seconds SETTLE_LIMIT = 2.8;
constexpr Seconds SETTLE_POLL = 0.02;
constexpr Seconds SETTLE_AFTER_REST = 0.5;
// The start pattern turns by a whole number of degrees below this.
constexpr int BOARD_ROTATIONS = 359;
constexpr int PUCK_DESIGNS = 6;

} // namespace

// Clearing first keeps a second enable from counting each pocket twice. The striker's shot is
// heard only if board.striker is already set here.
void PracticeMatch::OnEnable() {
    whileEnabled.Clear();
    whileEnabled += CarromMenHandler::onPocket.Add([this](CarromMenHandler& piece) {
        pocketedThisShot.push_back(piece.carromMen);
        // The queen goes into the list as well as raising the flag. The flag is not cleared with
        // the list: it holds what the last verdict left until the queen falls or a new match
        // starts.
        if (piece.carromMen.IsQueen())
            queenWaiting = true;
    });
    whileEnabled += StrikerHandler::onPocket.Add([this] { foul = true; });
    if (board.striker)
        whileEnabled += board.striker->onStrikerShoot.Add([this] { inSimulation = true; });
}

void PracticeMatch::OnDisable() {
    whileEnabled.Clear();
}

// CurrentTurnIndex gives -1 before a match and seats is empty after one, so an index out of range
// is an ordinary question and answers false.
bool PracticeMatch::IsAI(int seat) const {
    return seat >= 0 && seat < static_cast<int>(seats.size()) && seats[static_cast<std::size_t>(seat)].isAI;
}

int PracticeMatch::StrikerDesign(int seat) const {
    return seat >= 0 && seat < static_cast<int>(seats.size())
               ? seats[static_cast<std::size_t>(seat)].currentSelectedStriker
               : 0;
}

int PracticeMatch::PuckDesign(int seat) const {
    return seat == 0 || seat == 1 ? puckDesigns[static_cast<std::size_t>(seat)] : 0;
}

Routine PracticeMatch::JoinOfflineCoroutine() {
    co_await NextFrame();
    const PlayerData& me = Player::PlayerData();
    seats = {SeatInfo{me.playerName, me.experience, false, me.playerServerId, me.currentStriker},
             SeatInfo{"Computer", 0, true, "computer", Chance().Range(0, PUCK_DESIGNS)}};
    puckDesigns = {me.currentCarromMen, Chance().Range(0, PUCK_DESIGNS)};
    pockets = {};
    queenCovered = queenWaiting = foul = won = false;
    pocketedThisShot.clear();
    turn = 0;
    started = true;
    inSimulation = false;

    if (board.placement)
        board.placement->PlaceObjects(Chance().Range(0, BOARD_ROTATIONS));
    if (board.striker) {
        board.striker->SetUpStriker();
        board.striker->OnStrikerReset(true, true);
    }
    screens->UpdateScoreBoard();
    screens->ChangeSliderStriker(true);
    GetEngine().Views().Send(Constants::SHOW_HUD_GE);
    screens->ToggleLoading(false);
}

// The settle routine is stopped before the seats go, so no turn can end on a match that was left.
void PracticeMatch::PlayerLeaveGame(bool) {
    started = false;
    settle.Stop();
    seats.clear();
    if (board.placement)
        board.placement->RemoveObjects();
    if (board.striker)
        if (Object* striker = board.striker->striker.Get())
            Destroy(*striker);
    screens->OnExitGame();
}

// Stopping the earlier routine leaves one at a time, so a shot cannot end two turns.
void PracticeMatch::OnStrikerShooted() {
    settle.Stop();
    settle = StartRoutine(SettleShot());
}

// A missing striker handler counts as moving, which makes the settle routine wait out its whole
// limit.
bool PracticeMatch::PiecesMoving() const {
    if (board.striker)
        if (auto* striker = board.striker->strikerHandler.Get(); !striker || striker->IsAwake())
            return true;
    if (board.placement)
        for (auto& piece : board.placement->carromMenList)
            if (piece && piece->IsAwake())
                return true;
    return false;
}

Routine PracticeMatch::SettleShot() {
    Seconds start = Time().Now();
    co_await Wait(SETTLE_FIRST_LOOK);
    while (Time().Now() - start <= SETTLE_LIMIT && PiecesMoving())
        co_await WaitRealtime(SETTLE_POLL);
    // The shot flag drops before the pause, but the pocket list is emptied only in EndTurn, so a
    // piece falling during that last half second still belongs to this turn.
    if (board.striker)
        if (auto* striker = board.striker->strikerHandler.Get())
            striker->inShot = false;
    co_await Wait(SETTLE_AFTER_REST);
    EndTurn(false);
}

void PracticeMatch::EndTurn(bool isTimerEnd) {
    PocketRules::TurnEnd end;
    end.shot = {.currentTurnIndex = turn,
                .pocketedCarromMen = pocketedThisShot,
                .isFoul = foul,
                .isQueenCovered = queenCovered,
                .queenPocketedWithoutCover = queenWaiting,
                .playerInfo = pockets};
    end.isTimerEnd = isTimerEnd;
    end.isLocalGame = true;
    PocketRules::TurnEndVerdict verdict = PocketRules::EndTurn(end);
    pocketedThisShot.clear();
    foul = false;
    pockets = verdict.pockets.playerInfo;
    queenCovered = verdict.pockets.isQueenCovered;
    queenWaiting = verdict.pockets.queenPocketedWithoutCover;
    // Both sizes bound the loop, since seats and the verdict's pockets are separate lists.
    for (std::size_t seat = 0; seat < seats.size() && seat < pockets.size(); ++seat) {
        seats[seat].pocketed = pockets[seat].Count();
        seats[seat].hasQueen = pockets[seat].hasQueen;
    }
    // The verdict names pieces by id. They are only queued here; ResetCarromMen runs further down,
    // and not after a win.
    if (board.placement)
        for (int id : verdict.pockets.carromMenResetList)
            for (auto& piece : board.placement->carromMenList)
                if (piece && piece->carromMen.id == id)
                    board.placement->AddCarromMenToResetList(*piece);
    if (screens) {
        screens->OnTurnEnd();
        screens->UpdateScore();
    }
    if (board.placement)
        board.placement->OnTurnEnd();

    if (verdict.win) {
        won = true;
        // A negative index turns into a huge unsigned one, fails the size check below and gives an
        // empty name.
        std::size_t winner = static_cast<std::size_t>(verdict.win->index);
        std::string name = winner < seats.size() ? seats[winner].localName : std::string();
        if (screens)
            screens->popup.Show(Constants::POPUP_MATCH_FINISHED_TITLE,
                                Format(Constants::POPUP_PLAYER_WON_OFFLINE_MESSAGE, MarkupLiteral(name)), PopUpType::Ok,
                                [this] { PlayerLeaveGame(false); });
        // A won match stops here: the turn does not pass and the striker is not reset. The popup's
        // button leaves the game.
        return;
    }
    turn = verdict.currentTurnIndex;
    if (board.placement)
        board.placement->ResetCarromMen();
    inSimulation = false;
    if (board.striker)
        board.striker->OnStrikerReset(false, true);
}

} // namespace Vantoro::Scenes
