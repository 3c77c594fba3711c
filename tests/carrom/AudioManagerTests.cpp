/*
 * Checks the sound manager against a recording device: where its volumes come from, how a volume
 * becomes decibels and which clips are sounding. The fixture runs an engine on the fake device
 * with an empty scene, and AddSounds puts a manager with its two sources and its clips into it.
 * The tests then call the manager and read the outcome from the engine's mixer, the preferences or
 * the device's list of playing voices.
 */
#include "carrom/AudioManager.h"
#include "core/Constants.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Settings.h"

#include <gtest/gtest.h>

#include <map>

namespace Vantoro::Testing {
namespace {

using namespace Carrom;

// A sound device that remembers which clip each voice plays and whether it loops.
class FakeAudio : public AudioPort {
public:
    struct Voice {
        std::string clip;
        bool loop = false;
        bool playing = true;
    };
    std::map<int, Voice> voices;
    std::map<int, std::string> clips;

    int LoadClip(const std::string& path) override {
        // Ids count up from 1, as no clip is removed.
        int id = static_cast<int>(clips.size()) + 1;
        clips[id] = path;
        return id;
    }
    double ClipLength(int) override { return 1; }
    // No clock runs here: a voice counts as playing until Stop is called, looped or not, whatever
    // ClipLength says.
    int Play(int clip, float, float, bool loop) override {
        int voice = static_cast<int>(voices.size()) + 1;
        voices[voice] = {clips[clip], loop};
        return voice;
    }
    void Adjust(int, float, float) override {}
    // The entry stays in the map, so the voice's id is not given out again.
    void Stop(int voice) override { voices[voice].playing = false; }
    bool Playing(int voice) override { return voices.count(voice) && voices[voice].playing; }

    // Lists the sounding voices in the order they were started, with " looped" after the path of a
    // loop, so one comparison checks clip, loop and number of voices.
    std::vector<std::string> Playing() const {
        std::vector<std::string> playing;
        for (auto& [id, voice] : voices)
            if (voice.playing)
                playing.push_back(voice.clip + (voice.loop ? " looped" : ""));
        return playing;
    }
};

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() : engine(Ports{.audio = &audio}) {
        engine.Scenes().Register({"Test", "", nullptr});
        engine.Scenes().Load("Test");
        engine.Frame(1.0 / 60);
    }

    AudioManager& AddSounds() {
        Object& object = engine.Scenes().Active()->CreateObject("Sounds");
        auto& sounds = object.AddComponent<AudioManager>();
        sounds.sfxAudioSource = object.AddChild("Effects").AddComponent<AudioSource>();
        sounds.musicAudioSource = object.AddChild("Music").AddComponent<AudioSource>();
        // The order has to match the SfxClips values: the tests expect searchOpponent to play the
        // seventh clip and opponentFound the eighth.
        for (const char* clip : {"collide", "pot", "foul", "win", "lose", "chat", "search", "found"})
            sounds.sfxClips.push_back({std::string("sounds/") + clip + ".wav"});
        sounds.musicClips = {{"sounds/music.wav"}};
        // The frame lets the new manager start, which is when it reads the stored volumes.
        engine.Frame(1.0 / 60);
        return sounds;
    }

    // Declared before the engine, which holds its address: members are destroyed in reverse order,
    // so the engine goes first.
    FakeAudio audio;
    Engine engine;
};

TEST_F(AudioManagerTest, TheVolumesStartFromTheStoredOnesOrFull) {
    AudioManager& first = AddSounds();
    EXPECT_FLOAT_EQ(first.CurrentSFXVolume(), 1);
    EXPECT_FLOAT_EQ(first.CurrentMusicVolume(), 1);
    engine.Prefs().SetFloat(std::string(Constants::VOLUME_SFX), 0.3f);
    engine.Prefs().SetFloat(std::string(Constants::VOLUME_MUSIC), 0.6f);
    // The preferences have changed since the first manager started, so a new one is needed to read
    // them.
    AudioManager& second = AddSounds();
    EXPECT_FLOAT_EQ(second.CurrentSFXVolume(), 0.3f);
    EXPECT_FLOAT_EQ(second.CurrentMusicVolume(), 0.6f);
}

TEST_F(AudioManagerTest, AVolumeIsLinearInDecibelsAndIsStored) {
    AudioManager& sounds = AddSounds();
    // The pairs lie on the line -80 + 80 * volume: 0.25 gives -60 and 0.5 gives -40. The effects
    // volume moves the interface group as well.
    const std::pair<float, float> LEVELS[] = {{0, -80}, {0.25f, -60}, {0.5f, -40}, {1, 0}};
    for (auto [volume, decibels] : LEVELS) {
        sounds.ControlSFX(volume);
        EXPECT_FLOAT_EQ(engine.Audio().Decibels(AudioManager::SFX_GROUP), decibels) << volume;
        EXPECT_FLOAT_EQ(engine.Audio().Decibels(AudioManager::UI_GROUP), decibels) << volume;
        EXPECT_FLOAT_EQ(engine.Prefs().GetFloat(std::string(Constants::VOLUME_SFX)), volume);
        sounds.ControlMusic(volume);
        EXPECT_FLOAT_EQ(engine.Audio().Decibels(AudioManager::MUSIC_GROUP), decibels) << volume;
        EXPECT_FLOAT_EQ(engine.Prefs().GetFloat(std::string(Constants::VOLUME_MUSIC)), volume);
    }
    EXPECT_FLOAT_EQ(sounds.CurrentSFXVolume(), 1) << "the controls leave the volumes read at start";
}

TEST_F(AudioManagerTest, AnEffectReplacesTheSearchLoopAndASwitchedOffSourceStaysSilent) {
    AudioManager& sounds = AddSounds();
    sounds.PlaySfx(SfxClips::searchOpponent, true);
    EXPECT_EQ(audio.Playing(), std::vector<std::string>{"sounds/search.wav looped"});
    sounds.PlaySfx(SfxClips::opponentFound, false);
    EXPECT_EQ(audio.Playing(), std::vector<std::string>{"sounds/found.wav"});
    sounds.StopSfx();
    EXPECT_TRUE(audio.Playing().empty());

    sounds.EnableDisableVfx(false);
    sounds.PlaySfx(SfxClips::searchOpponent, true);
    EXPECT_TRUE(audio.Playing().empty());
    sounds.EnableDisableMusic(false);
    sounds.PlayMusic(MusicClips::gamePlay);
    EXPECT_TRUE(audio.Playing().empty());
    // Just the music is switched back on. The list below must hold nothing else, so the search
    // loop asked for while effects were off doesn't start late.
    sounds.EnableDisableMusic(true);
    sounds.PlayMusic(MusicClips::gamePlay);
    EXPECT_EQ(audio.Playing(), std::vector<std::string>{"sounds/music.wav"});
}

} // namespace
} // namespace Vantoro::Testing
