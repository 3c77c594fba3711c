#pragma once
// The eight-ball verdict at the end of a shot, as a plain function: the flags that the contacts and the pockets
// wrote during the shot go in, and what the table must do comes out (who shoots next, ball in hand, the messages
// for each side, the end of the match). The end-of-shot routine of the cue controller gathers the facts, waits
// where it must and applies the verdict in the order the fields are listed.
//
// Ball groups: 1 solids, -1 stripes, 2 the black, 0 none.

#include <optional>
#include <string>

namespace Cuewright {

enum class MatchMode { Networked, AgainstComputer, Hotseat };

struct ShotFacts {
    MatchMode mode = MatchMode::AgainstComputer;
    // Whose turn it was when the balls came to rest (in hotseat: player one's).
    bool isMyCue = true;
    bool needToChangeCue = true;
    bool needToForceChangeQueue = false;
    bool isFirstShot = false;
    int firstShotHitCount = 0;
    bool setMoveInTable = true;
    std::string gameInfoErrorText;
    // The local player's group: 1, -1, or 0 while the table is open.
    int ballType = 0;
    // The group of the first object ball the cue ball touched, if it touched one.
    std::optional<int> firstHitBallType;
    bool afterRemainedBlackBall = false;
    bool afterOtherRemainedBlackBall = false;
    bool blackBallInHolle = false;
    bool otherBlackBallInHolle = false;
    bool mainBallIsOut = false;
    bool otherMainBallIsOut = false;
    std::string myName, otherName;
    bool isServerClientArchitecture = false;
    int myNetworkPlayer = 0;
};

struct ShotVerdict {
    // The shooter plays again.
    bool turnStays = false;
    // The next shooter gets ball in hand, and on which phone it is given: sent to the peer, or put on this table.
    bool ballInHand = false;
    bool sendMoveInTable = false;
    bool moveInTableHere = false;
    // The foul toast on this phone (5 s) and the text for the peer; empty when none.
    std::string errorToast;
    std::string peerErrorText;
    // The turn passes: the argument of ChangeQueue.
    std::optional<bool> changeQueue;
    // The same player shoots again online: report the new turn to the server.
    bool reportClientStartPlay = false;
    // The black is down: its message (after hiding the foul toast when hideErrorFirst), and whether the match
    // ends here.
    bool blackDown = false;
    bool hideErrorFirst = false;
    std::string blackToast;
    std::string peerBlackText;
    bool finishGame = false;
    bool sendActivateMenuButtons = false;
    // The flags are re-armed for the next shot (not when the match ended here).
    bool rearm = false;
    // The computer shot: hand it the table again.
    bool shotWithAI = false;
};

ShotVerdict JudgeShot(const ShotFacts& facts);

} // namespace Cuewright
