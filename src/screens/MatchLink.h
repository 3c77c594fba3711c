#pragma once
// What the screens need of a match they do not run. The match controller owns the seats, the turn, the opponent
// timer and the start and leave of a match; the hub owns the steps around a match (the offline join, leaving the
// search, the reset, the board's camera, the after-match advertisements); the room layer tells the other phone;
// the match's audio plays the screens' three sounds. They implement this together and the game scene's builder
// hands it to the screens (UiManager::match).
//
// The base class is the absence of a match: no seats, nobody's turn, every step does nothing. So the screens can
// be built, shown and tested before, and without, a match controller.

#include "engine/Routine.h"

#include <string>
#include <vector>

namespace Vantoro::Carrom {

enum class GameMode;

// Where a quick-chat bubble shows.
enum class ChatBoxLocation { HUD = 0, ONE_VS_ONE_WIN_SCREEN = 1, TOURNAMENT_WIN_SCREEN = 2 };

// The match sounds the screens play, numbered as the match's audio numbers its clips.
enum class ScreenSound { chatPopup = 5, searchOpponent = 6, opponentFound = 7 };

// One seat as the screens show it.
struct SeatInfo {
    std::string localName;
    int exp = 0;
    bool isAI = false;
    // The server's id of the player; the name of the entry for the computer opponent.
    std::string userID;
    int currentSelectedStriker = 0;
    // The pieces this seat has pocketed: its score.
    int pocketed = 0;
    bool hasQueen = false;
    // The seat plays the black coins.
    bool blackCoins = false;
};

class MatchLink {
public:
    virtual ~MatchLink() = default;

    // The match controller. Seat 0 is the room's master client; the screens show the local seat first.
    virtual int MyIndex() const { return 0; }
    virtual int CurrentTurnIndex() const { return -1; }
    virtual bool HasGameStarted() const { return false; }
    // The other player's app is away from the running match: "Waiting for Opponent..." holds the loader.
    virtual bool OpponentAway() const { return false; }
    virtual std::vector<SeatInfo> Seats() const { return {}; }
    // Waits for an opponent, then plays the computer unless one was found; the search screen runs it.
    virtual Routine FindOpponentTimerCoroutine() { co_return; }
    // An online phone says it is ready; a local game starts at once.
    virtual void StartCarromGame() {}
    virtual void PlayerLeaveGame(bool /*isPlayerLeft*/) {}
    // Shows a quick-chat bubble for the local seat and sends it to the other phone. False when there is nobody to
    // relay through, and the screens show the bubble themselves.
    virtual bool RelayChat(int /*index*/, bool /*isText*/, ChatBoxLocation /*location*/) { return false; }
    virtual void UpdateCurrentGameMode(GameMode mode);

    // The hub.
    virtual Routine JoinOfflineCoroutine() { co_return; }
    // Asks the match service for a match at a table and opens the search screen.
    virtual void JoinGame(int /*theme*/, bool /*IsRematch*/) {}
    virtual void ExitSearchScreen() {}
    virtual void StopGame() {}
    virtual void SetPlayerCamera(int /*seat*/) {}
    virtual void AdsForGameOver(bool /*isLeave*/, bool /*isTournament*/) {}
    virtual void OnLeaveGame() {}
    // The match is offline: practice, or the computer opponent after a search.
    virtual bool IsOffline() const { return false; }

    // The room layer.
    virtual void OtherPlayerHasLeaveTheGame() {}
    virtual void LeaveRoom() {}

    // The match's audio.
    virtual void PlaySfx(ScreenSound /*clip*/, bool /*inLoop*/) {}
    virtual void StopSfx() {}

    bool IsMyTurn() const { return CurrentTurnIndex() == MyIndex(); }
    // A seat's display slot, and a slot's seat: the local player is always slot 0.
    int GetUiIndex(int seat) const { return MyIndex() == 0 ? seat : 1 - seat; }
};

} // namespace Vantoro::Carrom
