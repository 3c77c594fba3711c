#pragma once
// The board's view of the game scene's match: the match controller and the hub answer what the board asks
// (BoardLink), and the board's samples for the other phone leave as the match's realtime events (1 a striker
// sample, 2 the shot, 3 an aim sample, 6 a coin sample), sent to the other phone only.

#include "carrom/BoardLink.h"
#include "engine/Object.h"

namespace Vantoro::Carrom {

class GameManager;
class GamePlayHandler;

class GameBoardLink : public Component, public BoardLink {
public:
    GameManager* hub = nullptr;

    int MyIndex() const override;
    int CurrentTurnIndex() const override;
    bool HasGameStarted() const override;
    bool ResultDisplayed() const override;
    bool IsGameInSimulation() const override;
    bool IsLocalGame() const override;
    bool IsOffline() const override;
    bool IsSpectator() const override;
    bool OppoWaitScreenActive() const override;
    bool IsAI(int seat) const override;
    int StrikerDesign(int seat) const override;
    int PuckDesign(int seat) const override;
    AIDifficultyType AIDifficulty() const override;
    const StrikerAccuracyInfo* AccuracyInfo() const override;
    int LocalStrikerDesign() const override;

    void OnStrikerShooted() override;
    void ResetGamePlayParameters() override;
    void OpponentMoveStarted() override;
    void PiecesPlaced() override;
    void InitializeCoins() override;
    double ReplaySpan() const override;
    bool ReduceUpdationTime() const override;
    void CheckIfCanChangeTurn() override;
    void OpponentReplayStarted() override;

    void SendStrikerSample(const StrikerPositionData& sample) override;
    void SendAimSample(const StrikerDirectionData& sample) override;
    void SendShotTaken() override;
    void SendCoinSample(const CoinDetails& sample) override;

private:
    GamePlayHandler* Controller() const;
};

} // namespace Vantoro::Carrom
