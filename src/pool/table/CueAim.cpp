// Aiming: the pointer turns the cue and pulls it back, the shot's vectors follow from the cue's pose, and a cast
// along the shot foretells the first contact with the ghost ball and its three lines.

#include "engine/Engine.h"
#include "engine/Settings.h"
#include "pool/session/GameManager.h"
#include "pool/session/ServerController.h"
#include "pool/shell/GameManager.h"
#include "pool/table/CueController.h"
#include "pool/table/CueControls.h"
#include "pool/table/GameRulesHandler.h"
#include "pool/table/TablePhysics.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Cuewright {

using namespace Vantoro;

bool CueController::Relay() const {
    return ServerController::serverController != nullptr;
}
bool CueController::AI() const {
    return myGameManager && myGameManager->PlayWithAI;
}
bool CueController::Hotseat() const {
    return myGameManager && myGameManager->PlayHotseat;
}
bool CueController::LocalMode() const {
    return AI() || Hotseat();
}
// A relay alone does not make a game networked: against the computer or in hotseat the cue is
// driven here, and no pose is sent or eased.
bool CueController::Networked() const {
    return Relay() && !LocalMode();
}
bool CueController::MyCue() const {
    return gameRulesHandler && gameRulesHandler->isMyCue;
}
bool CueController::canRotateCue() const {
    return !gameRulesHandler || gameRulesHandler->canRotateCue;
}
void CueController::SetCanControlCue(bool value) {
    if (gameRulesHandler)
        gameRulesHandler->canControlCue = value;
}

bool CueController::PowerBarMayShoot() const {
    if (!allIsSleeping || shotingInProgress || (ballController && ballController->ballIsSelected))
        return false;
    if (!Relay())
        return true;
    if (AI())
        return MyCue();
    return (MyCue() || Hotseat()) && networkAllIsSleeping;
}

// Nothing is shot here: the flag waits for OnDrawLinesAndSphere. When no shot may follow, both bar
// flags drop so the pointer can turn the cue again.
void CueController::ReleasePowerBar() {
    if (cueForceisActive && PowerBarMayShoot())
        powerBarReleased = true;
    else
        inTouchForceSlider = cueForceisActive = false;
}

void CueController::DrawLinesAndSphere() {
    if (ballController && ballController->ballIsSelected)
        return;
    if (!allIsSleeping || (Networked() && !networkAllIsSleeping))
        return;
    OnDrawLinesAndSphere();
}

