// The end of a shot: wait until every ball rests, judge the shot, and apply the verdict.

#include "engine/Log.h"
#include "pool/session/GameManager.h"
#include "pool/session/ServerController.h"
#include "pool/shell/GameManager.h"
#include "pool/table/CueController.h"
#include "pool/table/CueControls.h"
#include "pool/table/GameRulesHandler.h"
#include "pool/table/ShotRules.h"

namespace Cuewright {

using namespace Vantoro;

namespace {

// What the table saw during the shot, for the verdict.
ShotFacts GatherFacts(MatchMode mode, const GameManager& referee, const Pool::GameRulesHandler& rules,
                      const ServerController& relay) {
    ShotFacts facts;
    facts.mode = mode;
    facts.isMyCue = rules.isMyCue;
    facts.needToChangeCue = rules.needToChangeCue;
    facts.needToForceChangeQueue = referee.needToForceChangeQueue;
    facts.isFirstShot = referee.isFirstShot;
    facts.firstShotHitCount = referee.firstShotHitCount;
    facts.setMoveInTable = referee.setMoveInTable;
    facts.gameInfoErrorText = referee.gameInfoErrorText;
    // An open table has no groups yet, so the judge gets type 0 whatever ballType still holds.
    facts.ballType = referee.tableIsOpened ? 0 : referee.ballType;
    // Null as long as no contact has been recorded; the field then keeps its default.
    if (referee.firstHitBall)
        facts.firstHitBallType = referee.firstHitBall->ballType;
    facts.afterRemainedBlackBall = referee.afterRemainedBlackBall;
    facts.afterOtherRemainedBlackBall = referee.afterOtherRemainedBlackBall;
    facts.blackBallInHolle = referee.blackBallInHolle;
    facts.otherBlackBallInHolle = referee.otherBlackBallInHolle;
    facts.mainBallIsOut = referee.mainBallIsOut;
    facts.otherMainBallIsOut = referee.otherMainBallIsOut;
    facts.myName = relay.myName;
    facts.otherName = relay.otherName;
    facts.isServerClientArchitecture = relay.isServerClientArchitecture;
    facts.myNetworkPlayer = relay.myNetworkPlayer;
    return facts;
}

// The black is down: its message on this phone and, when there is one, on the other.
void AnnounceBlack(const ShotVerdict& verdict, GameManager& referee, ServerController& relay) {
    if (verdict.blackToast.empty())
        return;
    if (verdict.hideErrorFirst)
        referee.HideGameInfoError();
    referee.ShowGameInfo(verdict.blackToast, 5);
    if (!verdict.peerBlackText.empty())
        relay.Send("SetErrorText", {verdict.peerBlackText});
}

// The flags that the contacts and the pockets write during a shot, cleared for the next one.
void Rearm(GameManager& referee, Pool::GameRulesHandler& rules) {
    // Runs after the verdict, because GatherFacts reads the two "after" flags: a promotion made
    // here first counts for the next shot, not for the one that earned it.
    if (referee.remainedBlackBall)
        referee.afterRemainedBlackBall = true;
    if (referee.otherRemainedBlackBall)
        referee.afterOtherRemainedBlackBall = true;
    referee.isFirstShot = false;
    referee.setMoveInTable = true;
    // The turn passes by default. The pockets clear this flag when a pot earns another shot, so it
    // has to be raised again before the next stroke.
    rules.needToChangeCue = true;
    referee.needToForceChangeQueue = false;
    referee.firstHitBall = nullptr;
    referee.gameInfoErrorText.clear();
    referee.ballsInMove = false;
    referee.mainBallIsOut = referee.otherMainBallIsOut = false;
}

} // namespace

MatchMode CueController::Mode() const {
    // The computer is asked about first and hotseat second; whatever is neither counts as
    // Networked.
    return AI() ? MatchMode::AgainstComputer : (Hotseat() ? MatchMode::Hotseat : MatchMode::Networked);
}

// Without a referee there is no shot to judge: the cue only comes back to its rest.
void CueController::ResetCueAtRest() {
    shotInPlay = false;
    RestCue();
}

// Started by OnShotCue once the rest flags are down. It judges the shot on the watching phone too,
// but there it skips the block that sends the positions and changes the turn.
Routine CueController::WaitWhenAllIsSleeping() {
    auto* relay = ServerController::serverController;
    // Lowered before the wait, so the Until further down cannot pass on the confirmation of the
    // previous shot.
    if (relay && Networked())
        networkAllIsSleeping = false;
    if (relay && gameManager)
        gameManager->ballsInMove = true;
    co_await NextFrame();
    // A potted cue ball holds the verdict back as well: the shot is not judged while either out
    // flag is up, even if the rest has already been confirmed.
    co_await While([this] {
        return (ballController && ballController->ballIsSelected) || !allIsSleeping || ballIsOut ||
               (ballController && ballController->ballIsOut);
    });

    if (!relay || !gameManager || !gameRulesHandler) {
        ResetCueAtRest();
        co_return;
    }
    auto& referee = *gameManager;
    auto& rules = *gameRulesHandler;
    if (Networked())
        relay->Send("OnChanghAllIsSleeping");

    // Judged before isMyCue is touched below, since the facts must say who took this shot.
    ShotVerdict verdict = JudgeShot(GatherFacts(Mode(), referee, rules, *relay));
    // Kept because the next statement may clear isMyCue, while the code after it still has to know
    // who shot.
    bool isMyQueue = rules.isMyCue;
    if (rules.needToChangeCue)
        rules.isMyCue = false;
    // No second phone confirms the rest in a local mode, so the gate is opened here; otherwise the
    // Until below would be left waiting.
    if (LocalMode())
        networkAllIsSleeping = true;

    if (!(Networked() && !isMyQueue)) {
        if (Networked()) {
            // The bodies are deactivated where they lie before the position text is built, so the
            // text describes settled balls.
            for (auto* ball : ballControllers)
                ball->bodyInitializer->DeActivate(ball->GetObject().Position());
            relay->Send("SetBodyesPositions", {GetAllBallsPositions()});
        }
        Log::Info("Need to change queue : {0} | {1}", referee.needToForceChangeQueue, rules.needToChangeCue);
        if (!verdict.turnStays) {
            co_await Until([this] { return networkAllIsSleeping; });
            if (verdict.sendMoveInTable)
                relay->Send("SetMoveInTable");
            if (verdict.moveInTableHere && !LocalMode())
                cueFSMController->setMoveInTable();
            if (!verdict.errorToast.empty()) {
                // In the local modes the toast itself gives the next shooter ball in hand.
                referee.ShowGameInfoError(verdict.errorToast, 5);
                if (!verdict.peerErrorText.empty())
                    relay->Send("SetErrorText", {verdict.peerErrorText});
            } else if (verdict.moveInTableHere) {
                cueFSMController->setMoveInTable();
            }
            // Tested for holding a value, not for the value itself: a verdict that holds false
            // still calls ChangeQueue.
            if (verdict.changeQueue) {
                Log::Info("<color=red>IsMYCue</color> : {0}", rules.isMyCue);
                relay->ChangeQueue(*verdict.changeQueue);
            }
        }
    }
    if (verdict.reportClientStartPlay) {
        // Replaces an announcement still waiting from an earlier shot, so at most one is pending.
        StopRoutine(waitAndSendHandle);
        waitAndSendHandle = StartRoutine(WaitAndSendOnClientStartPlay(rules.isMyCue));
    }
    // Outside the shooter's block, so the watching phone shows the message and ends the game as
    // well.
    if (verdict.blackDown) {
        AnnounceBlack(verdict, referee, *relay);
        if (verdict.finishGame) {
            Log::Info("Activate menu buttons : true");
            Log::Info("Game Finished");
            if (verdict.sendActivateMenuButtons)
                relay->Send("ActivateMenuButtons");
            // The game ends without Rearm, so the flags of the last shot stay as they were.
            // shotInPlay drops before FinishGame, so the listeners of the event it raises find no
            // shot in play.
            shotInPlay = false;
            rules.FinishGame({0});
            co_return;
        }
    }
    // Comes after the last use of the shot's flags and before ShotWithAI, so the computer's turn
    // starts from cleared ones.
    Rearm(referee, rules);
    RessetShotOptions();
    shotInPlay = false;
    if (verdict.shotWithAI && relay->serverMessenger)
        relay->serverMessenger->ShotWithAI();
}

// The conditions must hold together at one check, not one after another. myTurn is a copy taken at
// the start, so a later change of isMyCue does not alter what is announced.
Routine CueController::WaitAndSendOnClientStartPlay(bool myTurn) {
    co_await Until([this] {
        return (!gameRulesHandler || gameRulesHandler->canControlCue) && allIsSleeping && cueFSMController &&
               cueFSMController->inMove && gameManager && gameManager->calculateShotTime && networkAllIsSleeping;
    });
    // Looked up again after the wait, as the session may have ended meanwhile.
    if (auto* relay = ServerController::serverController; relay && relay->serverMessenger)
        relay->serverMessenger->StartRoutine(relay->serverMessenger->WaitAndSendOnClientStartPlay(myTurn));
}

} // namespace Cuewright
