/*
 * Checks how language files become the texts, fonts and layouts that labels show. The list parser,
 * the dictionary and the layout rule are tested as plain functions. The manager is tested through
 * a fixture that writes small language files to a temporary assets folder, adds a manager that
 * reads their list, and lets SetLanguage push values and fonts to the registered labels. The
 * assets folder and LocalizationManager::instance are shared by the whole program, so the fixture
 * sets its folder before any manager is added and lets go of it afterwards. The last test reads
 * the packaged files instead.
 */
#include "core/FakeUi.h"
#include "core/TempFolder.h"
#include "engine/Files.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedComponent.h"
#include "localization/Utility.h"

#include <gtest/gtest.h>

#include <set>

namespace Vantoro {
namespace {

TEST(LanguageList, DropsEmptyEntriesButKeepsBlanks) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(ParseLanguageList("English:Hindi:"), (Names{"English", "Hindi"}));
    EXPECT_EQ(ParseLanguageList("English::Hindi"), (Names{"English", "Hindi"}));
    EXPECT_EQ(ParseLanguageList(":English"), (Names{"English"}));
    // Names are not trimmed: the blank stays part of the name.
    EXPECT_EQ(ParseLanguageList(" English"), (Names{" English"}));
    EXPECT_TRUE(ParseLanguageList("").empty());
}

// The repeat stays in data, and the dictionary decides which value counts. A key it doesn't hold
// gives a fixed text, not an error.
TEST(LanguageDictionary, KeepsTheFirstValueOfARepeatedKey) {
    Language language;
    language.data = {{"PLAY", "Play"}, {"HOME", "Home"}, {"PLAY", "Go"}};
    language.BuildDictionary();
    EXPECT_EQ(language.Text("PLAY"), "Play");
    EXPECT_EQ(language.Text("HOME"), "Home");
    EXPECT_EQ(language.Text("NOPE"), "Missing Text");
}

TEST(TextLayout, TurnsLeftAndRightRoundForTheReadingDirection) {
    using A = TextAlignment;
    struct Case {
        A from;
        bool rightToLeft;
        A to;
        // Margins are exchanged only when the alignment really turns. TopRight in a right-to-left
        // text already stands on its side and keeps them, as do centred and justified texts.
        bool marginsExchanged;
    };
    const Case CASES[] = {
        {A::TopLeft, true, A::TopRight, true},         {A::Left, true, A::Right, true},
        {A::CaplineLeft, true, A::CaplineRight, true}, {A::TopRight, true, A::TopRight, false},
        {A::Center, true, A::Center, false},           {A::Justified, true, A::Justified, false},
        {A::BottomRight, false, A::BottomLeft, true},  {A::MidlineRight, false, A::MidlineLeft, true},
        {A::TopLeft, false, A::TopLeft, false},        {A::Top, false, A::Top, false},
    };
    const glm::vec4 MARGINS{10, 1, 30, 2};
    for (auto& c : CASES) {
        auto laidOut = LayOutForDirection({c.from, MARGINS}, c.rightToLeft);
        EXPECT_EQ(laidOut.alignment, c.to) << static_cast<int>(c.from);
        // The first and third margins change places: 10, 1, 30, 2 becomes 30, 1, 10, 2.
        EXPECT_EQ(laidOut.margins, c.marginsExchanged ? glm::vec4(30, 1, 10, 2) : MARGINS);
        // This holds because a turned alignment is already on the right side, so a second pass
        // finds nothing to exchange. Without it, a label refreshed twice would get its old margins
        // back.
        EXPECT_EQ(LayOutForDirection(laidOut, c.rightToLeft), laidOut) << "laying out again changes nothing";
    }
}

// A label that counts what it was shown.
class CountingLabel : public ILanguageListener {
public:
    explicit CountingLabel(std::string key) : key(std::move(key)) {}
    std::string GetKey() const override { return key; }
    void UpdateUI(const std::string& value, const std::string& font) override {
        shown.push_back(value);
        fonts.push_back(font);
    }
    std::string key;
    // Both lists grow by one in each refresh, so entries at the same index belong together.
    std::vector<std::string> shown, fonts;
};

class LocalizationTest : public Testing::WidgetTest {
protected:
    LocalizationTest() {
        Files::SetAssetsFolder(assets.Path());
        // Each file serves a case: English repeats a key, Hindi leaves out isRTL, Arabic reads
        // from right to left, and Klingon is listed although its file holds no record.
        Write("Localization/Language", "English:Hindi:Arabic:Klingon:");
        Write("Localization/English.json", R"({"name": "English", "isRTL": false, "data": [
            {"key": "PLAY", "value": "Play"}, {"key": "HOME", "value": "Home"}, {"key": "PLAY", "value": "Go"}]})");
        Write("Localization/Hindi.json", R"({"name": "Hindi", "data": [{"key": "PLAY", "value": "खेलें"}]})");
        Write("Localization/Arabic.json",
              R"({"name": "Arabic", "isRTL": true, "data": [{"key": "PLAY", "value": "العب"}]})");
        Write("Localization/Klingon.json", "[not a language]");
    }
    // The body runs before the assets member is destroyed, so the folder is out of use by the time
    // its owner goes.
    ~LocalizationTest() override { Files::SetAssetsFolder(""); }

    void Write(const std::string& path, std::string_view text) { Files::WriteAtomically(assets / path, text, false); }

    LocalizationManager& AddManager() {
        auto& manager = scene().CreateObject("Localization").AddComponent<LocalizationManager>();
        // The font is set after the component is added, which is early enough because no language
        // is chosen until a test calls SetLanguage.
        manager.m_FontAssets[0] = "Noto Sans";
        return manager;
    }

    Testing::TempFolder assets;
};

