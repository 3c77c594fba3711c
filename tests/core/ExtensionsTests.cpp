/*
 * Pins the results of stateless helpers for text, numbers, lists and pictures, with ties and
 * extreme inputs among the cases. The tests call them directly, without an engine or a scene. The
 * exception to statelessness is the shuffle, which draws from a shared generator that its test
 * seeds first. The picture tests build their input as Base64 text of a PNG, the form the cropping
 * helper takes.
 */
#include "core/Extensions.h"
#include "engine/Codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <numeric>

namespace Vantoro {
namespace {

// The number is held in 64 bits so that one table can feed both the 32-bit and the 64-bit form.
struct AbbreviationCase {
    std::int64_t number;
    const char* text;
};

// The amounts below 2^31, which both forms show alike.
const AbbreviationCase SHARED_ABBREVIATIONS[] = {
    {999, "999"},
    {1000, "1K"},
    {1050, "1K"},   // 1.05 as a float is just below 1.05
    {1250, "1.2K"}, // a tie goes to the even digit
    {1350, "1.4K"},
    {12345, "12.3K"},
    {99999, "100K"},
    {999950, "1000K"}, // the suffix is chosen before the rounding
    {1500000, "1.5M"},
    {2147483647, "2.1B"},
    {0, "0"},
    {-5000, "-5000"},
    {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
};

// One decimal is kept and a trailing zero dropped: 12345 / 1000 = 12.345 shows as 12.3K, while
// 99999 / 1000 = 99.999 rounds to 100.0 and shows as 100K. Negative amounts come back in full.
TEST(ToStringAbb, AbbreviatesBothFormsAlike) {
    for (auto& c : SHARED_ABBREVIATIONS) {
        EXPECT_EQ(Extensions::ToStringAbb(c.number, true), c.text) << c.number;
        // The cast loses nothing, as long as the entries of the shared table stay within the
        // 32-bit range.
        EXPECT_EQ(Extensions::ToStringAbb(static_cast<std::int32_t>(c.number), true), c.text) << c.number;
        EXPECT_EQ(Extensions::ToStringAbb(c.number, false), c.text) << "showDecimal changes nothing";
    }
}

// T is the largest suffix, so the number before it may grow to seven digits. The smallest 64-bit
// value has no positive counterpart; negating it would overflow, and it has to come back as plain
// digits.
TEST(ToStringAbb, LongAmountsReachTrillionsAndSurviveTheExtremes) {
    const AbbreviationCase LONG_ONLY[] = {
        {1'000'000'000'000, "1T"},
        {2'500'000'000'000, "2.5T"},
        {999'000'000'000, "999B"},
        {std::numeric_limits<std::int64_t>::max(), "9223372T"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    for (auto& c : LONG_ONLY)
        EXPECT_EQ(Extensions::ToStringAbb(c.number, true), c.text) << c.number;
}

TEST(GetUniqueID, PutsFiveClockAndThreeRandomDigitsBehindTheText) {
    auto id = Extensions::GetUniqueID("");
    ASSERT_EQ(id.size(), 8u);
    // The character is taken as unsigned because std::isdigit is undefined for negative values
    // other than EOF.
    EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); })) << id;

    auto prefixed = Extensions::GetUniqueID("Guest_");
    EXPECT_EQ(prefixed.substr(0, 6), "Guest_");
    EXPECT_EQ(prefixed.size(), 14u);
}

TEST(Contains, IsFalseWithoutASourceAndFoldsCaseWhenAsked) {
    // An absent source contains nothing, not even the empty text, which a present source does
    // contain.
    EXPECT_FALSE(Extensions::Contains(std::nullopt, "", StringComparison::Ordinal));
    EXPECT_FALSE(Extensions::Contains(std::nullopt, "a", StringComparison::OrdinalIgnoreCase));
    EXPECT_TRUE(Extensions::Contains("Rahul Sharma", "", StringComparison::Ordinal));
    EXPECT_TRUE(Extensions::Contains("Rahul Sharma", "Sharma", StringComparison::Ordinal));
    EXPECT_FALSE(Extensions::Contains("Rahul Sharma", "sharma", StringComparison::Ordinal));
    EXPECT_TRUE(Extensions::Contains("Rahul Sharma", "sHARMA", StringComparison::OrdinalIgnoreCase));
    // Folding has to work on characters and not on single bytes: these letters take two bytes each
    // in UTF-8.
    EXPECT_TRUE(Extensions::Contains("ÉLODIE", "élo", StringComparison::OrdinalIgnoreCase));
    EXPECT_TRUE(Extensions::Contains("Дмитрий", "ДМИТ", StringComparison::OrdinalIgnoreCase));
}

TEST(Shuffle, KeepsTheElementsAndLeavesShortListsAlone) {
    std::vector<int> empty, one{7};
    Extensions::Shuffle(empty);
    Extensions::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{7});

