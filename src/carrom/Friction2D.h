#pragma once
// A piece's sliding friction on the board: the only friction the pieces have. Each fixed step it adds a force
// against the motion of frictionCoeff × 9.81 × mass, so every piece slows at the same 4.4145 units/s² whatever its
// mass, and it stops a piece dead once it is slower than minVelocity, so that the board comes to rest and sleeps.

#include "engine/Object.h"

namespace Vantoro {
class Rigidbody2D;
}

namespace Vantoro::Carrom {

class Friction2D : public Component {
public:
    float frictionCoeff = 0.45f;
    // Board units a second.
    float minVelocity = 0.05f;

    void Start() override;
    void FixedUpdate() override;

private:
    Weak<Rigidbody2D> carromBody;
};

} // namespace Vantoro::Carrom
