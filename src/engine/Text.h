#pragma once
// Text helpers that every layer shares. Numbers are always written and read in the "C" locale, whatever the
// machine's language, so stored files and messages read the same everywhere.
//
// Format fills "{0}", "{1}" ... (or "{}" in turn) with its arguments, the way the game's message constants are
// written. An index with no argument is left as it stands.

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantoro {

std::string ToText(bool value); // "True" / "False", as the messages expect
std::string ToText(double value);
std::string ToText(float value);
inline std::string ToText(std::string_view value) {
    return std::string(value);
}
inline std::string ToText(const std::string& value) {
    return value;
}
inline std::string ToText(const char* value) {
    return value ? value : "";
}
inline std::string ToText(char value) {
    return std::string(1, value);
}

template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char>) std::string ToText(T value) {
    char buffer[24];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

template <typename T>
requires std::is_enum_v<T> std::string ToText(T value) {
    return ToText(static_cast<std::underlying_type_t<T>>(value));
}

std::string FormatList(std::string_view pattern, const std::vector<std::string>& arguments);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, {ToText(args)...});
}

// Whole-text parses: surrounding blanks are refused, as is anything left over.
std::optional<std::int64_t> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// The one trim and the one lower case of the game and the local services, which compile this file too. Both work
// on ASCII alone and leave every other byte as it is: a name's letters are compared by engine/CaseFold.h.
std::string ToLower(std::string_view text);
// Drops the blanks (space, tab, the line ends, vertical tab and form feed) at either end.
std::string Trim(std::string_view text);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
std::vector<std::string> Split(std::string_view text, char separator);

// UTF-8 to code points and back. Malformed bytes become U+FFFD, so a decode always ends.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

} // namespace Vantoro
