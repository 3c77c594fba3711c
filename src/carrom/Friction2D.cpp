#include "carrom/Friction2D.h"

#include "core/Constants.h"
#include "engine/Physics2D.h"

#include <glm/geometric.hpp>

namespace Vantoro::Carrom {

void Friction2D::Start() {
    carromBody = GetObject().GetComponent<Rigidbody2D>();
}

void Friction2D::FixedUpdate() {
    Rigidbody2D* body = carromBody.Get();
    if (!body || !body->Simulated() || !body->IsAwake())
        return;
    Vec2 velocity = body->Velocity();
    float speed = glm::length(velocity);
    if (speed > minVelocity) {
        body->AddForce(-velocity / speed * frictionCoeff * Constants::NORMAL_FORCE * body->Mass());
    } else {
        // Stopped, it sleeps at once rather than after the physics' own half second of stillness, so the shooter's
        // wait for the board to rest sees it resting as soon as it stops. A body already still is left awake: a force
        // added to it this step (the shot) would go with its sleep.
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
        if (speed > 0)
            body->Sleep();
    }
}

} // namespace Vantoro::Carrom
