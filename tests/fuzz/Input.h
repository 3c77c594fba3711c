#pragma once
// Carves one fuzz input into the pieces a target needs: single bytes, lines and the rest. Reading past the end gives
// zeros and empty texts, so a target never has to ask how much is left.

#include "Targets.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Vantoro::Fuzz {

class Input {
public:
    explicit Input(Bytes bytes) : text(reinterpret_cast<const char*>(bytes.data()), bytes.size()) {}

    bool Empty() const { return at >= text.size(); }

    std::uint8_t Byte() { return Empty() ? 0 : static_cast<std::uint8_t>(text[at++]); }

    // Up to the next line break, which is passed over.
    std::string_view Line() {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end < text.size() ? end + 1 : end;
        return line;
    }

    std::string_view Take(std::size_t count) {
        std::string_view piece = text.substr(std::min(at, text.size()), count);
        at += piece.size();
        return piece;
    }

    std::string_view Rest() { return Take(text.size()); }

private:
    std::string_view text;
    std::size_t at = 0;
};

} // namespace Vantoro::Fuzz
