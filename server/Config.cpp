/*
 * Keeps the remote values and the home screen's message, and serves both over HTTP. Built-in
 * defaults live in code and the database holds only what an operator has set, so a read lays the
 * stored rows over the defaults. Writes are checked by key before they are stored, and the reading
 * side relies on that and checks nothing again. The handlers read the database at each request, so
 * a change shows in the next answer without a restart.
 */
#include "server/Config.h"

#include "server/Reply.h"
#include "src/engine/Text.h"

#include <algorithm>
#include <charconv>

namespace Vantoro::Services {

namespace {

// Measured on the text as the operator gave it, before a JSON value is written out again.
constexpr std::size_t MAX_VALUE_BYTES = 16 * 1024;
// The refusal in SetBillboard spells this number out, so the two change together.
constexpr std::size_t MAX_BILLBOARD_BYTES = 1024;

// What a fresh data folder serves. The version is the game's own, so no player is asked to update; the striker
// table has one entry per accuracy class, from the basic striker (0) to the legendary one (4).
struct Default {
    const char* key;
    const char* value;
};
// This table is also the list of permitted keys: Keys, Values and Set all go by it. A new entry is
// treated by Set as a JSON object unless it gets a branch there, and the refusal text in Set names
// the keys by hand.
const Default DEFAULTS[] = {
    {"carromVersionAndroid", R"({"version":"1.0.0","isMajor":false})"},
    {"isTournamentOnly", "False"},
    {"isUnderMaintenance", "False"},
    {"numOfGamesBeforeAd", "3"},
    {"adsConditions", R"({"OnevsOneAds":{"enable":true,"gameleft":true,"numOfGamesBeforeAd":2},)"
                      R"("TournamentAds":{"enable":true,"gameleft":false,"numOfGamesBeforeAd":2},)"
                      R"("gameQuit":false,"watchvideoAmount":100})"},
    {"strikerProperties", R"({"maxDirectionOffsetError":0.4,"maxForceOffsetError":0.35,"data":[)"
                          R"({"accuracyType":0,"directionDeflectionPercentage":0.4,"forceDeflectionPercentage":0.35},)"
                          R"({"accuracyType":1,"directionDeflectionPercentage":0.3,"forceDeflectionPercentage":0.25},)"
                          R"({"accuracyType":2,"directionDeflectionPercentage":0.2,"forceDeflectionPercentage":0.15},)"
                          R"({"accuracyType":3,"directionDeflectionPercentage":0.1,"forceDeflectionPercentage":0.05},)"
                          R"({"accuracyType":4,"directionDeflectionPercentage":0,"forceDeflectionPercentage":0},)"
                          R"({"accuracyType":4,"directionDeflectionPercentage":0,"forceDeflectionPercentage":0}]})"},
    {"tournamentRuleConditions", R"({"considerQueenPointsOnWinWithQueen":true,)"
                                 R"("considerLosePointsOnLoseWithQueen":false})"},
};
const char* DEFAULT_BILLBOARD = "Welcome! Pick a table and pocket the queen.";

bool IsFlag(std::string_view text) {
    std::string lower = ToLower(Trim(text));
    return lower == "true" || lower == "false";
}

// Unlike IsFlag this trims nothing, so " 3" is refused. Empty text and a number too large for int
// come back as errors from from_chars.
bool IsCount(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

// Two to four dot-separated whole numbers.
bool IsVersion(std::string_view text) {
    int parts = 0;
    // The loop runs while start <= size, so that a dot at the end leaves an empty last part, which
    // is refused: "1.0." reaches start 4, its size. For "1.0.0" the parts start at 0, 2 and 4; the
    // last finds no dot, min gives 5, start becomes 6 and the loop ends with 3 parts.
    for (std::size_t start = 0; start <= text.size(); ++parts) {
        std::size_t dot = std::min(text.find('.', start), text.size());
        std::string_view part = text.substr(start, dot - start);
        if (part.empty() || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        start = dot + 1;
    }
    return parts >= 2 && parts <= 4;
}

// Members that must have a kind when present: "b" true or false, "i" a whole number, "n" any number,
// "o" an object, "a" an array.
bool Has(const Json& object, const char* key, char kind) {
    // A missing member passes, but one that is present as null fails. On a value that isn't an
    // object, find reports nothing and every check would pass, so callers make sure of the object
    // first.
    auto field = object.find(key);
    if (field == object.end())
        return true;
    switch (kind) {
    case 'b': return field->is_boolean();
    case 'i': return field->is_number_integer();
    case 'n': return field->is_number();
    case 'o': return field->is_object();
    default: return field->is_array();
    }
}

// Gives nothing when the object is acceptable, else the message for the operator. Members it
// doesn't know are let through and kept.
std::optional<std::string> CheckObject(std::string_view key, const Json& object) {
    auto wrong = [&](const char* member) { return std::string(key) + ": " + member + " has the wrong kind"; };
    if (key == "carromVersionAndroid") {
        // The version is the one member that must be there; the others may be left out.
        auto version = object.find("version");
        if (version == object.end() || !version->is_string() || !IsVersion(version->get<std::string>()))
            return std::string(key) + ": version must be two to four numbers joined by dots";
        if (!Has(object, "isMajor", 'b'))
            return wrong("isMajor");
    } else if (key == "adsConditions") {
        for (const char* mode : {"OnevsOneAds", "TournamentAds"}) {
            if (!Has(object, mode, 'o'))
                return wrong(mode);
            // Indexing a const object by a missing key is undefined, so the mode is looked up
            // before it is read.
            if (object.contains(mode)) {
                const Json& ads = object[mode];
                if (!Has(ads, "enable", 'b') || !Has(ads, "gameleft", 'b') || !Has(ads, "numOfGamesBeforeAd", 'i'))
                    return wrong(mode);
            }
        }
        if (!Has(object, "gameQuit", 'b'))
            return wrong("gameQuit");
        if (!Has(object, "watchvideoAmount", 'i'))
            return wrong("watchvideoAmount");
    } else if (key == "strikerProperties") {
        if (!Has(object, "maxDirectionOffsetError", 'n') || !Has(object, "maxForceOffsetError", 'n'))
            return wrong("an offset");
        if (!Has(object, "data", 'a'))
            return wrong("data");
        // Without "data" this walks an empty array. The kind was checked just above, since the
        // loop would also step through the members of an object. Each entry must prove to be an
        // object before Has is asked about it.
        for (const Json& striker : object.value("data", Json::array()))
            if (!striker.is_object() || !Has(striker, "accuracyType", 'i') ||
                !Has(striker, "directionDeflectionPercentage", 'n') || !Has(striker, "forceDeflectionPercentage", 'n'))
                return wrong("a striker of data");
    } else if (key == "tournamentRuleConditions") {
        if (!Has(object, "considerQueenPointsOnWinWithQueen", 'b') ||
            !Has(object, "considerLosePointsOnLoseWithQueen", 'b'))
            return wrong("a rule");
    }
    return std::nullopt;
}

} // namespace

// Safe to repeat on an existing data folder. The defaults aren't written here, so a changed
// default reaches every folder where that key was never set. The primary keys are what the ON
// CONFLICT clauses below depend on.
void Config::CreateTables(Database& database) {
    database.Script(R"(
        CREATE TABLE IF NOT EXISTS remote_values (key TEXT PRIMARY KEY, value TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS notices (key TEXT PRIMARY KEY, value TEXT NOT NULL);
    )");
}

// Built once, at the first call, in the order of DEFAULTS; the reference stays valid for later
// callers.
const std::vector<std::string>& Config::Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> names;
        for (const Default& entry : DEFAULTS)
            names.emplace_back(entry.key);
        return names;
    }();
    return keys;
}

std::map<std::string, std::string> Config::Values(Database& database) {
    std::map<std::string, std::string> values;
    for (const Default& entry : DEFAULTS)
        values[entry.key] = entry.value;
    auto rows = database.Select("SELECT key, value FROM remote_values");
    // A stored row whose key has no default is passed over, so the map holds exactly the keys of
    // DEFAULTS.
    while (rows.Next())
        if (values.contains(rows.Text(0)))
            values[rows.Text(0)] = rows.Text(1);
    return values;
}

// Gives nothing on success, else the reason for the refusal. The only write comes after every
// check, so a refused value leaves the earlier one in force.
std::optional<std::string> Config::Set(Database& database, std::string_view key, std::string_view value) {
    const auto& keys = Keys();
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
        return std::string(key) + " is not a remote value; the keys are carromVersionAndroid, isTournamentOnly, "
                                  "isUnderMaintenance, numOfGamesBeforeAd, adsConditions, strikerProperties and "
                                  "tournamentRuleConditions";
    if (value.size() > MAX_VALUE_BYTES)
        return std::string(key) + ": the value is too long";
    // Flags and counts are stored just as typed, including the case of "TRUE"; only objects are
    // rewritten.
    std::string kept(value);
    if (key == "isTournamentOnly" || key == "isUnderMaintenance") {
        if (!IsFlag(value))
            return std::string(key) + " is True or False";
    } else if (key == "numOfGamesBeforeAd") {
        if (!IsCount(value))
            return std::string(key) + " is a whole number, 0 or more";
    } else {
        Json object;
        try {
            object = Json::parse(value);
        } catch (const Json::exception&) {
            return std::string(key) + " is a JSON object, and this is not JSON";
        }
        // This must come before CheckObject, which would find no wrong member in "[]" and accept
        // it for adsConditions.
        if (!object.is_object())
            return std::string(key) + " is a JSON object";
        if (auto problem = CheckObject(key, object))
            return problem;
        // Stores the parsed form without its spacing: { "data" : [] } becomes {"data":[]}.
        kept = object.dump();
    }
    database.Run("INSERT INTO remote_values (key, value) VALUES (?, ?) "
                 "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                 key, kept);
    return std::nullopt;
}

// A stored empty text is still a row, so it is returned as empty and doesn't bring the default
// back.
std::string Config::Billboard(Database& database) {
    auto row = database.Select("SELECT value FROM notices WHERE key = 'billboard'");
    return row.Next() ? row.Text(0) : DEFAULT_BILLBOARD;
}

// A refusal here is thrown, not returned as in Set, so callers need a handler for BadInput. The
// limit counts bytes, and a letter outside ASCII takes two or more in UTF-8.
void Config::SetBillboard(Database& database, std::string_view text) {
    if (text.size() > MAX_BILLBOARD_BYTES || !IsPlainText(text))
        throw BadInput("the billboard is one line of at most 1024 bytes");
    database.Run("INSERT INTO notices (key, value) VALUES ('billboard', ?) "
                 "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                 text);
}

// The handlers hold this object's address, so it has to outlive their use by the router. The
// configuration route asks for no session, while the billboard route does.
void Config::Register(Router& router) {
    router.Add(
        "GET", "/v1/config",
        [this](const Request&, std::string_view) {
            auto stored = Values(database);
            // Each value goes out as a JSON string, even those that hold an object or a number:
            // the default count is sent as "3", not 3.
            Json values = Json::object();
            for (const auto& key : Keys())
                values[key] = stored[key];
            return Accepted("remote values", std::move(values));
        },
        SMALL_BODY);
    router.Add(
        "GET", "/v1/billboardMessage",
        [this](const Request& request, std::string_view) {
            auto caller = sessions.Authenticate(request);
            if (auto* refusal = std::get_if<Response>(&caller))
                return std::move(*refusal);
            Json data;
            data["message"] = PercentEncode(Billboard(database));
            return Accepted("billboard", std::move(data));
        },
        SMALL_BODY);
}

std::string PercentEncode(std::string_view text) {
    static const char* HEX = "0123456789ABCDEF";
    std::string encoded;
    // The unsigned type matters: as a negative char, a byte above 127 would make c >> 4 index
    // before HEX. A space, 0x20, gives digits 2 and 0, so "%20"; the two UTF-8 bytes C3 A9 give
    // "%C3%A9". Encoded text can be three times as long as its source.
    for (unsigned char c : text) {
        bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (letterOrDigit || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += char(c);
        } else {
            encoded += '%';
            encoded += HEX[c >> 4];
            encoded += HEX[c & 15];
        }
    }
    return encoded;
}

} // namespace Vantoro::Services
