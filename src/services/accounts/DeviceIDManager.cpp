#include "services/accounts/DeviceIDManager.h"

#include "engine/Device.h"
#include "engine/Engine.h"

#include <array>
#include <cstdint>

namespace Vantoro {

namespace {

// The per-round shifts and the sines' constants of the digest.
constexpr std::array<std::uint32_t, 64> SHIFTS = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                                  5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                                  4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                                  6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

constexpr std::array<std::uint32_t, 64> SINES = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

std::uint32_t RotateLeft(std::uint32_t value, std::uint32_t shift) {
    return (value << shift) | (value >> (32 - shift));
}

void Raise(const std::string& id) {
    DeviceIDManager::deviceIDHandler.Raise(id);
}

} // namespace

std::string DeviceIDManager::calcMd5(std::string_view text) {
    // The message, a 1 bit, zeros up to 56 bytes of a 64-byte block, then its length in bits, little-endian.
    std::string message(text);
    std::uint64_t bits = static_cast<std::uint64_t>(message.size()) * 8;
    message += static_cast<char>(0x80);
    while (message.size() % 64 != 56)
        message += '\0';
    for (int i = 0; i < 8; ++i)
        message += static_cast<char>((bits >> (8 * i)) & 0xff);

    std::array<std::uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (std::size_t block = 0; block < message.size(); block += 64) {
        std::array<std::uint32_t, 16> words{};
        for (std::size_t i = 0; i < 16; ++i)
            for (std::size_t b = 0; b < 4; ++b)
                words[i] |= static_cast<std::uint32_t>(static_cast<unsigned char>(message[block + i * 4 + b]))
                            << (8 * b);
        auto [a, b, c, d] = state;
        for (std::uint32_t i = 0; i < 64; ++i) {
            std::uint32_t mixed = 0, word = 0;
            if (i < 16) {
                mixed = (b & c) | (~b & d);
                word = i;
            } else if (i < 32) {
                mixed = (d & b) | (~d & c);
                word = (5 * i + 1) % 16;
            } else if (i < 48) {
                mixed = b ^ c ^ d;
                word = (3 * i + 5) % 16;
            } else {
                mixed = c ^ (b | ~d);
                word = (7 * i) % 16;
            }
            std::uint32_t next = d;
            d = c;
            c = b;
            b += RotateLeft(a + mixed + SINES[i] + words[word], SHIFTS[i]);
            a = next;
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    }

    static constexpr char HEX[] = "0123456789abcdef";
    std::string digest;
    for (std::uint32_t word : state)
        for (int b = 0; b < 4; ++b) {
            auto byte = (word >> (8 * b)) & 0xff;
            digest += HEX[byte >> 4];
            digest += HEX[byte & 15];
        }
    return digest;
}

void DeviceIDManager::GetDeviceID() {
    DevicePort* device = Engine::Exists() ? Engine::Get().GetPorts().device : nullptr;
    if (!device) {
        Raise({});
        return;
    }
    std::string address = device->HardwareAddress();
    if (!address.empty() && address != UnsupportMacAddress) {
        Raise(calcMd5(address));
        return;
    }
    bool asked = device->RequestAdvertisingIdentifier([device](std::string identifier, bool, std::string) {
        Raise(identifier.empty() ? device->DeviceId() : identifier);
    });
    if (!asked)
        Raise(device->DeviceId());
}

} // namespace Vantoro
