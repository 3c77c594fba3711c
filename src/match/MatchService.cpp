// The match service's requests that a match on this phone reaches. A match on this phone sends none of them; the
// online requests themselves, with their records and addresses, come with the match service.

#include "core/Constants.h"
#include "engine/Log.h"
#include "match/GameManager.h"
#include "match/MultiplayerManager.h"

namespace Vantoro::Carrom {

void GameManager::AddPlayerToServer(const std::string& playerID) {
    if (isLocal || MultiplayerManager::isOffline)
        return;
    Log::Info("Entering the match: {0}", playerID);
}

void GameManager::GameCompleted(const std::vector<PlayerInfo>& players, int winIndex, int playTime, bool isPlayerLeft) {
    Log::Info("Game completed: {0} players, winner {1}, {2} s, left {3}", players.size(), winIndex, playTime,
              isPlayerLeft);
}

} // namespace Vantoro::Carrom
