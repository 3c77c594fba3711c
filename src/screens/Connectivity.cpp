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
#include "screens/UiManager.h"
#include "services/accounts/SignInManager.h"
#include "services/connectivity/InternetReachability.h"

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
    Log::Info("Connected again: the realtime connection starts afresh with the next match");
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
    case NOTIFICATION_CHALLENGED: GetEngine().Views().Send(PLAY_WITH_FRIENDS_GE); break;
    case NOTIFICATION_ACCEPTED:
        // The friend match needs the friends' rooms, which this build does not have: the player lands at home.
        Log::Info("A friend accepted a challenge in room {0}", data.roomId);
        ShowHomeScreen();
        break;
    default: break;
    }
}

std::optional<FriendNotificationData> UiManager::NotificationOf(const std::map<std::string, std::string>& data) {
    auto text = [&](const char* key) {
        auto found = data.find(key);
        return found == data.end() ? std::string() : found->second;
    };
    auto number = [&](const char* key) {
        auto value = ParseInt(Trim(text(key)));
        return value && *value >= 0 && *value <= 1'000'000'000 ? static_cast<int>(*value) : 0;
    };
    auto type = ParseInt(Trim(text("notificationType")));
    if (!type || *type < 0 || *type > 100)
        return std::nullopt;
    FriendNotificationData notification;
    notification.id = text("_id");
    notification.bet = number("bet");
    notification.themeIndex = number("themeIndex");
    notification.roomId = text("roomId");
    notification.imageUrl = text("imageUrl");
    notification.playerName = text("playerName");
    notification.userName = text("userName");
    notification.userId = text("userId");
    notification.region = text("region");
    notification.port = text("port");
    notification.notificationType = static_cast<int>(*type);
    return notification;
}

} // namespace Vantoro::Carrom
