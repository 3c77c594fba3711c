#pragma once
// What the board needs of the match it is part of. The board's pieces, the striker, its controls and the computer
// opponent read the seats, the turn and the match's gates here, and hand the match the steps it owns: the watch
// that waits for the pieces to rest after a shot, the per-shot replay reset, what the other phone is doing, and the
// samples and events that go to the other phone. The match controller implements it (or a stand-in, until it is in
// the scene), and the scene's builder gives it to the board (CarromBoard::match).
//
// The base class is the absence of a match: nobody's turn, nothing started, every step does nothing. So the board
// can be built, drawn and simulated before, and without, a match controller.
//
// Pocketing reaches the match through the pieces' own static events (CarromMenHandler::onPocket and
// StrikerHandler::onPocket), and the shot through StrikerControls::onStrikerShoot.

#include "carrom/ai/AIDifficulty.h"
#include "engine/Event.h"

namespace Vantoro::Carrom {

struct StrikerAccuracyInfo;
struct StrikerPositionData;
struct StrikerDirectionData;
struct CoinDetails;

class BoardLink {
public:
    virtual ~BoardLink() = default;

    // Seats and the turn. Seat 0 shoots from y = -3.102, seat 1 from y = +3.102.
    virtual int MyIndex() const { return 0; }
    virtual int CurrentTurnIndex() const { return -1; }
    virtual bool HasGameStarted() const { return false; }
    // The match has been won; the computer takes no further turn.
    virtual bool ResultDisplayed() const { return false; }
    // The striker is not the player's to move: from a shot or a timer's end until the next turn reset, and from a
    // board start until the match knows the board's coins.
    virtual bool IsGameInSimulation() const { return false; }
    // The whole match runs on this phone (practice, the computer opponent): nothing is sent anywhere.
    virtual bool IsLocalGame() const { return true; }
    // The match is offline: both seats' sliders move the striker, and the computer plays at HARD.
    virtual bool IsOffline() const { return true; }
    virtual bool IsSpectator() const { return false; }
    // The "Waiting for Opponent..." overlay is up: no aim starts under it.
    virtual bool OppoWaitScreenActive() const { return false; }
    virtual bool IsAI(int /*seat*/) const { return false; }
    // The designs a seat plays with, as numbers from the profile; the board range-checks them.
    virtual int StrikerDesign(int /*seat*/) const { return 0; }
    virtual int PuckDesign(int /*seat*/) const { return 0; }
    // The difficulty an online match asks the computer for; offline it always plays at HARD.
    virtual AIDifficultyType AIDifficulty() const { return AIDifficultyType::EASY; }
    // How far each striker design strays, once remote configuration has delivered it.
    virtual const StrikerAccuracyInfo* AccuracyInfo() const { return nullptr; }
    // The local profile's striker design, which the accuracy record is indexed by.
    virtual int LocalStrikerDesign() const { return StrikerDesign(MyIndex()); }

    // Steps the match owns.
    // A shot was applied on this phone: wait for the pieces to rest, then end the turn (locally) or send the rest.
    virtual void OnStrikerShooted() {}
    // The start of every online turn clears the last shot's replay state.
    virtual void ResetGamePlayParameters() {}
    // The striker is ready for the seat to play; online, the other phone's player is now placing.
    virtual void OpponentMoveStarted() {}
    // The board of an online match is laid out (EventPucksPlacementDone).
    virtual void PiecesPlaced() {}
    // The pieces are laid out: the match gathers its coin list.
    virtual void InitializeCoins() {}

    // The watching phone's replay of the other phone's turn.
    // Seconds: the longest one turn's samples may take to play out (a turn and its settle).
    static constexpr double DEFAULT_REPLAY_SPAN = 25;
    virtual double ReplaySpan() const { return DEFAULT_REPLAY_SPAN; }
    // More than four pieces move in the replayed shot: their segments end as soon as a piece nears its sample.
    virtual bool ReduceUpdationTime() const { return false; }
    // The replayed striker has reached its rest: play every piece's samples out, then end the turn.
    virtual void CheckIfCanChangeTurn() {}
    // The replay of the other phone's shot has begun.
    virtual void OpponentReplayStarted() {}

    // To the other phone, only in a match that is not local; the game's link sends them as the match's realtime
    // events (striker samples, aim samples, the shot, coin samples).
    virtual void SendStrikerSample(const StrikerPositionData& /*sample*/) {}
    virtual void SendAimSample(const StrikerDirectionData& /*sample*/) {}
    // The shot was taken online: the turn is now the watching phone's to end, not this one's timer.
    virtual void SendShotTaken() {}
    virtual void SendCoinSample(const CoinDetails& /*sample*/) {}

    bool IsMyTurn() const { return CurrentTurnIndex() == MyIndex(); }

    // Raised by the match at every turn end, right after the pocket rules: each piece takes its turn-end step.
    static inline Event<> onTurnEnd;
};

} // namespace Vantoro::Carrom
