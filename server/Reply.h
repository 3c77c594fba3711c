#pragma once

// The envelope every endpoint answers with, the reason codes that travel in it, and the readers that take a request
// body apart. A reader that meets a missing, mistyped or oversized field throws BadInput; the router turns that into
// a 400 reply, and because handlers read their whole body before they change anything, a bad request changes nothing.

#include "server/Http.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vantoro::Services {

// Fields are written in the order they are set, which is the order the client's records declare them.
using Json = nlohmann::ordered_json;

// Reason codes of a refusal, in the envelope's "type".
namespace Reason {
inline constexpr std::string_view NONE = "";
inline constexpr std::string_view SIGNED_IN_ELSEWHERE = "-1";
inline constexpr std::string_view BANNED = "-2";
inline constexpr std::string_view DELETED = "-3";
inline constexpr std::string_view BAD_CREDENTIALS = "-4";
inline constexpr std::string_view EMAIL_TAKEN = "-5";
} // namespace Reason

// Request bodies. Most are a handful of short fields; the profile update may carry a picture as an array of numbers,
// which the client may write one number a line.
inline constexpr std::size_t SMALL_BODY = 16 * 1024;
inline constexpr std::size_t PICTURE_BODY = 8 * 1024 * 1024;

struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// {statusCode, message, status, type}: the four fields every reply starts with.
Json Envelope(int statusCode, std::string_view message, bool status, std::string_view type = Reason::NONE);

Response JsonReply(const Json& body, int httpStatus = 200);

// An accepted request: the envelope with status true, and "data" when given.
Response Accepted(std::string_view message, std::optional<Json> data = std::nullopt);

// A refusal the client reads from the envelope: HTTP 200 with status false.
Response Refused(int statusCode, std::string_view message, std::string_view type = Reason::NONE,
                 std::optional<Json> data = std::nullopt);

// A failure the client sees as a failed request: the HTTP status, with the envelope in the body.
Response Failed(int httpStatus, std::string_view message, std::string_view type = Reason::NONE);

// The body as one JSON object, or BadInput. Nesting and the number of values are bounded, so that no body costs
// more than its size suggests.
Json ParseObject(std::string_view body);
// Any JSON value, within the same bounds.
Json ParseValue(std::string_view text);

// Field readers. Texts are bounded in bytes; `required` texts must be present (they may still be empty).
std::string Text(const Json& body, const char* key, std::size_t maxBytes);
std::optional<std::string> OptionalText(const Json& body, const char* key, std::size_t maxBytes);
std::int64_t Integer(const Json& body, const char* key, std::int64_t min, std::int64_t max);
std::optional<std::int64_t> OptionalInteger(const Json& body, const char* key, std::int64_t min, std::int64_t max);
std::optional<bool> OptionalFlag(const Json& body, const char* key);

// What players write (names, searches, messages) is bounded in characters, as the game's fields count them: code
// points, so that a name in Japanese, or of emoji, may be as long as one in English.
std::size_t Characters(std::string_view utf8);
std::string Written(const Json& body, const char* key, std::size_t maxCharacters);
std::optional<std::string> OptionalWritten(const Json& body, const char* key, std::size_t maxCharacters);

// A text without control characters, as names and identifiers must be.
bool IsPlainText(std::string_view text);

// A moment in seconds since 1970, in the date-time form the client's records carry: 2026-05-01T12:00:00.000Z.
std::string IsoTime(std::int64_t seconds);

// The shape of the ids the services give their records: 24 lower-case hexadecimal digits.
bool IsId(std::string_view id);
// The id of a record, or BadInput.
std::string Id(const Json& body, const char* key);

} // namespace Vantoro::Services