    std::vector<int> list(20);
    std::iota(list.begin(), list.end(), 0);
    auto shuffled = list;
    // A fixed seed makes the order repeatable; with a random one the list could, very rarely, come
    // back unchanged and fail the next check.
    Extensions::ran.Seed(42);
    Extensions::Shuffle(shuffled);
    EXPECT_NE(shuffled, list);
    // Sorting undoes the new order, so equality shows that no element was lost or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, list);
}

// The value is rounded, not cut: 1.26 gives 1.3. Negative precisions round left of the point: 1234
// at -2 becomes 12.34, then 12, then 1200. A power such as 10^400 does not fit a double, so at
// that precision the value must come back unchanged, and zero must not turn into NaN.
TEST(TruncateUptoDecimal, RoundsTiesToEvenAndSurvivesExtremePrecisions) {
    EXPECT_FLOAT_EQ(Extensions::TruncateUptoDecimal(1.26f, 1), 1.3f);
    EXPECT_FLOAT_EQ(Extensions::TruncateUptoDecimal(2.5f, 0), 2.0f);
    EXPECT_FLOAT_EQ(Extensions::TruncateUptoDecimal(3.5f, 0), 4.0f);
    EXPECT_FLOAT_EQ(Extensions::TruncateUptoDecimal(1234.0f, -2), 1200.0f);
    EXPECT_FLOAT_EQ(Extensions::TruncateUptoDecimal(1.5f, 400), 1.5f);
    EXPECT_FLOAT_EQ(Extensions::TruncateUptoDecimal(0.0f, 400), 0.0f);
    EXPECT_FLOAT_EQ(Extensions::TruncateUptoDecimal(1.5f, -400), 0.0f);
}

// A picture whose every pixel tells where it came from: red is x, green is y.
std::string PictureText(int width, int height) {
    // A coordinate has one byte of the colour, so it reads back exactly only below 256. The checks
    // look at 0 and 199.
    Texture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y, static_cast<std::uint32_t>(x) << 24 | static_cast<std::uint32_t>(y) << 16 | 0xff);
    return Codec::Base64Encode(picture.EncodeToPng());
}

TEST(GetCroppedImage, KeepsTheTopLeftSquare) {
    struct Case {
        int width, height;
    };
    for (auto [width, height] : {Case{300, 200}, Case{200, 300}}) {
        auto square = Extensions::GetCroppedImage(PictureText(width, height));
        ASSERT_NE(square, nullptr);
        EXPECT_EQ(square->Width(), 200);
        EXPECT_EQ(square->Height(), 200);
        // Red 0 and green 0 prove the corner was kept: a centred cut of the 300 wide picture would
        // start at x = 50. The far pixel has 199, which is c7, in both channels.
        EXPECT_EQ(square->GetPixel(0, 0), 0x000000ffu);
        EXPECT_EQ(square->GetPixel(199, 199), 0xc7c700ffu) << width << "x" << height;
    }
}

TEST(GetCroppedImage, GivesNothingForTextThatIsNoPicture) {
    EXPECT_EQ(Extensions::GetCroppedImage(""), nullptr);
    EXPECT_EQ(Extensions::GetCroppedImage("not base64!"), nullptr);
    // Valid Base64 this time, so the decoding of the text succeeds and the picture is what fails.
    EXPECT_EQ(Extensions::GetCroppedImage(Codec::Base64Encode(Codec::AsBytes("plain words"))), nullptr);
}

} // namespace
} // namespace Vantoro