// The order matters: pointer input, then the pose online, then the power bar's shot, and only then
// the vectors and the cast, which read the pose and power just set.
void CueController::OnDrawLinesAndSphere() {
    if (!Relay() || ((MyCue() || Hotseat()) && networkAllIsSleeping))
        ControleCueThenDraw();
    if (Networked()) {
        if (MyCue())
            SendCueControlToNetwork();
        else
            SendCueControl();
    }
    if (Relay())
        checkMyBall = false;
    // While the power bar is held the aim shows the pull's own power, and its release shoots here, before the
    // shot's vectors and prediction below: what was drawn is what is played.
    if (cueForceisActive)
        cueForceValue = std::clamp(cueDisplacement / cueMaxDisplacement, 0.01f, 1.0f);
    // Clearing the flag first gives at most one shot per release. The right to shoot is asked
    // again because the state may have changed since the bar was let go.
    if (powerBarReleased) {
        powerBarReleased = false;
        if (PowerBarMayShoot())
            CheckShotCue();
    }
    currentHitBallController = nullptr;
    if (allIsSleeping && ballController)
        GetObject().SetPosition(ballController->GetObject().Position());

    Vec3 f = VectorOperator::getProjectXZ(cuePivot->Forward(), true);
    // A tip to one side pushes the shot to the other: at x = 1 the direction gains 0.075 to the
    // left, about 4.3 degrees.
    ballVelocityOrient = Normalized(f - (0.075f * rotationDisplacement.x) * cuePivot->Right());
    // An off-centre strike loses up to a quarter of the speed. With ballMaxVelocity 85, force 0.5
    // and an offset of 0.1, the speed is 85 × 0.5 × 0.9 = 38.25.
    ballShotVelocity = ballVelocityOrient * ballMaxVelocity * cueForceValue *
                       std::clamp(1 - glm::length(rotationDisplacement), 0.75f, 1.0f);
    // Spin grows faster than power: where the curve gives 0.6 at force 0.5, e is 0.6 × 0.25 × 350
    // = 52.5.
    float e = ballAngularVelocityCurve.Evaluate(cueForceValue) * cueForceValue * cueForceValue * 350;
    float y = std::clamp(rotationDisplacement.y, -1.0f, 1.0f);
    ballShotAngularVelocity = e * (y * cuePivot->Right() - rotationDisplacement.x * cuePivot->Up());
    // A tilted stick adds spin about the aim axis, unless the tip is clearly below the centre. The
    // dot product is 0 for a level stick and 0.5 at 30 degrees, so force 1 with x = 0.4 adds a
    // spin of size 30 × 0.5 × 0.4 = 6.
    if (rotationDisplacement.y > -0.05f) {
        float raised = std::abs(glm::dot(verticalControl->Forward(), Vec3(0, 1, 0)));
        ballShotAngularVelocity -= cueForceValue * 30 * raised * rotationDisplacement.x * cuePivot->Forward();
    }

    auto& world = physics->World();
    auto hit = world.SphereCast(cuePivot->Position(), 0.99f * ballRadius, ballVelocityOrient, 1000, wallAndBallMask);
    if (!hit)
        return;
    // The cast sphere is slightly smaller than the ball, but the ghost stands a full radius off
    // the hit point, so it is drawn touching what it met.
    Vec3 ghost = hit->point + hit->normal * ballRadius;
    collisionSphere->SetPosition(ghost);
    secondVelocity = VectorOperator::getBallVelocity(
        world, ballRadius, VectorOperator::getProjectXZ(ballShotVelocity, true), ghost, wallAndBallMask,
        20 * ballRadius, hitBallVelocity, hitCollider, rotationDisplacement.x);
    if (hitCollider && IsBallTag(hitCollider->tag)) {
        int struck = BallIdOfTag(hitCollider->tag);
        currentHitBallController = struck >= 0 && struck < 16 ? startBallControllers[struck] : nullptr;
    }
    // OnShowLineAndSphere turns on all three lines; this narrows the struck ball's line to frames
    // with a ball in the way.
    if (ballCollisionLine)
        ballCollisionLine->SetEnabled(currentHitBallController && allIsSleeping && ghostVisible);
    Vec3 cueBall = ballController->GetObject().Position();
    if (firstCollisionLine)
        firstCollisionLine->points = {cueBall, ghost};
    // With the cue raised the physics takes the first contact: the lines show its likely way, dashed.
    bool raised = CueRaised();
    // A faster cue ball gets a longer line: at half the top speed, with the default sizes, 0.5 × 7
    // + 0.7 × 0.35 = 3.745.
    float afterLength = glm::length(secondVelocity) / ballMaxVelocity * ballLineLength + 0.7f * ballRadius;
    if (secondCollisionLine) {
        std::vector<Vec3> path;
        if (!raised)
            path = CueBallPathAfterContact(ghost, currentHitBallController != nullptr, afterLength);
        // A raised cue, or a ball that would stop short, leaves the path empty; a straight line
        // along secondVelocity takes its place.
        if (path.size() < 2)
            path = {ghost, ghost + Normalized(secondVelocity) * afterLength};
        secondCollisionLine->points = std::move(path);
        secondCollisionLine->dashed = raised;
    }
    if (ballCollisionLine) {
        ballCollisionLine->dashed = raised;
        if (currentHitBallController) {
            Vec3 struck = currentHitBallController->GetObject().Position();
            // The struck ball leaves along the line of centres, and its line shortens with the
            // cut: 7 + 0.3465 head-on, 3.5 + 0.3465 at 60 degrees.
            Vec3 d = Normalized(struck - ghost);
            ballCollisionLine->points = {
                struck,
                struck + d * (std::abs(glm::dot(d, cuePivot->Forward())) * ballLineLength + 0.99f * ballRadius)};
        } else {
            ballCollisionLine->points.clear();
        }
    }

    if (!Relay() || !gameManager)
        return;
    bool legal;
    BallController* met = currentHitBallController;
    // Meeting no ball is legal, and on an open table so is every ball but the black.
    if (!met || (gameManager->tableIsOpened && !met->isBlack)) {
        legal = true;
    } else if (met->isBlack) {
        // The black is illegal while ballType is 0. After that the shooter's own flag decides; in
        // hotseat, when isMyCue is false, either flag will do.
        if (gameManager->ballType == 0)
            legal = false;
        else if (MyCue())
            legal = gameManager->remainedBlackBall;
        else if (!Hotseat())
            legal = gameManager->otherRemainedBlackBall;
        else
            legal = gameManager->remainedBlackBall || gameManager->otherRemainedBlackBall;
    } else {
        // The test is reversed on the opponent's turn, since gameManager->ballType is this side's
        // group.
        legal = MyCue() ? met->ballType == gameManager->ballType : met->ballType != gameManager->ballType;
    }
    checkMyBall = legal;
    if (checkMyBall != oldCheckMyBall) {
        ApplyTint(checkMyBall);
        oldCheckMyBall = checkMyBall;
    }
}

