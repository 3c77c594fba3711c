// The text and byte codecs: the first byte picks one, the rest is its input. What decodes must encode and decode
// back the same; gzip never unpacks past the bound it is given.

#include "../Input.h"
#include "engine/Codec.h"
#include "engine/Text.h"
#include "match/sync/MotionState.h"
#include "meta/DeviceTime.h"

#include <cmath>

namespace Vantoro::Fuzz {
namespace {

void Base64(std::string_view text) {
    auto bytes = Codec::Base64Decode(text);
    if (!bytes)
        return;
    // Bytes are compared, not texts, so two spellings of the same bytes are no failure. A second
    // decode that fails gives an empty optional, which also differs.
    auto again = Codec::Base64Decode(Codec::Base64Encode(*bytes));
    Expect(again == bytes, "Base64 decoded, encoded and decoded again changes");
}

void Gzip(std::string_view text) {
    // One MiB, so a small input cannot unpack into a huge one.
    constexpr std::size_t BOUND = 1 << 20;
    auto bytes = Codec::GzipDecompress(Codec::AsBytes(text), BOUND);
    if (!bytes)
        return;
    Expect(bytes->size() <= BOUND, "gzip unpacked past its bound");
    Expect(Codec::GzipDecompress(Codec::GzipCompress(*bytes), BOUND) == bytes, "gzip packed and unpacked changes");
}

// Any text has a digest, so there is no refusal to handle, and just its shape is checked.
void Md5(std::string_view text) {
    std::string hex = Codec::Md5Hex(text);
    Expect(hex.size() == 32 && hex.find_first_not_of("0123456789abcdef") == std::string::npos,
           "an MD5 is not 32 hexadecimal digits");
}

void Motion(std::string_view text) {
    using Carrom::NetworkMotionState;
    auto read = NetworkMotionState::StateFromString(text);
    if (!read)
        return;
    // The input may be spelled differently from what is written, so the comparison starts from the
    // first written text.
    std::string once = NetworkMotionState::StateToString(read->state);
    auto again = NetworkMotionState::StateFromString(once);
    Expect(again.has_value(), "a motion state's own text does not read");
    Expect(NetworkMotionState::StateToString(again->state) == once, "a motion state read from its own text changes");
}

void Numbers(std::string_view text) {
    if (auto number = ParseInt(text))
        Expect(ParseInt(ToText(*number)) == number, "a whole number read from its own text changes");
    // The number is written but not compared; infinities and NaN are left out.
    if (auto number = ParseDouble(text); number && std::isfinite(*number))
        (void)ToText(*number);
    if (auto millis = Carrom::DeviceTime::ParseUtc(text))
        (void)Carrom::DeviceTime::DateText(Carrom::DeviceTime::LocalDate(*millis));
    if (auto date = Carrom::DeviceTime::ParseDate(text)) {
        auto again = Carrom::DeviceTime::ParseDate(Carrom::DeviceTime::DateText(*date));
        Expect(again == date, "a date read from its own text changes");
    }
}

using Reader = void (*)(std::string_view text);
// The order is part of the input format: byte 7 gives 7 % 5 = 2, which is Md5. Adding or moving a
// reader sends existing inputs to other codecs.
constexpr Reader READERS[] = {Base64, Gzip, Md5, Motion, Numbers};

} // namespace

void Codecs(Bytes bytes) {
    Input input(bytes);
    // An empty input reads as 0 and so runs Base64 on an empty text.
    std::uint8_t choice = input.Byte();
    READERS[choice % std::size(READERS)](input.Rest());
}

} // namespace Vantoro::Fuzz
