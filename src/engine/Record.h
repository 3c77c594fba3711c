/*
 * Converts values to and from Json by choosing a branch on the type at compile time. A record gets
 * a RecordFields friend from the VANTORO_RECORD macro, which calls a visitor with each field's
 * name and a reference to it. ToJson and FromJson pass their own visitors to that friend and call
 * themselves again for the field, so nested records, lists and optionals are handled by recursion.
 * Text goes through Json both ways, with Dump for writing and Parse for reading. The macros at the
 * end unroll the field list into one visitor call per field.
 */
#pragma once
// Records: plain structs that read and write themselves as JSON objects by field name.
//
//     struct UpdateUserDetails {
//         std::string name;
//         int experience = 0;
//         VANTORO_RECORD(UpdateUserDetails, name, experience)
//     };
//
// Fields are written in declaration order: numbers as numbers (enumerations too), texts, lists, nested records,
// and Json for a field whose shape varies. Reading fills what it finds: a missing field, or one of the wrong type or
// out of its type's range, keeps its default, so a record from an older or newer server still reads. Text that is
// not JSON, or not an object, reads as no record.

#include "engine/Json.h"

#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Vantoro {

namespace Detail {

// A visitor that takes any field. A named type rather than a lambda, since some compilers reject a lambda inside a
// requires-expression.
struct AnyField {
    template <typename Field>
    void operator()(const char*, Field&) const {}
};

} // namespace Detail

// Holds when argument-dependent lookup finds a RecordFields that takes T&, the only way to find a
// friend defined inside its class. Lookup also reaches base classes, so a struct derived from a
// record without its own macro still counts as a record, but only the base's fields are visited.
template <typename T>
concept IsRecord = requires(T& record) {
    RecordFields(record, Detail::AnyField{});
};

template <typename T>
Json ToJson(const T& value);
template <typename T>
bool FromJson(const Json& json, T& value);

namespace Detail {

// Matches std::vector with its default allocator; a std::array, say, falls through to the
// static_assert in the last branch.
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

} // namespace Detail

// The order of the branches matters. bool is also an integral type, so it is tested before the
// integers; otherwise true would be written as a number. Enumerations are not integral to the type
// traits and need their own branch, which writes their numeric value.
template <typename T>
Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, Json>)
        return value;
    else if constexpr (std::is_same_v<T, bool>)
        return Json(value);
    else if constexpr (std::is_enum_v<T>)
        return Json(static_cast<long long>(value));
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
        return Json(static_cast<long long>(value));
    else if constexpr (std::is_integral_v<T>)
        return Json(static_cast<unsigned long long>(value));
    else if constexpr (std::is_floating_point_v<T>)
        return Json(value);
    else if constexpr (std::is_convertible_v<T, std::string_view>)
        return Json(std::string(std::string_view(value)));
    else if constexpr (Detail::IsVector<T>::value) {
        Json::Array items;
        items.reserve(value.size());
        for (auto& item : value)
            items.push_back(ToJson(item));
        return Json(std::move(items));
    } else if constexpr (Detail::IsOptional<T>::value) {
        // An empty optional becomes a default Json, and its member is still set on the enclosing
        // object.
        return value ? ToJson(*value) : Json();
    } else {
        static_assert(IsRecord<T>, "a field's type must be a number, text, list, Json or record");
        Json object = Json::Object();
        // RecordFields takes a mutable reference because FromJson uses it too, hence the
        // const_cast. This visitor only hands fields to ToJson, which takes them by const
        // reference, so value is not changed.
        RecordFields(const_cast<T&>(value), [&](const char* name, auto& field) { object.Set(name, ToJson(field)); });
        return object;
    }
}

