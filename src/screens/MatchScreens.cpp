// The screen steps of a match, kept to what the match relies on: the versus panel starts the match at once. The
// screens' own files (the search, the match screen and the result) take them over with their pictures and sounds.

#include "carrom/GamePlayHandler.h"
#include "match/GameManager.h"
#include "screens/UiManager.h"

namespace Vantoro::Carrom {

void UiManager::ToggleLoading(bool, bool, std::string) {}
void UiManager::UpdatePlayerTimer(int, float) {}
void UiManager::SetPlayTime(float) {}
void UiManager::OnTurnEnd() {}
void UiManager::SetTimerTickSound(bool SetTo) {
    IsSoundPlaying = SetTo;
}
void UiManager::UpdateScore() {}
void UiManager::UpdateScoreBoard() {}

void UiManager::OnOpponentFound(const std::vector<PlayerInfo>&, int) {
    if (auto* hub = GameManager::Instance; hub && hub->gamePlayHandler)
        hub->gamePlayHandler->StartCarromGame();
}

void UiManager::UpdateOpponentUIDetails(const std::string&, std::shared_ptr<Texture>) {}
void UiManager::SetRematchButtonInteractablity(const std::vector<PlayerInfo>&) {}
void UiManager::ShowGameWin(const std::vector<PlayerInfo>&, int, int) {}
void UiManager::LoadGamePlayTheme(int, UserType) {}
void UiManager::UpdateUserCoins() {}
void UiManager::UpdateSettingsScreenUI() {}
void UiManager::OnExitGame() {}
void UiManager::OnInternetRetry(bool) {}
void UiManager::UpdatePlayerInfo() {}
void UiManager::UpdateAudioUI(float, float) {}
void UiManager::ShowChatbox(int, bool, int, ChatBoxLocation) {}

} // namespace Vantoro::Carrom
