#pragma once
// What the driver knows of the pool table: the scripted player that `autoplay` switches, and the match that
// `state` reports (in table coordinates: x along the table, y across it).

#include "engine/Json.h"
#include "engine/Scene.h"

namespace Vantoro::Drive {

// False when the scene has no pool table; the choice holds for tables built later all the same.
bool SetPoolAutoplay(Scene* scene, bool on);
void ReportPoolMatch(Json& state);

} // namespace Vantoro::Drive