// Returns whether json fitted T. On false, value is left as it was, which is how a field keeps its
// default: the record branch ignores the result and goes on. For a record, true means only that
// json was an object; members that were missing or did not fit are not reported.
template <typename T>
bool FromJson(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        auto b = json.GetBool();
        if (b)
            value = *b;
        return b.has_value();
    } else if constexpr (std::is_enum_v<T>) {
        using Under = std::underlying_type_t<T>;
        // Reading through the underlying type reuses its range check. With std::uint8_t beneath,
        // 300 is refused and the old value stays, while 200 is accepted even when no enumerator
        // has that number.
        Under raw{};
        if (!FromJson(json, raw))
            return false;
        value = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        auto number = json.GetInteger();
        // The range is checked before the cast, so a number is refused rather than wrapped: for a
        // std::int8_t field 200 exceeds 127 and the field keeps its value.
        if (!number || *number < std::numeric_limits<T>::min() || *number > std::numeric_limits<T>::max())
            return false;
        value = static_cast<T>(*number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        auto number = json.GetUnsigned();
        if (!number || *number > std::numeric_limits<T>::max())
            return false;
        value = static_cast<T>(*number);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        auto number = json.GetNumber();
        if (number)
            value = static_cast<T>(*number);
        return number.has_value();
    } else if constexpr (std::is_same_v<T, std::string>) {
        auto* text = json.GetString();
        if (text)
            value = *text;
        return text != nullptr;
    } else if constexpr (Detail::IsVector<T>::value) {
        auto* items = json.GetArray();
        if (!items)
            return false;
        // The list is built aside and then replaces the old one whole, so default items do not mix
        // with those read, and an empty array empties the list.
        T result;
        result.reserve(items->size());
        for (auto& item : *items) {
            typename T::value_type element{};
            // An element that fails to read is still pushed, value-initialised, so positions are
            // kept: [1, "x", 3] read as a list of int gives 1, 0, 3.
            FromJson(item, element);
            result.push_back(std::move(element));
        }
        value = std::move(result);
        return true;
    } else if constexpr (Detail::IsOptional<T>::value) {
        // Null is a value here: it empties the optional and counts as success. A wrong type
        // returns false instead and leaves what the optional held.
        if (json.IsNull()) {
            value.reset();
            return true;
        }
        // inner starts from the type's own defaults, not from what value held, so a nested record
        // in an optional is replaced rather than merged.
        typename T::value_type inner{};
        if (!FromJson(json, inner))
            return false;
        value = std::move(inner);
        return true;
    } else {
        static_assert(IsRecord<T>, "a field's type must be a number, text, list, Json or record");
        if (!json.IsObject())
            return false;
        RecordFields(value, [&](const char* name, auto& field) {
            // Fields are filled in place, so a member absent from json leaves its field alone, and
            // a directly nested record is merged member by member. Members of json that match no
            // field are not looked at.
            if (auto* member = json.Find(name))
                FromJson(*member, field);
        });
        return true;
    }
}

template <typename T>
std::string ToText(const T& record) requires IsRecord<T> {
    return ToJson(record).Dump();
}

// The record as text with one member a line, indented four spaces a level.
template <typename T>
std::string ToIndentedText(const T& record) requires IsRecord<T> {
    return ToJson(record).Dump(4);
}

// The record read from text, or nothing when the text is not a JSON object.
template <typename T>
std::optional<T> ReadRecord(std::string_view text) {
    auto json = Json::Parse(text);
    if (!json || !json->IsObject())
        return std::nullopt;
    // For a plain struct the braces set members without an initialiser of their own, such as an
    // int, to zero, so they have a defined value when the text lacks them.
    T record{};
    FromJson(*json, record);
    return record;
}

} // namespace Vantoro

// The field list of a record, in declaration order. Up to 40 fields.
#define VANTORO_RECORD(Type, ...)                                                                                      \
    template <typename Visit>                                                                                          \
    friend void RecordFields(Type& record, Visit&& visit) {                                                            \
        VANTORO_FOR_EACH(VANTORO_RECORD_FIELD, __VA_ARGS__)                                                            \
    }

// A record that extends another: the base's fields come first.
#define VANTORO_RECORD_DERIVED(Type, Base, ...)                                                                        \
    template <typename Visit>                                                                                          \
    friend void RecordFields(Type& record, Visit&& visit) {                                                            \
        RecordFields(static_cast<Base&>(record), visit);                                                               \
        VANTORO_FOR_EACH(VANTORO_RECORD_FIELD, __VA_ARGS__)                                                            \
    }

// The member's name becomes the JSON key, so renaming a member changes the format. record and
// visit are the parameter names of RecordFields in the macros above and have to match them. The
// field name gives visit("name", record.name);
#define VANTORO_RECORD_FIELD(field) visit(#field, record.field);

