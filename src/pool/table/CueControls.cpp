/*
 * Turns slider movement into the cue's settings and into turns of the 3D camera. The power bar
 * writes its pull and flags straight into CueController, while elevation and spin stay here as
 * values that OnControlCue applies to the stick. The elevation, spin and camera controls also take
 * the pointer from the cue, which gets it back on release.
 */
#include "pool/table/CueControls.h"

#include "pool/session/ServerController.h"
#include "pool/shell/GameManager.h"
#include "pool/table/CueController.h"
#include "pool/table/GameRulesHandler.h"

#include <glm/gtc/quaternion.hpp>

namespace Cuewright {

using namespace Vantoro;

namespace {

// Whether this side may touch the cue now: the balls rest, and online it is this side's turn.
bool MayDrive(const CueController* cue) {
    if (!cue || !cue->allIsSleeping)
        return false;
    auto* shell = Pool::GameManager::Instance;
    // Without a relay or a shell there is no turn to check, so resting balls are enough.
    if (!ServerController::serverController || !shell)
        return true;
    return (shell->gameRulesHandler && shell->gameRulesHandler->isMyCue) || shell->PlayHotseat;
}

} // namespace

void CueForce::MoveForceSlider(float value) {
    if (!MayDrive(cueController))
        return;
    if (disableIfNotTouchScreen && !cueController->PowerBarMayShoot())
        return;
    if (disableIfNotTouchScreen) {
        if (auto* shell = Pool::GameManager::Instance; shell && shell->gameRulesHandler)
            shell->gameRulesHandler->canRotateCue = false;
        cueController->inTouchForceSlider = true;
        cueController->cueForceisActive = true;
        // The cue follows the bar one event late: the pull is taken before the value moves.
        cueController->cueDisplacement = cueController->cueMaxDisplacement * cueForceValue;
    } else {
        cueController->SetCanControlCue(false);
    }
    cueForceValue = std::clamp(value, minValue, maxValue);
}

void BallPivotController::SlideBallPivot(float displacementX, float displacementZ) {
    auto* shell = Pool::GameManager::Instance;
    if (ServerController::serverController && shell && shell->gameRulesHandler && !shell->gameRulesHandler->isMyCue &&
        !shell->PlayHotseat)
        return;
    if (cueController)
        cueController->SetCanControlCue(false);
    localPosition = Vec3(-displacementZ, displacementX, 0) * radius;
    // At radius 0.75 the slider's corner (1, 1) lies 1.06 from the centre and is scaled back to
    // 0.75, so the tip stays on the ball.
    float length = glm::length(localPosition);
    if (length > radius)
        localPosition *= radius / length;
}

void Camera3DController::Rotate3DCamera(float displacementX, float displacementZ, float dt) {
    if (cueController)
        cueController->SetCanControlCue(false);
    Object& self = GetObject();
    self.SetLocalRotation(self.LocalRotation() *
                          glm::angleAxis(glm::radians(-rotationSpeed * displacementZ * dt), Vec3(0, 1, 0)));
    // Tilt runs at half the orbit's rate and stops at minAngle and maxAngle.
    rotation = std::clamp(rotation - 0.5f * rotationSpeed * displacementX * dt, minAngle, maxAngle);
    if (rotator)
        rotator->SetLocalRotation(glm::angleAxis(glm::radians(rotation), Vec3(1, 0, 0)));
}

} // namespace Cuewright
