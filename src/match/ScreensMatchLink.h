#pragma once
// The match as the screens see it: the match controller's seats and turn, the hub's steps around a match, the room
// and the match sounds, behind the screens' MatchLink. The game scene hands it to the screens and the coin effects.

#include "engine/Object.h"
#include "screens/MatchLink.h"

namespace Vantoro::Carrom {

class GameManager;

class ScreensMatchLink : public Component, public MatchLink {
public:
    GameManager* hub = nullptr;

    int MyIndex() const override;
    int CurrentTurnIndex() const override;
    bool HasGameStarted() const override;
    bool OpponentAway() const override;
    std::vector<SeatInfo> Seats() const override;
    Routine FindOpponentTimerCoroutine() override;
    void StartCarromGame() override;
    void PlayerLeaveGame(bool isPlayerLeft) override;
    void OtherPlayerHasLeaveTheGame() override;
    bool RelayChat(int index, bool isText, ChatBoxLocation location) override;
    void UpdateCurrentGameMode(GameMode mode) override;

    Routine JoinOfflineCoroutine() override;
    void JoinGame(int theme, bool IsRematch) override;
    void ExitSearchScreen() override;
    void StopGame() override;
    void SetPlayerCamera(int seat) override;
    void OnLeaveGame() override;
    void AdsForGameOver(bool isLeave, bool isTournament) override;
    bool IsOffline() const override;

    void LeaveRoom() override;

    void PlaySfx(ScreenSound clip, bool inLoop) override;
    void StopSfx() override;
};

} // namespace Vantoro::Carrom
