// The languages as their readers see them: chosen by taps in the settings, every carrom screen pictured in each,
// and every caption checked against its language's file and against its box.

#include "PlayFixture.h"
#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Text.h"
#include "engine/Ui.h"
#include "engine/Views.h"
#include "localization/Language.h"
#include "localization/Utility.h"
#include "platform/window/QuickUi.h"

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

#include <filesystem>
#include <map>

namespace Vantoro {
namespace {

// Any font file stands in for the Chanakya one: the test reads what the labels are given, not what the glyphs
// look like.
const std::string CHANAKYA_STAND_IN = "/usr/share/fonts/truetype/noto/NotoSerif-Regular.ttf";
// Its family, as the labels name it once the file is loaded.
const QString CHANAKYA_FAMILY = "Noto Serif";

// The screens of the carrom game, without the loader and the popups.
const char* const SCREENS[] = {
    "homeView",
    "themeSelectionView",
    "searchingOpponentView",
    "tournamentSearchingOpponentView",
    "hudScreenView",
    "quickChatView",
    "playerViewInfo",
    "settingsScreenView",
    "winningScreenView",
    "friendsView",
    "messagingUIView",
    "tournamentEnterInfoView",
    "leaderboardUIView",
    "storeView",
    "infoBarView",
    "tournamentEndScreen",
    "opponentProfileView",
    "notificationView",
    "dailyRewardView",
    "loginScreenView",
    "signUpScreenView",
};

// Set before the game scene is built, and unset after the test.
struct ChanakyaFontSetting {
    explicit ChanakyaFontSetting(const std::string& path) { Deployment().Override("localization.chanakyaFont", path); }
    ~ChanakyaFontSetting() { Deployment().Override("localization.chanakyaFont", ""); }
};

class LanguagePlay : private ChanakyaFontSetting, public Testing::PlayTest {
protected:
    explicit LanguagePlay(const std::string& font = CHANAKYA_STAND_IN) : ChanakyaFontSetting(font), PlayTest("Game") {
        PlayOffline();
    }

    // A new start of the game on the same data folder; from the game scene, it goes on to the home screen.
    void Restart(const std::string& scene = "Game") {
        driver.reset();
        Drive::Options options;
        options.scene = scene;
        options.dataFolder = folder.string();
        driver = std::make_unique<Drive::Driver>(options);
        if (scene == "Game")
            PlayOffline();
    }

    void ChooseInSettings(const std::string& button) {
        Do("tap settingsButton");
        Do("until 1 settingsScreenView");
        Do("wait 0.3");
        Do("tap " + button);
        Do("wait 0.3");
    }

    bool Offered(const std::string& control) {
        return Run("state")["controls"].Dump().find(control) != std::string::npos;
    }

    static QQuickItem* Screen(const std::string& name) {
        auto* ui = dynamic_cast<Platform::QuickUi*>(Engine::Get().GetPorts().ui);
        return ui ? ui->Root()->findChild<QQuickItem*>(QString::fromStdString(name)) : nullptr;
    }

    // Shows one screen alone, as the game would after its navigation event, and lets its animation end.
    void ShowAlone(const std::string& name) {
        ViewSystem& views = Engine::Get().Views();
        UiNode root = Engine::Get().Scenes().Active()->ViewRoot();
        for (const std::string& shown : views.ActiveViews())
            views.Require(root, shown).Hide();
        views.Require(root, name).Show();
        Do("wait 0.5");
    }

    // An item below another, by name, through the items that views make as well as those of the view file.
    static QQuickItem* ItemBelow(QQuickItem* item, const QString& name) {
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = ItemBelow(child, name))
                return found;
        }
        return nullptr;
    }

    static std::map<std::string, std::string> Texts(const std::string& language) {
        auto file = Files::ReadAsset("Localization/" + language + ".json");
        auto read = file ? ReadRecord<Language>(*file) : std::nullopt;
        std::map<std::string, std::string> texts;
        if (read)
            for (auto& entry : read->data)
                texts.emplace(entry.key, language == "Hindi" ? Utility::ConvertToChanakya(entry.value) : entry.value);
        return texts;
    }

