#include "engine/Text.h"
#include "localization/Utility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Vantoro {
namespace {

std::u32string Convert(std::u32string_view text) {
    return DecodeUtf8(Utility::ConvertToChanakya(EncodeUtf8(text)));
}

struct Conversion {
    const char* what;
    std::u32string_view unicode;
    std::u32string_view glyphs;
};

const Conversion CONVERSIONS[] = {
    {"Latin text keeps all but n and x", U"Missing Text", U"Missi~g Te&t"},
    {"the short-i sign before its consonant", U"\u0915\u093F", U"\u00E7\u00B7\u00A4"},
    {"the short-i sign before the whole conjunct", U"\u092A\u094D\u0930\u093F\u092F", U"\u00E7\u00C2\u00FD\u00D8"},
    {"a half consonant after the short i", U"\u0939\u093F\u0928\u094D\u0926\u0940", U"\u00E7\u00E3\u2039\u00CE\u00E8"},
    {"the reph after the consonant it crowns", U"\u0915\u0930\u094D\u092E", U"\u00B7\u00A4\u00D7\u00FC"},
    {"the reph after a long vowel sign", U"\u0915\u093E\u0930\u094D\u0921", U"\u00B7\u00A4\u00E6\u00C7\u00FC"},
    {"the half ka fixed up", U"\u0938\u093F\u0915\u094D\u0915\u093E", U"\u00E7\u00E2v\u0055\u00B7\u00A4\u00E6"},
    {"the colon as the visarga glyph", U"10:30", U"10\u00D130"},
    {"Devanagari digits to ASCII", U"\u0967\u0966", U"10"},
    {"the anusvara", U"\u0939\u0948\u0902", U"\u00E3\u00F1\u00B4"},
    {"an empty text", U"", U""},
};

TEST(Chanakya, ConvertsTheWorkedExamples) {
    for (auto& c : CONVERSIONS)
        EXPECT_EQ(Convert(c.unicode), c.glyphs) << c.what;
}

TEST(Chanakya, HasOneOrderedTableAndNoRowForTheShortI) {
    EXPECT_EQ(Utility::array_one.size(), 196u);
    EXPECT_EQ(Utility::array_two.size(), 196u);
    EXPECT_EQ(Utility::array_one[0], U"\u0950");
    EXPECT_EQ(Utility::array_two[195], U"9");
    EXPECT_TRUE(std::none_of(Utility::array_one.begin(), Utility::array_one.end(),
                             [](auto search) { return search.find(U'\u093F') != std::u32string_view::npos; }));
}

// Texts that send the reordering round in circles if it is careless: signs at the very start, signs on signs,
// rephs on rephs, halants with nothing before them, rows that map a character to itself.
TEST(Chanakya, EndsOnTextsThatNoHindiWriterWouldType) {
    const std::u32string_view ODD[] = {
        U"\u093F",
        U"\u093F\u093F\u093F",
        U"\u0915\u093F\u093F\u093F\u093F",
        U"\u094D\u093F",
        U"\u094D\u0915\u093F",
        U"\u00E7\u094D\u00E7\u094D\u00E7\u093F",
        U"\u0930\u094D",
        U"\u0915\u0930\u094D",
        U"\u0915\u0930\u094D\u0930\u094D\u0930\u094D\u0930\u094D",
        U"\u0915\u0930\u094D\u093E\u093E\u093E",
        U"0123456789012345678901234567890123456789",
        U"\U0001F600\u093F\u0930\u094D\U0001F600",
    };
    // Each character becomes at most three glyph codes.
    for (auto text : ODD)
        EXPECT_LE(Convert(text).size(), 3 * text.size());

    // A consonant and up to four of the signs that the reordering looks at, in every order: each text comes out
    // wholly in glyph codes, with one short-i glyph for each short-i sign, wherever the reordering had to put it.
    // (A short-i sign that opens a text has nothing to stand before, and stays as it is.)
    const char32_t SIGNS[] = {U'\u0915', U'\u0930', U'\u094D', U'\u093F', U'\u093E', U'\u00E7', U' '};
    constexpr char32_t SHORT_I_GLYPH = U'\u00E7';
    std::vector<int> digits;
    for (std::size_t length = 1; length <= 4; ++length) {
        digits.assign(length, 0);
        for (bool more = true; more;) {
            std::u32string text = U"\u0915";
            for (int d : digits)
                text += SIGNS[d];
            std::u32string glyphs = Utility::Replace_Symbols(text);
            auto isDevanagari = [](char32_t c) { return c >= U'\u0900' && c <= U'\u097F'; };
            EXPECT_TRUE(std::none_of(glyphs.begin(), glyphs.end(), isDevanagari)) << EncodeUtf8(text);
            EXPECT_EQ(std::count(glyphs.begin(), glyphs.end(), SHORT_I_GLYPH),
                      std::count(text.begin(), text.end(), U'\u093F') +
                          std::count(text.begin(), text.end(), SHORT_I_GLYPH))
                << EncodeUtf8(text);
            EXPECT_LE(glyphs.size(), 3 * text.size()) << EncodeUtf8(text);
            std::size_t i = 0;
            while (i < length && ++digits[i] == static_cast<int>(std::size(SIGNS)))
                digits[i++] = 0;
            more = i < length;
        }
    }
}

} // namespace
} // namespace Vantoro
