#include "core/Extensions.h"
#include "core/Player.h"
#include "engine/Texture.h"
#include "match/GameManager.h"
#include "screens/UiManager.h"

#include <string>

namespace Vantoro::Carrom {

// The own player's labels on every screen that shows them.
void UiManager::UpdateUserDetails() {
    const PlayerData& player = Player::PlayerData();
    playerInfoBarUI.playerName.SetText(player.playerName);
    hUDScreenUI.playerHudInfoUIs[0].playerName.SetText(player.playerName);
    winningScreenUI.playerHudInfoUIs[0].playerName.SetText(player.playerName);
    searchingOpponentUI.playerHudInfoUIs[0].playerName.SetText(player.playerName);
    searchingOpponentUI.playerHudInfoUIs[0].playerLevel.SetText(
        std::to_string(GetPlayerLevelFromExp(player.experience)));
    UpdateUserCoins();
}

void UiManager::UpdateUserCoins() {
    const PlayerData& player = Player::PlayerData();
    infoBarUI.playerCoins.SetText(Extensions::ToStringAbb(player.CurrentGold(), true));
    playerInfoBarUI.levelText.SetText(std::to_string(GetPlayerLevelFromExp(player.experience)));
    playerInfoBarUI.xpValueSlider.SetValueWithoutNotify(GetExperienceBarValue(player.experience));
}

void UiManager::UpdateUserPhoto() {
    std::shared_ptr<Texture> picture = Player::GetUserTexture();
    if (!picture)
        return;
    playerInfoBarUI.playerPhoto.SetTexture(*picture);
    hUDScreenUI.playerHudInfoUIs[0].playerAvatar.SetTexture(*picture);
    winningScreenUI.playerHudInfoUIs[0].playerAvatar.SetTexture(*picture);
    searchingOpponentUI.playerHudInfoUIs[0].playerAvatar.SetTexture(*picture);
}

void UiManager::OnScrollPageChanged(int page) {
    if (page >= 0 && page < static_cast<int>(themeData.size()))
        currentSelectedTheme = page;
}

// The practice button passes true: a match against the computer on the first table, with nothing at stake.
void UiManager::StartGame(bool isOffline) {
    ToggleLoading(true);
    OpponentAvatar.reset();
    GameManager* hub = GameManager::Instance;
    if (isOffline) {
        if (hub)
            hub->isLocal = true;
        LoadGamePlayTheme(0, UserType::PLAYER);
        StartRoutine(Match().JoinOfflineCoroutine());
        return;
    }
    LoadGamePlayTheme(currentSelectedTheme, UserType::PLAYER);
    Match().JoinGame(currentSelectedTheme, false);
}

} // namespace Vantoro::Carrom
