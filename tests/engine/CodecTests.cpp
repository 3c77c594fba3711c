/*
 * Checks base64, gzip and MD5 against known results, round trips and inputs that must be refused.
 * The decoders answer with a value that may hold no result, so the tests assert success before
 * they read through it, and a refusal shows as false. AsBytes and AsText carry text to bytes and
 * back.
 */
#include "engine/Codec.h"

#include <gtest/gtest.h>

namespace Vantoro::Codec {
namespace {

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    // Lengths of one, two and three bytes cover both kinds of padding and none. The last pair goes
    // beyond ASCII: ff fe splits into the six-bit values 63, 63 and 56, written as //4 and one
    // pad.
    const std::pair<const char*, const char*> VECTORS[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe", "//4="},
    };
    for (auto [plain, encoded] : VECTORS) {
        EXPECT_EQ(Base64Encode(AsBytes(plain)), encoded);
        auto decoded = Base64Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(AsText(*decoded), plain);
    }
}

TEST(Base64, PassesOverLineBreaksButRefusesWhatNoEncoderWrites) {
    auto wrapped = Base64Decode("Zm9v\r\nYmFy\n");
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(AsText(*wrapped), "foobar");

    // Short or misplaced padding, text after the padding, a lone fifth character and characters
    // outside the alphabet each refuse the whole input.
    for (const char* bad : {"Zg=", "Z===", "=Zg=", "Zm9v!", "Zg==Zg==", "Zm9vY", "Zm=v", "é"})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(Gzip, RoundTripsOneCompleteMember) {
    std::string text(10000, 'x');
    text += "the end";
    auto packed = GzipCompress(AsBytes(text));
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    auto unpacked = GzipDecompress(packed);
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(AsText(*unpacked), text);

    auto empty = GzipDecompress(GzipCompress({}));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST(Gzip, RefusesDamagedTruncatedTrailedAndOversizedInput) {
    auto packed = GzipCompress(AsBytes(std::string(100000, 'a')));

    auto truncated = packed;
    truncated.resize(truncated.size() / 2);
    auto trailed = packed;
    trailed.push_back(0);
    auto damaged = packed;
    // Flipping a byte in the middle keeps the length and the header, so the refusal has to come
    // from the packed data or its checksum.
    damaged[damaged.size() / 2] ^= 0xff;

    EXPECT_FALSE(GzipDecompress(truncated));
    EXPECT_FALSE(GzipDecompress(trailed));
    EXPECT_FALSE(GzipDecompress(damaged));
    EXPECT_FALSE(GzipDecompress(AsBytes("not gzip at all")));
    EXPECT_FALSE(GzipDecompress(packed, 99999)) << "a bound below the unpacked size";
    // The bound is inclusive: 100000 bytes pass at exactly 100000.
    EXPECT_TRUE(GzipDecompress(packed, 100000));
}

TEST(Md5, MatchesTheReferenceDigests) {
    const std::pair<std::string, const char*> VECTORS[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        // 56 bytes: the length no longer fits the first padding block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "8215ef0796a20bcaaae116d3876c664a"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (auto& [text, digest] : VECTORS)
        EXPECT_EQ(Md5Hex(text), digest) << text;
}

} // namespace
} // namespace Vantoro::Codec
