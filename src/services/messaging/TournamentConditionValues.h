#pragma once
// The two rule switches of a tournament match, from remote configuration ("tournamentRuleConditions"); both false
// until it arrives.

#include "engine/Record.h"

namespace Vantoro {

struct TournamentConditionValues {
    bool considerQueenPointsOnWinWithQueen = false;
    bool considerLosePointsOnLoseWithQueen = false;
    VANTORO_RECORD(TournamentConditionValues, considerQueenPointsOnWinWithQueen, considerLosePointsOnLoseWithQueen)
};

} // namespace Vantoro
