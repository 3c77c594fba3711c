#include "core/Extensions.h"

#include "engine/CaseFold.h"
#include "engine/Codec.h"
#include "engine/Device.h"
#include "engine/Diagnostics.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Text.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>

namespace Vantoro {

namespace {

std::uint64_t SecureSeed() {
    std::uint64_t seed = 0;
    auto bytes = SecureRandomBytes(sizeof seed);
    std::memcpy(&seed, bytes.data(), sizeof seed);
    return seed;
}

struct Threshold {
    std::int64_t limit;
    const char* suffix;
};

constexpr Threshold LONG_THRESHOLDS[] = {
    {1'000'000'000'000, "T"}, {1'000'000'000, "B"}, {1'000'000, "M"}, {1'000, "K"}};
constexpr Threshold INT_THRESHOLDS[] = {{1'000'000'000, "B"}, {1'000'000, "M"}, {1'000, "K"}};

template <std::size_t N>
std::string Abbreviate(std::int64_t number, const Threshold (&thresholds)[N]) {
    for (auto& threshold : thresholds) {
        if (number < threshold.limit)
            continue;
        // Single precision throughout: the texts depend on it (see the header).
        float value = static_cast<float>(number) / (static_cast<float>(threshold.limit) / 10.0f) / 10.0f;
        // One decimal, ties to even, rounded in double precision and kept as a float.
        float rounded = static_cast<float>(std::nearbyint(static_cast<double>(value) * 10.0) / 10.0);
        bool hasFraction = rounded - std::trunc(rounded) > 0;
        char buffer[64];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(rounded),
                                          std::chars_format::fixed, hasFraction ? 1 : 0);
        return std::string(buffer, end) + threshold.suffix;
    }
    return ToText(number);
}

} // namespace

Generator Extensions::ran{SecureSeed()};

std::string Extensions::GetUniqueID(std::string_view collection) {
    // The last five digits of the tick count, which neither the time zone nor the tick count's epoch (the year 1)
    // can change: both shift it by whole multiples of 100000 ticks.
    auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    auto clockDigits = ToText(ticks % 100'000 + 100'000).substr(1);

    auto bytes = SecureRandomBytes(6);
    std::int32_t random;
    std::memcpy(&random, bytes.data(), sizeof random);
    // The magnitude in 64 bits, so that the most negative draw has one too.
    auto randomDigits = ToText(std::llabs(static_cast<long long>(random)));
    // A draw below 100 (about one in twenty million) still fills its three places.
    if (randomDigits.size() < 3)
        randomDigits.insert(0, 3 - randomDigits.size(), '0');

    return std::string(collection) + clockDigits + randomDigits.substr(0, 3);
}

std::string Extensions::ToStringAbb(std::int64_t number, bool) {
    return Abbreviate(number, LONG_THRESHOLDS);
}

std::string Extensions::ToStringAbb(std::int32_t number, bool) {
    return Abbreviate(number, INT_THRESHOLDS);
}

std::unique_ptr<Texture> Extensions::GetCroppedImage(std::string_view img) {
    auto bytes = Codec::Base64Decode(img);
    if (!bytes)
        return nullptr;
    Texture picture;
    if (!picture.LoadImage(*bytes) || picture.Empty())
        return nullptr;
    int side = std::min(picture.Width(), picture.Height());
    auto square = std::make_unique<Texture>(side, side);
    square->CopyBlock(picture, 0, 0, side, side, 0, 0);
    square->Apply();
    return square;
}

bool Extensions::Contains(std::optional<std::string_view> source, std::string_view toCheck, StringComparison comp) {
    if (!source)
        return false;
    if (comp == StringComparison::Ordinal)
        return source->find(toCheck) != std::string_view::npos;
    return ContainsFolded(*source, toCheck);
}

bool Extensions::IsConnectedToInternet() {
    if (!Engine::Exists())
        return false;
    auto* device = Engine::Get().GetPorts().device;
    return device && device->NetworkReachable();
}

float Extensions::TruncateUptoDecimal(float val, int uptoDecimal) {
    double power = std::pow(10.0, uptoDecimal);
    if (power == 0)
        return std::copysign(0.0f, val); // rounding to such a power of ten leaves nothing of any float
    double scaled = static_cast<double>(val) * power;
    if (!std::isfinite(scaled))
        return val; // more places than a float has: nothing to round
    return static_cast<float>(std::nearbyint(scaled) / power);
}

void Extensions::PrintMethodStack(std::string_view methodFrom) {
    std::string text(methodFrom);
    for (auto& name : CallStack())
        text += name + " -> ";
    Log::Info("{0}", text);
}

std::string Extensions::UrlDecode(std::string_view text) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            decoded += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

} // namespace Vantoro
