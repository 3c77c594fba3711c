#pragma once
// The flat user record of a player, as the match service's user-record request answers: the reply envelope beside
// the server's user record, in one object. The same record serves for opponents, friends, leaderboard rows and the
// computer opponent's account.

#include "engine/Record.h"
#include "services/accounts/User.h"

#include <string>

namespace Vantoro::Carrom {

struct GetPlayerInfo : User {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;

    VANTORO_RECORD_DERIVED(GetPlayerInfo, User, statusCode, message, status, type)
};

} // namespace Vantoro::Carrom
