#include "core/TempFolder.h"
#include "platform/audio/OpenAlAudio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

namespace Vantoro::Platform {
namespace {

// A tenth of a second of mono silence at 8 kHz.
std::string ShortWave() {
    const std::uint32_t samples = 800, rate = 8000, dataBytes = samples * 2;
    std::string bytes = "RIFF";
    auto put = [&bytes](std::uint32_t value, int size) {
        char raw[4];
        std::memcpy(raw, &value, 4);
        bytes.append(raw, size);
    };
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(dataBytes, 4);
    bytes.append(dataBytes, '\0');
    return bytes;
}

// The machines that run the tests have no sound device, where the port must do nothing; on one that has, a clip
// loads and a voice plays. Either way a port let go while its device is still opening waits for it.
TEST(OpenAlAudio, PlaysWhereThereIsADeviceAndDoesNothingWhereThereIsNone) {
    Testing::TempFolder folder;
    std::ofstream(folder / "tone.wav", std::ios::binary) << ShortWave();

    CreateOpenAlAudio(folder.Path()).reset();

    auto audio = CreateOpenAlAudio(folder.Path());
    ASSERT_TRUE(audio);
    int clip = audio->LoadClip("tone.wav");
    if (clip == 0) {
        EXPECT_EQ(0, audio->Play(1, 1, 1, false));
        EXPECT_FALSE(audio->Playing(1));
        EXPECT_EQ(0, audio->ClipLength(1));
        return;
    }
    EXPECT_NEAR(0.1, audio->ClipLength(clip), 1e-9);
    int voice = audio->Play(clip, 1, 1, true);
    ASSERT_NE(0, voice);
    EXPECT_TRUE(audio->Playing(voice));
    audio->Stop(voice);
    EXPECT_FALSE(audio->Playing(voice));
}

} // namespace
} // namespace Vantoro::Platform
