#include "engine/Codec.h"
#include "screens/Pictures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Vantoro::Carrom {
namespace {

std::string Png(int width, int height, std::uint32_t rgba) {
    Texture texture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture.SetPixel(x, y, rgba);
    std::vector<std::uint8_t> png = texture.EncodeToPng();
    return std::string(png.begin(), png.end());
}

// A downloaded picture much larger than it is shown is decoded on a thread of its own and kept at the shown size.
TEST(Pictures, AHugePictureIsDecodedAsideAndScaledToTheSizeShown) {
    auto decoding = DecodeAside(Png(2048, 1024, 0x336699FF), 256);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!decoding->done && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(decoding->done);
    ASSERT_TRUE(decoding->picture);
    auto bytes = Codec::Base64Decode(*decoding->picture);
    ASSERT_TRUE(bytes);
    Texture shown;
    ASSERT_TRUE(shown.LoadImage(*bytes));
    EXPECT_EQ(shown.Width(), 256);
    EXPECT_EQ(shown.Height(), 128);
    EXPECT_EQ(shown.GetPixel(100, 60), 0x336699FFu);

    auto garbage = DecodeAside("not a picture", 256);
    while (!garbage->done && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(garbage->done);
    EXPECT_FALSE(garbage->picture);
}

} // namespace
} // namespace Vantoro::Carrom
