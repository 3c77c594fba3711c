#pragma once
// Sound. Clips are files below assets/sounds; a source plays one clip at a time (or fires one-shots over it), with
// its own volume, pitch and loop, through a mixer group. The mixer's groups have decibel gains that the settings'
// volume sliders set ("SFXVolume", "MusicVolume"). Without a sound device the port is empty and everything here
// is silent but keeps its state, so the game runs the same.

#include "engine/Object.h"

#include <map>
#include <string>

namespace Vantoro {

class AudioPort {
public:
    virtual ~AudioPort() = default;
    // 0 when the clip could not be read.
    virtual int LoadClip(const std::string& path) = 0;
    virtual double ClipLength(int clip) = 0;
    // A voice playing the clip; 0 when none could be had.
    virtual int Play(int clip, float gain, float pitch, bool loop) = 0;
    virtual void Adjust(int voice, float gain, float pitch) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool Playing(int voice) = 0;
};

struct AudioClip {
    std::string path;
    bool operator==(const AudioClip&) const = default;
    explicit operator bool() const { return !path.empty(); }
};

class Mixer {
public:
    explicit Mixer(Engine& engine) : engine(engine) {}
    // A group's gain in decibels (0 is full, -80 is silence).
    void SetDecibels(const std::string& group, float decibels);
    float Decibels(const std::string& group) const;
    float Gain(const std::string& group) const;

    // Voice bookkeeping for the sources.
    int Clip(const AudioClip& clip);
    AudioPort* Port() const;

private:
    Engine& engine;
    std::map<std::string, float> groups;
    std::map<std::string, int> clips;
};

class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    std::string group = "SFX";

    void Play();
    void Stop();
    void Pause();
    bool IsPlaying() const;
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    float EffectiveGain(float scale) const;
    int voice = 0;
    std::vector<std::pair<int, float>> shots;
};

} // namespace Vantoro
