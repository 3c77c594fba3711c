#include "localization/Utility.h"

#include "engine/Text.h"

#include <algorithm>
#include <bitset>

namespace Vantoro {

// Rows 0 and 1 special signs; 2-15 a consonant with a separate nukta to the precomposed consonant; 16-20 curly
// quotes and the en dash; 21 the anusvara; 22-49 candra vowels, ra and sha conjuncts, consonant + halant + ra,
// ru and ruu, ksha and jnya; 50-52 a halant before a blank, comma or semicolon; 53-66 precomposed nukta consonants;
// 67-72 special ligatures, the danda, halant + ra; 73-86 independent vowels; 87-90 ka and pha with e and ai;
// 91-153 consonants, each half form before the full one; 154 halant + ya; 155 the Latin x, which the font draws
// elsewhere; 156-175 vowel signs and the other marks; 176-185 Devanagari digits; 186-195 ASCII digits, unchanged.
// The short-i sign has no row: the reordering places it. Rows 77, 168 and 169 find nothing once row 21 has run.
namespace {

struct Row {
    std::u32string_view search;
    std::u32string_view replacement;
};

constexpr Row TABLE[Utility::array_one_length] = {
    {U"\u0950", U"\u00FA"},
    {U"\u0965", U"H"},
    {U"\u0916\u093C\u094D", U"\u0959\u094D"},
    {U"\u091C\u093C\u094D", U"\u095B\u094D"},
    {U"\u092B\u093C\u094D", U"\u095E\u094D"},
    {U"\u0915\u093C", U"\u0958"},
    {U"\u0916\u093C", U"\u0959"},
    {U"\u0917\u093C", U"\u095A"},
    {U"\u091C\u093C", U"\u095B"},
    {U"\u0921\u093C", U"\u095C"},
    {U"\u0922\u093C", U"\u095D"},
    {U"\u092B\u093C", U"\u095E"},
    {U"\u092F\u093C", U"\u095F"},
    {U"\u0930\u093C", U"\u0931"},
    {U"\u0928\u093C", U"\u0929"},
    {U"\u0933\u093C", U"\u0934"},
    {U"\u2018", U"\u00D2"},
    {U"\u2019", U"\u00D3"},
    {U"\u201C", U"\""},
    {U"\u201D", U"\""},
    {U"\u2013", U"-"},
    {U"\u0902", U"\u00B4"},
    {U"\u0911", U"\u00A5\u00E6\u00F2"},
    {U"\u0924\u094D\u0930\u094D", U"\u02DC"},
    {U"\u0936\u094D\u0930\u094D", U"\u0178"},
    {U"\u0915\u094D\u0930", U"\u00B7\u00FD\u00A4"},
    {U"\u0917\u094D\u0930", U"\u00BB\u00FD"},
    {U"\u0918\u094D\u0930", U"\u0192\u00E6\u00FD"},
    {U"\u091B\u094D\u0930", U"\u00C0\u00FE"},
    {U"\u091F\u094D\u0930", U"\u00C5\u00FE"},
    {U"\u0921\u094D\u0930", U"\u00C7\u00FE"},
    {U"\u0922\u094D\u0930", U"\u00C9\u00FE"},
    {U"\u0924\u094D\u0930", U"\u02DC\u00E6"},
    {U"\u0926\u094D\u0930", U"\u00CE\u00FD"},
    {U"\u0927\u094D\u0930", U"\u00CF\u00FD"},
    {U"\u092A\u094D\u0930", U"\u00C2\u00FD"},
    {U"\u092B\u094D\u0930", U"\u00C8\u00FD"},
    {U"\u092C\u094D\u0930", U"\u00D5\u00FD"},
    {U"\u092D\u094D\u0930", U"\u00D6\u00FD"},
    {U"\u092E\u094D\u0930", U"\u00D7\u00FD"},
    {U"\u0935\u094D\u0930", U"\u00DF\u00FD"},
    {U"\u0936\u094D\u0930", U"\u0178\u00E6"},
    {U"\u0938\u094D\u0930", U"d"},
    {U"\u0939\u094D\u0930", U"O"},
    {U"\u0937\u094D\u091F\u094D\u0930", U"c\u00C5\u00FE"},
    {U"\u0930\u0941", U"L\u00A4"},
    {U"\u0930\u0942", U"M\u00A4"},
    {U"\u0915\u094D\u0937\u094D", U"\u00FF"},
    {U"\u0915\u094D\u0937", U"\u00FF\u00E6"},
    {U"\u091C\u094D\u091E", U"\u2122\u00E6"},
    {U"\u094D ", U"\u00F7 "},
    {U"\u094D,", U"\u00F7,"},
    {U"\u094D;", U"\u00F7;"},
    {U"\u0959\u094D", U"\u0081\u00B8"},
    {U"\u0958", U"\u00B7\u00B8\u00A4"},
    {U"\u0959", U"\u00B9\u00B8"},
    {U"\u095A", U"\u00BB\u00B8"},
    {U"\u095B\u094D", U"\u00CA"},
    {U"\u095B", U"\u00C1\u00B8"},
    {U"\u095C", U"\u00C7\u00B8"},
    {U"\u095D", U"\u00C9\u00B8"},
    {U"\u095E\u094D", U"\u008D\u00B8U"},
    {U"\u095E", U"\u00C8\u00B8\u00A4"},
    {U"\u095F", U"\u00D8\u00B8"},
    {U"\u0931", U"\u00DA\u00B8"},
    {U"\u0929", U"\u00D9\u00B8"},
    {U"\u0934", U"\u00DD\u00B8"},
    {U"\u0939\u0943", U"N"},
    {U"\u0964", U"\u00D0"},
    {U"\u094D\u0930", U"\u00FD"},
    {U"\u0936\u0943", U"o\u00EB"},
    {U"\u0936\u0944", U"o\u00EC"},
    {U"\u0915\u0962", U"\u2022\u00ED"},
    {U"\u0913", U"\u00A5\u00F4"},
    {U"\u0914", U"\u00A5\u00F5"},
    {U"\u0906", U"\u00A5\u00E6"},
    {U"\u0905", U"\u00A5"},
    {U"\u0908\u0902", U"\u00A7Z"},
    {U"\u0908", U"\u00A7\u00FC"},
    {U"\u0907", U"\u00A7"},
    {U"\u0909", U"\u00A9"},
    {U"\u090A", U"\u00AA\u00A4"},
    {U"\u090B", U"\u00AB\u00A4"},
    {U"\u0960", U"\u00AC\u00A4"},
    {U"\u090C", U"\u00AD"},
    {U"\u0910", U"\u00B0\u00F0"},
    {U"\u090F", U"\u00B0"},
    {U"\u0915\u0947", U"\u00B7\u00D4\u00A4"},
    {U"\u0915\u0948", U"\u00B7\u00F1\u00A4"},
    {U"\u092B\u0947", U"\u00C8\u00D4\u00A4"},
    {U"\u092B\u0948", U"\u00C8\u00F1\u00A4"},
    {U"\u0915\u094D", U"\u20ACU"},
    {U"\u0915", U"\u00B7\u00A4"},
    {U"\u0916\u094D", U"w"},
    {U"\u0916", U"\u00B9"},
    {U"\u0917\u094D", U"\u201A"},
    {U"\u0917", U"\u00BB"},
    {U"\u0918\u094D", U"\u0192"},
    {U"\u0918", U"\u0192\u00E6"},
    {U"\u0919", U"\u00BE"},
    {U"\u091A\u094D\u091A\u094D", U"\u201C"},
    {U"\u091A\u094D", U"\u2018"},
    {U"\u091A", U"\u00BF"},
    {U"\u091B", U"\u00C0"},
    {U"\u091C\u094D\u091C\u094D", U"\u201D"},
    {U"\u091C\u094D", U"\u2019"},
    {U"\u091C", U"\u00C1"},
    {U"\u091D\u094D", U"\u00DB"},
    {U"\u091D", U"\u00DB\u00E6"},
    {U"\u091E\u094D", U"\u2020"},
    {U"\u091E", U"\u2020\u00E6"},
    {U"\u091F", U"\u00C5U"},
    {U"\u0920", U"\u00C6"},
    {U"\u0921", U"\u00C7"},
    {U"\u0922", U"\u00C9"},
    {U"\u0923\u094D", U"\u2021"},
    {U"\u0923", U"\u2021\u00E6"},
    {U"\u0924\u094D", U"\u02C6"},
    {U"\u0924", U"\u00CC"},
    {U"\u0925\u094D", U"\u2030"},
    {U"\u0925", U"\u00CD"},
    {U"\u0926", U"\u00CE"},
    {U"\u0927\u094D", U"\u0160"},
    {U"\u0927", U"\u00CF"},
    {U"\u0928\u094D\u0928\u094D", U"\u00F3"},
    {U"\u0928\u094D\u0928", U"\u00F3\u00E6"},
    {U"\u0928\u094D", U"\u2039"},
    {U"\u0928", U"\u00D9"},
    {U"\u092A\u094D", U"\u0152"},
    {U"\u092A", U"\u00C2"},
    {U"\u092B\u094D", U"\u008DU"},
    {U"\u092B", U"\u00C8\u00A4"},
    {U"\u092C\u094D", U"\u017D"},
    {U"\u092C", U"\u00D5"},
    {U"\u092D\u094D", U"z"},
    {U"\u092D", U"\u00D6"},
    {U"\u092E\u094D", U"{"},
    {U"\u092E", U"\u00D7"},
    {U"\u092F\u094D", U"\u00C4"},
    {U"\u092F", U"\u00D8"},
    {U"\u0930", U"\u00DAU"},
    {U"\u0932\u094D", U"\u00CB"},
    {U"\u0932", U"\u00DC"},
    {U"\u0933", U"\u00DD"},
    {U"\u0935\u094D", U"\u00C3"},
    {U"\u0935", U"\u00DF"},
    {U"\u0936\u094D", U"\u00E0"},
    {U"\u0936", U"\u00E0\u00E6"},
    {U"\u0937\u094D", U"c"},
    {U"\u0937", U"\u00E1"},
    {U"\u0938\u094D", U"S"},
    {U"\u0938", U"\u00E2"},
    {U"\u0939\u094D", U"\u00B1"},
    {U"\u0939", U"\u00E3"},
    {U"\u094D\u092F", U"K"},
    {U"x", U"&"},
    {U"\u0949", U"\u00E6\u00F2"},
    {U"\u093E", U"\u00E6"},
    {U"\u0940", U"\u00E8"},
    {U"\u0941", U"\u00E9"},
    {U"\u0942", U"\u00EA"},
    {U"\u0943", U"\u00EB"},
    {U"\u0944", U"\u00EC"},
    {U"\u0962", U"\u00ED"},
    {U"\u0947", U"\u00F0"},
    {U"\u0948", U"\u00F1"},
    {U"\u094B", U"\u00F4"},
    {U"\u094C", U"\u00F5"},
    {U"\u0902", U"\u00A2"},
    {U"\u0902", U"\u00B4"},
    {U"\u0901", U"\u00A1"},
    {U"\u0903", U"\u00D1"},
    {U"\u093C", U"\u00B8"},
    {U"\u0945", U"\u00F2"},
    {U"\u093D", U"\u00F9"},
    {U"\u094D", U"\u00F7"},
    {U"\u0966", U"0"},
    {U"\u0967", U"1"},
    {U"\u0968", U"2"},
    {U"\u0969", U"3"},
    {U"\u096A", U"4"},
    {U"\u096B", U"5"},
    {U"\u096C", U"6"},
    {U"\u096D", U"7"},
    {U"\u096E", U"8"},
    {U"\u096F", U"9"},
    {U"0", U"0"},
    {U"1", U"1"},
    {U"2", U"2"},
    {U"3", U"3"},
    {U"4", U"4"},
    {U"5", U"5"},
    {U"6", U"6"},
    {U"7", U"7"},
    {U"8", U"8"},
    {U"9", U"9"},
};

template <std::size_t... I>
constexpr std::array<std::u32string_view, sizeof...(I)> Column(bool search, std::index_sequence<I...>) {
    return {(search ? TABLE[I].search : TABLE[I].replacement)...};
}

constexpr char32_t SHORT_I = U'\u093F';
constexpr char32_t HALANT = U'\u094D';
constexpr char32_t SHORT_I_GLYPH = U'\u00E7';
constexpr char32_t REPH_GLYPH = U'\u00FC';

// Signs that stay with the consonant a reph sits on (the cluster it moves behind).
constexpr std::u32string_view REPH_CARRIED = U"\u093E\u093F\u0940\u0941\u0942\u0943\u0947\u0948\u094B\u094C\u0902:"
                                             U"\u0901\u0945";

// Replaces every occurrence, left to right, without overlaps; false when there was none.
bool ReplaceAll(std::u32string& text, std::u32string_view search, std::u32string_view replacement) {
    auto position = text.find(search);
    if (position == std::u32string::npos)
        return false;
    std::u32string result;
    result.reserve(text.size() + replacement.size());
    std::size_t last = 0;
    while (position != std::u32string::npos) {
        result.append(text, last, position - last);
        result.append(replacement);
        last = position + search.size();
        position = text.find(search, last);
    }
    result.append(text, last, std::u32string::npos);
    text.swap(result);
    return true;
}

char32_t At(const std::u32string& text, std::size_t index) {
    return index < text.size() ? text[index] : 0;
}

// The short-i sign follows its consonant in Unicode but is drawn before the whole cluster.
void PlaceShortI(std::u32string& s) {
    // Each pass moves at least the sign it found, so there are never more passes than signs.
    auto passes = std::count(s.begin(), s.end(), SHORT_I);
    auto p = s.find(SHORT_I);
    while (p != std::u32string::npos && p > 0 && passes-- > 0) {
        std::size_t k = p - 1;
        char32_t c = s[k];
        ReplaceAll(s, std::u32string{c, SHORT_I}, std::u32string{SHORT_I_GLYPH, c});
        // Past every half consonant of the conjunct; a halant at the very start has nothing before it.
        while (k >= 2 && s[k - 1] == HALANT) {
            k -= 2;
            char32_t half = s[k];
            ReplaceAll(s, std::u32string{half, HALANT, SHORT_I_GLYPH}, std::u32string{SHORT_I_GLYPH, half, HALANT});
        }
        p = s.find(SHORT_I, k + 1);
    }
}

// The reph (ra + halant) comes first in Unicode but is drawn after the cluster it crowns, with its vowel signs.
void PlaceReph(std::u32string& s) {
    constexpr std::u32string_view REPH = U"\u0930\u094D";
    auto p = s.find(REPH);
    // Every pass shortens the text by one, so it ends.
    while (p != std::u32string::npos && p > 0) {
        std::size_t i = p + 2;
        while (i < s.size() && REPH_CARRIED.find(s[i]) != std::u32string_view::npos)
            ++i;
        while (At(s, i + 1) == HALANT)
            i += 2;
        if (i >= s.size())
            break;
        std::u32string cluster = s.substr(p + 2, i - (p + 2) + 1);
        std::u32string search = std::u32string(REPH) + cluster;
        ReplaceAll(s, search, cluster + REPH_GLYPH);
        p = s.find(REPH);
    }
}

// Which code points may be in the text: the table is only searched for rows whose first character is, which spares
// almost all of its 196 searches. It only ever gains characters, so it never skips a row that could match.
class Present {
public:
    void Add(std::u32string_view text) {
        for (char32_t c : text)
            if (c < seen.size())
                seen.set(c);
    }
    bool MayHold(std::u32string_view text) const {
        return !text.empty() && text[0] < seen.size() && seen.test(text[0]);
    }

private:
    std::bitset<0x10000> seen;
};

void ApplyTable(std::u32string& s) {
    Present present;
    present.Add(s);
    for (auto& row : TABLE) {
        if (s.empty())
            break;
        // A row that maps a text to itself leaves it as it is however often it runs.
        if (!present.MayHold(row.search) || row.search == row.replacement)
            continue;
        // A replacement may make a new occurrence; the repeats are bounded by the length of the text.
        std::size_t repeats = s.size();
        while (ReplaceAll(s, row.search, row.replacement)) {
            present.Add(row.replacement);
            if (repeats-- == 0 || s.find(row.search) == std::u32string::npos)
                break;
        }
    }
}

// Where the font's codes differ from the table's.
constexpr Row FIX_UPS[] = {
    {U"\u00FC\u00E8", U"\u00E8\u00FC"},
    {U"\u00FC\u00E6", U"\u00E6\u00FC"},
    {U"\u017D", U"y"},
    {U"\u20AC", U"v"},
    {U"n", U"_"},
    {U"\u008D", U"x"},
    {U":", U"\u00D1"},
    {U"_", U"~"},
};

} // namespace

const std::array<std::u32string_view, Utility::array_one_length> Utility::array_one =
    Column(true, std::make_index_sequence<array_one_length>{});
const std::array<std::u32string_view, Utility::array_one_length> Utility::array_two =
    Column(false, std::make_index_sequence<array_one_length>{});

std::string Utility::ConvertToChanakya(std::string_view text) {
    if (text.empty())
        return {};
    return EncodeUtf8(Replace_Symbols(DecodeUtf8(text)));
}

std::u32string Utility::Replace_Symbols(std::u32string s) {
    if (!s.empty()) {
        PlaceShortI(s);
        // Two blanks let the reph's cluster search look past the end of the text.
        s += U"  ";
        PlaceReph(s);
        s.resize(s.size() >= 2 ? s.size() - 2 : 0);
        ApplyTable(s);
    }
    for (auto& fix : FIX_UPS)
        ReplaceAll(s, fix.search, fix.replacement);
    return s;
}

} // namespace Vantoro
