#pragma once
// The builders of the scenes, one file each.

#include "engine/Scene.h"

namespace Vantoro::Scenes {

void BuildSplash(Scene& scene);
void BuildGame(Scene& scene);
void BuildPool(Scene& scene);
void BuildPoolStart(Scene& scene);
void BuildPoolLoader(Scene& scene);

} // namespace Vantoro::Scenes
