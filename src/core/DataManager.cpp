/*
 * Keeps two static stores in memory and turns vectors, rotations and colours into text and back. A
 * state setter checks the entry and updates the ordered list, then writes the setting, then
 * rebuilds the text, which raises the event if it differs. State getters read the settings and not
 * the list. Game data setters and getters share one map, loaded from disk on first use, and write
 * no file themselves. The lifecycle methods let the current instance save that map at whichever of
 * disable, destroy or quit comes first.
 */
#include "core/DataManager.h"

#include "core/DownloadManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace Vantoro {

DataManager* DataManager::instance = nullptr;
bool DataManager::gameDataSaved = false;
DataManager::OrderedData DataManager::gameStateDictionary;
std::optional<std::map<std::string, DataManager::Data>> DataManager::gameDataDictionary;
std::string DataManager::gameState;
std::string DataManager::_gameState;
Event<std::string> DataManager::OngameStateChanged;

namespace {

constexpr std::string_view RESERVED = "[];{}";

// Null while no engine exists. Setters then update only the in-memory state, and the state getters
// return their defaults.
Settings* Prefs() {
    return Engine::Exists() ? &Engine::Get().Prefs() : nullptr;
}

bool HoldsReserved(std::string_view text) {
    return text.find_first_of(RESERVED) != std::string_view::npos;
}

// The general format with up to 7 significant digits, in the "C" locale.
std::string Number(float value) {
    char buffer[32];
    // The error goes unchecked because the longest results, such as "-1.234567e-38" with 13
    // characters, fit the buffer easily. Trailing zeros are dropped, so 0.5 gives "0.5".
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return std::string(buffer, end);
}

// Text that doesn't parse counts as 0, so callers can't tell a damaged number from a stored zero.
// ColorFromString needs that difference and parses its parts itself.
float ReadFloat(std::string_view text) {
    auto number = ParseDouble(text);
    return number ? static_cast<float>(*number) : 0.0f;
}

// Component texts of "(a, b, c)": brackets and blanks dropped, commas separating, anything past the last wanted
// component dropped.
template <std::size_t N>
std::array<float, N> ReadComponents(std::string_view text) {
    std::array<std::string, N> parts;
    std::size_t index = 0;
    for (char c : text) {
        if (c == '(' || c == ')' || c == ' ')
            continue;
        if (c == ',') {
            ++index;
            continue;
        }
        // Extra commas push the index past the array, so it is checked at each write: with N = 3,
        // "(1, 2, 3, 4)" gives 1, 2 and 3.
        if (index < N)
            parts[index] += c;
    }
    std::array<float, N> values{};
    for (std::size_t i = 0; i < N; ++i)
        values[i] = ReadFloat(parts[i]);
    return values;
}

struct NamedVector {
    const char* name;
    Vec3 value;
};
// Both vector codecs read this table, so changing a letter changes how texts already stored are
// read.
const NamedVector NAMED_VECTORS[] = {{"z", {0, 0, 0}},  {"r", {1, 0, 0}},  {"u", {0, 1, 0}},  {"f", {0, 0, 1}},
                                     {"l", {-1, 0, 0}}, {"d", {0, -1, 0}}, {"b", {0, 0, -1}}, {"o", {1, 1, 1}}};

} // namespace

// Game state

bool DataManager::AddToGameState(std::int32_t typeId, const std::string& key, const std::string& value) {
    // A bracket or semicolon in either would make the game-state text unreadable.
    if (HoldsReserved(value)) {
        Log::Error("{0}", value + ": the value can not have characters such as [ ; { ");
        return false;
    }
    if (HoldsReserved(key)) {
        Log::Error("{0}", key + ": the key can not have characters such as [ ; { ");
        return false;
    }
    // A linear search over a vector keeps the order in which keys were added. A known key keeps
    // its place even when its type changes: setting "coins" to the string "many" turns [1;coins;5]
    // into [3;coins;many] where it stands.
    auto entry = std::find_if(gameStateDictionary.begin(), gameStateDictionary.end(),
                              [&](auto& pair) { return pair.first == key; });
    if (entry == gameStateDictionary.end())
        gameStateDictionary.emplace_back(key, Data{typeId, value});
    else
        entry->second = Data{typeId, value};
    return true;
}

// Builds the whole text again from the list and compares it with the last announced one. Setting a
// key to the value it already has therefore raises no event and asks for no save of the settings.
void DataManager::RebuildGameState() {
    _gameState.clear();
    for (auto& [key, data] : gameStateDictionary)
        _gameState += "[" + ToText(data.typeId) + ";" + key + ";" + data.value + "]";
    if (_gameState == gameState)
        return;
    // Assigned before the event, so a listener that reads gameState directly sees the same text it
    // is handed.
    gameState = _gameState;
    OngameStateChanged.Raise(gameState);
    if (auto* prefs = Prefs())
        prefs->Save();
}

