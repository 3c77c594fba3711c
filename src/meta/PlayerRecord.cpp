/*
 * Requests one player's record and hands the parsed result to a callback.
 */
#include "meta/PlayerRecord.h"

#include "core/WebService.h"
#include "engine/Log.h"
#include "match/GameManager.h"

namespace Vantoro::Carrom {

void FetchPlayerRecord(const std::string& playerId, std::function<void(bool, const GetPlayerInfo&)> done) {
    WebService* client = WebService::Instance;
    GameManager* hub = GameManager::Instance;
    // Without a client or a hub, done is not called at all, so a caller can't count on an answer.
    if (!client || !hub) {
        Log::Warning("No REST client for a player's record");
        return;
    }
    client->SendRequest(
        hub->GET_USER_DETAILS_URL() + playerId, "",
        [done = std::move(done)](bool ok, std::string text) {
            // An unreadable reply ends like a failed request: false with an empty record.
            auto record = ok ? ReadRecord<GetPlayerInfo>(text) : std::nullopt;
            if (!done)
                return;
            if (!record)
                done(false, GetPlayerInfo{});
            else
                done(record->status, *record);
        },
        "GET", true);
}

} // namespace Vantoro::Carrom
