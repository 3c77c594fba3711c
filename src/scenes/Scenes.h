#pragma once
// Every scene of the game, and the settings the game declares. The player's binary and the test driver register
// the same scenes.

#include "engine/Config.h"
#include "engine/Engine.h"

namespace Vantoro::Scenes {

// The first scene of the carrom app; "Pool" opens the pool table instead.
inline constexpr const char* SPLASH = "Splash";
inline constexpr const char* GAME = "Game";
inline constexpr const char* POOL = "Pool";

void DeclareSettings(Config& config);
void Register(Engine& engine);

} // namespace Vantoro::Scenes
