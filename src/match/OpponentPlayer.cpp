#include "match/OpponentPlayer.h"

#include "carrom/GamePlayHandler.h"
#include "match/GameManager.h"

namespace Vantoro::Carrom {

void OpponentPlayer::SetOpponentData(const GetPlayerInfo&) {
    isAI = false;
    if (auto* hub = GameManager::Instance; hub && hub->gamePlayHandler)
        hub->gamePlayHandler->OnStartClient();
}

void OpponentPlayer::ResetOpponent() {
    opponentPlayerData = PlayerData(PlayerProfileData{});
    isAI = false;
}

} // namespace Vantoro::Carrom
