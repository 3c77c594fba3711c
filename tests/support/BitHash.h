#pragma once
// A 64-bit FNV-1a hash fed the raw bits of each value, so that no rounding hides a change: the determinism tests pin
// a whole seeded match by it.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

namespace Vantoro::Testing {

struct BitHash {
    std::uint64_t value = 0xcbf29ce484222325u;

    void Add(std::uint32_t word) {
        for (int byte = 0; byte < 4; ++byte) {
            value ^= (word >> (8 * byte)) & 0xffu;
            value *= 0x100000001b3u;
        }
    }
    void Add(float number) { Add(std::bit_cast<std::uint32_t>(number)); }
    void Add(int number) { Add(static_cast<std::uint32_t>(number)); }
    void Add(bool flag) { Add(flag ? 1u : 0u); }

    // As a test pins it: 0x and sixteen hexadecimal digits.
    std::string Text() const {
        char text[24];
        std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(value));
        return text;
    }
};

} // namespace Vantoro::Testing
