/*
 * Checks DataManager's two stores, the game state kept as one announced text and the game data
 * saved to files, along with the text forms of vectors, rotations and colours. The stores are
 * static, so the fixture empties them around each test and points the data folder at a temporary
 * one. Calling StartRun in the middle of a test plays an app restart: memory is cleared, the files
 * stay, and later reads show what was really saved.
 */
#include "core/DataManager.h"
#include "core/TempFolder.h"
#include "engine/EngineFixture.h"
#include "engine/Files.h"
#include "engine/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Vantoro {
namespace {

// A run of the game: the stores start empty, as they do when the app starts.
void StartRun() {
    DataManager::gameDataSaved = false;
    DataManager::gameDataDictionary.reset();
    DataManager::gameStateDictionary.clear();
    DataManager::gameState.clear();
}

class DataManagerTest : public Testing::EngineTest {
protected:
    DataManagerTest() {
        Files::SetDataFolder(folder.Path());
        StartRun();
    }
    ~DataManagerTest() override {
        Files::SetDataFolder("");
        // The stores are static and outlive the fixture, so they are emptied here as well to keep
        // one test's values out of the next.
        StartRun();
    }

    std::filesystem::path StoredFile(std::string_view type, std::string_view key) {
        std::filesystem::path file(key);
        // Appending with += adds the ending to the name itself, whereas / would start a new path
        // part. The key kept becomes kept.dat.
        file += ".dat";
        return std::filesystem::path(folder.Path()) / "SavedData" / "KeyValueStorage" / type / file;
    }