// The stored setting is written before the change is announced, so that a listener reading it back sees the new
// value.
void DataManager::SetInt(const std::string& key, int value) {
    // A refused entry returns before the settings are touched, so neither the list nor the
    // settings change.
    if (!AddToGameState(INT_TYPE, key, ToText(value)))
        return;
    if (auto* prefs = Prefs())
        prefs->SetInt(key, value);
    RebuildGameState();
}

void DataManager::SetFloat(const std::string& key, float value) {
    if (!AddToGameState(FLOAT_TYPE, key, ToText(value)))
        return;
    if (auto* prefs = Prefs())
        prefs->SetFloat(key, value);
    RebuildGameState();
}

void DataManager::SetString(const std::string& key, const std::string& value) {
    if (!AddToGameState(STRING_TYPE, key, value))
        return;
    if (auto* prefs = Prefs())
        prefs->SetString(key, value);
    RebuildGameState();
}

// Reads the settings because the list starts empty in each run and holds only the keys set since
// then.
int DataManager::GetInt(const std::string& key) {
    auto* prefs = Prefs();
    return prefs ? prefs->GetInt(key, 0) : 0;
}

float DataManager::GetFloat(const std::string& key) {
    auto* prefs = Prefs();
    return prefs ? prefs->GetFloat(key, 0) : 0;
}

std::string DataManager::GetString(const std::string& key) {
    auto* prefs = Prefs();
    return prefs ? prefs->GetString(key, "") : std::string{};
}

// The text keeps listing only what is stored: a deleted key leaves it, and the change is announced.
void DataManager::DeleteKey(const std::string& key) {
    auto removed = std::erase_if(gameStateDictionary, [&](auto& pair) { return pair.first == key; });
    // The setting is deleted even when the list doesn't know the key, as with one stored by an
    // earlier run. The text doesn't change in that case, so nothing is announced.
    if (auto* prefs = Prefs())
        prefs->DeleteKey(key);
    if (removed > 0)
        RebuildGameState();
}

// Game data

std::map<std::string, DataManager::Data>& DataManager::GameData() {
    // Only an absent map triggers the load. A map that was loaded and is empty, or was emptied by
    // deletions, is not read from disk again.
    if (!gameDataDictionary)
        gameDataDictionary = DownloadManager::LoadGameDataFromDocumends();
    return *gameDataDictionary;
}

// A key has one value whatever its type, and the type must match: after SetIntData("coins", 5),
// GetStringData("coins") gives an empty string and not "5".
std::string DataManager::GetFromGameData(std::int32_t typeId, const std::string& key) {
    auto& map = GameData();
    auto entry = map.find(key);
    return entry != map.end() && entry->second.typeId == typeId ? entry->second.value : std::string{};
}

void DataManager::AddToGameData(std::int32_t typeId, const std::string& key, std::string value) {
    // Replaces both type and value, so storing a float under a key that held an integer leaves no
    // integer behind.
    GameData()[key] = Data{typeId, std::move(value)};
}

void DataManager::SetIntData(const std::string& key, int value) {
    AddToGameData(INT_TYPE, key, ToText(value));
}

void DataManager::SetFloatData(const std::string& key, float value) {
    AddToGameData(FLOAT_TYPE, key, ToText(value));
}

void DataManager::SetStringData(const std::string& key, const std::string& value) {
    AddToGameData(STRING_TYPE, key, value);
}

int DataManager::GetIntData(const std::string& key) {
    auto number = ParseInt(GetFromGameData(INT_TYPE, key));
    // The range is checked before the cast, so a stored 3000000000 reads as 0 and not as some
    // other number that happens to fit an int.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(*number);
}

float DataManager::GetFloatData(const std::string& key) {
    return ReadFloat(GetFromGameData(FLOAT_TYPE, key));
}

std::string DataManager::GetStringData(const std::string& key) {
    return GetFromGameData(STRING_TYPE, key);
}

// A colour is stored as an ordinary string value, so it shares its key with SetStringData. Its
// brackets and semicolons are allowed here because only the game state refuses them.
void DataManager::SetColorData(const std::string& key, Color value) {
    SetStringData(key, ColorToString(value));
}

bool DataManager::GetColorData(const std::string& key, Color& value) {
    // A text that a damaged file left behind reads as no colour rather than as a fault.
    auto color = ColorFromString(GetStringData(key));
    // The output is written on failure too, so the caller's earlier colour doesn't survive a false
    // result.
    value = color.value_or(Color{0, 0, 0, 0});
    return color.has_value();
}

