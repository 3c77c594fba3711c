#include "core/Levels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Vantoro::Carrom {

// The level starts at 25 x L x (L - 1) experience, so L = floor((sqrt(100 x exp + 625) + 25) / 50). The square root
// is taken in single precision, as every screen that shows a level has always shown it. Negative experience counts
// as none, and the product is formed in 64 bits so that no amount of experience overflows it.
int GetPlayerLevelFromExp(int exp) {
    std::int64_t inside = 100 * static_cast<std::int64_t>(std::max(exp, 0)) + 625;
    float root = std::sqrt(static_cast<float>(inside));
    return static_cast<int>(std::floor(root + 25.0f) / 50.0f);
}

int GetMaxExperienceFromLevel(int lvl) {
    if (lvl < 1)
        return 0;
    std::int64_t start = 25 * static_cast<std::int64_t>(lvl) * lvl - 25 * static_cast<std::int64_t>(lvl);
    return static_cast<int>(std::min<std::int64_t>(start, std::numeric_limits<int>::max()));
}

float GetExperienceBarValue(int exp) {
    std::int64_t level = GetPlayerLevelFromExp(exp);
    std::int64_t start = 25 * level * (level - 1);
    std::int64_t next = 25 * level * (level + 1);
    std::int64_t into = static_cast<std::int64_t>(std::max(exp, 0)) - start;
    return static_cast<float>(into < 0 ? -into : into) / static_cast<float>(next);
}

} // namespace Vantoro::Carrom
