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
#include "screens/UiManager.h"

namespace Vantoro {
namespace {

class HomePlay : public Testing::PlayTest {
protected:
    HomePlay() : PlayTest("Game") { Arrive(); }

    void Arrive() {
        Do("until 1 homeView");
        Do("wait 0.3");
    }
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

} // namespace
} // namespace Vantoro
