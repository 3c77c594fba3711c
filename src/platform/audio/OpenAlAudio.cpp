/*
 * Plays WAV clips through OpenAL. ReadWave turns a file's bytes into samples, LoadClip hands those
 * to an OpenAL buffer, and Play attaches that buffer to a source of its own. Callers hold integer
 * ids counted up from 1, with 0 for failure, and two maps turn the ids back into OpenAL names.
 * LoadClip, Play and the destructor first pass through Ready, which collects the device from the
 * opening thread. The other calls need no wait, since the maps stay empty until then.
 */
#include "platform/audio/OpenAlAudio.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstring>
#include <filesystem>
#include <future>
#include <map>
#include <vector>

namespace Vantoro::Platform {

namespace {

// The caller must have checked that four bytes exist from this offset on. Copying them out avoids
// a 32-bit read at an address that may not be aligned for one.
std::uint32_t Read32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

std::uint16_t Read16(const std::string& bytes, std::size_t at) {
    std::uint16_t value = 0;
    std::memcpy(&value, bytes.data() + at, 2);
    return value;
}

struct Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

// Gives back both pointers set or both null: a failure releases what was made before it, so
// testing the context alone is enough. OpenAL's current context belongs to the whole process, so
// setting it on this thread also serves calls made from others.
Device Open() {
    Device opened;
    opened.device = alcOpenDevice(nullptr);
    if (!opened.device)
        return {};
    opened.context = alcCreateContext(opened.device, nullptr);
    if (!opened.context || !alcMakeContextCurrent(opened.context)) {
        if (opened.context)
            alcDestroyContext(opened.context);
        alcCloseDevice(opened.device);
        return {};
    }
    return opened;
}

// Opening the sound device takes 10-20 ms, more than the rest of what the window waits for before its first frame,
// so it is opened on another thread as the window starts; the first call waits for it. Without a device every call
// does nothing, and the game runs silent.
class OpenAlAudio : public AudioPort {
public:
    explicit OpenAlAudio(std::string assets)
        : assets(std::move(assets)), opening(std::async(std::launch::async, Open)) {}

    ~OpenAlAudio() override {
        // Waits for the opening thread even if no sound was ever loaded, so that a device it
        // opened is still closed here.
        if (!Ready())
            return;
        // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
        // uses.
        for (auto& [id, voice] : voices)
            alDeleteSources(1, &voice);
        for (auto& [id, clip] : clips)
            alDeleteBuffers(1, &clip.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(opened.context);
        alcCloseDevice(opened.device);
    }

    int LoadClip(const std::string& path) override {
        if (!Ready())
            return 0;
        auto bytes = Files::Read((std::filesystem::path(assets) / path).string(), 32u << 20);
        Wave wave;
        if (!bytes || !ReadWave(*bytes, wave)) {
            Log::Warning("The sound {0} could not be read", path);
            return 0;
        }
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        // The size is in bytes, two for each sample. OpenAL copies the data, so the samples may go
        // when this method returns.
        alBufferData(buffer, wave.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, wave.samples.data(),
                     static_cast<ALsizei>(wave.samples.size() * 2), wave.rate);
        int id = nextClip++;
        // Stereo samples are interleaved, so the length divides by the channels too: 88200 samples
        // in stereo at 44100 a second last 88200 / 2 / 44100 = 1 second.
        clips[id] = {buffer, static_cast<double>(wave.samples.size()) / wave.channels / wave.rate};
        return id;
    }

    double ClipLength(int clip) override {
        auto found = clips.find(clip);
        return found == clips.end() ? 0 : found->second.length;
    }

    int Play(int clip, float gain, float pitch, bool loop) override {
        if (!Ready())
            return 0;
        auto found = clips.find(clip);
        if (found == clips.end())
            return 0;
        // Finished voices must go before the count, or they would use up the limit. When it is
        // still reached, the new sound is refused and those playing go on.
        Reap();
        if (voices.size() >= MAX_VOICES)
            return 0;
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR)
            return 0;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(found->second.buffer));
        alSourcef(source, AL_GAIN, gain);
        // OpenAL accepts only a pitch above zero, so zero or less plays at the normal pitch.
        alSourcef(source, AL_PITCH, pitch > 0 ? pitch : 1);
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcePlay(source);
        int id = nextVoice++;
        voices[id] = source;
        return id;
    }

