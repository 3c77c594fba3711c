/*
 * Plays effects and music through two sources and turns slider values into mixer decibels. Start
 * only reads the stored volumes and raises them in an event; the mixer changes when ControlMusic
 * or ControlSFX is called, and each of those also stores its value for the next start.
 */
#include "carrom/AudioManager.h"

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Settings.h"

namespace Vantoro::Carrom {

namespace {

// Null for an index outside the list, so a clip list shorter than its enum leads to an empty clip,
// not a read past the end.
const AudioClip* ClipAt(const std::vector<AudioClip>& clips, int index) {
    return index >= 0 && index < static_cast<int>(clips.size()) ? &clips[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace

void AudioManager::Start() {
    auto& prefs = GetEngine().Prefs();
    currentMusicVolume = prefs.GetFloat(std::string(Constants::VOLUME_MUSIC), 1);
    currentSfxVolume = prefs.GetFloat(std::string(Constants::VOLUME_SFX), 1);
    // Effects first, then music: both are floats, so a swapped order would still compile.
    onVolumesRead.Raise(currentSfxVolume, currentMusicVolume);
}

void AudioManager::PlaySfx(SfxClips sfxClip, bool inLoop) {
    AudioSource* source = sfxAudioSource.Get();
    if (!source || !source->Enabled())
        return;
    if (source->IsPlaying())
        StopSfx();
    const AudioClip* clip = ClipAt(sfxClips, static_cast<int>(sfxClip));
    source->clip = clip ? *clip : AudioClip{};
    source->loop = inLoop;
    source->Play();
}

void AudioManager::StopSfx() {
    AudioSource* source = sfxAudioSource.Get();
    if (source && source->Enabled() && source->IsPlaying())
        source->Stop();
}

void AudioManager::PlayMusic(MusicClips musicClip) {
    AudioSource* source = musicAudioSource.Get();
    if (!source || !source->Enabled())
        return;
    // The loop flag stays as the source has it, unlike in PlaySfx.
    const AudioClip* clip = ClipAt(musicClips, static_cast<int>(musicClip));
    source->clip = clip ? *clip : AudioClip{};
    source->Play();
}

void AudioManager::EnableDisableVfx(bool state) {
    if (AudioSource* source = sfxAudioSource.Get())
        source->SetEnabled(state);
}

void AudioManager::EnableDisableMusic(bool state) {
    if (AudioSource* source = musicAudioSource.Get())
        source->SetEnabled(state);
}

float AudioManager::Decibels(float val) const {
    // With -80 and 0, a value of 0.5 gives 80 * 0.5 - 80 = -40. Nothing clamps val: 1.5 would give
    // +40.
    return static_cast<float>(maxvolume - minVolume) * val + static_cast<float>(minVolume);
}

void AudioManager::ControlMusic(float val) {
    GetEngine().Audio().SetDecibels(MUSIC_GROUP, Decibels(val));
    // Stores the slider's value, not the decibels, because Start hands it back on that scale.
    GetEngine().Prefs().SetFloat(std::string(Constants::VOLUME_MUSIC), val);
}

void AudioManager::ControlSFX(float val) {
    float decibels = Decibels(val);
    GetEngine().Audio().SetDecibels(SFX_GROUP, decibels);
    GetEngine().Audio().SetDecibels(UI_GROUP, decibels);
    GetEngine().Prefs().SetFloat(std::string(Constants::VOLUME_SFX), val);
}

} // namespace Vantoro::Carrom
