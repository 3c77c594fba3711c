#pragma once
// Sound through OpenAL: WAV clips in buffers, a pool of sources as voices. The device opens on another thread; on a
// machine with none, the port does nothing and the game runs silent.

#include "engine/Audio.h"

#include <memory>

namespace Vantoro::Platform {

std::unique_ptr<AudioPort> CreateOpenAlAudio(const std::string& assetsFolder);

// The 16-bit PCM samples of a WAV file (mono or stereo), or false when the file is not one.
struct Wave {
    int channels = 0;
    int rate = 0;
    std::vector<std::int16_t> samples;
};
bool ReadWave(const std::string& bytes, Wave& wave);

} // namespace Vantoro::Platform
