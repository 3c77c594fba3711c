// The release and the stroke, the rest of the balls, and the table's set-up.

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "pool/session/BallsPositionText.h"
#include "pool/session/GameManager.h"
#include "pool/session/ServerController.h"
#include "pool/shell/GameManager.h"
#include "pool/shell/UIManager.h"
#include "pool/table/CueController.h"
#include "pool/table/CueControls.h"
#include "pool/table/GameRulesHandler.h"
#include "pool/table/TablePhysics.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Cuewright {

using namespace Vantoro;

// The order matters: the rules and the physics are fetched first, then the balls are placed and
// get their bodies, then SortBalls gives them their identity and layer. The combined masks are
// built last from the single ones.
void CueController::Wake() {
    myGameManager = Pool::GameManager::Instance;
    gameRulesHandler = myGameManager ? myGameManager->gameRulesHandler.Get() : nullptr;
    if (!physics)
        physics = TablePhysics::Instance();
    if (Relay() && myGameManager && myGameManager->uiManager)
        myGameManager->uiManager->ShowGameInfo("Waiting for your opponent", 1.2f);
    // A device with no stored choice falls back to 1, which selects the 3D view.
    is3D = GetEngine().Prefs().GetInt("Current Camera", 1) == 1;
    currentCamera = is3D ? camera3D : camera2D;
    CreateAndSortBalls();
    SortBalls();
    mainBallMask = physics->Mask({physics->mainBallLayer});
    ballMask = physics->Mask({physics->ballLayer});
    canvasMask = physics->Mask({physics->canvasLayer});
    clothMask = physics->Mask({physics->clothLayer});
    wallMask = physics->Mask({physics->wallLayer});
    wallAndBallMask = wallMask | ballMask;
    canvasAndBallMask = canvasMask | ballMask;
    // Both views stay dark until the camera toggle says which one is wanted.
    for (auto* camera : {camera2D, camera3D})
        if (camera)
            camera->SetEnabled(false);
    ApplyTint(true);
    ballsIsCreated = true;
}

void CueController::OnEnable() {
    if (Relay() && gameManager)
        gameManager->HideGameInfo();
}

void CueController::Start() {
    StartRoutine(FirstFrame());
}

// Fits the balls to the real height of the cloth. A ray goes down from centerPoint, and the balls'
// centres are set one radius above the hit: cloth at 1.0 and radius 0.35 give 1.35. x and z stay
// as racked. If the ray finds no cloth, nothing is moved.
Routine CueController::FirstFrame() {
    // Remembered as the cue's rest pose; StrokeStep and CheckShotCue bring the cue back to it, so
    // it must be read before the cue is drawn for the first time.
    cueRotationStrLocalPosition = cueRotation->LocalPosition();
    OnShowLineAndSphereFirstTime();
    if (cueFSMController)
        cueFSMController->setMoveInTable();
    if (gameRulesHandler)
        gameRulesHandler->canRotateCue = true;
    co_await NextFixedStep();
    co_await NextFixedStep();
    auto hit = physics->World().RayCast(centerPoint->Position(), {0, -1, 0}, 1000, clothMask);
    if (hit) {
        Vec3 centre = centerPoint->Position();
        centre.y = hit->point.y + ballRadius;
        centerPoint->SetPosition(centre);
        for (auto* ball : ballControllers) {
            Vec3 at = ball->GetObject().Position();
            ball->bodyInitializer->DeActivate({at.x, centre.y, at.z});
        }
    }
}

// The slot in startBallControllers is the ball's number, and the number fixes its group: 0 is the
// cue ball, 1 to 7 get type 1, 8 is the black with type 2, and 9 upwards get -1. The two groups
// differ in sign alone, which is why other code finds the opponent's group by negating a type.
// Empty slots are skipped.
void CueController::SortBalls() {
    for (int id = 0; id < ballsCount; ++id) {
        BallController* ball = startBallControllers[id];
        if (!ball)
            continue;
        ball->GetObject().SetName("Ball_" + std::to_string(id));
        ball->isMain = id == 0;
        ball->id = id;
        ball->cueController = this;
        if (id == 0) {
            ball->GetObject().SetLayer(physics->mainBallLayer);
            ball->ballType = 0;
            ballController = ball;
        } else {
            ball->GetObject().SetLayer(physics->ballLayer);
            ball->ballType = id == 8 ? 2 : (id < 8 ? 1 : -1);
            ball->isBlack = id == 8;
        }
    }
}

