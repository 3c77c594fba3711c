// The screens around the matches, by taps in the real window: the volumes a player sets are heard and come back at
// the next start, and the profile's picture is changed through the gallery.

#include "PlayFixture.h"
#include "carrom/AudioManager.h"
#include "core/Player.h"
#include "engine/Audio.h"
#include "engine/Codec.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "engine/Ui.h"
#include "engine/Vendors.h"
#include "match/GameManager.h"
#include "screens/UiManager.h"
#include "services/ads/AdsManager.h"
#include "services/messaging/RemoteValuesManager.h"

namespace Vantoro {
namespace {

class HomePlay : public Testing::PlayTest {
protected:
    HomePlay() : PlayTest("Game") { Arrive(); }
    // The coins and the picture a test gave the guest stay with this test.
    ~HomePlay() override {
        driver.reset();
        Carrom::Player::ResetPlayer();
    }

    void Arrive() { PlayOffline(); }
    // A new start of the game on the same data folder.
    void Restart() {
        driver.reset();
        Drive::Options options;
        options.scene = "Game";
        options.dataFolder = folder.string();
        driver = std::make_unique<Drive::Driver>(options);
        Arrive();
    }
    UiPort::Rect Bounds(const std::string& name) {
        UiPort* ui = Engine::Get().GetPorts().ui;
        return ui->Bounds(ui->Find(Engine::Get().Scenes().Active()->ViewRoot(), name));
    }
    bool TextShown(const std::string& text) { return Run("state").Dump().find(text) != std::string::npos; }
    float SliderValue(const std::string& name) {
        UiPort* ui = Engine::Get().GetPorts().ui;
        return static_cast<float>(
            AsNumber(ui->Get(ui->Find(Engine::Get().Scenes().Active()->ViewRoot(), name), "value")));
    }
};

TEST_F(HomePlay, VolumesSetInTheSettingsAreHeardAndComeBackAtTheNextStart) {
    Do("tap settingsButton");
    Do("until 1 settingsScreenView");
    Do("wait 0.3");
    // From the coin at the right end of the groove to a quarter of the way along it.
    UiPort::Rect slider = Bounds("sfxSlider");
    double y = slider.y + slider.height / 2;
    double knob = 40;
    double quarter = slider.x + knob / 2 + 0.25 * (slider.width - knob);
    Do(Format("drag {0} {1} {2} {3} 0.4", slider.x + slider.width - knob / 2, y, quarter, y));
    Do("wait 0.2");
    float set = SliderValue("sfxSlider");
    EXPECT_NEAR(set, 0.25f, 0.03f);
    Mixer& mixer = Engine::Get().Audio();
    float heard = mixer.Decibels(Carrom::AudioManager::SFX_GROUP);
    EXPECT_NEAR(heard, -80 + 80 * set, 0.01f);
    EXPECT_FLOAT_EQ(mixer.Decibels(Carrom::AudioManager::UI_GROUP), heard) << "the clicks follow the effects";
    EXPECT_FLOAT_EQ(mixer.Decibels(Carrom::AudioManager::MUSIC_GROUP), 0) << "the music was left alone";

    Restart();
    EXPECT_NEAR(SliderValue("sfxSlider"), set, 1e-4f);
    EXPECT_NEAR(Engine::Get().Audio().Decibels(Carrom::AudioManager::SFX_GROUP), heard, 0.01f);
}

TEST_F(HomePlay, TheLanguageChosenInTheSettingsRelabelsTheScreensAndStays) {
    Do("tap settingsButton");
    Do("until 1 settingsScreenView");
    Do("wait 0.3");
    Do("tap languageArabic");
    Do("wait 0.2");
    EXPECT_TRUE(TextShown("الإعدادات")) << Run("state").Dump();
    Restart();
    EXPECT_TRUE(TextShown("الإعدادات")) << "the home screen's dock, in the language kept";
    Do("tap settingsButton");
    Do("until 1 settingsScreenView");
    Do("wait 0.3");
    Do("tap languageEnglish");
    Do("wait 0.2");
    EXPECT_TRUE(TextShown("Settings"));
}

TEST_F(HomePlay, ThePictureIsChangedThroughTheGalleryAndShownSmall) {
    Do("tap playerInfoButton");
    Do("until 1 playerViewInfo");
    Do("wait 0.3");
    Do("tap changePictureButton");
    Do("wait 0.5");
    Do("tap Choose");
    Do("wait 0.5");
    const std::string& image = Carrom::Player::PlayerData().imageString;
    ASSERT_FALSE(image.empty() || image == "local") << "still the default picture";
    auto png = Codec::Base64Decode(image);
    ASSERT_TRUE(png);
    Texture picture;
    ASSERT_TRUE(picture.LoadImage(*png));
    EXPECT_EQ(picture.Width(), Carrom::UiManager::PICTURE_SIDE);
    EXPECT_EQ(picture.Height(), Carrom::UiManager::PICTURE_SIDE);
    UiPort* ui = Engine::Get().GetPorts().ui;
    UiNode photo = ui->Find(Engine::Get().Scenes().Active()->ViewRoot(), "playerPhoto");
    EXPECT_TRUE(StartsWith(AsText(ui->Get(photo, "source")), "image://texture/"));
    Do("tap profileBack");
    Do("until 1 homeView");
}

TEST_F(HomePlay, AdvertisementsShowThroughTheStandInOnceTheRulesAreKnownAndAWatchedVideoPays) {
    Do("network on");
    // Free coins are offered to a player who is online, as a sign-in leaves the home screen. A drawn frame lays
    // the dock out again with the button in it.
    Carrom::GameManager::Instance->uiManager->mainScreenUI.freeCoinsButton.SetActive(true);
    Do("picture " + (folder / "dock.png").string());
    // The failed loads of the offline start are tried again five seconds later.
    Do("wait 5.5");
    Do("tap freeCoinsButton");
    Do("until 1 No ads available");
    Do("tap OK");

    AdsConditions rules;
    rules.onevsOneAds = Ads{true, true, 2};
    rules.watchvideoAmount = 100;
    // Every third start of the app opens on an interstitial; this is the first.
    RemoteValuesManager::onAdFrequencyFetched.Raise(3);
    RemoteValuesManager::onAdsConditionsCheck.Raise(rules);
    Do("wait 0.3");
    std::int64_t before = Carrom::Player::PlayerData().CurrentGold();
    Do("tap freeCoinsButton");
    Do("wait 0.5");
    Do("tap Watch to the end");
    Do("until 1 You have received 100 coins");
    EXPECT_EQ(Carrom::Player::PlayerData().CurrentGold(), before + 100);
    Do("wait 0.5");
    Do("tap OK");
    Do("wait 0.5");

    // The banner stays with the match screen; leaving the match brings an interstitial two seconds later.
    Do("tap Practice");
    Do("until 8 hudScreenView");
    EXPECT_TRUE(TextShown("Advertisement banner"));
    Do("key Back");
    Do("wait 0.5");
    Do("tap OK");
    Do("until 4 full-screen advertisement");
    EXPECT_FALSE(TextShown("Advertisement banner"));
    AdsManager* ads = Carrom::GameManager::Instance->uiManager->adManager;
    Do("tap Close");
    Do("wait 0.5");
    EXPECT_TRUE(ads->interstitial && ads->interstitial->IsLoaded()) << "the next interstitial loads after one closes";
}

} // namespace
} // namespace Vantoro
