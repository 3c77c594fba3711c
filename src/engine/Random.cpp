/*
 * Implements two separate sources of chance: a repeatable 32-bit generator whose whole state is
 * four words, and bytes from the system's getrandom. Seed spreads one number over the state, each
 * draw goes through Next, and Chance seeds the shared generator from the system on first use.
 */
#include "engine/Random.h"

#include <sys/random.h>

#include <cstdio>
#include <stdexcept>

namespace Vantoro {

namespace {

// bits has to lie between 1 and 31, since a shift by 32 is undefined.
std::uint32_t Rotate(std::uint32_t value, int bits) {
    return (value << bits) | (value >> (32 - bits));
}

std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

} // namespace

void Generator::Seed(std::uint64_t seed) {
    std::uint64_t mix = seed;
    // Each call advances mix, so a and b differ.
    std::uint64_t a = SplitMix(mix), b = SplitMix(mix);
    state[0] = static_cast<std::uint32_t>(a);
    state[1] = static_cast<std::uint32_t>(a >> 32);
    state[2] = static_cast<std::uint32_t>(b);
    state[3] = static_cast<std::uint32_t>(b >> 32);
    // From an all-zero state Next would yield 0 for ever.
    if ((state[0] | state[1] | state[2] | state[3]) == 0)
        state[0] = 1;
}

std::uint32_t Generator::Next() {
    std::uint32_t result = Rotate(state[1] * 5, 7) * 9;
    // Saved now, because state[1] is overwritten before t is used.
    std::uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotate(state[3], 11);
    return result;
}

int Generator::Range(int low, int high) {
    if (high <= low)
        return low;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    // Rejection keeps every value equally likely.
    std::uint64_t limit = (0x100000000ull / span) * span;
    // With a span of 3 the limit is 4294967295, so only the draw 4294967295 is repeated.
    std::uint64_t draw;
    do
        draw = Next();
    while (draw >= limit);
    return static_cast<int>(low + static_cast<std::int64_t>(draw % span));
}

float Generator::Range(float low, float high) {
    // 24 bits fit a float exactly, and dividing by 16777215 lets t reach both 0 and 1.
    float t = static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
    return low + (high - low) * t;
}

double Generator::Unit() {
    return static_cast<double>(Next()) / 4294967296.0;
}

Generator& Chance() {
    static Generator shared = [] {
        std::uint64_t seed = 0;
        SecureRandomBytes({reinterpret_cast<std::uint8_t*>(&seed), sizeof seed});
        return Generator(seed);
    }();
    return shared;
}

void SecureRandomBytes(std::span<std::uint8_t> out) {
    std::size_t filled = 0;
    while (filled < out.size()) {
        // getrandom may deliver fewer bytes than asked, so each call continues at filled.
        ssize_t got = getrandom(out.data() + filled, out.size() - filled, 0);
        if (got <= 0)
            throw std::runtime_error("the system's random source failed");
        filled += static_cast<std::size_t>(got);
    }
}

std::vector<std::uint8_t> SecureRandomBytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    SecureRandomBytes(bytes);
    return bytes;
}

} // namespace Vantoro
