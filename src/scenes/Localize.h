#pragma once
// Fixed labels name their text by key (a label's textKey in the view file); a scene's builder gives every such
// label a localized component, so no fixed text of a screen is written in code or left untranslated.

#include "engine/Object.h"
#include "engine/Scene.h"

namespace Vantoro {
class LocalizationManager;
}

namespace Vantoro::Scenes {

// The language the player chose in the settings, kept on this device.
constexpr const char* LANGUAGE_PREF = "SelectedLanguage";

// The scene's label service, with the Chanakya font from the settings. It must be added before anything that
// sets a language, since it reads the language list while it wakes.
LocalizationManager& AddLocalization(Scene& scene);
// One localized component for each keyed label of the scene's view.
void LocalizeLabels(Scene& scene, LocalizationManager& manager);

// Sets the language the player chose when it wakes, or the first listed one, in a scene whose hub does not (the
// splash). Add it after the manager, which reads the list while it wakes, and before the labels.
class StartLanguage : public Component {
public:
    void Wake() override;
};

} // namespace Vantoro::Scenes
