#pragma once
// Colours in linear 0..1 channels, as the widget tree and the sprites take them.

#include <cstdint>
#include <string>

namespace Vantoro {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static Color Rgb(std::uint32_t hex, float alpha = 1) {
        return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;

    // "#AARRGGBB", the form the widget tree reads.
    std::string ToHex() const;
    static Color Lerp(Color from, Color to, float t);
};

} // namespace Vantoro
