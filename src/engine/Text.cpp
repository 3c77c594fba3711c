/*
 * Turns numbers into text and back, fills message patterns, and converts between UTF-8 and code
 * points. The functions keep no state between calls and report bad input by their result: the
 * parsers return nothing, DecodeUtf8 and EncodeUtf8 put in a replacement character, and FormatList
 * copies what it cannot fill.
 */
#include "engine/Text.h"

#include <cmath>

namespace Vantoro {

std::string ToText(bool value) {
    return value ? "True" : "False";
}

std::string ToText(double value) {
    // Handled first because to_chars would spell these values "nan" and "inf".
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Without a precision, to_chars writes the shortest digits that read back as the same value.
    // The longest double takes 24 characters, as in "-2.2250738585072014e-308", so the buffer
    // cannot run out and error needs no test.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

std::string ToText(float value) {
    if (std::isnan(value) || std::isinf(value))
        return ToText(static_cast<double>(value));
    // Converted as a float, not widened first: 0.1f gives "0.1", where the same value as a double
    // would give "0.10000000149011612".
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// Makes one pass over the pattern and does not scan inserted arguments, so braces inside an
// argument stay as they are. Only "{}" moves next on: "{} {0} {}" with a and b gives "a a b".
std::string FormatList(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string result;
    result.reserve(pattern.size() + 16);
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            std::size_t close = pattern.find('}', i + 1);
            if (close != std::string_view::npos) {
                std::string_view inside = pattern.substr(i + 1, close - i - 1);
                std::size_t index = next;
                bool valid = inside.empty();
                if (!inside.empty()) {
                    auto [end, error] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
                    // The number must fill the braces entirely, so "{0:x}" and "{ 0}" are not
                    // placeholders.
                    valid = error == std::errc{} && end == inside.data() + inside.size();
                }
                if (valid && index < arguments.size()) {
                    result += arguments[index];
                    if (inside.empty())
                        ++next;
                    // Stops on the closing brace; the loop's own step then moves past it.
                    i = close;
                    continue;
                }
            }
        }
        // An unfilled group lands here with its opening brace alone, and the scan goes on inside
        // it: "{{0}" with a gives "{a".
        result += pattern[i];
    }
    return result;
}

std::optional<std::int64_t> ParseInt(std::string_view text) {
    std::int64_t value = 0;
    const char* begin = text.data();
    // from_chars accepts a leading minus but no plus, so the plus is stepped over here.
    if (!text.empty() && text.front() == '+')
        ++begin;
    auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use, so "12a" is caught by
    // comparing end with the end of the text. A number outside 64 bits sets error.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<double> ParseDouble(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// ASCII only, whatever the machine's locale: in a single-byte locale the C library's tests take bytes of UTF-8
// letters for capitals or blanks ("à" ends in the byte that Latin-1 calls a no-break space).
std::string ToLower(std::string_view text) {
    std::string result(text);
    for (auto& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

std::string Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    // A text of blanks alone is emptied by this loop; the empty test in the next one then keeps
    // back() off an empty view.
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr shortens the count to what is there, so a prefix longer than the text simply compares
    // unequal.
    return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test must come first: with a longer suffix the unsigned subtraction would wrap and
    // substr would throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Empty parts are kept, so n separators give n + 1 parts: ",a," gives "", "a" and "", and an empty
// text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t found = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, found == std::string_view::npos ? std::string_view::npos : found - start));
        if (found == std::string_view::npos)
            return parts;
        start = found + 1;
    }
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the length of the sequence; 0 marks a byte that cannot
        // start one, such as a stray continuation byte.
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xe ? 3 : (byte >> 3) == 0x1e ? 4 : 0;
        char32_t code = length == 1 ? byte : length == 2 ? byte & 0x1f : length == 3 ? byte & 0x0f : byte & 0x07;
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        // Each continuation byte adds six bits. For C3 A9 the lead leaves 3, and 3 * 64 + 41 =
        // 233, which is U+00E9.
        for (int k = 1; valid && k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xc0) == 0x80;
            code = (code << 6) | (next & 0x3f);
        }
        // The least code point that needs each length, indexed by length. Anything below it is an
        // overlong form, such as C0 80 for zero, and is refused along with surrogates.
        static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid && (code < SMALLEST[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)))
            valid = false;
        if (!valid) {
            result.push_back(0xfffd);
            // Only one byte is given up, so a good character after a broken sequence survives: E2
            // 82 61 gives two U+FFFD and then "a".
            ++i;
            continue;
        }
        result.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string result;
    result.reserve(codePoints.size());
    for (char32_t code : codePoints) {
        // UTF-8 has no form for surrogates or for values past U+10FFFF, so they are replaced
        // before the length is chosen.
        if (code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            code = 0xfffd;
        if (code < 0x80) {
            result.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            result.push_back(static_cast<char>(0xc0 | (code >> 6)));
            result.push_back(static_cast<char>(0x80 | (code & 0x3f)));
        } else if (code < 0x10000) {
            // U+20AC, for example, splits into 2, 2 and 2C, giving the bytes E2 82 AC.
            result.push_back(static_cast<char>(0xe0 | (code >> 12)));
            result.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3f)));
            result.push_back(static_cast<char>(0x80 | (code & 0x3f)));
        } else {
            result.push_back(static_cast<char>(0xf0 | (code >> 18)));
            result.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3f)));
            result.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3f)));
            result.push_back(static_cast<char>(0x80 | (code & 0x3f)));
        }
    }
    return result;
}

} // namespace Vantoro
