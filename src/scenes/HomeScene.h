#pragma once
// The screens around the matches in the game scene: home's dock and billboard, the own profile and the settings,
// found in the widget tree and wired to the screens' operations, the sounds and the advertisements.

#include "engine/Scene.h"
#include "scenes/AccountsScene.h"

namespace Vantoro::Carrom {
class GameManager;
class UiManager;
} // namespace Vantoro::Carrom

namespace Vantoro::Scenes {

void BuildHomeScreens(Scene& scene, Carrom::UiManager& ui, Carrom::GameManager& hub, AccountServices& services);

} // namespace Vantoro::Scenes