    // Every keyed label of the screen shows its language's text, in the language's font; every caption shown,
    // keyed or not, fits its box and stays on the screen. Failures name the screen and the text.
    void CheckScreen(const std::string& name, const std::string& language) {
        QQuickItem* screen = Screen(name);
        ASSERT_TRUE(screen) << name;
        std::map<std::string, std::string> texts = Texts(language);
        ASSERT_FALSE(texts.empty()) << language;
        QRectF window(QPointF(0, 0), screen->window() ? QSizeF(screen->window()->size()) : QSizeF(540, 960));
        int keyed = 0;
        for (QQuickItem* item : screen->findChildren<QQuickItem*>()) {
            std::string key = item->property("textKey").toString().toStdString();
            std::string text = item->property("text").toString().toStdString();
            if (!key.empty()) {
                ++keyed;
                ASSERT_TRUE(texts.count(key)) << name << ": " << key << " has no text in " << language;
                EXPECT_EQ(text, texts[key]) << name << ": " << key << " in " << language;
                if (language == "Arabic") {
                    EXPECT_EQ(item->property("font").value<QFont>().letterSpacing(), 0)
                        << name << ": " << key << " spaces the letters of a joined script";
                }
                QString family = item->property("fontFamily").toString();
                EXPECT_EQ(family, language == "Hindi" ? CHANAKYA_FAMILY : QString()) << name << ": " << key;
            }
            // The game's labels and buttons; the text items inside them say the same.
            bool caption = item->property("textKey").isValid() || item->property("captionColour").isValid();
            if (!caption || !item->isVisible() || item->opacity() == 0 || text.empty())
                continue;
            EXPECT_FALSE(item->property("truncated").toBool())
                << name << " in " << language << ": \"" << text << "\" is cut short";
            QVariant wraps = item->property("wrapMode");
            if (wraps.isValid() && wraps.toInt() != 0 && item->height() > 0) {
                EXPECT_LE(item->property("contentHeight").toDouble(), item->height() + 1)
                    << name << " in " << language << ": \"" << text << "\" runs out of its box";
            }
            if (!key.empty()) {
                QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                EXPECT_TRUE(box.left() >= -1 && box.right() <= window.width() + 1)
                    << name << " in " << language << ": \"" << text << "\" is off the screen";
            }
        }
        // The coins bar has figures and no fixed text.
        if (name != "infoBarView") {
            EXPECT_GT(keyed, 0) << name;
        }
    }

    void PictureAndCheckEveryScreen(const std::string& language) {
        for (const char* name : SCREENS) {
            ShowAlone(name);
            Do("picture " + (folder / (language + "-" + name + ".png")).string());
            CheckScreen(name, language);
        }
        ShowAlone("homeView");
        // Kept where a reviewer can look at them.
        if (const char* keep = std::getenv("VANTORO_PICTURES"))
            for (const char* name : SCREENS)
                std::filesystem::copy_file(folder / (language + "-" + name + ".png"),
                                           std::filesystem::path(keep) / (language + "-" + name + ".png"),
                                           std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(LanguagePlay, ArabicAndHindiAreChosenByTapsAndEveryScreenShowsThemWhole) {
    if (!std::filesystem::exists(CHANAKYA_STAND_IN))
        GTEST_SKIP() << "no font file to stand in for the Chanakya one";
    PictureAndCheckEveryScreen("English");

    ChooseInSettings("languageArabic");
    ASSERT_TRUE(Offered("languageHindi")) << "a Chanakya font is set";
    PictureAndCheckEveryScreen("Arabic");

    // Right to left: a caption laid out at the left edge of its box keeps to the right edge, and a centred one
    // stays centred.
    QQuickItem* music = Screen("musicSliderCaption");
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->property("rightToLeft").toBool());
    EXPECT_EQ(music->property("alignment").toString(), "Right");
    QQuickItem* title = Screen("settingsBackTitle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("alignment").toString(), "Center");

    // Rows that a list makes as it scrolls, and tiles the game makes later, take their captions in the language.
    ShowAlone("friendsView");
    QQuickItem* friends = Screen("friendListView");
    ASSERT_TRUE(friends);
    QMetaObject::invokeMethod(
        friends, "setRows",
        Q_ARG(
            QVariant,
            QVariant(QString::fromUtf8(
                R"([{"id": "7", "name": "Asha", "userName": "asha", "level": "5", "state": 0, "picture": "", "spectate": false}])"))));
    // A drawn frame lays the list out, which makes its rows.
    Do("picture " + (folder / "Arabic-friendRows.png").string());
    QQuickItem* addButton = ItemBelow(friends, "add_asha");
    ASSERT_TRUE(addButton);
    EXPECT_EQ(addButton->property("text").toString().toStdString(), Texts("Arabic")["ADD"]);
    EXPECT_TRUE(Run("state").Dump().find(Texts("Arabic")["LEVEL"] + " 5") != std::string::npos);
    UiPort* port = Engine::Get().GetPorts().ui;
    UiNode store = port->Find(Engine::Get().Scenes().Active()->ViewRoot(), "storeView");
    UiNode tile = port->Instantiate(port->Find(store, "storeTileTemplate"), port->Find(store, "pucksParent"));
    ASSERT_NE(tile, 0u);
    EXPECT_EQ(AsText(port->Get(port->Find(tile, "selectButton"), "text")), Texts("Arabic")["SELECT"]);
    port->Release(tile);
    ShowAlone("homeView");

    ChooseInSettings("languageHindi");
    PictureAndCheckEveryScreen("Hindi");

    Restart("Splash");
    Do("until 1 " + Texts("Hindi")["LOADING"]);
    Restart();
    CheckScreen("homeView", "Hindi");

    ChooseInSettings("languageEnglish");
    CheckScreen("settingsScreenView", "English");
    EXPECT_EQ(Screen("musicSliderCaption")->property("alignment").toString(), "Left");
}

class WithoutChanakyaFont : public LanguagePlay {
protected:
    WithoutChanakyaFont() : LanguagePlay("") {}
};

TEST_F(WithoutChanakyaFont, HindiIsNotOffered) {
    Do("tap settingsButton");
    Do("until 1 settingsScreenView");
    Do("wait 0.3");
    EXPECT_FALSE(Offered("languageHindi"));
    EXPECT_TRUE(Offered("languageArabic"));
}

} // namespace
} // namespace Vantoro
