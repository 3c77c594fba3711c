#include "engine/Json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace Vantoro {

namespace {

using Ordered = nlohmann::ordered_json;

// Deeper documents are refused: nothing the game reads nests this far, and a value's copy and destruction recurse.
constexpr std::size_t MAX_DEPTH = 96;

// Builds the values straight from the parser's events, with no document of the parser's own in between, so a long
// reply (a leaderboard of thousands of rows) is read in one pass and one copy. The numbers are kept as the parser
// reads them: signed, unsigned past the signed range, or with a fraction.
class Builder : public nlohmann::json_sax<Ordered> {
public:
    std::optional<Json> result;

    bool null() override { return Put(Json()); }
    bool boolean(bool value) override { return Put(Json(value)); }
    bool number_integer(number_integer_t value) override { return Put(Json(static_cast<long long>(value))); }
    bool number_unsigned(number_unsigned_t value) override {
        return Put(value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                       ? Json(static_cast<long long>(value))
                       : Json(static_cast<unsigned long long>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return Put(Json(value)); }
    bool string(string_t& value) override { return Put(Json(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool key(string_t& name) override {
        open.back().key = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json(Json::Array{})); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // A member repeated in an object replaces the earlier value in its place, as Set does. The few members of a
    // record are looked through; a longer object keeps an index of its keys, so that a reply of many keys reads in
    // time linear in its length.
    static constexpr std::size_t LOOKED_THROUGH = 16;

    struct Container {
        Json value;
        std::string key;
        std::unordered_map<std::string, std::size_t> index;

        void Add(std::string name, Json member) {
            Json::Members& members = *value.GetMembers();
            if (members.size() < LOOKED_THROUGH) {
                if (Json* existing = value.Find(name))
                    *existing = std::move(member);
                else
                    members.emplace_back(std::move(name), std::move(member));
                return;
            }
            if (index.empty())
                for (std::size_t i = 0; i < members.size(); ++i)
                    index.emplace(members[i].first, i);
            auto [place, added] = index.emplace(name, members.size());
            if (added)
                members.emplace_back(std::move(name), std::move(member));
            else
                members[place->second].second = std::move(member);
        }
    };
    std::vector<Container> open;

    bool Open(Json container) {
        if (open.size() >= MAX_DEPTH)
            return false;
        open.push_back({std::move(container), {}});
        return true;
    }
    bool Close() {
        Json done = std::move(open.back().value);
        open.pop_back();
        return Put(std::move(done));
    }
    bool Put(Json value) {
        if (open.empty()) {
            result = std::move(value);
            return true;
        }
        Container& top = open.back();
        if (Json::Array* items = top.value.GetArray())
            items->push_back(std::move(value));
        else
            top.Add(std::move(top.key), std::move(value));
        return true;
    }
};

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
        // The members' keys are distinct already: appended straight to the ordered object's list, since its own
        // insertion looks through every member before it and would make a long object quadratic.
        Ordered object = Ordered::object();
        auto& list = static_cast<Ordered::object_t::Container&>(object.get_ref<Ordered::object_t&>());
        list.reserve(members->size());
        for (auto& [key, member] : *members)
            list.emplace_back(key, ToOrdered(member));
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

void Json::Add(std::string key, Json member) {
    if (!IsObject())
        value = Members{};
    std::get<Members>(value).emplace_back(std::move(key), std::move(member));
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

std::string Json::Dump(int indent) const {
    return ToOrdered(*this).dump(indent, ' ', false, Ordered::error_handler_t::replace);
}

std::optional<Json> Json::Parse(std::string_view text) {
    // The parser takes a NUL byte for the end of the text and would read what comes before it alone. JSON holds no
    // raw NUL anywhere, even inside a text.
    if (text.find('\0') != std::string_view::npos)
        return std::nullopt;
    Builder builder;
    try {
        if (!Ordered::sax_parse(text.begin(), text.end(), &builder))
            return std::nullopt;
    } catch (const std::exception&) {
        // The parser reports its faults to the builder; anything else it throws is a failure too.
        return std::nullopt;
    }
    return std::move(builder.result);
}

} // namespace Vantoro
