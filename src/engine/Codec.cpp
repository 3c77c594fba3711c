/*
 * Converts bytes to and from Base64 and gzip, and hashes them with MD5. The Base64 pair shares one
 * alphabet, from which the reverse table is built at compile time; the gzip pair drives zlib over
 * a stream that lives for one call; MD5 feeds 64-byte blocks into a running state, then a padded
 * tail. The decoders report bad input with an empty optional, while a failed compression gives an
 * empty vector.
 */
#include "engine/Codec.h"

#include <zlib.h>

#include <cstring>

namespace Vantoro::Codec {

namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of each Base64 character; -1 for characters outside the alphabet, -2 for the blanks we pass over.
constexpr std::array<std::int8_t, 256> DecodeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& entry : table)
        entry = -1;
    // Stops at 64 because the array also holds the literal's closing null. '=' keeps its -1, so
    // Base64Decode has to test for it before it refuses negative values.
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(ALPHABET[i])] = static_cast<std::int8_t>(i);
    for (char blank : {' ', '\t', '\r', '\n'})
        table[static_cast<unsigned char>(blank)] = -2;
    return table;
}
constexpr auto DECODE = DecodeTable();

} // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes become four 6-bit indexes: "Man" is 0x4D616E, cut into 19, 22, 5 and 46,
        // which gives "TWFu".
        std::uint32_t group = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
        text += ALPHABET[group >> 18 & 63];
        text += ALPHABET[group >> 12 & 63];
        text += ALPHABET[group >> 6 & 63];
        text += ALPHABET[group & 63];
    }
    std::size_t left = bytes.size() - i;
    if (left > 0) {
        // Missing bytes count as zero: "M" alone is 0x4D0000, indexes 19 and 16, written as
        // "TQ==".
        std::uint32_t group = bytes[i] << 16 | (left == 2 ? bytes[i + 1] << 8 : 0);
        text += ALPHABET[group >> 18 & 63];
        text += ALPHABET[group >> 12 & 63];
        text += left == 2 ? ALPHABET[group >> 6 & 63] : '=';
        text += '=';
    }
    return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int count = 0;   // characters of the current group of four
    int padding = 0; // '=' seen; only more '=' and blanks may follow one
    for (char c : text) {
        auto value = DECODE[static_cast<unsigned char>(c)];
        if (value == -2)
            continue;
        if (c == '=') {
            // Padding stands only in the third and fourth place of the last group.
            if (count < 2)
                return std::nullopt;
            ++padding;
            ++count;
        } else {
            // The padding test refuses a letter after '=' even within the same group, as in
            // "TQ=A".
            if (value < 0 || padding > 0)
                return std::nullopt;
            group = group << 6 | static_cast<std::uint32_t>(value);
            ++count;
        }
        if (count == 4) {
            // A '=' shifted nothing in, so the group is moved up to its full 24 bits here: "TQ=="
            // holds 0x4D0, which becomes 0x4D0000, and with two '=' only the top byte is kept.
            group <<= 6 * padding;
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            if (padding < 2)
                bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            if (padding < 1)
                bytes.push_back(static_cast<std::uint8_t>(group));
            group = 0;
            count = 0;
            if (padding > 0)
                padding = 3; // the text must end here
        }
    }
    // An unfinished group, such as "TWF" without its '=', is refused. Empty text is accepted and
    // gives zero bytes.
    if (count != 0)
        return std::nullopt;
    return bytes;
}

Bytes GzipCompress(std::span<const std::uint8_t> bytes) {
    z_stream stream{};
    // 15 window bits plus 16 asks zlib for a gzip header and trailer rather than a zlib one.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // One deflate call has to finish the job, so the buffer must hold the worst case; any result
    // but Z_STREAM_END is a failure. Empty input still makes a member with a header and trailer,
    // so an empty vector means failure.
    Bytes out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32);
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : Bytes{};
}

