#pragma once
// The accuracy of every striker design, as remote configuration delivers it under "strikerProperties": how far a
// shot's direction and force may stray, as plain fractions (0.4 is 40 %). The list is indexed by the design number.

#include "engine/Record.h"

#include <vector>

namespace Vantoro::Carrom {

// EPIC comes before RARE.
enum class AccuracyType { BASIC = 0, COMMON = 1, EPIC = 2, RARE = 3, LEGENDARY = 4 };

struct StrikerProperties {
    // Informative: nothing reads it.
    AccuracyType accuracyType = AccuracyType::BASIC;
    float directionDeflectionPercentage = 0;
    float forceDeflectionPercentage = 0;
    VANTORO_RECORD(StrikerProperties, accuracyType, directionDeflectionPercentage, forceDeflectionPercentage)
};

struct StrikerAccuracyInfo {
    // The deflections that show as empty accuracy and power bars.
    float maxDirectionOffsetError = 0;
    float maxForceOffsetError = 0;
    std::vector<StrikerProperties> data;
    VANTORO_RECORD(StrikerAccuracyInfo, maxDirectionOffsetError, maxForceOffsetError, data)
};

} // namespace Vantoro::Carrom
