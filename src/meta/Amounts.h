#pragma once
// Amounts as the store and the leaderboard write them: whole numbers with a comma between thousands ("12,500").

#include <cstdint>
#include <string>

namespace Vantoro::Carrom {

inline std::string WithThousands(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string text;
    text.reserve(digits.size() + digits.size() / 3 + 1);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return value < 0 ? "-" + text : text;
}

} // namespace Vantoro::Carrom
