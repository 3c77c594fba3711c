#pragma once
// How far each striker design strays: remote configuration delivers it as JSON under "strikerProperties", the hub
// keeps the last one, the shot applies it and the store shows it as accuracy bars. Deflections are plain fractions
// (0.4 is 40 %); the list holds one entry per striker design, indexed by the design number.

#include "engine/Record.h"

#include <vector>

namespace Vantoro::Carrom {

// Informative only: nothing reads a design's class.
enum class AccuracyType { BASIC = 0, COMMON = 1, EPIC = 2, RARE = 3, LEGENDARY = 4 };

struct StrikerProperties {
    AccuracyType accuracyType = AccuracyType::BASIC;
    float directionDeflectionPercentage = 0;
    float forceDeflectionPercentage = 0;

    VANTORO_RECORD(StrikerProperties, accuracyType, directionDeflectionPercentage, forceDeflectionPercentage)
};

struct StrikerAccuracyInfo {
    // The deflections that show as an empty bar.
    float maxDirectionOffsetError = 0;
    float maxForceOffsetError = 0;
    std::vector<StrikerProperties> data;

    VANTORO_RECORD(StrikerAccuracyInfo, maxDirectionOffsetError, maxForceOffsetError, data)
};

} // namespace Vantoro::Carrom