// With the default minValue of 5 degrees the border is 6, so a stick near its lowest setting still
// counts as level.
bool CueController::CueRaised() const {
    return cueVerticalControll && cueVerticalControll->cueForceValue >= cueVerticalControll->minValue * 1.2f;
}

// Replays the shot in fixed steps up to the ghost, applies the contact and lets ClothPath trace
// the rest. It reads ballShotVelocity, ballShotAngularVelocity and secondVelocity, so these must
// already be set for the current aim.
std::vector<Vec3> CueController::CueBallPathAfterContact(Vec3 ghost, bool ballMet, float length) const {
    if (!ballController || !physics)
        return {};
    const Cloth& cloth = physics->cloth;
    float dt = static_cast<float>(GetEngine().Time().FixedDelta());
    float shot = glm::length(ballShotVelocity);
    // The negated tests also catch NaN, and shot is a divisor further down.
    if (!(dt > 0) || !(shot > 0))
        return {};
    // The strike: the shot's velocity and spin, and the spin's torque on top of it (a solid sphere's inertia),
    // within the body's spin limit. The smoothed velocities the contact reads start from the shot's.
    float mass = ballController->bodyInitializer ? ballController->bodyInitializer->bodyMass : 1;
    float inertia = 0.4f * mass * ballRadius * ballRadius;
    Vec3 v = ClampLength(ballShotVelocity, ballMaxVelocity);
    // For mass 1 and radius 0.35 the inertia is 0.4 × 0.1225 = 0.049, so the spin is multiplied by
    // about 21.4 before MAX_SPIN caps it.
    Vec3 w = StruckSpin(ClampLength(ballShotAngularVelocity * (1 + mass / inertia), BallController::MAX_SPIN), v);
    Vec3 heardV = v, heardW = ballShotAngularVelocity;
    Vec3 from = ballController->GetObject().Position();
    float toGo = glm::length(VectorOperator::getProjectXZ(ghost - from, true));
    float run = 0;
    // Each step closes this share of the gap, 0.2 for steps of 0.02 s, so heardV and heardW trail
    // the real motion.
    float lag = std::clamp(10 * dt, 0.0f, 1.0f);
    for (int step = 0; run < toGo; ++step) {
        float move = glm::length(VectorOperator::getProjectXZ(v, true)) * dt;
        // A ball that has all but stopped, or a run past 2000 steps, is given up with an empty
        // path.
        if (step > 2000 || !(move > 1e-5f))
            return {};
        run += move;
        RollOnCloth(cloth, ballRadius, dt, v, w);
        heardV += (v - heardV) * lag;
        heardW += (w - heardW) * lag;
    }
    // The scripted contact: the share of the shot's speed left, on the predicted way, with follow or draw from
    // the spin for a ball met; a cushion keeps nine tenths of it.
    Vec3 after;
    float k = glm::length(v) / shot;
    if (ballMet) {
        // Only the level part of the spin counts here; the side offset already went into
        // secondVelocity.
        Vec3 spin = ballRadius * VectorOperator::getPerpendicularXZ(VectorOperator::getProjectXZ(heardW, false)) *
                    ballVelocityCurve.Evaluate(cueForceValue);
        // Follow or draw may bend the path but not speed the ball up: the cap is the smoothed
        // speed just before the contact.
        after = ClampLength(k * (secondVelocity + spin), glm::length(heardV));
    } else {
        // If the smoothed speed fell from 40 to 30, secondVelocity is scaled by 0.75 × 0.9 =
        // 0.675.
        after = secondVelocity * (glm::length(heardV) / shot * 0.9f);
    }
    Vec3 start = ghost;
    start.y = from.y;
    return ClothPath(cloth, ballRadius, dt, start, after, w, length);
}

