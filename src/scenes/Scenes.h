#pragma once
// Every scene of the game, and the settings the game declares. The player's binary and the test driver register
// the same scenes.

#include "engine/Config.h"
#include "engine/Engine.h"

#include <string>
#include <vector>

namespace Vantoro::Scenes {

// The first scene of the carrom app; "Pool" opens the pool table instead.
inline constexpr const char* SPLASH = "Splash";
inline constexpr const char* GAME = "Game";
inline constexpr const char* POOL = "Pool";
// The pool kit's start scene and the loader every change of pool scene passes through.
inline constexpr const char* POOL_START = "GameStart";
inline constexpr const char* POOL_LOADER = "Loader";

// The scenes in the order they are registered: a scene's place here is its build index.
const std::vector<std::string>& BuildOrder();

void DeclareSettings(Config& config);
void Register(Engine& engine);

} // namespace Vantoro::Scenes
