#pragma once
// One language of the fixed labels, as its packaged file holds it:
//
//     {"name": "English", "isRTL": false, "data": [{"key": "PLAY", "value": "Play"}, ...]}
//
// and the list of languages, their names joined by ":" ("English:Hindi:Arabic"), the first one the language the
// game starts in.

#include "engine/Record.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Vantoro {

struct KeyValue {
    std::string key;
    std::string value;

    VANTORO_RECORD(KeyValue, key, value)
};

struct Language {
    static constexpr std::string_view MISSING_TEXT = "Missing Text";

    std::string name;
    bool isRTL = false;
    std::vector<KeyValue> data;
    // Built from data; not part of the file.
    std::map<std::string, std::string> localizedDictionary;

    // Fills localizedDictionary from data, in file order: a repeated key keeps its first value, and is logged.
    void BuildDictionary();
    // The text of a key, or MISSING_TEXT.
    std::string Text(const std::string& key) const;

    VANTORO_RECORD(Language, name, isRTL, data)
};

// The names of the language list, in order; empty entries are dropped, names are not trimmed.
std::vector<std::string> ParseLanguageList(std::string_view text);

} // namespace Vantoro