void CueController::SendCueControlToNetwork() {
    sendTime += static_cast<float>(GetEngine().Time().Delta());
    if (sendTime <= 0.1f)
        return;
    sendTime = 0;
    Vec3 tip = cueRotation->LocalPosition();
    Quat pivot = cuePivot->LocalRotation();
    // A quaternion and its negative are the same turn, hence the absolute value.
    auto same = [](Quat a, Quat b) { return std::abs(glm::dot(a, b)) > 0.999999f; };
    bool unchanged = glm::dot(tip - cueRotationLocalPosition, tip - cueRotationLocalPosition) < 1e-10f &&
                     same(pivot, cuePivotLocalRotation) &&
                     same(verticalControl->LocalRotation(), cuePivotVerticalRotation);
    if (unchanged)
        return;
    // These fields hold the last pose sent while shooting, and the target to ease to while
    // watching.
    cueRotationLocalPosition = tip;
    cuePivotLocalRotation = pivot;
    float elevation = cueVerticalControll ? cueVerticalControll->cueForceValue : 0;
    ServerController::serverController->Send(
        "SendCueControl", {pivot, tip, Vec3(rotationDisplacement.x, rotationDisplacement.y, 0), elevation});
}

// Stores targets for SendCueControl to ease to. The elevation value and rotationDisplacement
// change at once, so the prediction uses the new offset before the stick has arrived.
void CueController::SetCueControlFromNetwork(Quat localRotation, Vec3 localPosition, glm::vec2 displacement,
                                             float verticalRotation) {
    cuePivotLocalRotation = localRotation;
    cueRotationLocalPosition = localPosition;
    cuePivotVerticalRotation = glm::angleAxis(glm::radians(verticalRotation), Vec3(1, 0, 0));
    float r = cueBallPivot ? cueBallPivot->radius : 1;
    cueBallPivotLocalPosition =
        Vec3(displacement.x * r, displacement.y * r, cueBallPivot ? cueBallPivot->localPosition.z : 0);
    if (cueVerticalControll)
        cueVerticalControll->cueForceValue = verticalRotation;
    rotationDisplacement = displacement;
}

// Sends nothing: it eases the watcher's cue to the received pose, closing about a sixth of the gap
// per frame at 60 frames a second. From 0.1 s a frame the share is capped at 1, so the cue lands
// on the target instead of overshooting.
void CueController::SendCueControl() {
    if (!cuePivot)
        return;
    float f = 10 * static_cast<float>(GetEngine().Time().Delta());
    float share = std::min(f, 1.0f);
    cuePivot->SetLocalRotation(glm::slerp(cuePivot->LocalRotation(), cuePivotLocalRotation, share));
    Vec3 tip = cueRotation->LocalPosition();
    cueRotation->SetLocalPosition(tip + (cueRotationLocalPosition - tip) * std::clamp(f, 0.0f, 1.0f));
    if (cueBallPivot)
        cueBallPivot->localPosition +=
            (cueBallPivotLocalPosition - cueBallPivot->localPosition) * std::clamp(f, 0.0f, 1.0f);
    verticalControl->SetLocalRotation(glm::slerp(verticalControl->LocalRotation(), cuePivotVerticalRotation, share));
}

