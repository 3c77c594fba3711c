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
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
}

} // namespace Vantoro::Carrom
