#pragma once
// What the driver knows of the carrom game: the local player's profile, the match that `state` reports (in board
// units: x to the right and y up as seat 0 sees the board), and the computer that `autoplay` puts in the player's
// seat.

#include "engine/Json.h"

namespace Vantoro::Drive {

// The computer plays the local player's turns too, from the next one, or from this one when it is waiting now.
// False when the scene has no carrom match.
bool SetCarromAutoplay(bool on);
void ReportCarromMatch(Json& state);

} // namespace Vantoro::Drive
