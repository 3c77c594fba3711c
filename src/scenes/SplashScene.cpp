/*
 * Fills the splash scene: localization comes first because the labels are localized with it, then
 * a loader gets GAME as its scene name and the required fill image.
 */
#include "core/Loader.h"
#include "localization/LocalizationManager.h"
#include "scenes/Localize.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenes.h"

namespace Vantoro::Scenes {

void BuildSplash(Scene& scene) {
    LocalizationManager& localization = AddLocalization(scene);
    scene.CreateObject("Language").AddComponent<StartLanguage>();
    LocalizeLabels(scene, localization);
    auto& loader = scene.CreateObject("Loader").AddComponent<Loader>();
    loader.gameSceneName = GAME;
    loader.loadFillImage = Widget::Require<Image>(scene.ViewRoot(), "loadFillImage");
}

} // namespace Vantoro::Scenes
