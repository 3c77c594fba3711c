#pragma once
// A label whose text comes from the current language: it registers with the manager while it is enabled, shows
// the text of its key, and turns its alignment and margins round for the reading direction (TextLayout.h).
// Until a language is set it keeps the text the scene gave it.

#include "engine/Object.h"
#include "engine/Widgets.h"
#include "localization/LocalizationManager.h"
#include "localization/TextLayout.h"

#include <string>

namespace Vantoro {

// The label and how it is laid out; the layout is the view's until the first language turns it round.
struct LocalizedText {
    Label label;
    TextLayout layout;

    // The label with the alignment and margins its view gave it.
    static LocalizedText Of(Label label);
};

class LocalizedComponent : public Component, public ILanguageListener {
public:
    // Set with the scene.
    std::string m_Key;
    Weak<LocalizationManager> m_LocalizationManager;
    // Set with the scene; when its label isn't, the label named after this component's object.
    LocalizedText m_TextMesh;

    std::string GetKey() const override { return m_Key; }
    void UpdateUI(const std::string& value, const std::string& font) override;
    // The reading direction of the current language, and the alignment and margins that go with it, on the label.
    void LayOut();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Vantoro
