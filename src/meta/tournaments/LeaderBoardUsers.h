#pragma once
// One row of a tournament's leaderboard, as the match service sends it; also the player's own final row in an
// ended tournament, which the end-reward screen shows. rank counts from 1, and 0 means no place yet; reward is the
// player's prize once the tournament has ended.

#include "engine/Record.h"

#include <cstdint>
#include <string>

namespace Vantoro {

struct LeaderBoardUsers {
    std::string UserID;
    std::int32_t rank = 0;
    std::string userName;
    std::string imageUrl;
    std::int64_t points = 0;
    std::int32_t reward = 0;
    std::string updatedAt;
    VANTORO_RECORD(LeaderBoardUsers, UserID, rank, userName, imageUrl, points, reward, updatedAt)
};

} // namespace Vantoro
