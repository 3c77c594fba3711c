#include "core/Loader.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenes.h"

namespace Vantoro::Scenes {

void BuildSplash(Scene& scene) {
    auto& loader = scene.CreateObject("Loader").AddComponent<Loader>();
    loader.gameSceneName = GAME;
    loader.loadFillImage = Widget::Require<Image>(scene.ViewRoot(), "loadFillImage");
}

} // namespace Vantoro::Scenes
