#pragma once
// Hindi in the Chanakya font encoding.
//
// Hindi texts are written in the language files as Unicode Devanagari, but the font we draw Hindi with predates
// Unicode shaping: every glyph sits at an 8-bit code, which the converted text carries as the character that the
// font puts there (Latin-1 letters and signs, and the Windows-1252 characters of 0x80 to 0x9F such as the euro
// sign). Such a font can't reorder anything, so the conversion does it: the short-i sign moves in front of the
// consonant cluster it follows, the reph (a ra with halant) moves behind the cluster it sits on, and then one
// ordered table turns Devanagari sequences into glyph codes, longer and more specific sequences first.
//
// Everything works on code points and compares them exactly. Each step is bounded by the length of the text, so
// the conversion ends for any input, including rows that map a character to itself.

#include <array>
#include <string>
#include <string_view>

namespace Vantoro {

class Utility {
public:
    // The pairs of the table, applied in this order; array_two[i] replaces array_one[i].
    static constexpr int array_one_length = 196;
    static const std::array<std::u32string_view, array_one_length> array_one;
    static const std::array<std::u32string_view, array_one_length> array_two;

    // UTF-8 in, UTF-8 out; the empty text for an empty one.
    static std::string ConvertToChanakya(std::string_view text);
    // The conversion proper: reordering, the table, and the fix-ups for the font's own choices.
    static std::u32string Replace_Symbols(std::u32string text);
};

} // namespace Vantoro
