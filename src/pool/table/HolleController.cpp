/*
 * Turns a ball touching a pocket mouth into a pot and keeps the referee's record of it.
 * OnTriggerEnter runs on the side that decides and sends the result, SendOnTriggerEnter takes such
 * a result in, and both go through Capture, which books a place on the rail and starts RessetBall.
 * That routine brings the cue ball back, or credits an object ball to a player, settles the groups
 * and decides whether the shooter keeps the turn. It relies on needToChangeCue being true when a
 * shot starts: good pots clear it, unless a foul has raised needToForceChangeQueue.
 */
#include "pool/table/HolleController.h"

#include "engine/Audio.h"
#include "engine/Log.h"
#include "pool/session/GameManager.h"
#include "pool/session/ServerController.h"
#include "pool/shell/GameManager.h"
#include "pool/table/BallController.h"
#include "pool/table/CueController.h"
#include "pool/table/GameRulesHandler.h"
#include "pool/table/TablePhysics.h"

#include <algorithm>

namespace Cuewright {

using namespace Vantoro;

namespace {

// Created on first use, so it exists whichever pocket wakes first. The pointers do not own the
// pockets: Wake adds one and OnDestroy must take it out again.
std::vector<HolleController*>& All() {
    static std::vector<HolleController*> pockets;
    return pockets;
}

Pool::GameManager* Shell() {
    return Pool::GameManager::Instance;
}
bool LocalModes() {
    return Shell() && (Shell()->PlayWithAI || Shell()->PlayHotseat);
}
Pool::GameRulesHandler* Rules() {
    return Shell() ? Shell()->gameRulesHandler.Get() : nullptr;
}
bool MyCue() {
    return Rules() && Rules()->isMyCue;
}

} // namespace

void HolleController::Wake() {
    All().push_back(this);
    // A rail needs at least two points. Without them the spline is not built and the length stays
    // as it was.
    if (nodes.size() >= 2) {
        float r = cueController ? cueController->ballRadius : 0.35f;
        ballSpline.CreateSpline(nodes, true, false, false, 2 * r);
        splineLungth = ballSpline.splineLength();
    }
    if (!physics)
        physics = TablePhysics::Instance();
    if (physics) {
        BodyDesc desc;
        desc.shape = BodyShape::Box;
        desc.halfExtents = mouthHalfSize;
        desc.position = GetObject().Position();
        desc.rotation = GetObject().Rotation();
        desc.trigger = true;
        desc.layer = physics->wallLayer;
        // The pocket's number is carried in the tag. LogicAI recognises 64 tags from POCKET_TAG
        // upwards, so an id has to stay between 0 and 63 for the computer to see the pocket.
        desc.tag = POCKET_TAG + static_cast<std::uint64_t>(id);
        trigger = physics->World().Create(desc);
        physics->Register(*this);
    }
}

void HolleController::OnDestroy() {
    std::erase(All(), this);
    if (physics && trigger)
        physics->World().Destroy(trigger);
}

// Searches the pockets of all tables and returns the first match in waking order; where several
// tables live side by side, the overload that takes the table is the one to use.
HolleController* HolleController::FindeHoleById(int holeId) {
    for (auto* pocket : All())
        if (pocket->id == holeId)
            return pocket;
    return nullptr;
}

HolleController* HolleController::FindeHoleById(int holeId, const CueController* table) {
    for (auto* pocket : All())
        if (pocket->id == holeId && pocket->cueController == table)
            return pocket;
    return nullptr;
}

bool HolleController::haveNeighbors(const HolleController* pocket) const {
    return pocket && std::find(neighbors.begin(), neighbors.end(), pocket) != neighbors.end();
}

// Books the place of one ball. The ball stops at the length before the cut, and the next one a
// diameter earlier: with radius 0.35 and length 5, the first stops at 5 and the second at 4.3.
// Neighbours lose the same 0.7, so their next balls stop short as well.
void HolleController::DecreaseSplineLength() {
    float r = cueController->ballRadius;
    splineCurrentLungth = splineLungth;
    splineLungth -= 2 * r;
    for (auto* neighbour : neighbors)
        neighbour->splineLungth -= 2 * r;
}

// Gives back exactly what DecreaseSplineLength took, here and at the neighbours.
// splineCurrentLungth is left alone.
void HolleController::IncreaseSplineLength() {
    float r = cueController->ballRadius;
    splineLungth += 2 * r;
    for (auto* neighbour : neighbors)
        neighbour->splineLungth += 2 * r;
}

void HolleController::OnTriggerEnter(BallController& ball) {
    if (ball.ballIsOut)
        return; // rolling down a rail through another mouth
    if (ServerController::serverController && !MyCue() && !LocalModes())
        return; // the shooting phone decides and sends the pot
    float speed = ball.body() ? glm::length(physics->World().Velocity(ball.body())) : 0;
    // Loudness follows the speed at the mouth: half of ballMaxVelocity gives 0.5, and faster balls
    // than that maximum stay at 1.
    float volume = std::clamp(speed / cueController->ballMaxVelocity, 0.0f, 1.0f);
    Capture(ball, volume, -1);
    // Follows Capture, because splineCurrentLungth is set there; the receiver uses it to stop the
    // ball at the same place.
    if (ServerController::serverController && MyCue() && !LocalModes())
        ServerController::serverController->Send("SendOnTriggerEnter", {ball.id, volume, splineCurrentLungth, id});
}

// Plays a pot decided on the other phone. The number is checked before it is used as an index, and
// a repeated message for a ball already out has no effect.
void HolleController::SendOnTriggerEnter(int ballId, float audioVolume, float currentLungth, int) {
    if (ballId < 0 || ballId > 15 || !cueController)
        return;
    BallController* ball = cueController->startBallControllers[ballId];
    if (!ball || ball->ballIsOut)
        return;
    Capture(*ball, audioVolume, currentLungth);
}

void HolleController::Capture(BallController& ball, float volume, float stop) {
    if (auto* source = GetObject().GetComponent<AudioSource>())
        source->PlayOneShot(source->clip, volume);
    ++pots;
    ball.step = 0;
    DecreaseSplineLength();
    // A length of zero or more comes from the shooting phone and replaces the local one; -1 means
    // that this side's own booking counts.
    if (stop >= 0)
        splineCurrentLungth = stop;
    ball.ballIsOut = true;
    ball.OnSetHoleSpline(splineCurrentLungth, id);
    StartRoutine(RessetBall(&ball));
}

// Handles one potted ball after a short pause. The ball is held weakly, since it may be destroyed
// during a wait, and has to be tested again after each one.
Routine HolleController::RessetBall(BallController* ball) {
    Weak<BallController> held(ball);
    co_await Wait(0.001);
    if (!held)
        co_return;
    auto* referee = GameManager::_Inst;
    auto* rules = Rules();
    bool relay = ServerController::serverController != nullptr;
    if (ball->isMain) {
        if (relay && referee && rules) {
            bool blackDown = referee->blackBallInHolle || referee->otherBlackBallInHolle;
            if (rules->isMyCue || LocalModes()) {
                // Once the black is down its own rules decide, so the foul of potting the cue ball
                // is no longer written over them.
                if (!blackDown) {
                    rules->needToChangeCue = true;
                    referee->needToForceChangeQueue = true;
                    referee->setMoveInTable = true;
                    referee->gameInfoErrorText = "potted the cue ball";
                }
            }
            if (rules->isMyCue)
                referee->mainBallIsOut = true;
            else
                referee->otherMainBallIsOut = true;
        }
        // The cue ball does not stay on the rail, so the place booked by Capture is freed for the
        // next ball.
        IncreaseSplineLength();
        cueController->OnBallIsOut(true);
        co_await Wait(2);
        // The cue ball returns when the other balls rest, so none of them can roll into the spot
        // where it is put down.
        co_await Until([this] { return cueController->othersSleeping; });
        if (!held)
            co_return;
        ball->animate = false;
        ball->RessetPosition(cueController->centerPoint->Position(), false);
        co_return;
    }
    ball->OnCheckHolle();
    if (!relay || !referee || !rules)
        co_return;
    bool local = LocalModes();
    if (ball->isBlack) {
        // The black clears even a foul recorded earlier in the shot; what follows is left to the
        // flags set below.
        rules->needToChangeCue = false;
        referee->needToForceChangeQueue = false;
        if (referee->remainedBlackBall) {
            if (referee->myProfile)
                referee->myProfile->RemoveGuiBall(ball->id);
            if (referee->myProfile_UI)
                referee->myProfile_UI->RemoveGuiBall(ball->id);
        }
        if (referee->otherRemainedBlackBall) {
            if (referee->otherProfile)
                referee->otherProfile->RemoveGuiBall(ball->id);
            if (referee->otherProfile_UI)
                referee->otherProfile_UI->RemoveGuiBall(ball->id);
        }
        if (rules->isMyCue)
            referee->blackBallInHolle = true;
        else
            referee->otherBlackBallInHolle = true;
        co_return;
    }
    auto removeFrom = [](Profile* world, Profile* screen, int ballId) {
        if (world)
            world->RemoveGuiBall(ballId);
        if (screen)
            screen->RemoveGuiBall(ballId);
    };
    // A ball potted on the first shot does not decide the groups. It is kept in firsBalls and
    // credited later, when they are known, but it does earn another shot if there was no foul.
    if (referee->isFirstShot) {
        if (!referee->needToForceChangeQueue)
            rules->needToChangeCue = false;
        referee->firsBalls.push_back(ball);
        co_return;
    }
    // The first pot after that settles the groups. ballType is the local player's: if the opponent
    // pots a stripe, type -1, the local player gets 1, the solids, and the message says so.
    if (referee->tableIsOpened) {
        referee->tableIsOpened = false;
        std::string message;
        if (rules->isMyCue) {
            if (!referee->needToForceChangeQueue)
                rules->needToChangeCue = false;
            referee->SetBallType(ball->ballType);
            removeFrom(referee->myProfile, referee->myProfile_UI, ball->id);
            message = ball->ballType == 1 ? "You are SOLIDS\nPot all the solid balls to win"
                                          : "You are STRIPES\nPot all the striped balls to win";
        } else {
            if (local && !referee->needToForceChangeQueue)
                rules->needToChangeCue = false;
            referee->SetBallType(-ball->ballType);
            removeFrom(referee->otherProfile, referee->otherProfile_UI, ball->id);
            message = ball->ballType == -1 ? "You are SOLIDS\nPot all the solid balls to win"
                                           : "You are STRIPES\nPot all the striped balls to win";
        }
        referee->ShowGameInfo(message, 3.5f);
        // Has to follow SetBallType, because the waiting balls are sorted by comparing them with
        // the group just chosen.
        for (auto* early : referee->firsBalls) {
            if (early->ballType == referee->ballType)
                removeFrom(referee->myProfile, referee->myProfile_UI, early->id);
            else
                removeFrom(referee->otherProfile, referee->otherProfile_UI, early->id);
        }
        referee->firsBalls.clear();
        co_return;
    }
    BallController* first = referee->firstHitBall;
    if (ball->ballType == referee->ballType) {
        if (!local || rules->isMyCue) {
            // The shooter keeps the turn if no foul is recorded and the first ball touched was of
            // the own group, or none was noted. Potting an own ball after touching a stranger
            // first still credits it but does not keep the turn.
            if (!referee->needToForceChangeQueue && (!first || first->ballType == referee->ballType))
                rules->needToChangeCue = false;
        }
        Log::Info("MyProfileUI : {0}", ball->id);
        removeFrom(referee->myProfile, referee->myProfile_UI, ball->id);
    } else {
        if (local && !rules->isMyCue) {
            // The same test for player two or the computer, whose group is the negated type: with
            // ballType 1, the first contact must be of type -1.
            if (!referee->needToForceChangeQueue && (!first || first->ballType == -referee->ballType))
                rules->needToChangeCue = false;
        }
        removeFrom(referee->otherProfile, referee->otherProfile_UI, ball->id);
    }
}

} // namespace Cuewright
