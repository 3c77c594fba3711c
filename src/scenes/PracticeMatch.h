#pragma once
// Until the match controller is part of the scene, practice is played on this stand-in: the player against the
// computer on one phone, with the real board, its rules (PocketRules) and a turn timer, and nothing of a match's
// own beyond that (no stakes, no turn timer, no result screen, no report). It answers the screens (MatchLink) and
// the board (BoardLink) as the match controller will.

#include "carrom/BoardLink.h"
#include "carrom/PocketRules.h"
#include "engine/Object.h"
#include "scenes/BoardScene.h"
#include "screens/MatchLink.h"

#include <vector>

namespace Vantoro::Scenes {

class PracticeMatch : public Component, public Carrom::MatchLink, public Carrom::BoardLink {
public:
    Carrom::UiManager* screens = nullptr;
    BoardParts board;

    void OnEnable() override;
    void OnDisable() override;

    // Both sides.
    int MyIndex() const override { return 0; }
    int CurrentTurnIndex() const override { return started ? turn : -1; }
    bool HasGameStarted() const override { return started; }
    bool IsOffline() const override { return true; }

    // The screens.
    std::vector<Carrom::SeatInfo> Seats() const override { return seats; }
    Routine JoinOfflineCoroutine() override;
    void PlayerLeaveGame(bool isPlayerLeft) override;

    // The board.
    bool ResultDisplayed() const override { return won; }
    bool IsGameInSimulation() const override { return inSimulation; }
    bool IsAI(int seat) const override;
    int StrikerDesign(int seat) const override;
    int PuckDesign(int seat) const override;
    void OnStrikerShooted() override;

private:
    Routine SettleShot();
    void EndTurn(bool isTimerEnd);
    bool PiecesMoving() const;

    std::vector<Carrom::SeatInfo> seats;
    std::vector<int> puckDesigns{0, 0};
    Carrom::PocketRules::Seats pockets;
    std::vector<Carrom::CarromMen> pocketedThisShot;
    bool foul = false;
    bool queenCovered = false;
    bool queenWaiting = false;
    bool started = false;
    bool won = false;
    bool inSimulation = false;
    int turn = 0;
    RoutineHandle settle;
    Subscriptions whileEnabled;
};

} // namespace Vantoro::Scenes
