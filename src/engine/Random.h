#pragma once
// Chance. The game draws only from a Generator, so that one seed and one input give one match on every machine:
// the generator is our own (xoshiro128**), and so are its ranges, since the standard library's distributions
// differ between implementations. The engine keeps one shared generator, seeded from the cryptographic source at
// start and re-seedable by tests and the driver; the cryptographic source is for ids and tokens only.

#include <cstdint>
#include <span>
#include <vector>

namespace Vantoro {

class Generator {
public:
    explicit Generator(std::uint64_t seed = 0x5eed) { Seed(seed); }

    void Seed(std::uint64_t seed);

    std::uint32_t Next();

    // A whole number in [low, high); low when the range is empty.
    int Range(int low, int high);
    // A number in [low, high], inclusive as the game's draws of a float range are.
    float Range(float low, float high);
    // In [0, 1).
    double Unit();

private:
    std::uint32_t state[4];
};

// The shared generator of the game.
Generator& Chance();

// Bytes from the operating system's cryptographic source.
void SecureRandomBytes(std::span<std::uint8_t> out);
std::vector<std::uint8_t> SecureRandomBytes(std::size_t count);

} // namespace Vantoro
