#pragma once
// Two small typed key-value stores and the text codecs that go with them.
//
// The game state mirrors every value into the stored settings and keeps one bracketed text of all its entries,
// "[1;coins;5][3;colour;red]" (type, key, value, in the order the keys were added), which it announces whenever it
// changes; because the text is bracketed, keys and values may not hold "[", "]", ";", "{" or "}".
//
// The game data lives in memory and goes to disk once, when the app ends: one file per key, holding the value's
// text, under SavedData/KeyValueStorage/Int, Float or String of the data folder. Each key becomes one file name of
// its folder (Files::EncodeName), so no key can reach outside it, and each file is replaced atomically, so a kill
// during the save leaves every value either old or new.
//
// The codecs write vectors, rotations and colours as short texts, numbers with up to 7 significant digits: the
// eight common vectors as one letter ("z" zero, "r" right, "u" up, "f" forward, "l", "d", "b" their opposites, "o"
// all ones), other vectors as "(x, y, z)", rotations as "(x, y, z, w)", colours as "[r;g;b;a]".
//
// One component is the instance; it survives scene loads, and a second one destroys its own object. The stores
// themselves are static, so they can be used before the instance wakes.

#include "engine/Color.h"
#include "engine/Event.h"
#include "engine/Object.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantoro {

class DataManager : public Component {
public:
    static constexpr std::int32_t INT_TYPE = 1;
    static constexpr std::int32_t FLOAT_TYPE = 2;
    static constexpr std::int32_t STRING_TYPE = 3;

    struct Data {
        std::int32_t typeId = 0;
        std::string value;
        bool operator==(const Data&) const = default;
    };
    // Entries in the order their keys were first added.
    using OrderedData = std::vector<std::pair<std::string, Data>>;

    static DataManager* instance;
    static bool gameDataSaved;
    static OrderedData gameStateDictionary;
    // Nothing until the game data has been read from its files.
    static std::optional<std::map<std::string, Data>> gameDataDictionary;
    static std::string gameState;
    static std::string _gameState;
    static Event<std::string> OngameStateChanged;

    // The game state. A refused value (it holds a bracket, a semicolon or a brace) is logged and stores nothing.
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    // From the stored settings: 0, 0 or empty when absent.
    static int GetInt(const std::string& key);
    static float GetFloat(const std::string& key);
    static std::string GetString(const std::string& key);
    static void DeleteKey(const std::string& key);

    // The game data. A getter gives 0, 0 or empty when there is no value of its type under the key, or when the
    // value doesn't read as one.
    static void SetIntData(const std::string& key, int value);
    static void SetFloatData(const std::string& key, float value);
    static void SetStringData(const std::string& key, const std::string& value);
    static int GetIntData(const std::string& key);
    static float GetFloatData(const std::string& key);
    static std::string GetStringData(const std::string& key);
    static void SetColorData(const std::string& key, Color value);
    // False, and a colour of zeros, when there is no colour text under the key.
    static bool GetColorData(const std::string& key, Color& value);
    static void DeleteKeyData(const std::string& key);
    // Writes the game data, once a run.
    static void SaveGameData();

    // A float as the store writes it: the shortest text of up to seven significant digits.
    static std::string FloatToString(float value);
    static std::string Vector3ToString(Vec3 value);
    // Blanks and brackets are passed over, commas separate the components, a component that isn't a number is 0.
    static Vec3 Vector3FromString(std::string_view text);
    static std::string QuaternionToString(Quat value);
    static Quat QuaternionFromString(std::string_view text);
    static std::string ColorToString(Color value);
    // Nothing when the text has fewer than four parts or a part that isn't a number.
    static std::optional<Color> ColorFromString(std::string_view text);
    // "[1; 2 ;3]" gives 1, 2 and 3; a part that no "]" closes is dropped.
    static std::vector<std::string> ConvertDataToStringArray(std::string_view data);
    // "[1;2][3;4]" gives "[1;2]" and "[3;4]".
    static std::vector<std::string> ConvertArrayDataToStringArray(std::string_view data);
    static std::string CutValue(std::string value, int count);

    void Wake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnQuit() override;

private:
    static bool AddToGameState(std::int32_t typeId, const std::string& key, const std::string& value);
    static void RebuildGameState();
    static std::string GetFromGameData(std::int32_t typeId, const std::string& key);
    static void AddToGameData(std::int32_t typeId, const std::string& key, std::string value);
    static std::map<std::string, Data>& GameData();
    static void SaveOnce();
};

} // namespace Vantoro
