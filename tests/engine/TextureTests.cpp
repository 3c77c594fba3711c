/*
 * Checks a texture's PNG coding and publishing, and that a position tween finishes exactly. Pixels
 * are set, then encoded or made public with Apply, and read back through another Texture or
 * through Published. The tween test needs a running engine and so uses the fixture; the others do
 * not.
 */
#include "EngineFixture.h"
#include "engine/Texture.h"
#include "engine/Tween.h"

namespace Vantoro {
namespace {

TEST(Texture, PngRoundTripKeepsEveryPixel) {
    Texture texture(3, 2);
    // Two opposite corners of an image that is not square, so a reader that swaps the axes or
    // flips the rows would move them.
    texture.SetPixel(0, 0, 0xff000080);
    texture.SetPixel(2, 1, 0x00ff00ff);
    auto png = texture.EncodeToPng();
    Texture read;
    ASSERT_TRUE(read.LoadImage(png));
    EXPECT_EQ(read.Width(), 3);
    EXPECT_EQ(read.Height(), 2);
    EXPECT_EQ(read.GetPixel(0, 0), 0xff000080u);
    EXPECT_EQ(read.GetPixel(2, 1), 0x00ff00ffu);
}

TEST(Texture, WhatIsNotAPictureOrIsAbsurdlyLargeIsRefusedAndChangesNothing) {
    Texture texture(4, 4);
    std::vector<std::uint8_t> garbage = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    EXPECT_FALSE(texture.LoadImage(garbage));
    // A PNG header that claims 100000 x 100000 pixels, with no data behind it.
    std::vector<std::uint8_t> huge = {0x89, 'P',  'N',  'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,
                                      1,    0x86, 0xa0, 0,   1,    0x86, 0xa0, 8,    6, 0, 0, 0,  0,   0,   0,   0};
    // At four bytes a pixel the claimed size would need 40 GB, so the header alone has to be
    // enough for refusal.
    EXPECT_FALSE(texture.LoadImage(huge));
    EXPECT_EQ(texture.Width(), 4);
}

TEST(Texture, ApplyPublishesANewAddressForTheSameTexture) {
    Texture texture(1, 1);
    texture.Apply();
    // A copy, to be compared after the second Apply.
    std::string first = texture.Address();
    texture.SetPixel(0, 0, 0xffffffff);
    texture.Apply();
    EXPECT_NE(first, texture.Address());
    int w = 0, h = 0;
    auto pixels = Texture::Published(texture.Id(), w, h);
    ASSERT_TRUE(pixels);
    // The pixel is white, so its first byte is 0xff in any channel order.
    EXPECT_EQ((*pixels)[0], 0xff);
}

using Testing::EngineTest;

TEST_F(EngineTest, ATweenLandsExactlyOnItsEndAndThenCompletes) {
    struct Host : Component {};
    auto& host = scene().CreateObject("h").AddComponent<Host>();
    Object& target = scene().CreateObject("t");
    bool done = false;
    // OutBack runs past its end and comes back, so a last sample that merely came close would fail
    // the exact comparison below.
    TweenPosition(host, target, {2, 4, 0}, 0.5, [&] { done = true; }, {.ease = Ease::OutBack});
    StepFor(0.25);
    EXPECT_FALSE(done);
    StepFor(0.3);
    EXPECT_TRUE(done);
    EXPECT_EQ(target.LocalPosition(), Vec3(2, 4, 0));
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutBounce, 1), 1);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0), 0);
}

} // namespace
} // namespace Vantoro