std::optional<Bytes> GzipDecompress(std::span<const std::uint8_t> bytes, std::size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK)
        return std::nullopt;
    Bytes out;
    std::uint8_t chunk[16384];
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            break;
        std::size_t produced = sizeof chunk - stream.avail_out;
        // Tested before the chunk is added, so out never grows past maxSize; exactly maxSize bytes
        // still pass. Leaving by break rather than return lets inflateEnd release zlib's memory.
        if (out.size() + produced > maxSize) {
            result = Z_MEM_ERROR;
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (result == Z_OK && produced == 0 && stream.avail_in == 0)
            break; // the input ended inside the member
    }
    // Z_STREAM_END means that the trailer was reached and its checksum agreed; input left over
    // means that something follows the member.
    bool whole = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!whole)
        return std::nullopt;
    return out;
}

namespace {

// RFC 1321, written out plainly.
struct Md5State {
    std::uint32_t a = 0x67452301, b = 0xefcdab89, c = 0x98badcfe, d = 0x10325476;

    // s must be 1 to 31, since a shift by 32 is undefined; the table S holds 4 to 23.
    static std::uint32_t Rotate(std::uint32_t x, int s) { return x << s | x >> (32 - s); }

    void Block(const std::uint8_t* block) {
        static constexpr std::uint32_t K[64] = {
            0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
            0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
            0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
            0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
            0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
            0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
            0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
            0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
        static constexpr int S[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                      5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                      4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                      6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
        std::uint32_t m[16];
        // Words are read low byte first whatever the host's order: 01 02 03 04 gives 0x04030201.
        // The top byte is cast because it would otherwise be shifted as a signed int, which has no
        // room for 0x80 << 24.
        for (int i = 0; i < 16; ++i)
            m[i] = block[i * 4] | block[i * 4 + 1] << 8 | block[i * 4 + 2] << 16 |
                   static_cast<std::uint32_t>(block[i * 4 + 3]) << 24;
        std::uint32_t aa = a, bb = b, cc = c, dd = d;
        for (int i = 0; i < 64; ++i) {
            std::uint32_t f;
            // The message word for this step. Each round of 16 steps uses every word once, in its
            // own order: steps 16, 17 and 18 take words 1, 6 and 11.
            int g;
            if (i < 16) {
                f = (bb & cc) | (~bb & dd);
                g = i;
            } else if (i < 32) {
                f = (dd & bb) | (~dd & cc);
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = bb ^ cc ^ dd;
                g = (3 * i + 5) % 16;
            } else {
                f = cc ^ (bb | ~dd);
                g = (7 * i) % 16;
            }
            std::uint32_t next = dd;
            dd = cc;
            cc = bb;
            // Needs the old aa and bb, so cc takes its copy of bb before this line and aa is
            // replaced after it.
            bb = bb + Rotate(aa + f + K[i] + m[g], S[i]);
            aa = next;
        }
        a += aa;
        b += bb;
        c += cc;
        d += dd;
    }
};

} // namespace

Md5Digest Md5(std::span<const std::uint8_t> bytes) {
    Md5State state;
    std::size_t whole = bytes.size() / 64 * 64;
    for (std::size_t i = 0; i < whole; i += 64)
        state.Block(bytes.data() + i);

    // The tail, a one bit, zeros, and the length in bits: one block or two.
    std::uint8_t tail[128] = {};
    std::size_t left = bytes.size() - whole;
    // An empty span may carry a null pointer, which memcpy must not be given even for zero bytes.
    if (left > 0)
        std::memcpy(tail, bytes.data() + whole, left);
    tail[left] = 0x80;
    // The 0x80 byte and the eight length bytes need 9 places: 55 bytes left over just fill one
    // block, 56 need a second.
    std::size_t tailSize = left < 56 ? 64 : 128;
    std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    for (int i = 0; i < 8; ++i)
        tail[tailSize - 8 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    for (std::size_t i = 0; i < tailSize; i += 64)
        state.Block(tail + i);

    Md5Digest digest;
    std::uint32_t words[4] = {state.a, state.b, state.c, state.d};
    // Each word goes out low byte first: 0x67452301 would become 01 23 45 67.
    for (int i = 0; i < 16; ++i)
        digest[i] = static_cast<std::uint8_t>(words[i / 4] >> (8 * (i % 4)));
    return digest;
}

std::string Md5Hex(std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string hex;
    for (auto byte : Md5(AsBytes(text))) {
        hex += HEX[byte >> 4];
        hex += HEX[byte & 15];
    }
    return hex;
}

} // namespace Vantoro::Codec
