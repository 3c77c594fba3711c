// The cue state machine's three steps: ball in hand, dragging the cue ball, and the normal turn with its roll.

#include "core/Constants.h"
#include "engine/Engine.h"
#include "pool/session/GameManager.h"
#include "pool/session/ServerController.h"
#include "pool/shell/GameManager.h"
#include "pool/table/CueController.h"
#include "pool/table/GameRulesHandler.h"
#include "pool/table/TablePhysics.h"

#include <algorithm>

namespace Cuewright {

using namespace Vantoro;

// At most one of the three steps runs per call, tested in a fixed order, and a state set inside a
// step takes effect on the next Update. Aiming comes after the step and reads allIsSleeping
// afresh, so balls found at rest by InMove can be aimed at in that same frame.
void CueFSMController::Update() {
    auto* shell = Vantoro::Pool::GameManager::Instance;
    if (!cueController)
        return;
    // Local modes never wait for a peer.
    if (shell && (shell->PlayWithAI || shell->PlayHotseat))
        cueController->networkAllIsSleeping = true;
    if (moveInTable)
        cueController->MoveInTable();
    else if (moveBall)
        cueController->MoveBall();
    else if (inMove)
        cueController->InMove();
    if (cueController->allIsSleeping)
        cueController->OnControlCue();
    // A release of the power bar is this step's aiming frame's to take, or nobody's: never a shot held back for
    // some later frame.
    cueController->powerBarReleased = false;
}

void CueController::MoveInTable() {
    // A change of the rest flag ends the in-hand step. Storing it in oldAllIsSleeping here means
    // InMove does not treat the same change as new and reacts only to the next one.
    if (allIsSleeping != oldAllIsSleeping) {
        oldAllIsSleeping = allIsSleeping;
        cueFSMController->setInMove();
        if (allIsSleeping && Relay() && gameManager)
            gameManager->StartCalculateShotTime();
        return;
    }
    auto& input = GetEngine().GetInput();
    // Without a relay the player may always touch the ball. With one, it must be their turn or a
    // hotseat game, and networkAllIsSleeping must hold, which Update forces to true in local
    // modes.
    bool mayTouch = !Relay() || ((MyCue() || Hotseat()) && networkAllIsSleeping);
    if (mayTouch && input.PointerDown() && currentCamera && !inTouchForceSlider) {
        Ray3D ray = currentCamera->ScreenPointToRay(input.PointerPosition());
        // The probe is five ball radii wide, so a touch that lands beside the cue ball still picks
        // it up.
        auto hit = physics->World().SphereCast(ray.origin, 5 * ballRadius, ray.direction, 1000, mainBallMask);
        if (hit && ballController) {
            Vec3 at = ballController->GetObject().Position();
            OnSelectBall(at);
            if (Networked() && (MyCue() || Hotseat()))
                ServerController::serverController->Send("OnSelectBall", {at});
        }
    }
    if (allIsSleeping && canDrawLinesAndSphere && !shotingInProgress)
        DrawLinesAndSphere();
    // Clearing this flag suppresses the aiming lines for a single pass, since it is set again
    // here.
    canDrawLinesAndSphere = true;
}

// Remembers what the drop needs: ballYPos is the height to set the ball back down at, and
// ballSelectPosition is where it returns if the drop is refused.
void CueController::OnSelectBall(Vec3 position) {
    ballYPos = ballController->GetObject().Position().y;
    OnHideLineAndSphere();
    SetCanControlCue(false);
    ballMovePosition = ballSelectPosition = ballCurrentPosition = position;
    ballController->ballIsSelected = true;
    cueFSMController->setMoveBall();
}

void CueController::MoveBall() {
    auto& input = GetEngine().GetInput();
    // Picking the ball up ends its potted state, and both copies of the flag that OnBallIsOut sets
    // are cleared together.
    if (ballIsOut) {
        ballIsOut = false;
        ballController->ballIsOut = false;
    }
    if (ballController->ballIsSelected) {
        bool mine = !Relay() || MyCue() || Hotseat();
        if (mine && input.PointerPosition() != lastPointer)
            OnMoveBall();
        lastPointer = input.PointerPosition();
        if (Relay() && !MyCue() && !Hotseat() && Networked()) {
            Vec3 at = ballController->GetObject().Position();
            float dt = static_cast<float>(GetEngine().Time().Delta());
            // The watching side closes a share of the gap each frame: about a sixth at 60 frames a
            // second, and all of it once a frame lasts 0.1 s, where the clamp prevents overshoot.
            ballController->GetObject().SetPosition(at + (ballMovePosition - at) * std::clamp(10 * dt, 0.0f, 1.0f));
        }
    }
    if (ballController->ballIsSelected && input.PointerUp()) {
        OnUnselectBall();
        if (Networked() && (MyCue() || Hotseat()))
            ServerController::serverController->Send("OnUnselectBall");
    }
}

void CueController::OnMoveBall() {
    const Frame& box = isFirsTime ? StartCube : MoveCube;
    if (!currentCamera)
        return;
    Ray3D ray = currentCamera->ScreenPointToRay(GetEngine().GetInput().PointerPosition());
    auto hit = physics->World().SphereCast(ray.origin, ballRadius, ray.direction, 1000, canvasAndBallMask);
    if (!hit)
        return;
    Vec3 point = hit->point;
    // Keeps the drag level, whatever height the ray struck at.
    point.y = ballCurrentPosition.y;
    VectorOperator::MoveBallInQuad(box, ballRadius, point, ballCurrentPosition);
    // The lift of 1.5 radii goes only to the object, not into ballCurrentPosition, so it does not
    // add up from frame to frame.
    ballController->GetObject().SetPosition(ballCurrentPosition + Vec3(0, 1.5f * ballRadius, 0));
    if (Networked() && (MyCue() || Hotseat())) {
        sendTime += static_cast<float>(GetEngine().Time().Delta());
        if (sendTime > 0.1f) {
            sendTime = 0;
            ServerController::serverController->Send("SetOnMoveBall", {ballController->GetObject().Position()});
        }
    }
}

void CueController::OnUnselectBall() {
    SetCanControlCue(true);
    auto& world = physics->World();
    Vec3 at = ballController->GetObject().Position();
    // The cue ball's own collider stays out of the way of its drop test.
    ballController->bodyInitializer->SetColliderEnabled(false);
    // The sphere falls from three radii above the ball, and what it meets first decides: the cloth
    // accepts the spot, while another ball or nothing at all refuses it.
    auto hit = world.SphereCast(at + Vec3(0, 3 * ballRadius, 0), ballRadius, {0, -1, 0}, 1000, canvasAndBallMask);
    hitCanvas = hit && world.LayerName(hit->layer) == Vantoro::Constants::CANVAS_LAYER;
    ballController->ballIsSelected = false;
    cueFSMController->setMoveInTable();
    if (hitCanvas)
        GetObject().SetPosition(at);
    else
        ballController->RessetPosition(ballSelectPosition, true);
    Vec3 placed = ballController->GetObject().Position();
    // Undoes the lift from dragging: with a radius of 0.4, a ball picked up at height 0.4 was
    // carried at 1.0 and returns to 0.4.
    placed.y = ballYPos;
    ballController->GetObject().SetPosition(placed);
    // The initializer holds its own copy of the pose, so it must match before the collider comes
    // back.
    ballController->bodyInitializer->position = placed;
    ballController->bodyInitializer->SetColliderEnabled(true);
    if (Networked() && MyCue())
        ServerController::serverController->Send("ForceSetBallMove", {ballController->id, placed});
    StopRoutine(showRoutine);
    showRoutine = StartRoutine(ShowAfterRest(true));
}

void CueController::InMove() {
    CheckAllIsSleeping();
    // Reacts once per change, not on every frame of rest or motion.
    if (allIsSleeping != oldAllIsSleeping) {
        oldAllIsSleeping = allIsSleeping;
        if (allIsSleeping) {
            StopRoutine(showRoutine);
            showRoutine = StartRoutine(ShowAfterRest(false));
            if (Relay() && gameManager)
                gameManager->StartCalculateShotTime();
        } else {
            OnHideLineAndSphere();
        }
        for (auto* ball : ballControllers)
            ball->inMove = !allIsSleeping;
    }
    if (allIsSleeping && !shotingInProgress && !ballIsOut)
        DrawLinesAndSphere();
}

void CueController::OnBallIsOut(bool isOut) {
    ballIsOut = isOut;
    if (ballController)
        ballController->ballIsOut = isOut;
}

} // namespace Cuewright
