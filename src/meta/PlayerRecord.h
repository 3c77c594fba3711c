#pragma once
// A player's record as the match service keeps it (GET /v1/game/get_user_data/<id>, with the session): the answer
// is (the envelope's status, the record) when the service answered, (false, an empty record) when it did not. The
// store reads the own record after a purchase, the leaderboard another player's for the card.

#include "match/GetPlayerInfo.h"

#include <functional>
#include <string>

namespace Vantoro::Carrom {

void FetchPlayerRecord(const std::string& playerId, std::function<void(bool, const GetPlayerInfo&)> done);

} // namespace Vantoro::Carrom
