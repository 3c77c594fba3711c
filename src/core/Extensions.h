#pragma once
// Small helpers that every part of the game reaches for: ids for guests, amounts as players read them ("12.3K"),
// the square avatar, shuffling, and a few odds and ends.
//
// Amounts are abbreviated in single precision on purpose: 1050 shows as "1K", because 1.05 as a float lies just
// below 1.05, and 999950 as "1000K", because the suffix is chosen before the rounding. These are the texts the
// game shows; a change of precision or order would change them.

#include "engine/Random.h"
#include "engine/Texture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantoro {

enum class StringComparison { Ordinal, OrdinalIgnoreCase };

class Extensions {
public:
    // The generator Shuffle draws from, seeded from the operating system's source when the game starts. It is not
    // the match generator: shuffling a screen's pictures must not change the next match.
    static Generator ran;

    // collection, then 5 digits of the clock (in 100 ns steps) and 3 random digits.
    static std::string GetUniqueID(std::string_view collection);

    // 1000 "K", a million "M", a thousand million "B", a million million "T" (64-bit amounts only); one decimal
    // where there is one. Anything below 1000, negative amounts included, is written whole. showDecimal changes
    // nothing; it stays so that callers read as they always have.
    static std::string ToStringAbb(std::int64_t number, bool showDecimal = true);
    static std::string ToStringAbb(std::int32_t number, bool showDecimal = true);

    // The avatar from Base64 PNG or JPEG text: the top-left square of the picture, as wide as its shorter side,
    // applied and ready to show. Nothing when the text is not Base64 or the bytes are not a picture.
    static std::unique_ptr<Texture> GetCroppedImage(std::string_view img);

    // False for an absent source. The case-blind comparison folds the letters of the Latin, Greek and Cyrillic
    // alphabets, which is what players' names are written in.
    static bool Contains(std::optional<std::string_view> source, std::string_view toCheck, StringComparison comp);

    // Fisher-Yates from the end, drawing from ran.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        for (std::size_t n = list.size(); n > 1; --n) {
            auto k = static_cast<std::size_t>(ran.Range(0, static_cast<int>(n)));
            std::swap(list[k], list[n - 1]);
        }
    }

    // Percent escapes become their bytes and "+" a blank; a "%" not followed by two hex digits stays as it is.
    static std::string UrlDecode(std::string_view text);

    // Whether the device reports any network it could reach.
    static bool IsConnectedToInternet();

    // Rounds (ties to even) to uptoDecimal places, despite its name. A precision the number can't show leaves it
    // as it is.
    static float TruncateUptoDecimal(float val, int uptoDecimal);

    // Logs methodFrom and the functions on the call stack, innermost first.
    static void PrintMethodStack(std::string_view methodFrom);
};

} // namespace Vantoro
