/*
 * Finds its object's body on waking and, when asked, brings it to rest; without a body nothing
 * happens.
 */
#include "carrom/TransformSync.h"

#include "engine/Physics2D.h"

namespace Vantoro::Carrom {

void TransformSync::Wake() {
    carromBody = GetObject().GetComponent<Rigidbody2D>();
}

void TransformSync::StopRigidbody() {
    if (auto* body = carromBody.Get()) {
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
}

} // namespace Vantoro::Carrom
