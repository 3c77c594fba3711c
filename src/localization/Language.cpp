/*
 * Turns a language's key and value pairs into a map for lookup, and splits the list of language
 * names. Text answers from the map alone, so BuildDictionary has to run after data is filled.
 */
#include "localization/Language.h"

#include "engine/Log.h"

namespace Vantoro {

void Language::BuildDictionary() {
    localizedDictionary.clear();
    for (auto& entry : data)
        if (!localizedDictionary.emplace(entry.key, entry.value).second)
            Log::Warning("DUPLICATE KEY FOUND: {0}", entry.key);
}

std::string Language::Text(const std::string& key) const {
    auto entry = localizedDictionary.find(key);
    return entry != localizedDictionary.end() ? entry->second : std::string(MISSING_TEXT);
}

std::vector<std::string> ParseLanguageList(std::string_view text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find(':', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            names.emplace_back(text.substr(start, end - start));
        // After the last name this is size + 1, which ends the loop.
        start = end + 1;
    }
    return names;
}

} // namespace Vantoro
