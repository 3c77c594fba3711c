#pragma once
// The match's objects of the game scene: the connectivity watcher, the hub with the multiplayer state, the match
// sounds, the match controller and the player's command relay. The label service must be in the scene first, since
// the hub sets its language while it wakes.

#include "engine/Scene.h"

namespace Vantoro::Carrom {
class GameManager;
}

namespace Vantoro::Scenes {

Carrom::GameManager& AddMatch(Scene& scene);

} // namespace Vantoro::Scenes