void CueController::CreateAndSortBalls() {
    // a is half the distance between touching places and p the depth of a row, the height of an
    // equilateral triangle with side 2a. With radius 0.35 and a gap of 0.01, a is 0.36 and p about
    // 0.62; one step in x and one in y then lie 0.72 apart, exactly 2a.
    float a = ballRadius + ballsDistance;
    float p = std::sqrt(4 * a * a - a * a);
    for (int i = 0; i < ballsCount; ++i) {
        BallController* ball = startBallControllers[i];
        if (!ball)
            continue;
        Vec3 at = i == 0 ? mainBallPoint : firstBallPoint + Vec3(deltaPositions[i].x * p, 0, deltaPositions[i].y * a);
        ball->GetObject().SetPosition(at);
        // Racked with their numbers up, as a player sets them.
        ball->GetObject().SetRotation(glm::angleAxis(glm::radians(180.0f), Vec3(0, 1, 0)) *
                                      glm::angleAxis(glm::radians(-90.0f), Vec3(1, 0, 0)));
        if (!ball->bodyInitializer)
            ball->bodyInitializer = ball->GetObject().GetComponent<BodyInitializer>();
        if (ball->bodyInitializer)
            ball->bodyInitializer->InitializeBodies();
        // Guards against listing a ball twice if the rack is set up again.
        if (std::find(ballControllers.begin(), ballControllers.end(), ball) == ballControllers.end())
            ballControllers.push_back(ball);
    }
}

// Decides on release between a shot and a cancelled pull. The pull becomes a share of the longest
// one, held between 0.01 and 1: half a pull gives 0.5 and shoots, while no pull gives 0.01, falls
// under the 0.011 limit and puts the cue back. cueMaxDisplacement must not be zero.
void CueController::CheckShotCue() {
    cueForceValue = std::clamp(cueDisplacement / cueMaxDisplacement, 0.01f, 1.0f);
    inTouchForceSlider = cueForceisActive = false;
    if (cueForceValue > 0.011f) {
        ShotCue();
    } else {
        cueForceValue = 1;
        cueRotation->SetLocalPosition(cueRotationStrLocalPosition);
    }
}

// The way in for the player on this device. It tells the other phone first and then runs
// OnShotCue, which does the actual start and sends nothing itself.
void CueController::ShotCue() {
    if (!allIsSleeping)
        return;
    if (Networked() && MyCue())
        ServerController::serverController->Send("OnShotCue");
    onShootCue.Raise();
    OnShotCue();
}

// Begins a shot if the table is at rest; a second call during the shot does nothing, because the
// first has lowered allIsSleeping.
void CueController::OnShotCue() {
    if (!allIsSleeping)
        return;
    isFirsTime = false;
    OnHideLineAndSphere();
    shotingInProgress = true;
    // Must come before WaitWhenAllIsSleeping starts: that routine waits for allIsSleeping, and a
    // value left over from the last shot would let it judge this one at once.
    thenInshoting = allIsSleeping = othersSleeping = false;
    ballIsOut = false;
    if (ballController)
        ballController->ballIsOut = false;
    ++shots;
    shotInPlay = true;
    // A judge left from an earlier shot is dropped, so two of them cannot rule on the same table.
    StopRoutine(endOfShot);
    endOfShot = StartRoutine(WaitWhenAllIsSleeping());
}

void CueController::FixedUpdate() {
    if (shotingInProgress)
        StrokeStep(static_cast<float>(GetEngine().Time().FixedDelta()));
}

// Moves the cue one physics step towards the ball and, once it is within a tenth of a radius,
// strikes. While it is still travelling it returns early, so the part below the first block runs
// once per stroke.
void CueController::StrokeStep(float dt) {
    Vec3 target = checkCuePosition + cueRotationStrLocalPosition;
    Vec3 tip = cueRotation->LocalPosition();
    if (glm::distance(tip, target) >= 0.1f * ballRadius) {
        // A harder shot strikes sooner.
        float fraction = std::clamp(dt * (cueForceValue * 0.9f + 0.1f) * 100, 0.0f, 1.0f);
        cueRotation->SetLocalPosition(tip + (target - tip) * fraction);
        return;
    }
    cueRotation->SetLocalPosition(target);
    shotingInProgress = false;
    cueDisplacement = 0;
    for (auto* ball : ballControllers)
        ball->inMove = !allIsSleeping;
    StopRoutine(thenInShotingRoutine);
    thenInShotingRoutine = StartRoutine(ThenInShoting());
    // The watching phone shows the stroke but does not strike the ball itself.
    if (Networked() && !MyCue())
        return;
    // Sent before ShotBall, so the positions and velocities are those from just before the ball
    // leaves.
    if (Networked() && MyCue()) {
        auto* relay = ServerController::serverController;
        relay->Send("ShotBall", {ballShotVelocity, hitBallVelocity, secondVelocity, ballShotAngularVelocity,
                                 GetAllBallsPositions()});
        if (relay->isServerClientArchitecture && relay->myNetworkPlayer != 0)
            relay->SendRPCToServer("OnClientShot", {relay->myNetworkPlayer});
    }
    if (ballController)
        ballController->ShotBall();
}

// Balls still stand when the stroke lands, so rest is not looked for in the first three seconds.
// Without this delay ComputeRest could take the motionless table for the end of the shot.
Routine CueController::ThenInShoting() {
    co_await Wait(3);
    thenInshoting = true;
}

void CueController::OnPlayCueSound(float volume) {
    if (auto* source = GetObject().GetComponent<AudioSource>())
        source->PlayOneShot(source->clip, volume);
    ++cueSounds;
}

