#pragma once
// The texts of the fixed labels, by key, in the current language.
//
// The manager reads the packaged list of languages when it wakes, loads each language's file the first time it is
// asked for and keeps it, and answers texts by key ("Missing Text" for a key the language lacks). Labels register
// while they are enabled (ILanguageListener) and are refreshed, in the order they registered, whenever the language
// changes. Each lookup also chooses the font to draw the text with: the first font for every language but Hindi,
// which is shown in the Chanakya encoding (Utility.h) with the second.
//
// A language that can't be loaded (no file, a file that isn't a language, or Hindi without its font) leaves the
// current language as it was. The hub sets the first listed language while it wakes, so the manager must wake
// before it and before any keyed label; the scene states that order. The manager is not kept across scene loads.

#include "engine/Object.h"
#include "localization/Language.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Vantoro {

// What a localized label offers the manager.
class ILanguageListener {
public:
    virtual ~ILanguageListener() = default;
    virtual std::string GetKey() const = 0;
    // Shows a text in a font (an empty font is the labels' usual one).
    virtual void UpdateUI(const std::string& value, const std::string& font) = 0;
};

class LocalizationManager : public Component {
public:
    // Below the assets folder; a language's file is the folder, its name and ".json".
    static constexpr std::string_view LANGUAGE_FILE_PATH = "Localization/Language";
    static constexpr std::string_view LOCALIZATION_FOLDER_PATH = "Localization/";
    static constexpr std::string_view HINDI = "Hindi";

    static LocalizationManager* instance;
    static LocalizationManager* Instance() { return instance; }

    // [0] the font family of every language but Hindi, [1] Hindi's Chanakya font; empty for the labels' own.
    std::array<std::string, 2> m_FontAssets;
    std::vector<std::string> m_Languages;
    bool m_IsRTL = false;
    std::vector<ILanguageListener*> m_LanguageListeners;
    std::map<std::string, Vantoro::Language> m_LocalizedDictionary;
    std::string m_Language_String;
    std::string m_FontAsset;
    // The Chanakya font file, from the settings. No such font can be shipped with the game: without one, Hindi
    // can't be shown and is not loaded.
    std::string chanakyaFontPath;

    const std::string& Language() const { return m_Language_String; }
    // Makes a language current and refreshes every registered label; false, with nothing changed, when the
    // language can't be loaded.
    bool SetLanguage(const std::string& name);

    // The current language's text for the key; chooses m_FontAsset.
    std::string GetValue(const std::string& key);

    void AddLanguageListener(ILanguageListener* listener);
    void RemoveLanguageListener(ILanguageListener* listener);

    void Wake() override;
    void OnDestroy() override;

private:
    const Vantoro::Language* Load(const std::string& name);
};

} // namespace Vantoro
