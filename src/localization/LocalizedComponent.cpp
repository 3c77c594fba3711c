#include "localization/LocalizedComponent.h"

namespace Vantoro {

void LocalizedComponent::OnEnable() {
    auto* manager = LocalizationManager::instance;
    if (manager)
        manager->AddLanguageListener(this);
    m_LocalizationManager = manager;
    if (!m_TextMesh.label)
        if (auto* scene = GetObject().GetScene())
            m_TextMesh.label = Widget::Optional<Label>(scene->ViewRoot(), GetObject().Name());
    LayOut();
    if (manager && !m_Key.empty() && !manager->Language().empty()) {
        // The lookup chooses the font, so it comes first.
        auto text = manager->GetValue(m_Key);
        m_TextMesh.label.SetText(text);
        if (!manager->m_FontAsset.empty())
            m_TextMesh.label.SetFont(manager->m_FontAsset);
    }
}

void LocalizedComponent::OnDisable() {
    if (auto* manager = m_LocalizationManager.Get())
        manager->RemoveLanguageListener(this);
}

void LocalizedComponent::LayOut() {
    auto* manager = m_LocalizationManager.Get();
    bool rightToLeft = manager && manager->m_IsRTL;
    m_TextMesh.label.SetRightToLeft(rightToLeft);
    m_TextMesh.layout = LayOutForDirection(m_TextMesh.layout, rightToLeft);
}

void LocalizedComponent::UpdateUI(const std::string& value, const std::string& font) {
    LayOut();
    m_TextMesh.label.SetText(value);
    if (!font.empty())
        m_TextMesh.label.SetFont(font);
}

} // namespace Vantoro