std::string CueController::GetAllBallsPositions() const {
    std::vector<BallPlace> places;
    for (auto* ball : ballControllers)
        places.push_back({ball->id, ball->GetObject().Position()});
    return WriteBallsPositions(places);
}

// Takes one sample of the table without changing it. Both answers are false until ThenInShoting
// has raised its flag. After that, others leaves out the cue ball, and the result adds it,
// counting a potted cue ball as resting.
bool CueController::ComputeRest(bool& others) const {
    others = thenInshoting;
    bool all = thenInshoting;
    if (thenInshoting) {
        others = true;
        for (auto* ball : ballControllers)
            if (ball != ballController && !ball->IsSleeping())
                others = false;
        all = others && (!ballController || ballController->IsSleeping() || ballController->ballIsOut);
    }
    return all;
}

// Takes a first sample and leaves the decision to ConfirmRest. Calls made while a confirmation is
// running are ignored, so its first sample cannot be overwritten.
void CueController::CheckAllIsSleeping() {
    if (checkInProgress)
        return;
    checkAllIsSleeping = ComputeRest(checkOthersIsSleeping);
    if (thenInshoting) {
        StartRoutine(ConfirmRest());
        if (checkAllIsSleeping)
            return;
    }
    ballsAudioPlayingCount = 0;
    for (auto* ball : startBallControllers)
        if (ball && ball->IsPlayingAudio())
            ++ballsAudioPlayingCount;
}

// Publishes a state if a second sample, one second later, agrees with the first. A ball that falls
// asleep and is then hit again makes them differ, and the old flag stands. The two flags are
// compared separately, so the others can be confirmed while the cue ball still rolls.
Routine CueController::ConfirmRest() {
    checkInProgress = true;
    co_await Wait(1);
    bool others = false;
    bool all = ComputeRest(others);
    if (all == checkAllIsSleeping)
        allIsSleeping = all;
    if (others == checkOthersIsSleeping)
        othersSleeping = others;
    checkInProgress = false;
}

Vec3 CueController::StruckSpin(Vec3 w, Vec3 v) const {
    if (!(followAndDrawLimit > 0))
        return w;
    Vec3 level(w.x, 0, w.z);
    float most = followAndDrawLimit * glm::length(v) / ballRadius;
    float now = glm::length(level);
    if (now > most && now > 0)
        level *= most / now;
    return Vec3(level.x, w.y, level.z);
}

// Turns the cue in the level plane towards the closest ball still on the table. The cue keeps its
// aim if no such ball is left or the direction has no length.
void CueController::AimAtNearestBall() {
    if (!ballController || !cuePivot)
        return;
    Vec3 from = ballController->GetObject().Position();
    BallController* nearest = nullptr;
    for (auto* ball : ballControllers)
        if (ball != ballController && !ball->ballIsOut &&
            (!nearest ||
             glm::distance(ball->GetObject().Position(), from) < glm::distance(nearest->GetObject().Position(), from)))
            nearest = ball;
    if (!nearest)
        return;
    Vec3 way = VectorOperator::getProjectXZ(nearest->GetObject().Position() - from, true);
    if (glm::length(way) > 0)
        cuePivot->SetRotation(LookRotation(way));
}

// The spin marker back to the cue ball's centre, and the elevation back to its least.
void CueController::RestCue() {
    if (cueBallPivot)
        cueBallPivot->Reset();
    if (cueVerticalControll) {
        cueVerticalControll->ResetToMinimum();
        // Set after the reset, because the angle, in degrees, is read back from the control.
        verticalControl->SetLocalRotation(
            glm::angleAxis(glm::radians(cueVerticalControll->cueForceValue), Vec3(1, 0, 0)));
    }
}

void CueController::RessetShotOptions() {
    RestCue();
    if (ballController && ballController->ballIsSelected)
        OnUnselectBall();
}

// Gives the cue back after the balls have come to rest and a potted cue ball has returned. With a
// relay it also waits for networkAllIsSleeping.
Routine CueController::ShowAfterRest(bool firstShow) {
    co_await NextFrame();
    co_await While([this] { return ballIsOut || (ballController && ballController->ballIsOut); });
    if (Relay())
        co_await Until([this] { return networkAllIsSleeping; });
    // A new shot may have begun during the waits; showing the cue now would hand over control in
    // the middle of it.
    if (!allIsSleeping)
        co_return;
    if (Relay() && (MyCue() || Hotseat()) && Networked())
        ServerController::serverController->Send(
            "SendCueControl", {cuePivot->LocalRotation(), cueRotationStrLocalPosition, Vec3(0), 0.0f});
    if (!firstShow)
        for (auto* ball : ballControllers)
            ball->bodyInitializer->DeActivate();
    // After a shot the cue, and the view along it, turns to the nearest ball: the next shot starts from a view of
    // the play rather than of wherever the last one pointed. Online the shooter's pose comes from the stream.
    if (!firstShow && !Networked())
        AimAtNearestBall();
    OnShowLineAndSphere();
    SetCanControlCue(true);
    cueForceValue = 1;
}

} // namespace Cuewright