    // Ids are not reused within the counter's range, so one kept after its voice was stopped or
    // reaped finds nothing and cannot change a newer sound.
    void Adjust(int voice, float gain, float pitch) override {
        if (auto found = voices.find(voice); found != voices.end()) {
            alSourcef(found->second, AL_GAIN, gain);
            alSourcef(found->second, AL_PITCH, pitch > 0 ? pitch : 1);
        }
    }

    void Stop(int voice) override {
        if (auto found = voices.find(voice); found != voices.end()) {
            alSourceStop(found->second);
            alDeleteSources(1, &found->second);
            voices.erase(found);
        }
    }

    bool Playing(int voice) override {
        auto found = voices.find(voice);
        if (found == voices.end())
            return false;
        ALint state = 0;
        alGetSourcei(found->second, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

private:
    // The future is valid only until its result is taken, so the first call blocks and logs, and
    // later ones just test the context.
    bool Ready() {
        if (opening.valid()) {
            opened = opening.get();
            if (!opened.context)
                Log::Info("No sound device: the game runs silent");
        }
        return opened.context != nullptr;
    }

    // One-shots that finished give their sources back.
    void Reap() {
        for (auto it = voices.begin(); it != voices.end();) {
            ALint state = 0;
            alGetSourcei(it->second, AL_SOURCE_STATE, &state);
            // A looping source does not get here by itself; it keeps its place among the voices
            // until Stop.
            if (state == AL_STOPPED) {
                alDeleteSources(1, &it->second);
                it = voices.erase(it);
            } else {
                ++it;
            }
        }
    }

    static constexpr std::size_t MAX_VOICES = 48;

    struct Clip {
        ALuint buffer = 0;
        double length = 0;
    };

    std::string assets;
    std::future<Device> opening;
    Device opened;
    std::map<int, Clip> clips;
    std::map<int, ALuint> voices;
    int nextClip = 1;
    int nextVoice = 1;
};

} // namespace

// Walks the chunks after the 12-byte header until it meets samples with a usable format before
// them. On false, the wave may already hold a channel count and rate.
bool ReadWave(const std::string& bytes, Wave& wave) {
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return false;
    std::size_t at = 12;
    bool haveFormat = false;
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = Read32(bytes, at + 4);
        std::size_t body = at + 8;
        // The loop's condition keeps body within the file, so this subtraction cannot wrap, and a
        // chunk claiming more than is left fails the whole file.
        if (size > bytes.size() - body)
            return false;
        if (bytes.compare(at, 4, "fmt ") == 0 && size >= 16) {
            if (Read16(bytes, body) != 1 || Read16(bytes, body + 14) != 16)
                return false; // PCM, 16 bits only
            wave.channels = Read16(bytes, body + 2);
            wave.rate = static_cast<int>(Read32(bytes, body + 4));
            haveFormat = wave.channels == 1 || wave.channels == 2;
        } else if (bytes.compare(at, 4, "data") == 0 && haveFormat) {
            wave.samples.resize(size / 2);
            std::memcpy(wave.samples.data(), bytes.data() + body, wave.samples.size() * 2);
            return wave.rate > 0 && !wave.samples.empty();
        }
        // Chunks start at even offsets, so an odd size is followed by a padding byte: a chunk at
        // 12 with 5 bytes has its body at 20 and the next chunk at 26.
        at = body + size + (size & 1);
    }
    return false;
}

std::unique_ptr<AudioPort> CreateOpenAlAudio(const std::string& assetsFolder) {
    return std::make_unique<OpenAlAudio>(assetsFolder);
}

} // namespace Vantoro::Platform
