#include "core/Constants.h"
#include "core/Extensions.h"
#include "core/Levels.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "engine/Texture.h"
#include "match/GameManager.h"
#include "screens/UiManager.h"
#include "services/ads/AdsManager.h"

#include <string>

namespace Vantoro::Carrom {

// The own player's labels on every screen that shows them.
void UiManager::UpdateUserDetails() {
    UpdateProfileScreen();
    const PlayerData& player = Player::PlayerData();
    playerInfoBarUI.playerName.SetText(player.playerName);
    hUDScreenUI.playerHudInfoUIs[0].playerName.SetText(player.playerName);
    winningScreenUI.playerHudInfoUIs[0].playerName.SetText(player.playerName);
    searchingOpponentUI.playerHudInfoUIs[0].playerName.SetText(player.playerName);
    searchingOpponentUI.playerHudInfoUIs[0].playerLevel.SetText(
        std::to_string(GetPlayerLevelFromExp(player.experience)));
    UpdateUserCoins();

    // An account already linked to a provider can't be linked to it again.
    bool facebookFree = player.fb_userID.empty();
    settingsScreenUI.facebookButton.SetInteractable(facebookFree);
    settingsScreenUI.facebookButtonText.SetText(facebookFree ? Constants::LINK_WITH_FACEBOOK
                                                             : Constants::LINKED_WITH_FACEBOOK);
    bool googleFree = player.google_idToken.empty();
    settingsScreenUI.googleButton.SetInteractable(googleFree);
    settingsScreenUI.googleButtonText.SetText(googleFree ? Constants::LINK_WITH_GOOGLE : Constants::LINKED_WITH_GOOGLE);
}

void UiManager::UpdateUserCoins() {
    const PlayerData& player = Player::PlayerData();
    infoBarUI.playerCoins.SetText(Extensions::ToStringAbb(player.CurrentGold(), true));
    playerInfoBarUI.levelText.SetText(std::to_string(GetPlayerLevelFromExp(player.experience)));
    playerInfoBarUI.xpValueSlider.SetValueWithoutNotify(GetExperienceBarValue(player.experience));
    playerViewInfoUI.playerTotalGold.SetText(Extensions::ToStringAbb(player.TotalGold(), true));
}

void UiManager::UpdateUserPhoto() {
    std::shared_ptr<Texture> picture = Player::GetUserTexture();
    if (!picture)
        return;
    playerViewInfoUI.playerPhoto.SetTexture(*picture);
    playerInfoBarUI.playerPhoto.SetTexture(*picture);
    hUDScreenUI.playerHudInfoUIs[0].playerAvatar.SetTexture(*picture);
    winningScreenUI.playerHudInfoUIs[0].playerAvatar.SetTexture(*picture);
    searchingOpponentUI.playerHudInfoUIs[0].playerAvatar.SetTexture(*picture);
    if (setMyDP)
        setMyDP(picture);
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

// Remote configuration can make the game tournaments only: the 1-vs-1 and friends buttons go.
void UiManager::OnGameModeFetched(bool isTournamentOnly) {
    mainScreenUI.oneVoneButton.SetActive(!isTournamentOnly);
    mainScreenUI.playWithFriendsButton.SetActive(!isTournamentOnly);
}

// After a multiplayer match the 1-vs-1 button rests a while, so the player can't be matched again at once.
void UiManager::EnableOneVsOneButtonAfterWait(float waitTime) {
    GameManager* hub = GameManager::Instance;
    if (!hub || !hub->returnedAfterPlayingAMultiplayerMatch)
        return;
    StopRoutine(oneVsOneCoroutine);
    mainScreenUI.oneVoneButton.SetInteractable(false);
    oneVsOneCoroutine = StartRoutine(ReenableOneVsOne(waitTime));
}

Routine UiManager::ReenableOneVsOne(float waitTime) {
    co_await Vantoro::Wait(waitTime);
    mainScreenUI.oneVoneButton.SetInteractable(true);
}

// The operators' message scrolls across the home screen; the services send it percent-encoded, in the labels'
// markup, whose only links are web links. An empty one (or a failed request) hides the marquee.
void UiManager::UpdateBillboardMessage(const std::string& message) {
    mainScreenUI.messageMarqueeCanvasGroup.SetActive(!message.empty());
    StopRoutine(billboardCoroutine);
    billboardCoroutine = StartRoutine(FadeBillboard(BILLBOARD_WAIT));
    if (!message.empty())
        mainScreenUI.billboardText.SetMarkup(Extensions::UrlDecode(message));
}

Routine UiManager::FadeBillboard(float wait) {
    CanvasGroup marquee = mainScreenUI.messageMarqueeCanvasGroup;
    if (!marquee.IsActive())
        co_return;
    marquee.SetAlpha(0);
    co_await Vantoro::Wait(wait);
    for (float faded = 0; faded < BILLBOARD_FADE; faded += static_cast<float>(Time().Delta())) {
        marquee.SetAlpha(faded / BILLBOARD_FADE);
        co_await NextFrame();
    }
    marquee.SetAlpha(1);
}

void UiManager::UpdateTournamentTimer(const std::string& timeRemaining, TournamentMode mode) {
    if (mode == TournamentMode::TOURNAMENT_PRO)
        mainScreenUI.tournamentTimer.SetText(timeRemaining);
    else if (mode == TournamentMode::TOURNAMENT_ONE_VS_ONE)
        mainScreenUI.tournamentTimer1vs1.SetText(timeRemaining);
}

// Offline the countdown may still tick, from a tournament fetched before: the button stays disabled until the
// services are back.
void UiManager::UpdateTournamentButton(bool isActive) {
    mainScreenUI.timer.SetActive(isActive);
    mainScreenUI.tournamentButton.SetInteractable(isActive && !isOfflineMode);
}

void UiManager::UpdateOneVsOneButton(bool) {}

// Every AdFrequency-th start of the game scene opens on an interstitial.
void UiManager::ForLoginAds() {
    GameManager* hub = GameManager::Instance;
    if (!hub || !adManager)
        return;
    Settings& prefs = GetEngine().Prefs();
    std::string loginCount(Constants::PLAYER_LOGIN_COUNT);
    if (prefs.GetInt(loginCount, 0) > hub->AdFrequency - 1) {
        adManager->ShowInterstitialAds();
        prefs.SetInt(loginCount, 0);
    }
}

// A banner belongs to matches, online or on the match screen: one that finishes loading elsewhere goes away at once.
void UiManager::OnBannerAdLoaded() {
    GameManager* hub = GameManager::Instance;
    bool inMatch = (hub && hub->isPlayerInGame) || hUDScreenUI.hudScreenView.IsActiveView();
    if (adManager && !inMatch)
        adManager->HideAdmobBanner();
}

void UiManager::ShowRewardedAd() {
    if (adManager)
        adManager->ShowRewardedAds();
    else
        AdsManager::Rewarded.Raise(false, true);
}

void UiManager::HideBanner() {
    if (adManager)
        adManager->HideAdmobBanner();
}

} // namespace Vantoro::Carrom
