/*
 * Connects a label to the manager. Enabling registers it, finds its label if none was set, and
 * shows the current text; later language changes arrive through UpdateUI, and disabling
 * unregisters it.
 */
#include "localization/LocalizedComponent.h"

namespace Vantoro {

LocalizedText LocalizedText::Of(Label label) {
    TextLayout layout{AlignmentNamed(label.Alignment()).value_or(TextAlignment::Left), label.Margins()};
    return {std::move(label), layout};
}

void LocalizedComponent::OnEnable() {
    auto* manager = LocalizationManager::instance;
    if (manager)
        manager->AddLanguageListener(this);
    // Set before LayOut, which reads the direction through it; OnDisable uses it to leave the same
    // manager it joined.
    m_LocalizationManager = manager;
    if (!m_TextMesh.label)
        if (auto* scene = GetObject().GetScene())
            m_TextMesh = LocalizedText::Of(Widget::Optional<Label>(scene->ViewRoot(), GetObject().Name()));
    LayOut();
    if (manager && !m_Key.empty() && !manager->Language().empty()) {
        // The lookup chooses the font, so it comes first.
        auto text = manager->GetValue(m_Key);
        m_TextMesh.label.SetText(text);
        m_TextMesh.label.SetFont(manager->m_FontAsset);
    }
}

void LocalizedComponent::OnDisable() {
    if (auto* manager = m_LocalizationManager.Get())
        manager->RemoveLanguageListener(this);
}

void LocalizedComponent::LayOut() {
    auto* manager = m_LocalizationManager.Get();
    // Without a manager the label is laid out left to right.
    bool rightToLeft = manager && manager->m_IsRTL;
    m_TextMesh.label.SetRightToLeft(rightToLeft);
    // The result is stored back, so the next turn starts from the layout now shown.
    m_TextMesh.layout = LayOutForDirection(m_TextMesh.layout, rightToLeft);
    m_TextMesh.label.SetAlignment(AlignmentName(m_TextMesh.layout.alignment));
    m_TextMesh.label.SetMargins(m_TextMesh.layout.margins);
}

void LocalizedComponent::UpdateUI(const std::string& value, const std::string& font) {
    LayOut();
    m_TextMesh.label.SetText(value);
    m_TextMesh.label.SetFont(font);
}

} // namespace Vantoro
