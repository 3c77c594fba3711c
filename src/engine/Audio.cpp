/*
 * Plays clips through an optional port and works out how loud each voice is. Play and PlayOneShot
 * get a clip id from the mixer, start a voice and remember its number; LateUpdate then applies
 * gain and pitch to those voices again each frame. Zero stands for no clip or no voice, and
 * without a port nothing is played.
 */
#include "engine/Audio.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace Vantoro {

void Mixer::SetDecibels(const std::string& group, float decibels) {
    groups[group] = std::clamp(decibels, -80.0f, 20.0f);
}

float Mixer::Decibels(const std::string& group) const {
    auto found = groups.find(group);
    return found == groups.end() ? 0.0f : found->second;
}

float Mixer::Gain(const std::string& group) const {
    float decibels = Decibels(group);
    // The floor is cut to true silence, where the formula alone would leave 0.0001. Above it, -20
    // dB gives 0.1, 0 dB gives 1 and +20 dB gives 10.
    return decibels <= -80.0f ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

AudioPort* Mixer::Port() const {
    return engine.GetPorts().audio;
}

int Mixer::Clip(const AudioClip& clip) {
    auto* port = Port();
    if (!port || clip.path.empty())
        return 0;
    auto found = clips.find(clip.path);
    if (found != clips.end())
        return found->second;
    int id = port->LoadClip(clip.path);
    // A failed load is cached as 0 too, so an unreadable clip isn't tried again.
    clips[clip.path] = id;
    return id;
}

float AudioSource::EffectiveGain(float scale) const {
    if (mute)
        return 0;
    // Only the source's share is clamped: volume 0.8 at scale 2 counts as 1, and a group above 0
    // dB can still lift the result past 1.
    return std::clamp(volume * scale, 0.0f, 1.0f) * GetEngine().Audio().Gain(group);
}

void AudioSource::Play() {
    Stop();
    auto& mixer = GetEngine().Audio();
    auto* port = mixer.Port();
    if (!port)
        return;
    if (int id = mixer.Clip(clip))
        voice = port->Play(id, EffectiveGain(1), pitch, loop);
}

void AudioSource::Stop() {
    if (auto* port = GetEngine().Audio().Port(); port && voice)
        port->Stop(voice);
    voice = 0;
}

void AudioSource::Pause() {
    Stop();
}

bool AudioSource::IsPlaying() const {
    auto* port = GetEngine().Audio().Port();
    return port && voice && port->Playing(voice);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    auto& mixer = GetEngine().Audio();
    auto* port = mixer.Port();
    if (!port)
        return;
    if (int id = mixer.Clip(shot))
        if (int shotVoice = port->Play(id, EffectiveGain(volumeScale), pitch, false))
            shots.emplace_back(shotVoice, volumeScale);
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (auto* port = GetEngine().Audio().Port())
        for (auto& [shotVoice, scale] : shots)
            port->Stop(shotVoice);
    shots.clear();
}

void AudioSource::LateUpdate() {
    auto* port = GetEngine().Audio().Port();
    if (!port)
        return;
    // Volumes follow the source and its group every frame, so a slider is heard as it moves.
    if (voice)
        port->Adjust(voice, EffectiveGain(1), pitch);
    // Finished shots are dropped first, so the list doesn't keep growing and the loop below
    // adjusts only shots still playing.
    std::erase_if(shots, [&](auto& shot) { return !port->Playing(shot.first); });
    for (auto& [shotVoice, scale] : shots)
        port->Adjust(shotVoice, EffectiveGain(scale), pitch);
}

} // namespace Vantoro
