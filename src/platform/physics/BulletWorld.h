#pragma once
// The 3D physics port on Bullet. Bullet steps the bodies and solves their contacts; the casts are our own closed
// forms (engine/Sweep.h) over the same bodies, and the contact reports are built from Bullet's manifolds after each
// substep, counting only pairs the solver actually pushed apart.

#include "engine/Physics3D.h"

#include <memory>

namespace Vantoro {

class BulletPhysics : public Physics3DPort {
public:
    std::unique_ptr<PhysicsWorld3D> CreateWorld() override;
};

std::unique_ptr<PhysicsWorld3D> CreateBulletWorld();

} // namespace Vantoro
