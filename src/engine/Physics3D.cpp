/*
 * Holds the process-wide provider pointer, null until SetPhysics3D stores one.
 */
#include "engine/Physics3D.h"

namespace Vantoro {

namespace {
Physics3DPort* provider = nullptr;
}

void SetPhysics3D(Physics3DPort* port) {
    provider = port;
}
Physics3DPort* GetPhysics3D() {
    return provider;
}

} // namespace Vantoro