TEST_F(LocalizationTest, ReadsTheListAndRefreshesEachLabelOncePerLanguage) {
    auto& manager = AddManager();
    EXPECT_EQ(LocalizationManager::instance, &manager);
    EXPECT_EQ(manager.m_Languages, (std::vector<std::string>{"English", "Hindi", "Arabic", "Klingon"}));

    CountingLabel play("PLAY"), missing("SCORE");
    manager.AddLanguageListener(&play);
    // The second registration must not lead to a second refresh; the one-entry lists below would
    // show it.
    manager.AddLanguageListener(&play);
    manager.AddLanguageListener(&missing);
    ASSERT_TRUE(manager.SetLanguage("English"));
    EXPECT_EQ(play.shown, std::vector<std::string>{"Play"}) << "registered twice, refreshed once, first value";
    EXPECT_EQ(play.fonts, std::vector<std::string>{"Noto Sans"});
    EXPECT_EQ(missing.shown, std::vector<std::string>{"Missing Text"});

    manager.RemoveLanguageListener(&missing);
    ASSERT_TRUE(manager.SetLanguage("Arabic"));
    EXPECT_TRUE(manager.m_IsRTL);
    EXPECT_EQ(play.shown.back(), "العب");
    // The count is still the one from English, so the removed label heard nothing of Arabic.
    EXPECT_EQ(missing.shown.size(), 1u);
}

TEST_F(LocalizationTest, ALanguageThatCantBeLoadedLeavesThePreviousOne) {
    auto& manager = AddManager();
    ASSERT_TRUE(manager.SetLanguage("Arabic"));
    // The names fail in different ways: Klingon's file can't be read as a language, Elvish and
    // ../English are not in the list, and Hindi has a good file but this test sets no
    // chanakyaFontPath.
    for (const char* name : {"Klingon", "Elvish", "../English", "Hindi"})
        EXPECT_FALSE(manager.SetLanguage(name)) << name;
    // Name, direction and values are all checked, since a load that failed halfway could leave
    // them from different languages.
    EXPECT_EQ(manager.Language(), "Arabic");
    EXPECT_TRUE(manager.m_IsRTL);
    EXPECT_EQ(manager.GetValue("PLAY"), "العب");
}

TEST_F(LocalizationTest, HindiIsShownInTheChanakyaEncodingWithItsOwnFont) {
    auto& manager = AddManager();
    manager.chanakyaFontPath = "/fonts/Chanakya.ttf";
    CountingLabel play("PLAY"), missing("SCORE");
    manager.AddLanguageListener(&play);
    manager.AddLanguageListener(&missing);
    ASSERT_TRUE(manager.SetLanguage("Hindi"));
    // The expected text comes from the converter itself, so this shows only that the manager
    // applies it, not that the glyphs are right.
    EXPECT_EQ(play.shown.back(), Utility::ConvertToChanakya("खेलें"));
    EXPECT_EQ(play.fonts.back(), "/fonts/Chanakya.ttf");
    // The text for a missing key is converted too: n becomes ~ and x becomes &, which the Chanakya
    // font needs to show them as letters.
    EXPECT_EQ(missing.shown.back(), "Missi~g Te&t");
}