// Forces another scan, which splits the arguments at their commas again; some preprocessors
// otherwise pass __VA_ARGS__ on as a single argument.
#define VANTORO_EXPAND(x) x
#define VANTORO_FE_1(m, x) m(x)
// Each macro applies m to the first field and passes the rest to the next lower one: three fields
// a, b, c give m(a) m(b) m(c). A macro is not expanded again inside itself, so every length needs
// its own.
#define VANTORO_FE_2(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_1(m, __VA_ARGS__))
#define VANTORO_FE_3(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_2(m, __VA_ARGS__))
#define VANTORO_FE_4(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_3(m, __VA_ARGS__))
#define VANTORO_FE_5(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_4(m, __VA_ARGS__))
#define VANTORO_FE_6(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_5(m, __VA_ARGS__))
#define VANTORO_FE_7(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_6(m, __VA_ARGS__))
#define VANTORO_FE_8(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_7(m, __VA_ARGS__))
#define VANTORO_FE_9(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_8(m, __VA_ARGS__))
#define VANTORO_FE_10(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_9(m, __VA_ARGS__))
#define VANTORO_FE_11(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_10(m, __VA_ARGS__))
#define VANTORO_FE_12(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_11(m, __VA_ARGS__))
#define VANTORO_FE_13(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_12(m, __VA_ARGS__))
#define VANTORO_FE_14(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_13(m, __VA_ARGS__))
#define VANTORO_FE_15(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_14(m, __VA_ARGS__))
#define VANTORO_FE_16(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_15(m, __VA_ARGS__))
#define VANTORO_FE_17(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_16(m, __VA_ARGS__))
#define VANTORO_FE_18(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_17(m, __VA_ARGS__))
#define VANTORO_FE_19(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_18(m, __VA_ARGS__))
#define VANTORO_FE_20(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_19(m, __VA_ARGS__))
#define VANTORO_FE_21(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_20(m, __VA_ARGS__))
#define VANTORO_FE_22(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_21(m, __VA_ARGS__))
#define VANTORO_FE_23(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_22(m, __VA_ARGS__))
#define VANTORO_FE_24(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_23(m, __VA_ARGS__))
#define VANTORO_FE_25(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_24(m, __VA_ARGS__))
#define VANTORO_FE_26(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_25(m, __VA_ARGS__))
#define VANTORO_FE_27(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_26(m, __VA_ARGS__))
#define VANTORO_FE_28(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_27(m, __VA_ARGS__))
#define VANTORO_FE_29(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_28(m, __VA_ARGS__))
#define VANTORO_FE_30(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_29(m, __VA_ARGS__))
#define VANTORO_FE_31(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_30(m, __VA_ARGS__))
#define VANTORO_FE_32(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_31(m, __VA_ARGS__))
#define VANTORO_FE_33(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_32(m, __VA_ARGS__))
#define VANTORO_FE_34(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_33(m, __VA_ARGS__))
#define VANTORO_FE_35(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_34(m, __VA_ARGS__))
#define VANTORO_FE_36(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_35(m, __VA_ARGS__))
#define VANTORO_FE_37(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_36(m, __VA_ARGS__))
#define VANTORO_FE_38(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_37(m, __VA_ARGS__))
#define VANTORO_FE_39(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_38(m, __VA_ARGS__))
#define VANTORO_FE_40(m, x, ...) m(x) VANTORO_EXPAND(VANTORO_FE_39(m, __VA_ARGS__))
// Yields its 41st argument, whatever the others are.
#define VANTORO_FE_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20,     \
                        _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, \
                        _40, NAME, ...)                                                                                \
    NAME
// The fields push the list of names to the right, so the 41st argument is the macro for their
// count: with 2 fields it is the 39th name, VANTORO_FE_2. At least one field is needed, and with
// 41 the last field itself would be picked. Raising the limit takes new VANTORO_FE macros, more
// parameters in VANTORO_FE_PICK and more names here, still in falling order.
#define VANTORO_FOR_EACH(m, ...)                                                                                       \
    VANTORO_EXPAND(VANTORO_FE_PICK(                                                                                    \
        __VA_ARGS__, VANTORO_FE_40, VANTORO_FE_39, VANTORO_FE_38, VANTORO_FE_37, VANTORO_FE_36, VANTORO_FE_35,         \
        VANTORO_FE_34, VANTORO_FE_33, VANTORO_FE_32, VANTORO_FE_31, VANTORO_FE_30, VANTORO_FE_29, VANTORO_FE_28,       \
        VANTORO_FE_27, VANTORO_FE_26, VANTORO_FE_25, VANTORO_FE_24, VANTORO_FE_23, VANTORO_FE_22, VANTORO_FE_21,       \
        VANTORO_FE_20, VANTORO_FE_19, VANTORO_FE_18, VANTORO_FE_17, VANTORO_FE_16, VANTORO_FE_15, VANTORO_FE_14,       \
        VANTORO_FE_13, VANTORO_FE_12, VANTORO_FE_11, VANTORO_FE_10, VANTORO_FE_9, VANTORO_FE_8, VANTORO_FE_7,          \
        VANTORO_FE_6, VANTORO_FE_5, VANTORO_FE_4, VANTORO_FE_3, VANTORO_FE_2, VANTORO_FE_1)(m, __VA_ARGS__))
