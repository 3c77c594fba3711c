#pragma once
// Letters compared without their case, the same way everywhere names are matched: the friends screen's filter in
// the game and the player search of the local services, which compile this file too (it needs nothing but the
// standard library).
//
// The fold is Unicode's simple case fold, one code point to one, for every script that has case: "ÉCOLE", "école"
// and "ÉcOlE" fold alike, as do "ΣΟΦΊΑ" and "σοφία", or "Ärger" and "ärger". A letter whose fold is longer (the
// German sharp s, "ss") keeps its lower case instead. Bytes that are not UTF-8 are kept as they are.

#include <string>
#include <string_view>

namespace Vantoro {

char32_t FoldCase(char32_t point);
std::string FoldCase(std::string_view utf8);

// Whether `text` holds `part` in any letter case; an empty part is in every text.
bool ContainsFolded(std::string_view text, std::string_view part);

} // namespace Vantoro
