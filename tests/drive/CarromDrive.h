#pragma once
// What the driver knows of the carrom game: the local player's profile, and the match that `state` reports (in
// board units: x to the right and y up as seat 0 sees the board).

#include "engine/Json.h"

namespace Vantoro::Drive {

void ReportCarromMatch(Json& state);

} // namespace Vantoro::Drive
