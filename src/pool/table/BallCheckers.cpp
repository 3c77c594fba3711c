/*
 * Checks the balls on a repeating timer and moves those that overlap the box, through the physics
 * body if there is one and through the ball's own reset if not.
 */
#include "pool/table/BallCheckers.h"

#include "pool/table/BallController.h"
#include "pool/table/CueController.h"
#include "pool/table/TablePhysics.h"

namespace Cuewright {

using namespace Vantoro;

void BallCheckers::Start() {
    InvokeRepeating([this] { CheckBalls(); }, 0.3, 0.3);
}

void BallCheckers::CheckBalls() {
    if (!cueController || !cueController->physics)
        return;
    float r = cueController->ballRadius;
    auto& world = cueController->physics->World();
    for (auto* ball : cueController->ballControllers) {
        if (!ball || ball->ballIsOut)
            continue;
        Vec3 centre = ball->GetObject().Position();
        if (!VectorOperator::sphereInCube(centre, -r, box))
            continue;
        float z = VectorOperator::getLocalPosition(box, centre).z;
        // Brings the centre one radius past the front face, plus one percent: with half depth 0.5,
        // radius 0.35 and z = 0.2 the shift is 0.6565, ending at 0.8565.
        Vec3 out = centre + box.Forward() * ((r - z + 0.5f * box.lossyScale.z) * 1.01f);
        ball->GetObject().SetPosition(out);
        if (BodyId body = ball->body())
            world.SetPose(body, out, world.Rotation(body));
        else if (ball->bodyInitializer)
            ball->RessetPosition(out, true);
        ++pushes;
    }
}

} // namespace Cuewright