void CueController::ApplyTint(bool legal) {
    ghostLegalTexture = legal;
    if (auto* mesh = collisionSphere ? collisionSphere->GetComponent<MeshRenderer3D>() : nullptr)
        mesh->material.color = legal ? Color::Rgb(0xFFFFFF, 0.55f) : Color::Rgb(0xFF3B30, 0.6f);
}

void CueController::ControleCueThenDraw() {
    auto& input = GetEngine().GetInput();
    bool touch = myGameManager && myGameManager->IsTouchScreen;
    bool canControl = !gameRulesHandler || gameRulesHandler->canControlCue;
    glm::vec2 pointer = input.PointerPosition();
    glm::vec2 screenSpeed = pointer - lastPointer;
    // Updated before the early return, so a swipe after a press on a control is not measured from
    // an old point.
    lastPointer = pointer;
    // A press on one of the table's controls is theirs, from its start to its release.
    if (menu && (menu->PressTaken() || (input.PointerDown() && menu->FindCollider()))) {
        // The elevation, spin and camera sliders take control from the cue; their release must
        // hand it back here, because this return skips the same call at the end.
        if (input.PointerUp())
            SetCanControlCue(true);
        return;
    }
    if (!canControl) {
        cueDisplacement = 0;
    } else {
        std::optional<CastHit> hit;
        if ((!touch || input.PointerHeld()) && currentCamera) {
            Ray3D ray = currentCamera->ScreenPointToRay(pointer);
            hit = physics->World().RayCast(ray.origin, ray.direction, 1000, canvasMask);
        }
        if (hit) {
            if (input.PointerDown() && allIsSleeping) {
                if (touch) {
                    inTouchForceSlider = true;
                    StartRoutine(TouchForceWindow());
                } else {
                    cue2DStartPosition = hit->point;
                }
            }
            // The mouse turns the cue with the button up and pulls with it down; a finger turns it
            // while held.
            if ((!touch ? !input.PointerHeld() : true) && !input.PointerUp() && allIsSleeping && !inTouchForceSlider) {
                if (!touch) {
                    cuePivot->SetRotation(LookRotation(hit->point + Vec3(0, ballRadius, 0) - cuePivot->Position()));
                } else {
                    // A circular swipe round the cue ball turns the cue; faster swipes turn it quadratically faster.
                    glm::vec3 s = currentCamera->WorldToScreenPoint(cuePivot->Position());
                    // Each term is signed by the pointer's side of the ball, so a swipe round it
                    // adds up: with y upward, moving right above the ball and moving down to its
                    // right both make c positive.
                    float a = (pointer.y - s.y > 0 ? 1.0f : -1.0f) * screenSpeed.x;
                    float b = (pointer.x - s.x > 0 ? 1.0f : -1.0f) * screenSpeed.y;
                    float c = a - b;
                    float dt = static_cast<float>(GetEngine().Time().Delta());
                    touchRotateAngle +=
                        (dt * touchSensitivity * c * std::abs(c) - touchRotateAngle) * std::clamp(10 * dt, 0.0f, 1.0f);
                    cuePivot->SetRotation(cuePivot->Rotation() *
                                          glm::angleAxis(glm::radians(touchRotateAngle), Vec3(0, 1, 0)));
                }
                cueDisplacement = 0;
            }
            if (input.PointerHeld()) {
                if (!touch) {
                    // Only the drag along the line from the press point to the cue ball counts:
                    // 4.5 units that way is half of a 9 unit pull, while sideways or away gives 0.
                    Vec3 d = hit->point - cue2DStartPosition;
                    Vec3 u = Normalized(cuePivot->Position() - Vec3(0, ballRadius, 0) - cue2DStartPosition);
                    cueDisplacement = cueMaxDisplacement * std::clamp(glm::dot(d, u) / cueMaxDisplacement, 0.0f, 1.0f);
                }
                // A press aims at full power; a held power bar puts its own value over this
                // afterwards, in OnDrawLinesAndSphere.
                cueForceValue = 1;
            }
        }
        if (input.PointerUp()) {
            if (gameRulesHandler)
                gameRulesHandler->canRotateCue = true;
            CheckShotCue();
        }
    }
    if (input.PointerUp())
        SetCanControlCue(true);
}

