#include "match/GameManager.h"

#include "core/Player.h"

namespace Vantoro::Carrom {

void GameManager::Wake() {
    if (Instance && Instance != this) {
        Destroy(GetObject());
        return;
    }
    Instance = this;
}

void GameManager::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

void GameManager::UpdateUserStrikersAndPucks(const User& user) {
    Carrom::PlayerData& player = Player::PlayerData();
    player.currentCarromMen = user.currentPuck;
    player.currentStriker = user.currentStriker;
    player.boughtStrikers = user.boughtStriker;
    player.boughtCarromMen = user.boughtPucks;
}

} // namespace Vantoro::Carrom