TEST_F(LocalizationTest, KeyedLabelsFollowTheLanguageWhileEnabled) {
    UiNode node = ui.Add("playLabel");
    ui.Set(node, "text", std::string("scene text"));
    auto& manager = AddManager();
    // The object bears the name of the UI node, and the node's text and properties are where the
    // label's changes are looked for.
    auto& object = scene().CreateObject("playLabel");
    auto& label = object.AddComponent<LocalizedComponent>();
    label.m_Key = "PLAY";
    label.m_TextMesh.layout = {TextAlignment::TopLeft, {10, 0, 30, 0}};
    // Key and layout are set after the component was added, so the object is switched off and on
    // to enable the label with both in place.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(ui.Text(node), "scene text") << "no language yet";

    manager.SetLanguage("Arabic");
    EXPECT_EQ(ui.Text(node), "العب");
    EXPECT_TRUE(AsBool(ui.Properties(node)["rightToLeft"]));
    EXPECT_EQ(label.m_TextMesh.layout, (TextLayout{TextAlignment::TopRight, {30, 0, 10, 0}}));
    // The paddings are the margins after the exchange, 30 and 10; exchanging them once more for
    // the direction would give 10 and 30.
    EXPECT_EQ(AsNumber(ui.Properties(node)["leftPadding"]), 30) << "the margins the label is given";
    EXPECT_EQ(AsNumber(ui.Properties(node)["rightPadding"]), 10);

    object.SetActive(false);
    manager.SetLanguage("English");
    EXPECT_EQ(ui.Text(node), "العب") << "a disabled label is not refreshed";
    // Enabling the label brings it up to date with the language chosen while it was off, with no
    // further SetLanguage.
    object.SetActive(true);
    EXPECT_EQ(ui.Text(node), "Play");
    EXPECT_FALSE(AsBool(ui.Properties(node)["rightToLeft"]));
    EXPECT_EQ(AsText(ui.Properties(node)["fontFamily"]), "Noto Sans");
}

TEST_F(LocalizationTest, ASecondManagerGoesAway) {
    auto& first = AddManager();
    // The weak handle can be asked after the frame whether the object still exists, which a plain
    // reference could not tell.
    Weak<Object> second = scene().CreateObject("Localization again");
    second->AddComponent<LocalizationManager>();
    Step();
    EXPECT_EQ(LocalizationManager::instance, &first);
    EXPECT_FALSE(second) << "the second manager destroyed its own object";
}

// The files the game ships: English first, every language with the same keys and no repeats.
TEST(PackagedLanguages, HoldTheSameKeysInEveryLanguage) {
    auto list = Files::ReadAsset(LocalizationManager::LANGUAGE_FILE_PATH);
    ASSERT_TRUE(list);
    auto names = ParseLanguageList(*list);
    // The order matters below as well: the first language supplies the keys that the others are
    // compared with.
    ASSERT_EQ(names, (std::vector<std::string>{"English", "Hindi", "Arabic"}));

    std::set<std::string> englishKeys;
    for (auto& name : names) {
        auto text = Files::ReadAsset(std::string(LocalizationManager::LOCALIZATION_FOLDER_PATH) + name + ".json");
        ASSERT_TRUE(text) << name;
        auto language = ReadRecord<Language>(*text);
        ASSERT_TRUE(language) << name;
        EXPECT_EQ(language->name, name);
        EXPECT_EQ(language->isRTL, name == "Arabic");
        std::set<std::string> keys;
        for (auto& entry : language->data) {
            // The entries are read straight from data because the dictionary would hide a repeat
            // by keeping its first value. insert reports false for a key already seen.
            EXPECT_TRUE(keys.insert(entry.key).second) << name << " repeats " << entry.key;
            EXPECT_FALSE(entry.value.empty()) << name << " " << entry.key;
        }
        // The set is empty only until a language with keys has been read, so English fills it and
        // is then compared with itself.
        if (englishKeys.empty())
            englishKeys = keys;
        EXPECT_EQ(keys, englishKeys) << name;
    }
}

} // namespace
} // namespace Vantoro
