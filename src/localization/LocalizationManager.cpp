/*
 * Holds the current language and pushes its texts to the registered labels. SetLanguage gets the
 * language from the cache or its file, records its name and direction, then refreshes the
 * listeners; GetValue finds the language again by that name on each call. The font is handed over
 * through m_FontAsset, which every lookup overwrites, so callers read it straight after GetValue.
 */
#include "localization/LocalizationManager.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "localization/LocalizedComponent.h"
#include "localization/Utility.h"

#include <algorithm>

namespace Vantoro {

LocalizationManager* LocalizationManager::instance = nullptr;

namespace {

// A name from the list becomes part of a path: it may not climb out of the language folder.
bool UsableName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

} // namespace

void LocalizationManager::Wake() {
    // A second manager removes its own object and leaves the first one, with its listeners and
    // cache, in place.
    if (instance && instance != this) {
        Destroy(GetObject());
        return;
    }
    instance = this;
    m_LanguageListeners.clear();
    m_LocalizedDictionary.clear();
    auto list = Files::ReadAsset(LANGUAGE_FILE_PATH);
    if (!list)
        Log::Error("The language list {0} is missing", LANGUAGE_FILE_PATH);
    // A missing list counts as empty text, which leaves m_Languages empty.
    m_Languages = ParseLanguageList(list.value_or(""));
}

void LocalizationManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the manager in use.
    if (instance == this)
        instance = nullptr;
}

// The pointer returned leads into m_LocalizedDictionary. Adding other languages doesn't move a
// map's entries, but the clear in Wake ends it. Failures aren't cached, so asking again reads the
// file again.
const Vantoro::Language* LocalizationManager::Load(const std::string& name) {
    if (auto cached = m_LocalizedDictionary.find(name); cached != m_LocalizedDictionary.end())
        return &cached->second;
    if (!UsableName(name)) {
        Log::Error("No language can be named {0}", name);
        return nullptr;
    }
    auto path = std::string(LOCALIZATION_FOLDER_PATH) + name + ".json";
    auto text = Files::ReadAsset(path);
    auto language = text ? ReadRecord<Vantoro::Language>(*text) : std::nullopt;
    if (!language) {
        Log::Error("The language file {0} is missing or is not a language", path);
        return nullptr;
    }
    language->BuildDictionary();
    // Kept under the name it was asked for, whatever the file calls itself.
    return &m_LocalizedDictionary.insert_or_assign(name, std::move(*language)).first->second;
}

bool LocalizationManager::SetLanguage(const std::string& name) {
    bool hindi = name == HINDI;
    if (hindi && chanakyaFontPath.empty()) {
        Log::Error("Hindi needs the Chanakya font, and none is set; the language stays {0}", m_Language_String);
        return false;
    }
    auto* language = Load(name);
    if (!language)
        return false;
    if (hindi)
        m_FontAssets[1] = chanakyaFontPath;
    // Both are set before the refresh, since GetValue goes by the name and LayOut reads the
    // direction.
    m_Language_String = name;
    m_IsRTL = language->isRTL;

    // Over a copy: a label may leave while the others are refreshed.
    auto listeners = m_LanguageListeners;
    for (auto* listener : listeners) {
        // The copy can hold a pointer to a label that has unregistered during this loop, so it is
        // only compared, not followed, until the live list confirms it.
        if (std::find(m_LanguageListeners.begin(), m_LanguageListeners.end(), listener) == m_LanguageListeners.end())
            continue;
        auto key = listener->GetKey();
        if (!key.empty()) {
            auto value = GetValue(key);
            listener->UpdateUI(value, m_FontAsset);
        } else if (auto* label = dynamic_cast<LocalizedComponent*>(listener)) {
            label->LayOut(); // keeps its own text
        }
    }
    return true;
}

std::string LocalizationManager::GetValue(const std::string& key) {
    auto current = m_LocalizedDictionary.find(m_Language_String);
    auto text = current != m_LocalizedDictionary.end() ? current->second.Text(key)
                                                       : std::string(Vantoro::Language::MISSING_TEXT);
    if (m_Language_String == HINDI) {
        m_FontAsset = m_FontAssets[1];
        return Utility::ConvertToChanakya(text);
    }
    m_FontAsset = m_FontAssets[0];
    return text;
}

void LocalizationManager::AddLanguageListener(ILanguageListener* listener) {
    // Null and repeated registrations are ignored, so a label is refreshed once per change.
    if (listener &&
        std::find(m_LanguageListeners.begin(), m_LanguageListeners.end(), listener) == m_LanguageListeners.end())
        m_LanguageListeners.push_back(listener);
}

void LocalizationManager::RemoveLanguageListener(ILanguageListener* listener) {
    std::erase(m_LanguageListeners, listener);
}

} // namespace Vantoro
