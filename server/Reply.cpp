/*
 * Builds the JSON envelope of replies and takes request bodies apart with checks. A reply starts
 * in Envelope, gains its data if there is any, and becomes body text in JsonReply. A request goes
 * through ParseObject once, and the field readers then work on the parsed result. The optional
 * readers do the checking and give nullopt for a missing or null field; the required ones call
 * them and throw on that nullopt. No state is kept between calls, so fields can be read in any
 * order.
 */
#include "server/Reply.h"

#include <algorithm>
#include <ctime>

namespace Vantoro::Services {

namespace {

// No request of the client nests deeper than a record inside a record; a picture is one array of at most a few
// hundred thousand numbers.
constexpr int MAX_DEPTH = 8;
// Counts parser events rather than values alone: keys and the opening and closing of objects and
// arrays count too, so {"a":1} uses four.
constexpr std::size_t MAX_VALUES = 600'000;

// Derives from nothing, so the handler for the parser's own exceptions can't catch it and the two
// errors keep separate messages.
struct TooComplex {};

} // namespace

Json Envelope(int statusCode, std::string_view message, bool status, std::string_view type) {
    Json body;
    body["statusCode"] = statusCode;
    body["message"] = message;
    body["status"] = status;
    body["type"] = type;
    return body;
}

// dump() throws on text that isn't valid UTF-8, so whatever goes into the body must be UTF-8.
Response JsonReply(const Json& body, int httpStatus) {
    Response response;
    response.status = httpStatus;
    response.body = body.dump();
    return response;
}

// Without data the field is left out altogether, not written as null.
Response Accepted(std::string_view message, std::optional<Json> data) {
    Json body = Envelope(200, message, true);
    if (data)
        body["data"] = std::move(*data);
    return JsonReply(body);
}

Response Refused(int statusCode, std::string_view message, std::string_view type, std::optional<Json> data) {
    Json body = Envelope(statusCode, message, false, type);
    if (data)
        body["data"] = std::move(*data);
    return JsonReply(body);
}

// Here the status goes into both places: Failed(403, ...) answers HTTP 403 with statusCode 403,
// while Refused(404, ...) answers HTTP 200 with statusCode 404.
Response Failed(int httpStatus, std::string_view message, std::string_view type) {
    return JsonReply(Envelope(httpStatus, message, false, type), httpStatus);
}

// Arrays, numbers and a bare null are valid JSON but are refused here, because the field readers
// look values up by key.
Json ParseObject(std::string_view body) {
    Json parsed = ParseValue(body);
    if (!parsed.is_object())
        throw BadInput("the body is not a JSON object");
    return parsed;
}

Json ParseValue(std::string_view body) {
    // The parser takes a NUL byte for the end of the text and would read what comes before it alone. JSON holds no
    // raw NUL anywhere, even inside a text.
    if (body.find('\0') != std::string_view::npos)
        throw BadInput("the body is not JSON");
    std::size_t values = 0;
    // Throwing stops the parser at once. Returning false would only discard the value and let it
    // read on through the rest of the body.
    auto guard = [&values](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_DEPTH || ++values > MAX_VALUES)
            throw TooComplex{};
        return true;
    };
    Json parsed;
    try {
        parsed = Json::parse(body.begin(), body.end(), guard);
    } catch (const TooComplex&) {
        throw BadInput("the body nests too deep or holds too many values");
    } catch (const Json::exception&) {
        throw BadInput("the body is not JSON");
    }
    return parsed;
}

std::optional<std::string> OptionalText(const Json& body, const char* key, std::size_t maxBytes) {
    auto field = body.find(key);
    if (field == body.end() || field->is_null())
        return std::nullopt;
    if (!field->is_string())
        throw BadInput(std::string(key) + " is not a text");
    // Taken by reference, so an oversized text is refused before it is copied.
    const auto& text = field->get_ref<const std::string&>();
    if (text.size() > maxBytes)
        throw BadInput(std::string(key) + " is too long");
    return text;
}

std::string Text(const Json& body, const char* key, std::size_t maxBytes) {
    auto text = OptionalText(body, key, maxBytes);
    if (!text)
        throw BadInput(std::string(key) + " is missing");
    return *text;
}

// The parser has checked the text is UTF-8: each byte that continues no sequence starts a character.
std::size_t Characters(std::string_view utf8) {
    // For example, "é" is the bytes C3 A9: C3 masks to C0 and is counted, A9 masks to 80 and is
    // not, which gives one character.
    return std::size_t(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::optional<std::string> OptionalWritten(const Json& body, const char* key, std::size_t maxCharacters) {
    // Four bytes at most to a character.
    auto text = OptionalText(body, key, 4 * maxCharacters);
    // The byte bound alone lets too much through: with a limit of 10, a text of 40 ASCII letters
    // fits its 40 bytes and is refused only here.
    if (text && Characters(*text) > maxCharacters)
        throw BadInput(std::string(key) + " is longer than " + std::to_string(maxCharacters) + " characters");
    return text;
}

std::string Written(const Json& body, const char* key, std::size_t maxCharacters) {
    auto text = OptionalWritten(body, key, maxCharacters);
    if (!text)
        throw BadInput(std::string(key) + " is missing");
    return *text;
}

// Both ends of the range are allowed. A number written with a fraction, even 3.0, is a float to
// the parser and is refused as not whole.
std::optional<std::int64_t> OptionalInteger(const Json& body, const char* key, std::int64_t min, std::int64_t max) {
    auto field = body.find(key);
    if (field == body.end() || field->is_null())
        return std::nullopt;
    std::int64_t value = 0;
    if (field->is_number_integer())
        value = field->get<std::int64_t>();
    else if (field->is_number_unsigned() && field->get<std::uint64_t>() <= std::uint64_t(max))
        value = std::int64_t(field->get<std::uint64_t>());
    else if (field->is_number_unsigned())
        throw BadInput(std::string(key) + " is out of range");
    else
        throw BadInput(std::string(key) + " is not a whole number");
    if (value < min || value > max)
        throw BadInput(std::string(key) + " is out of range");
    return value;
}

std::int64_t Integer(const Json& body, const char* key, std::int64_t min, std::int64_t max) {
    auto value = OptionalInteger(body, key, min, max);
    if (!value)
        throw BadInput(std::string(key) + " is missing");
    return *value;
}

// Only JSON true and false pass; 0, 1 and "true" throw.
std::optional<bool> OptionalFlag(const Json& body, const char* key) {
    auto field = body.find(key);
    if (field == body.end() || field->is_null())
        return std::nullopt;
    if (!field->is_boolean())
        throw BadInput(std::string(key) + " is not true or false");
    return field->get<bool>();
}

// The cast matters where char is signed: bytes of 0x80 and above would be negative, hence below
// 0x20, and every name with a non-ASCII letter would be refused. An empty text passes.
bool IsPlainText(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return (unsigned char)c < 0x20 || c == 0x7f; });
}

// Works in UTC, whatever the server's time zone. The milliseconds are a fixed .000 because the
// input holds whole seconds: 0 gives 1970-01-01T00:00:00.000Z.
std::string IsoTime(std::int64_t seconds) {
    std::time_t time = seconds;
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &parts);
    return text;
}

// Upper-case digits are refused, so an id has one spelling and can be compared as plain text.
bool IsId(std::string_view id) {
    return id.size() == 24 &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string Id(const Json& body, const char* key) {
    std::string id = Text(body, key, 24);
    if (!IsId(id))
        throw BadInput(std::string(key) + " is not an id");
    return id;
}

} // namespace Vantoro::Services
