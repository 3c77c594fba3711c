#pragma once
// The 2D simulation on Box2D 2.4. Box2D moves the bodies and solves their contacts; the engine answers the queries
// itself (engine/Physics2D.h). What this adds to Box2D:
//
// - layers from 0 to 31 and the world's collision matrix, through a contact filter (Box2D's own bits stop at 16);
// - a shape switched off by that filter, never by destroying its fixture, and back in the very next step when it is
//   switched on, so that a pair that still touches is found again before the engine could take it for an exit;
// - the pair's bounciness by the world's rule, set on each contact before it is solved (Box2D keeps the larger);
// - boxes exactly the size asked for: Box2D rounds a polygon by a skin of 0.01, which is taken off its half sizes;
// - a body's mass as asked for, whatever its shapes' areas, with the inertia scaled to match.
//
// One instance is one world. It is not safe to call from a contact callback, and it reports nothing outside Step.

#include "engine/Physics2D.h"

#include <memory>

namespace Vantoro::Platform {

std::unique_ptr<Physics2DPort> CreateBox2DPhysics();

} // namespace Vantoro::Platform
