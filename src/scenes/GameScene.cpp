#include "core/Popup.h"
#include "engine/Engine.h"
#include "scenes/SceneBuilders.h"

namespace Vantoro::Scenes {

void BuildGame(Scene& scene) {
    Engine& engine = scene.GetEngine();
    UiNode root = scene.ViewRoot();
    engine.Views().Require(root, "homeView");
    Popup::Find(root, "popup");
    Popup::Find(root, "popupBig");
    engine.Views().SetGraph({
        {"ShowHomeScreen", {"homeView"}, {"*"}},
    });
    engine.Views().Send("ShowHomeScreen");
}

} // namespace Vantoro::Scenes
