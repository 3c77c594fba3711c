#pragma once
// JSON values. The game builds and reads records (Record.h) and only rarely touches values directly; the parser
// and printer live in Json.cpp, so nothing else pays for the JSON library. Objects keep their members in the order
// they were written. Parsing never throws: unreadable text gives no value.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Vantoro {

class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default; // null
    Json(std::nullptr_t) {}
    Json(bool value) : value(value) {}
    Json(int value) : value(std::int64_t{value}) {}
    Json(unsigned value) : value(std::int64_t{value}) {}
    Json(long value) : value(std::int64_t{value}) {}
    Json(long long value) : value(std::int64_t{value}) {}
    Json(unsigned long value) : value(static_cast<std::uint64_t>(value)) {}
    Json(unsigned long long value) : value(static_cast<std::uint64_t>(value)) {}
    // A float is written with the fewest digits that read back as the same float.
    Json(float value);
    Json(double value) : value(value) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(std::string_view text) : value(std::string(text)) {}
    Json(Array items) : value(std::move(items)) {}

    static Json Object() {
        Json result;
        result.value = Members{};
        return result;
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const {
        return std::holds_alternative<std::int64_t>(value) || std::holds_alternative<std::uint64_t>(value);
    }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Members>(value); }

    std::optional<bool> GetBool() const;
    // Whole numbers only, and only those that fit; a JSON number with a fraction is not one.
    std::optional<std::int64_t> GetInteger() const;
    std::optional<std::uint64_t> GetUnsigned() const;
    std::optional<double> GetNumber() const;
    const std::string* GetString() const { return std::get_if<std::string>(&value); }
    const Array* GetArray() const { return std::get_if<Array>(&value); }
    Array* GetArray() { return std::get_if<Array>(&value); }
    const Members* GetMembers() const { return std::get_if<Members>(&value); }
    Members* GetMembers() { return std::get_if<Members>(&value); }

    // Object access. Find gives nullptr when absent (or when this is not an object); Set adds or replaces, looking
    // through the members for the key, which suits the few fields of a record. Add appends a member whose key the
    // object does not hold yet (a record's fields, a map's keys) without looking, so a long object is built in
    // linear time.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    void Set(std::string key, Json member);
    void Add(std::string key, Json member);
    const Json& operator[](std::string_view key) const;
    // Array append.
    void Push(Json item);
    std::size_t Size() const;

    // The member as text, or the fallback when absent or not text.
    std::string Text(std::string_view key, std::string_view fallback = {}) const;

    // Compact text, or with each member on a line of its own, indented by that many spaces a level.
    std::string Dump(int indent = -1) const;
    static std::optional<Json> Parse(std::string_view text);

    bool operator==(const Json& other) const = default;

private:
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array, Members> value;
};

} // namespace Vantoro
