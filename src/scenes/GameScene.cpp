#include "core/Popup.h"
#include "engine/Engine.h"
#include "localization/LocalizationManager.h"
#include "scenes/Localize.h"
#include "scenes/Match.h"
#include "scenes/SceneBuilders.h"

namespace Vantoro::Scenes {

void BuildGame(Scene& scene) {
    Engine& engine = scene.GetEngine();
    UiNode root = scene.ViewRoot();
    LocalizationManager& localization = AddLocalization(scene);
    AddMatch(scene);
    LocalizeLabels(scene, localization);
    engine.Views().Require(root, "homeView");
    Popup::Find(root, "popup");
    Popup::Find(root, "popupBig");
    engine.Views().SetGraph({
        {"ShowHomeScreen", {"homeView"}, {"*"}},
    });
    engine.Views().Send("ShowHomeScreen");
}

} // namespace Vantoro::Scenes