// Holds back turning for 0.3 s after a touch, so the power bar can claim the finger first. If it
// has, the flag is left set.
Routine CueController::TouchForceWindow() {
    co_await Wait(0.3);
    if (!cueForceisActive)
        inTouchForceSlider = false;
}

void CueController::OnControlCue() {
    // A watcher's stick is moved by SendCueControl; setting it here too would fight the easing.
    if (Relay() && !MyCue() && !LocalMode())
        return;
    if (!cueBallPivot)
        return;
    if (cueVerticalControll)
        verticalControl->SetLocalRotation(
            glm::angleAxis(glm::radians(cueVerticalControll->cueForceValue), Vec3(1, 0, 0)));
    Vec3 m = cueBallPivot->localPosition;
    float R = cueBallPivot->radius;
    // Maps the marker onto the ball: m.x = 0.45 on a radius of 0.75 gives x = 0.21. An m.x of 0.3
    // gives 0.14, under the threshold below, and counts as a centre hit.
    float x = ballRadius * m.x / R, y = ballRadius * m.y / R;
    if (std::abs(x) < 0.15f)
        x = 0;
    if (std::abs(y) < 0.15f)
        y = 0;
    rotationDisplacement = glm::vec2(x, y) / ballRadius;
    // The tip's depth on the ball's surface: x = 0.21 and y = 0 give the root of 0.1225 − 0.0441,
    // which is 0.28. The clamp prevents the root of a negative number.
    float z = std::sqrt(std::clamp(ballRadius * ballRadius - (x * x + y * y), 0.0f, ballRadius * ballRadius));
    // The contact point is frozen during the stroke, while the stick still follows cueDisplacement
    // below.
    if (!shotingInProgress)
        checkCuePosition = Vec3(x, y, -z);
    cueRotation->SetLocalPosition(checkCuePosition - cueDisplacement * Vec3(0, 0, 1));
}

void CueController::OnShowLineAndSphereFirstTime() {
    SetCanControlCue(true);
    cueForceValue = 1;
    OnShowLineAndSphere();
}

void CueController::OnShowLineAndSphere() {
    ghostVisible = true;
    if (collisionSphere)
        collisionSphere->SetActive(true);
    for (auto* line : {firstCollisionLine, secondCollisionLine, ballCollisionLine})
        if (line)
            line->SetEnabled(true);
    if (cueRotation)
        cueRotation->SetActive(true);
}

// Hides only the prediction and leaves the stick as it is. ghostVisible keeps the aiming frame
// from turning the struck ball's line on again.
void CueController::OnHideLineAndSphere() {
    ghostVisible = false;
    if (collisionSphere)
        collisionSphere->SetActive(false);
    for (auto* line : {firstCollisionLine, secondCollisionLine, ballCollisionLine})
        if (line)
            line->SetEnabled(false);
}

bool CueController::ReceiveMessage(const std::string& message, Button& sender) {
    if (message != "SetCamera")
        return false;
    SetCamera(sender.state);
    return true;
}

void CueController::SetCamera(bool state) {
    is3D = state;
    currentCamera = is3D ? camera3D : camera2D;
    // Both cameras go off before the chosen one comes on, so a switch does not leave two views
    // enabled.
    for (auto* camera : {camera2D, camera3D})
        if (camera)
            camera->SetEnabled(false);
    if (currentCamera)
        currentCamera->SetEnabled(true);
    if (cameraCircularSlider)
        cameraCircularSlider->SetActive(is3D);
    GetEngine().Prefs().SetInt("Current Camera", is3D ? 1 : 0);
}

} // namespace Cuewright
