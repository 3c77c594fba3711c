/*
 * Shows a line ring only while the balls rest and the cue state machine is in one of its two
 * ball-in-hand states, rebuilding its points round the cue ball in each LateUpdate.
 */
#include "pool/table/BallInHandMark.h"

#include "engine/Render3D.h"
#include "pool/table/BallController.h"
#include "pool/table/CueController.h"

#include <cmath>

namespace Cuewright {

using namespace Vantoro;

void BallInHandMark::LateUpdate() {
    if (!ring || !cueController)
        return;
    CueFSMController* state = cueController->cueFSMController;
    BallController* ball = cueController->ballController;
    bool inHand = cueController->IsActiveAndEnabled() && state && ball && cueController->allIsSleeping &&
                  (state->moveInTable || state->moveBall);
    if (ring->Enabled() != inHand)
        ring->SetEnabled(inHand);
    if (!inHand)
        return;
    Vec3 centre = ball->GetObject().Position();
    // The extra point repeats the first angle and closes the circle: 40 segments of 9 degrees need
    // 41 points.
    ring->points.resize(SEGMENTS + 1);
    for (int i = 0; i <= SEGMENTS; ++i) {
        float angle = 6.2831853f * static_cast<float>(i) / SEGMENTS;
        ring->points[static_cast<std::size_t>(i)] =
            Vec3(centre.x + radius * std::cos(angle), 0, centre.z + radius * std::sin(angle));
    }
}

} // namespace Cuewright