    Testing::TempFolder folder;
};

TEST_F(DataManagerTest, TheGameStateTextListsEntriesInTheOrderTheyCame) {
    std::vector<std::string> announced;
    auto subscription = DataManager::OngameStateChanged.Add([&](std::string text) { announced.push_back(text); });

    DataManager::SetInt("coins", 5);
    DataManager::SetString("colour", "red");
    DataManager::SetInt("coins", 5);
    // Each entry reads type, key and value, with 1 for an integer and 3 for a string.
    EXPECT_EQ(DataManager::gameState, "[1;coins;5][3;colour;red]");
    EXPECT_EQ(announced, (std::vector<std::string>{"[1;coins;5]", "[1;coins;5][3;colour;red]"}))
        << "setting an equal value announces nothing";

    DataManager::SetInt("coins", 6);
    EXPECT_EQ(DataManager::gameState, "[1;coins;6][3;colour;red]") << "a replaced entry keeps its place";
    EXPECT_EQ(DataManager::GetInt("coins"), 6);
    EXPECT_EQ(DataManager::GetString("colour"), "red");

    DataManager::DeleteKey("coins");
    EXPECT_EQ(DataManager::gameState, "[3;colour;red]");
    // The entry is gone from the stored preferences too, not only from the text.
    EXPECT_FALSE(engine.Prefs().HasKey("coins"));
}

TEST_F(DataManagerTest, ValuesThatWouldBreakTheTextAreRefused) {
    DataManager::SetString("motto", "calm");
    // These characters separate the parts of the state text, so a value holding one could not be
    // read back. A refused value leaves the earlier one in place, and the same rule covers keys.
    for (const char* value : {"a;b", "[x", "y]", "{", "}"}) {
        DataManager::SetString("motto", value);
        EXPECT_EQ(DataManager::GetString("motto"), "calm") << value;
    }
    DataManager::SetString("bad;key", "v");
    EXPECT_FALSE(engine.Prefs().HasKey("bad;key"));
    EXPECT_EQ(DataManager::gameState, "[3;motto;calm]");
}

TEST_F(DataManagerTest, GameDataReadsItsTypeOnly) {
    DataManager::SetIntData("level", 7);
    DataManager::SetFloatData("speed", 2.5f);
    DataManager::SetStringData("name", "Asha");
    EXPECT_EQ(DataManager::GetIntData("level"), 7);
    EXPECT_FLOAT_EQ(DataManager::GetFloatData("speed"), 2.5f);
    EXPECT_EQ(DataManager::GetStringData("name"), "Asha");
    // Each type has its own set of keys, so asking for one under the wrong type counts as missing
    // and gives that type's zero or empty value.
    EXPECT_EQ(DataManager::GetIntData("name"), 0);
    EXPECT_EQ(DataManager::GetStringData("level"), "");
    EXPECT_EQ(DataManager::GetIntData("missing"), 0);

    Color colour;
    EXPECT_FALSE(DataManager::GetColorData("tint", colour));
    EXPECT_EQ(colour, (Color{0, 0, 0, 0}));
    DataManager::SetColorData("tint", {0.5f, 0.25f, 1, 1});
    EXPECT_TRUE(DataManager::GetColorData("tint", colour));
    EXPECT_EQ(colour, (Color{0.5f, 0.25f, 1, 1}));
    // A colour is kept as text among the strings, so writing a string under the same key changes
    // what the colour lookup finds. This text has two parts instead of four, and one is not a
    // number.
    DataManager::SetStringData("tint", "[0.5;oops]");
    EXPECT_FALSE(DataManager::GetColorData("tint", colour)) << "a damaged colour text is no colour";
}

TEST_F(DataManagerTest, GameDataOutlivesTheRunWithoutLosingOrResurrectingKeys) {
    DataManager::SetIntData("kept", 1);
    DataManager::SetIntData("dropped", 2);
    // Used as a plain path, this key would climb two levels from its type's folder and land in
    // SavedData. It must still work as a key, which the later run confirms, but no file may appear
    // there.
    DataManager::SetStringData("../../escape", "x");
    DataManager::SaveGameData();
    EXPECT_TRUE(std::filesystem::exists(StoredFile("Int", "kept")));
    EXPECT_FALSE(std::filesystem::exists(folder / "SavedData/escape.dat"));

    StartRun();
    // The deletion must hold even though the old values have not been loaded yet. Otherwise the
    // save below could bring the key back or leave its file behind.
    DataManager::DeleteKeyData("dropped"); // before anything else of this run has been read
    DataManager::SetStringData("fresh", "new");
    DataManager::SaveGameData();

    StartRun();
    EXPECT_EQ(DataManager::GetIntData("kept"), 1);
    EXPECT_EQ(DataManager::GetStringData("fresh"), "new");
    EXPECT_EQ(DataManager::GetStringData("../../escape"), "x");
    EXPECT_EQ(DataManager::GetIntData("dropped"), 0);
    EXPECT_FALSE(std::filesystem::exists(StoredFile("Int", "dropped")));
}

TEST_F(DataManagerTest, TheInstanceSavesOnceAndADuplicateGoesAway) {
    auto& first = scene().CreateObject("Data").AddComponent<DataManager>();
    Weak<Object> second = scene().CreateObject("Data again");
    second->AddComponent<DataManager>();
    Step();
    EXPECT_EQ(DataManager::instance, &first);
    EXPECT_FALSE(second) << "the duplicate destroyed its own object";
    // The flag lets the data be saved once. Had the departing duplicate set it, the real instance
    // would skip its own save below.
    EXPECT_FALSE(DataManager::gameDataSaved) << "the duplicate's going spends no save";

    DataManager::SetIntData("score", 3);
    // Disabling the component triggers the save, so the data is on disk before the object is
    // destroyed.
    first.SetEnabled(false);
    EXPECT_TRUE(DataManager::gameDataSaved);
    EXPECT_TRUE(std::filesystem::exists(StoredFile("Int", "score")));
    Destroy(first.GetObject());
    Step();
    EXPECT_EQ(DataManager::instance, nullptr);
}

TEST(DataManagerCodecs, WriteAndReadVectorsRotationsAndColours) {
    // Certain common vectors are written as a single letter; others are written as three numbers
    // in brackets.
    EXPECT_EQ(DataManager::Vector3ToString({1, 0, 0}), "r");
    EXPECT_EQ(DataManager::Vector3ToString({0, 0, -1}), "b");
    EXPECT_EQ(DataManager::Vector3ToString({1.5f, -2, 3}), "(1.5, -2, 3)");
    // Numbers carry seven significant digits, so a third is shortened to 0.3333333.
    EXPECT_EQ(DataManager::Vector3ToString({1.0f / 3, 0, 0}), "(0.3333333, 0, 0)");

    // Reading is lenient: a part that is not a number or is absent becomes 0, and parts after the
    // third are ignored.
    const std::pair<const char*, Vec3> VECTORS[] = {
        {"", {0, 0, 0}},
        {"z", {0, 0, 0}},
        {"o", {1, 1, 1}},
        {"d", {0, -1, 0}},
        {"(1.5, -2, 3)", {1.5f, -2, 3}},
        {"(1, a, 3)", {1, 0, 3}},
        {"(1, 2, 3, 4)", {1, 2, 3}},
        {"(7)", {7, 0, 0}},
    };
    for (auto [text, vector] : VECTORS)
        EXPECT_EQ(DataManager::Vector3FromString(text), vector) << text;

    Quat rotation(0.5f, 0.1f, 0.2f, 0.3f); // w, x, y, z
    // The text puts w last while the constructor takes it first, so 0.5 moves from the front to
    // the end.
    EXPECT_EQ(DataManager::QuaternionToString(rotation), "(0.1, 0.2, 0.3, 0.5)");
    EXPECT_EQ(DataManager::QuaternionFromString("(0.1, 0.2, 0.3, 0.5)"), rotation);

    EXPECT_EQ(DataManager::ColorToString({1, 0.5f, 0, 1}), "[1;0.5;0;1]");
    EXPECT_EQ(DataManager::ColorFromString("[1;0.5;0;1]"), (Color{1, 0.5f, 0, 1}));
    // Colours are stricter than vectors: a missing part or one that is not a number gives no
    // colour at all, rather than a 0 in its place.
    EXPECT_FALSE(DataManager::ColorFromString("[1;0.5;0]"));
    EXPECT_FALSE(DataManager::ColorFromString("[1;x;0;1]"));
}

TEST(DataManagerCodecs, SplitBracketedTexts) {
    using Parts = std::vector<std::string>;
    // Spaces around a part are trimmed, and a part counts only once a separator or the closing
    // bracket ends it. That is why the 3 is lost when the bracket is missing, and text after the
    // bracket is ignored.
    EXPECT_EQ(DataManager::ConvertDataToStringArray("[1; 2 ;3]"), (Parts{"1", "2", "3"}));
    EXPECT_EQ(DataManager::ConvertDataToStringArray("[1;2;3"), (Parts{"1", "2"})) << "an unclosed part is dropped";
    EXPECT_EQ(DataManager::ConvertDataToStringArray("[a]tail"), (Parts{"a"}));
    // This splits between the groups and keeps each group's brackets, so a result can be passed on
    // to ConvertDataToStringArray.
    EXPECT_EQ(DataManager::ConvertArrayDataToStringArray("[1;2] [3;4]"), (Parts{"[1;2]", "[3;4]"}));
    EXPECT_EQ(DataManager::CutValue("abcdef", 2), "abcdef");
}

} // namespace
} // namespace Vantoro
