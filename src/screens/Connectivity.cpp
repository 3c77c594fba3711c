// Reactions of the screens to what happens outside them: the connectivity reports with the "not connected" prompt
// and its two ways out, the version check with the update prompt (which is also how a fresh sign-in reaches the
// home screen), and the entry through a push notification.

#include "core/Constants.h"
#include "core/Player.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "match/GameManager.h"
#include "match/GameModes.h"
#include "match/RoomData.h"
#include "screens/UiManager.h"
#include "services/accounts/SignInManager.h"
#include "services/connectivity/InternetReachability.h"
#include "services/social/FriendSystem.h"
#include "services/social/FriendUiManager.h"

namespace Vantoro::Carrom {

namespace {

using namespace Constants;

constexpr int NOTIFICATION_CHALLENGED = 0;
constexpr int NOTIFICATION_ACCEPTED = 1;
constexpr int NOTIFICATION_SIGNED_IN_ELSEWHERE = 5;
// Seconds between a connected Retry and the end of offline mode.
constexpr float RETRY_SETTLE_TIME = 2;

InternetReachability* Reachability() {
    return InternetReachability::Instance();
}

bool Online() {
    InternetReachability* reachability = Reachability();
    return reachability && reachability->IsConnected();
}

} // namespace

// The first report after the screens are built only sets the starting network kind. A "Connected" report never
// says the device is not connected: it only records the kind.
void UiManager::OnInternetStateChanged(const std::string& status) {
    bool connected = status == InternetReachability::CONNECTED;
    InternetReachability* reachability = Reachability();
    int kind = reachability ? static_cast<int>(reachability->GetNetworkType()) : 0;
    networkType = kind;
    if (connected)
        return;
    popup.Show(
        LOCAL_OOPS_STRING, POPUP_INTERNET_NOT_CONNECTED_INFO, PopUpType::OkCancel,
        [this] { OnInternetRetry(Online()); },
        [this] {
            isOfflineMode = true;
            SetupOfflineUI();
            SetTimerTickSound(false);
            ShowOnlineButtons(false);
            UpdateAccountButtons();
        },
        LOCAL_RETRY_STRING, LOCAL_PLAY_OFFLINE_STRING);
}

// Connected again: when the player chose to play offline the sign-in road is walked again, so they are back in
// their own account; otherwise (an account in play, or the sign-in form after a logout) offline mode just ends once
// the connection has had a moment to settle.
void UiManager::OnInternetRetry(bool isConn) {
    if (!isConn) {
        OnInternetStateChanged(std::string(InternetReachability::DISCONNECTED));
        return;
    }
    SignInManager* accounts = GameManager::Instance ? GameManager::Instance->signInManager : nullptr;
    bool accountInPlay = Player::HasPlayerData() && !Player::PlayerData().playerServerId.empty();
    if (accounts && isOfflineMode && !accountInPlay) {
        accounts->GoOnline();
        return;
    }
    StartRoutine(RetryAfter(RETRY_SETTLE_TIME));
}

Routine UiManager::RetryAfter(float seconds) {
    co_await Vantoro::Wait(seconds);
    if (GameManager* hub = GameManager::Instance)
        hub->DisconnectGame();
    isOfflineMode = false;
    UpdateAccountButtons();
}

void UiManager::OnGameUpdateAvailable(bool isUpdateAvailable, bool isMajor) {
    ToggleLoading(false);
    // A running match being rejoined is not interrupted.
    if (Player::HasPlayerData() && Player::PlayerData().port != 0)
        return;
    if (isUpdateAvailable) {
        ShowUpdatePrompt(isMajor);
        return;
    }
    GoOnAfterVersionCheck();
}

// A major update offers only Update; a minor one also Cancel, which goes on as if there were none.
void UiManager::ShowUpdatePrompt(bool isMajor) {
    if (isMajor)
        popup.Show(
            POPUP_GAME_UPDATE_TITLE, POPUP_GAME_MANDATORY_UPDATE_MESSAGE, PopUpType::Ok,
            [this] {
                updateAwayMajor = true;
                UpdateGame();
            },
            {}, LOCAL_UPDATE_STRING);
    else
        popup.Show(
            POPUP_GAME_UPDATE_TITLE, POPUP_GAME_TEMP_UPDATE_MESSAGE, PopUpType::OkCancel,
            [this] {
                updateAwayMajor = false;
                UpdateGame();
            },
            [this] { GoOnAfterVersionCheck(); }, LOCAL_UPDATE_STRING, "Cancel");
}

void UiManager::GoOnAfterVersionCheck() {
    if (!isSigningIn)
        return;
    isSigningIn = false;
    if (isAppOpenedThroughNotification)
        OnNotificationClicked();
    else
        ShowHomeScreen();
}

// The loader stays up while the player is at the store page; a page that can't be opened asks again.
void UiManager::UpdateGame() {
    ToggleLoading(true);
    DevicePort* device = GetEngine().GetPorts().device;
    if (device && !storePageUrl.empty() && device->OpenUrl(storePageUrl))
        return;
    Log::Warning("The store page could not be opened");
    ToggleLoading(false);
    bool major = updateAwayMajor.value_or(true);
    updateAwayMajor.reset();
    ShowUpdatePrompt(major);
}

void UiManager::OnAppThroughNotification(const FriendNotificationData& data) {
    isAppOpenedThroughNotification = true;
    friendNotificationData = data;
}

void UiManager::OnPause(bool paused) {
    if (!paused)
        OnApplicationResume();
}

void UiManager::OnApplicationResume() {
    if (updateAwayMajor) {
        bool major = *updateAwayMajor;
        updateAwayMajor.reset();
        ToggleLoading(false);
        ShowUpdatePrompt(major);
    }
    StopRoutine(notificationClickCoroutine);
    if (Player::HasPlayerData() && !Player::PlayerData().playerServerId.empty())
        notificationClickCoroutine = StartRoutine(HandleNotificationWhenSet());
}

Routine UiManager::HandleNotificationWhenSet() {
    auto stored = [this] { return friendNotificationData.has_value(); };
    co_await Until(stored);
    if (isAppOpenedThroughNotification)
        OnNotificationClicked();
}

// The friend accepted: the room made for the two of them, this player second. A region that is not a number names
// no room service, and the player stays where they are.
void UiManager::JoinAcceptedChallenge(const FriendNotificationData& data) {
    auto region = ParseInt(Trim(data.region));
    GameManager* hub = GameManager::Instance;
    if (!hub || !region || *region < 0 || *region > 1000) {
        Log::Warning("A friend's acceptance names no region, so its room can't be joined");
        return;
    }
    RoomData room;
    room.roomId = data.roomId;
    room.mode = static_cast<int>(GAME_MODE::PLAY_WITH_FRIENDS);
    room.cloudRegion = static_cast<int>(*region);
    room.themeIndex = data.themeIndex;
    room.users = {data.userId, Player::PlayerData().playerServerId};
    hub->OnRecievedGame(room);
}

// The friends screen on its challenge tab, with the challenges received asked for.
void UiManager::OpenChallengesScreen() {
    FriendSystem* friends = FriendSystem::Instance;
    if (friends && friends->friendUiManager)
        friends->friendUiManager->ShowChallenges();
}

void UiManager::OnNotificationClicked() {
    if (!friendNotificationData)
        return;
    FriendNotificationData data = *friendNotificationData;
    isAppOpenedThroughNotification = false;
    friendNotificationData.reset();
    switch (data.notificationType) {
    case NOTIFICATION_SIGNED_IN_ELSEWHERE:
        if (GameManager* hub = GameManager::Instance)
            hub->OnAPIRequestInvalid(std::string(API_UNAUTHORIZED_TYPE_LOGIN));
        break;
    case NOTIFICATION_ACCEPTED: JoinAcceptedChallenge(data); break;
    case NOTIFICATION_CHALLENGED:
        GetEngine().Views().Send(PLAY_WITH_FRIENDS_GE);
        OpenChallengesScreen();
        break;
    default: break;
    }
}

} // namespace Vantoro::Carrom