// The map is read first, so a key deleted before anything else was read doesn't come back from its file.
void DataManager::DeleteKeyData(const std::string& key) {
    GameData().erase(key);
}

void DataManager::SaveGameData() {
    // SaveOnce is what checks this flag, so a disable followed by a destroy and a quit writes the
    // files one time.
    gameDataSaved = true;
    // The optional is passed as it is, without going through GameData. If the data was never used
    // in this run, the map is absent and the stored files stay untouched.
    DownloadManager::SaveGameDataToDocumends(gameDataDictionary);
}

// Codecs

std::string DataManager::FloatToString(float value) {
    return Number(value);
}

std::string DataManager::Vector3ToString(Vec3 value) {
    // Only a vector equal to a table entry becomes a letter: (0, 1, 0) gives "u", while (0, 2, 0)
    // gives "(0, 2, 0)".
    for (auto& named : NAMED_VECTORS)
        if (value == named.value)
            return named.name;
    return "(" + Number(value.x) + ", " + Number(value.y) + ", " + Number(value.z) + ")";
}

Vec3 DataManager::Vector3FromString(std::string_view text) {
    if (text.empty())
        return Vec3(0);
    for (auto& named : NAMED_VECTORS)
        if (text == named.name)
            return named.value;
    auto values = ReadComponents<3>(text);
    return {values[0], values[1], values[2]};
}

std::string DataManager::QuaternionToString(Quat value) {
    return "(" + Number(value.x) + ", " + Number(value.y) + ", " + Number(value.z) + ", " + Number(value.w) + ")";
}

Quat DataManager::QuaternionFromString(std::string_view text) {
    auto values = ReadComponents<4>(text);
    // The fields are set by name, so the text order x, y, z, w doesn't depend on the argument
    // order of a Quat constructor.
    Quat result;
    result.x = values[0];
    result.y = values[1];
    result.z = values[2];
    result.w = values[3];
    return result;
}

// Uses the bracketed form that ConvertDataToStringArray splits, so opaque red is "[1;0;0;1]".
std::string DataManager::ColorToString(Color value) {
    return "[" + Number(value.r) + ";" + Number(value.g) + ";" + Number(value.b) + ";" + Number(value.a) + "]";
}

std::optional<Color> DataManager::ColorFromString(std::string_view text) {
    auto parts = ConvertDataToStringArray(text);
    // A text cut short fails here: "[1;0;0;1" has no closing bracket, so its last part is dropped
    // and three remain. Parts after the fourth are ignored.
    if (parts.size() < 4)
        return std::nullopt;
    float channels[4];
    for (int i = 0; i < 4; ++i) {
        auto number = ParseDouble(parts[i]);
        if (!number)
            return std::nullopt;
        channels[i] = static_cast<float>(*number);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<std::string> DataManager::ConvertDataToStringArray(std::string_view data) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : data) {
        if (c == ' ' || c == '[')
            continue;
        if (c == ';') {
            parts.push_back(std::move(part));
            // A moved-from string has an unspecified value, so it is cleared before the next part
            // is collected.
            part.clear();
        } else if (c == ']') {
            parts.push_back(std::move(part));
            // Stops at the first closing bracket, so only the first group is read. "[]" gives one
            // empty part, while an empty text gives none.
            return parts;
        } else {
            part += c;
        }
    }
    return parts;
}

// Each group keeps its brackets, so it can go straight to ConvertDataToStringArray. Text after the
// last closing bracket is dropped.
std::vector<std::string> DataManager::ConvertArrayDataToStringArray(std::string_view data) {
    std::vector<std::string> groups;
    std::string group;
    for (char c : data) {
        if (c == ' ')
            continue;
        group += c;
        if (c == ']') {
            groups.push_back(std::move(group));
            group.clear();
        }
    }
    return groups;
}

std::string DataManager::CutValue(std::string value, int) {
    return value;
}

// Lifecycle

void DataManager::Wake() {
    // A duplicate leaves before claiming the instance, so its own disable, destroy and quit calls
    // fail the instance check and save nothing.
    if (instance && instance != this) {
        Destroy(GetObject());
        return;
    }
    instance = this;
    if (!GetObject().Parent())
        KeepAcrossScenes(GetObject());
}

// Only the instance writes: a duplicate going away must not spend the one save of the run.
void DataManager::SaveOnce() {
    if (!gameDataSaved)
        SaveGameData();
}

void DataManager::OnDisable() {
    if (instance == this)
        SaveOnce();
}

void DataManager::OnDestroy() {
    if (instance != this)
        return;
    // Saves while this component is still the instance. Clearing the pointer afterwards lets a
    // component that wakes later take its place.
    SaveOnce();
    instance = nullptr;
}

void DataManager::OnQuit() {
    if (instance == this)
        SaveOnce();
}

} // namespace Vantoro
