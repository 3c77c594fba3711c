#include "engine/Json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace Vantoro {

namespace {

using Ordered = nlohmann::ordered_json;

// Deeper documents are refused before parsing: nothing the game reads nests this far, and the conversion below
// recurses.
constexpr int MAX_DEPTH = 96;

bool WithinDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_DEPTH)
                return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

Json FromOrdered(const Ordered& value) {
    switch (value.type()) {
    case Ordered::value_t::boolean: return Json(value.get<bool>());
    case Ordered::value_t::number_integer: return Json(value.get<std::int64_t>());
    case Ordered::value_t::number_unsigned: {
        auto number = value.get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? Json(static_cast<long long>(number))
                   : Json(static_cast<unsigned long long>(number));
    }
    case Ordered::value_t::number_float: return Json(value.get<double>());
    case Ordered::value_t::string: return Json(value.get<std::string>());
    case Ordered::value_t::array: {
        Json::Array items;
        items.reserve(value.size());
        for (auto& item : value)
            items.push_back(FromOrdered(item));
        return Json(std::move(items));
    }
    case Ordered::value_t::object: {
        Json object = Json::Object();
        for (auto& [key, member] : value.items())
            object.Set(key, FromOrdered(member));
        return object;
    }
    default: return Json();
    }
}

Ordered ToOrdered(const Json& value) {
    if (auto b = value.GetBool())
        return *b;
    if (value.IsInteger()) {
        if (auto signedValue = value.GetInteger())
            return *signedValue;
        return *value.GetUnsigned();
    }
    if (auto number = value.GetNumber())
        return std::isfinite(*number) ? Ordered(*number) : Ordered(nullptr);
    if (auto* text = value.GetString())
        return *text;
    if (auto* items = value.GetArray()) {
        Ordered array = Ordered::array();
        for (auto& item : *items)
            array.push_back(ToOrdered(item));
        return array;
    }
    if (auto* members = value.GetMembers()) {
        Ordered object = Ordered::object();
        for (auto& [key, member] : *members)
            object[key] = ToOrdered(member);
        return object;
    }
    return nullptr;
}

} // namespace

Json::Json(float number) {
    // The shortest text that reads back as this float, read as a double: 0.1f is written "0.1".
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    double widened = number;
    std::from_chars(buffer, end, widened);
    value = widened;
}

std::optional<bool> Json::GetBool() const {
    if (auto* b = std::get_if<bool>(&value))
        return *b;
    return std::nullopt;
}

std::optional<std::int64_t> Json::GetInteger() const {
    if (auto* i = std::get_if<std::int64_t>(&value))
        return *i;
    return std::nullopt;
}

std::optional<std::uint64_t> Json::GetUnsigned() const {
    if (auto* u = std::get_if<std::uint64_t>(&value))
        return *u;
    if (auto* i = std::get_if<std::int64_t>(&value); i && *i >= 0)
        return static_cast<std::uint64_t>(*i);
    return std::nullopt;
}

std::optional<double> Json::GetNumber() const {
    if (auto* d = std::get_if<double>(&value))
        return *d;
    if (auto* i = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*i);
    if (auto* u = std::get_if<std::uint64_t>(&value))
        return static_cast<double>(*u);
    return std::nullopt;
}

const Json* Json::Find(std::string_view key) const {
    if (auto* members = GetMembers())
        for (auto& [name, member] : *members)
            if (name == key)
                return &member;
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(static_cast<const Json*>(this)->Find(key));
}

void Json::Set(std::string key, Json member) {
    if (!IsObject())
        value = Members{};
    auto& members = std::get<Members>(value);
    for (auto& [name, existing] : members)
        if (name == key) {
            existing = std::move(member);
            return;
        }
    members.emplace_back(std::move(key), std::move(member));
}

const Json& Json::operator[](std::string_view key) const {
    static const Json NONE;
    const Json* found = Find(key);
    return found ? *found : NONE;
}

void Json::Push(Json item) {
    if (!IsArray())
        value = Array{};
    std::get<Array>(value).push_back(std::move(item));
}

std::size_t Json::Size() const {
    if (auto* items = GetArray())
        return items->size();
    if (auto* members = GetMembers())
        return members->size();
    return 0;
}

std::string Json::Text(std::string_view key, std::string_view fallback) const {
    const Json* member = Find(key);
    const std::string* text = member ? member->GetString() : nullptr;
    return text ? *text : std::string(fallback);
}

std::string Json::Dump() const {
    return ToOrdered(*this).dump(-1, ' ', false, Ordered::error_handler_t::replace);
}

std::optional<Json> Json::Parse(std::string_view text) {
    if (!WithinDepth(text))
        return std::nullopt;
    Ordered parsed = Ordered::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded())
        return std::nullopt;
    return FromOrdered(parsed);
}

} // namespace Vantoro
