#include "core/Popup.h"
#include "engine/Engine.h"
#include "localization/LocalizationManager.h"
#include "scenes/AccountsScene.h"
#include "scenes/Localize.h"
#include "scenes/SceneBuilders.h"

namespace Vantoro::Scenes {

void BuildGame(Scene& scene) {
    Engine& engine = scene.GetEngine();
    UiNode root = scene.ViewRoot();
    LocalizationManager& localization = AddLocalization(scene);
    scene.CreateObject("Language").AddComponent<StartLanguage>();
    LocalizeLabels(scene, localization);
    // The account and app services; the hub and the screens take them from what this returns.
    AddAccountServices(scene);
    engine.Views().Require(root, "homeView");
    Popup::Find(root, "popup");
    Popup::Find(root, "popupBig");
    engine.Views().SetGraph({
        {"ShowHomeScreen", {"homeView"}, {"*"}},
    });
    engine.Views().Send("ShowHomeScreen");
}

} // namespace Vantoro::Scenes
