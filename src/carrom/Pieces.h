#pragma once
// What the striker and the coins do alike on the board: their parts shown and hidden, their shadows under the lamp
// above the board's centre, and the loudness of their clicks.

#include "engine/Object.h"

namespace Vantoro::Carrom {

// Nothing when the part is gone.
void Show(const Weak<Object>& part, bool shown);

// Moves the shadow to sit under the piece, leaning away from the board's centre: offset is where it sits under a
// piece at the centre, and it leans out further with the distance, up to lean at maxDistance and beyond (all in
// board units). The shadow keeps its own depth.
void LeanShadow(Object& shadow, Vec3 piece, Vec3 centre, Vec2 offset, float maxDistance, float lean);

// The volume of a contact's click, louder with the square of the piece's speed as a share of the fastest that a
// piece of its kind (striker or coin, by its tag) moves.
float ContactVolume(const Object& piece, float speed);

} // namespace Vantoro::Carrom
