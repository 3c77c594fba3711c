#pragma once
// A piece's sliding friction on the board: the only friction the pieces have (the scene adds a drag on their bodies).
// Each fixed step it adds a force against the motion of frictionCoeff × 9.81 × mass, so every piece slows at the same
// rate whatever its mass (4.4145 units/s² at the default 0.45), and it stops a piece dead once it is slower than
// minVelocity and puts it to sleep, so that the board is seen at rest as soon as it stops.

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
