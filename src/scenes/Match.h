#pragma once
// The match's objects of the game scene: the hub with the multiplayer state, the match sounds, the match controller,
// the player's command relay, the match as the screens see it, and the local player's record's link to the hub and
// the screens. The label service and the connectivity watcher must be in the scene first, since the hub sets the
// language while it wakes; the screens come after the hub.

#include "engine/Scene.h"

namespace Vantoro::Carrom {
class GameManager;
class ScreensMatchLink;
} // namespace Vantoro::Carrom

namespace Vantoro::Scenes {

struct MatchObjects {
    Carrom::GameManager& hub;
    Carrom::ScreensMatchLink& screensLink;
};

MatchObjects AddMatch(Scene& scene);

} // namespace Vantoro::Scenes
