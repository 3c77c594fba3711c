#pragma once
// Byte codecs the game needs and may not include itself: Base64 (the standard alphabet, with padding), gzip and MD5.
//
// Everything that reads outside input gives a failure value instead of throwing: text that is not Base64, and
// bytes that are not one complete gzip member, read as nothing. Decompression stops at a size bound that the caller
// names, so a small hostile message can never unpack into gigabytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantoro::Codec {

using Bytes = std::vector<std::uint8_t>;

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string Base64Encode(std::span<const std::uint8_t> bytes);
// Nothing when the text holds a character outside the alphabet, misplaced padding or a length that no encoder
// writes. Blanks and line breaks are passed over, since some servers wrap long pictures into lines.
std::optional<Bytes> Base64Decode(std::string_view text);

// The largest output GzipDecompress gives when the caller names no bound of its own.
constexpr std::size_t DEFAULT_MAX_UNZIPPED = 16 * 1024 * 1024;

// One complete gzip member (it begins with 1F 8B).
Bytes GzipCompress(std::span<const std::uint8_t> bytes);
// Nothing when the bytes are not one complete gzip member, when anything follows it, or when the output would
// pass maxSize.
std::optional<Bytes> GzipDecompress(std::span<const std::uint8_t> bytes, std::size_t maxSize = DEFAULT_MAX_UNZIPPED);

using Md5Digest = std::array<std::uint8_t, 16>;
Md5Digest Md5(std::span<const std::uint8_t> bytes);
// The digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view text);

} // namespace Vantoro::Codec
