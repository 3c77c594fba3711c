#pragma once
// The app's one player of interface effects and music, reached through the hub's audioManager. It owns an effects
// source and a music source, the clip of each effect and piece of music, and the two volume controls, which turn a
// slider's 0 to 1 into the mixer's decibels, linear in decibels from minVolume at 0 to maxvolume at 1, and keep the
// value in the stored settings. The pieces and the striker play their contact and pocket sounds themselves.
//
// The effects group also carries the interface's clicks: the effects volume sets both.

#include "engine/Audio.h"
#include "engine/Event.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace Vantoro::Carrom {

enum class SfxClips {
    collide = 0,
    pot = 1,
    foul = 2,
    win = 3,
    lose = 4,
    chatPopup = 5,
    searchOpponent = 6,
    opponentFound = 7
};
enum class MusicClips { gamePlay = 0, mainMenu = 1, resultScreen = 2 };

class AudioManager : public Component {
public:
    // The mixer groups the volumes set.
    static constexpr const char* SFX_GROUP = "SFX";
    static constexpr const char* MUSIC_GROUP = "Music";
    static constexpr const char* UI_GROUP = "UI";

    Weak<AudioSource> sfxAudioSource;
    Weak<AudioSource> musicAudioSource;
    // By SfxClips and MusicClips.
    std::vector<AudioClip> sfxClips;
    std::vector<AudioClip> musicClips;
    // Decibels at volume 0 and at volume 1.
    int minVolume = -80;
    int maxvolume = 0;

    // The stored volumes read at start, for the settings screen's sliders; the controls leave them as they were.
    float CurrentMusicVolume() const { return currentMusicVolume; }
    float CurrentSFXVolume() const { return currentSfxVolume; }
    void SetCurrentMusicVolume(float volume) { currentMusicVolume = volume; }
    void SetCurrentSFXVolume(float volume) { currentSfxVolume = volume; }

    // At start, with the stored effects and music volumes: the settings screen's sliders take them, and through
    // them the mixer does.
    Event<float, float> onVolumesRead;

    void Start() override;

    // Plays one effect, looped or once, in place of the one playing; nothing while the effects are switched off.
    void PlaySfx(SfxClips sfxClip, bool inLoop);
    void StopSfx();
    void PlayMusic(MusicClips musicClip);
    // A switched-off source ignores every request to play.
    void EnableDisableVfx(bool state);
    void EnableDisableMusic(bool state);
    void ControlSFX(float val);
    void ControlMusic(float val);

    // The decibels of a slider's value.
    float Decibels(float val) const;

private:
    float currentMusicVolume = 1;
    float currentSfxVolume = 1;
};

} // namespace Vantoro::Carrom
