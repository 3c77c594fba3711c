/*
 * Writes a colour as hexadecimal text and blends two colours channel by channel.
 */
#include "engine/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Vantoro {

std::string Color::ToHex() const {
    auto channel = [](float value) { return static_cast<unsigned>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    // Holds '#', eight digits and the closing null. Clamping keeps each channel to two digits: 0.5
    // becomes 127.5, rounds to 128 and prints as 80.
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", channel(a), channel(r), channel(g), channel(b));
    return buffer;
}

Color Color::Lerp(Color from, Color to, float t) {
    // Without the clamp, a t outside 0..1 would run past the end colours.
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace Vantoro
