#include "scenes/Localize.h"

#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "engine/Ui.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedComponent.h"

namespace Vantoro::Scenes {

LocalizationManager& AddLocalization(Scene& scene) {
    auto& manager = scene.CreateObject("LocalizationManager").AddComponent<LocalizationManager>();
    manager.chanakyaFontPath = Deployment().Text("localization.chanakyaFont");
    return manager;
}

void StartLanguage::Wake() {
    auto* manager = LocalizationManager::Instance();
    if (!manager || manager->m_Languages.empty())
        return;
    // A kept language that can no longer be shown (Hindi once its font is gone) leaves the first one.
    std::string kept = GetObject().GetScene()->GetEngine().Prefs().GetString(LANGUAGE_PREF, "");
    if (kept.empty() || !manager->SetLanguage(kept))
        manager->SetLanguage(manager->m_Languages.front());
}

void LocalizeLabels(Scene& scene, LocalizationManager& manager) {
    UiPort* ui = scene.GetEngine().GetPorts().ui;
    if (!ui)
        return;
    Object& labels = scene.CreateObject("Labels");
    // Named or not: a caption in a row of the view needs no name to be translated.
    for (UiNode node : ui->WithProperty(scene.ViewRoot(), "textKey")) {
        std::string key = AsText(ui->Get(node, "textKey"));
        std::string name = ui->NameOf(node);
        auto& localized = labels.AddChild(name.empty() ? key : name).AddComponent<LocalizedComponent>();
        localized.m_Key = key;
        localized.m_LocalizationManager = &manager;
        localized.m_TextMesh = LocalizedText::Of(Label(node, name));
    }
}

} // namespace Vantoro::Scenes
