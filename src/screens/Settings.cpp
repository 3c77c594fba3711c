#include "core/Constants.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "match/GameManager.h"
#include "match/MultiplayerManager.h"
#include "screens/ScreenWidgets.h"
#include "screens/UiManager.h"

namespace Vantoro::Carrom {

// The tabs belong to an account that is online; practice to an online player between matches; going online to an
// offline one between matches.
void UiManager::UpdateSettingsScreenUI() {
    bool started = Match().HasGameStarted();
    settingsScreenUI.infoTab.SetActive(!isOfflineMode && !started);
    settingsScreenUI.accountsTab.SetActive(!isOfflineMode && !started);
    settingsScreenUI.practiceButton.SetInteractable(!MultiplayerManager::isOffline && !started);
    settingsScreenUI.goOnlineButton.SetInteractable(isOfflineMode && !started);
}

void UiManager::SetBuildVersionText() {
    DevicePort* device = GetEngine().GetPorts().device;
    settingsScreenUI.versionText.SetText(Format("Version : {0}", device ? device->AppVersion() : std::string()));
}

// The stored volumes at the audio's start. The sliders tell their listeners, which set the mixer, so what was kept
// is also what is heard.
void UiManager::UpdateAudioUI(float sfx, float music) {
    settingsScreenUI.sfxSlider.SetValue(sfx);
    settingsScreenUI.musicSlider.SetValue(music);
}

bool UiManager::OpenWebLink(const std::string& url) {
    return OpenHyperlinks::Open(url);
}

void UiManager::OnPrivacyPolicyClick() {
    OpenWebLink(prizeTermsUrl);
}

void UiManager::OnTermsAndConditionsClick() {
    OpenWebLink(prizeTermsUrl);
}

void UiManager::MoreGameButton() {
    OpenWebLink(moreGamesUrl);
}

// The question's OK button reads "No" and only closes; Cancel reads "Yes" and logs out.
void UiManager::ShowLogoutPopup() {
    Weak<UiManager> self(this);
    popup.Show(
        "", Constants::POPUP_GAME_LOGOUT_MESSAGE, PopUpType::OkCancel, {},
        [self] {
            if (self && self->logoutGame)
                self->logoutGame();
        },
        "No", Constants::LOCAL_YES_STRING);
}

} // namespace Vantoro::Carrom
