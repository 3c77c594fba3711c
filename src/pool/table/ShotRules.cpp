/*
 * Turns the facts of one finished shot into a verdict, without touching the table or keeping state
 * between calls. JudgeShot first settles whether the turn stays, then ball in hand and its foul
 * texts, then the black ball, which can end the match and return early. The helpers only choose
 * wording or answer one rule. Texts come in two views, one for the side that shot and one for its
 * opponent.
 */
#include "pool/table/ShotRules.h"

namespace Cuewright {

namespace {

const char* GroupWord(bool solid) {
    return solid ? "solid" : "striped";
}

// Ball in hand after a shot that passes the turn. A legal break gives none: only a break that drove fewer than
// four balls to a cushion, or lost the cue ball, does.
bool GivesBallInHand(const ShotFacts& f) {
    // On the break setMoveInTable is ignored: 3 counted balls give ball in hand, 4 do not unless
    // needToForceChangeQueue is set.
    if (f.isFirstShot)
        return f.firstShotHitCount < 4 || f.needToForceChangeQueue;
    return f.setMoveInTable;
}

void WordFoul(const ShotFacts& f, bool isMyQueue, ShotVerdict& v) {
    // p is read by the shooter's opponent. Networked, that is the peer, so it names this player;
    // on one device p is shown only after the other side shot, so it names them.
    const std::string& n = f.mode == MatchMode::Networked ? f.myName : f.otherName;
    std::string q, p;
    const std::string& e = f.gameInfoErrorText;
    if (!e.empty()) {
        q = "You " + e + "\n" + f.otherName + " has ball in hand";
        p = n + "  " + e + "\nYou have ball in hand";
    } else if (f.isFirstShot) {
        q = "You made an illegal break\n" + f.otherName + " has ball in hand";
        p = n + " made an illegal break\nYou have ball in hand";
    } else if (f.ballType == 0) {
        q = "You need to hit either a solid or striped ball\n" + f.otherName + " has ball in hand";
        p = n + " need to hit either a solid or striped ball\nYou have ball in hand";
    } else {
        q = "The cue ball did not strike another ball\n" + f.otherName + " has ball in hand";
        p = "The cue ball did not strike another ball\nYou have ball in hand";
    }
    v.errorToast = isMyQueue ? q : p;
    if (f.mode == MatchMode::Networked)
        v.peerErrorText = p;
}

void WordBlack(const ShotFacts& f, bool isMyQueue, ShotVerdict& v) {
    bool networked = f.mode == MatchMode::Networked;
    bool cueBallFell = isMyQueue ? f.mainBallIsOut : f.otherMainBallIsOut;
    // Leaves out both no contact and the black, so the dereferences further down are reached only
    // when a value exists.
    bool firstHitObject = f.firstHitBallType && *f.firstHitBallType != 2;
    if (cueBallFell) {
        v.blackToast = isMyQueue ? "you potted the cue ball with black ball"
                                 : f.otherName + " potted the cue ball with black ball";
        if (networked)
            v.peerBlackText = f.myName + " potted the cue ball with black ball";
    } else if (isMyQueue && firstHitObject && f.afterRemainedBlackBall && *f.firstHitBallType != f.ballType) {
        std::string word = GroupWord(f.ballType == 1);
        v.hideErrorFirst = true;
        v.blackToast = "need to hit a " + word + " or black ball";
        if (networked)
            v.peerBlackText = f.myName + " need to hit a " + word + " or black ball";
    } else if (!isMyQueue && firstHitObject && f.afterOtherRemainedBlackBall && *f.firstHitBallType == f.ballType) {
        // The other side owns the group opposite to ballType, so a first hit equal to ballType was
        // the wrong group for them. With ballType -1 they play solids, and the word is "solid".
        v.hideErrorFirst = true;
        v.blackToast = f.otherName + " need to hit a " + GroupWord(f.ballType == -1) + " or black ball";
    }
}

} // namespace

ShotVerdict JudgeShot(const ShotFacts& f) {
    ShotVerdict v;
    bool local = f.mode != MatchMode::Networked;
    bool isMyQueue = f.isMyCue;
    // isMyQueue is who just shot, while isMyCue is who holds the turn afterwards; a needed change
    // makes it false even for the local shooter.
    bool isMyCue = f.needToChangeCue ? false : f.isMyCue;
    v.blackDown = f.blackBallInHolle || f.otherBlackBallInHolle;
    v.turnStays = !f.needToChangeCue && !f.needToForceChangeQueue;

    // The watching phone of a networked match judges nothing; the shooter's verdict reaches it by message.
    bool watched = !local && !isMyQueue;
    if (!watched && !v.turnStays) {
        v.ballInHand = GivesBallInHand(f);
        if (v.ballInHand) {
            if (isMyQueue)
                v.sendMoveInTable = !local;
            v.moveInTableHere = !isMyQueue || local;
            WordFoul(f, isMyQueue, v);
        }
        // The argument tells whether the turn comes to the local player: false after their own
        // shot, true after the other side's on one device. With the black down no change is
        // requested.
        if (!v.blackDown)
            v.changeQueue = local && !isMyQueue;
    }

    if (v.turnStays && f.isServerClientArchitecture && isMyCue && !local && f.myNetworkPlayer != 0)
        v.reportClientStartPlay = true;

    if (v.blackDown) {
        if (isMyQueue || local)
            WordBlack(f, isMyQueue, v);
        // Returning here leaves rearm and shotWithAI false, so nothing is prepared for another
        // shot once the match has ended.
        if (local || isMyCue) {
            v.finishGame = true;
            v.sendActivateMenuButtons = !local;
            return v;
        }
    }

    v.rearm = true;
    v.shotWithAI = f.mode == MatchMode::AgainstComputer && !isMyQueue;
    return v;
}

} // namespace Cuewright
