/*
 * Ties the hub to its scene and to the services around it. Wake claims the single instance and
 * OnEnable hangs the hub's handlers on the managers' events, then asks for the room connection, so
 * the managers must be set on the hub by that time. The events either fill hub fields directly or
 * run one of the private handlers below. A sign-in passes through LoginSocket, which gives the
 * room service its identity before the socket login, while OnSignInUser loads what the home screen
 * shows. The queries about the match hold no state of their own: they read the match controller
 * and fall back to a neutral value when there is none.
 */
#include "match/GameManager.h"

#include "core/Constants.h"
#include "core/Player.h"
#include "core/WebService.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "localization/LocalizationManager.h"
#include "match/GamePlayHandler.h"
#include "match/MultiplayerManager.h"
#include "match/rooms/NetworkEngine.h"
#include "match/rooms/NetworkManager.h"
#include "match/rooms/PunCallbacks.h"
#include "match/rooms/RoomClient.h"
#include "meta/tournaments/TournamentManager.h"
#include "screens/UiManager.h"
#include "services/accounts/SignInManager.h"
#include "services/ads/AdsManager.h"
#include "services/messaging/FirebaseHandler.h"
#include "services/messaging/RemoteValuesManager.h"
#include "services/social/FriendSystem.h"
#include "services/social/MessageHandler.h"
#include "services/social/SocketIO.h"
#include "services/social/SocketManager.h"

#include <functional>

namespace Vantoro::Carrom {

using NetworkManagement::NetworkManager;
using NetworkManagement::PunCallbacks;
using NetworkManagement::RoomClient;

namespace {

constexpr const char* MICROPHONE_PERMISSION = "android.permission.RECORD_AUDIO";

// The hub's handlers, each on its source. A source the scene lacks gives no subscription.
using Wiring = std::function<Subscription(GameManager&)>;

} // namespace

void GameManager::Wake() {
    // Connect passes this same field to the engine, so the region has to be reset before OnEnable
    // runs.
    NetworkManager::network().cloudRegion = NetworkManagement::NetworkEngine::CLOUD_REGION_NONE;
    bool duplicate = Instance && Instance != this;
    // The method goes on after Destroy: a duplicate still applies the frame rate and the language,
    // but takes neither Instance nor the socket client.
    if (duplicate)
        Destroy(GetObject());
    else
        Instance = this;

    if (auto* device = GetEngine().GetPorts().device)
        device->SetTargetFrameRate(FRAME_RATE);
    // The list is tested first because front() on an empty vector is undefined.
    if (auto* localization = LocalizationManager::Instance(); localization && !localization->m_Languages.empty())
        localization->SetLanguage(localization->m_Languages.front());
    printServerIpPort_text.SetActive(showServerRegionPort);
    if (!duplicate)
        socketManager = SocketManager::Instance;
}

void GameManager::OnEnable() {
    // Built once, on the first call, and shared by later ones. The entries therefore take the hub
    // as a parameter and capture nothing; only the handlers they add hold a reference to it.
    static const std::vector<Wiring> WIRING = {
        [](GameManager& hub) {
            // A manager that is null at this moment stays unheard until the hub is enabled again,
            // as the table is walked only here.
            return hub.signInManager ? hub.signInManager->onSignInComplete.Add(
                                           [&hub](bool ok, const std::string& type) { hub.OnSignInComplete(ok, type); })
                                     : Subscription{};
        },
        [](GameManager& hub) {
            return hub.signInManager ? hub.signInManager->onVerifySession.Add(
                                           [&hub](bool verified) { hub.OnVerifySession(verified); })
                                     : Subscription{};
        },
        [](GameManager& hub) {
            return hub.signInManager ? hub.signInManager->onTempPlayerFilled.Add(
                                           [&hub](const SignInCallBack& reply) { hub.OnTempPlayerFilled(reply); })
                                     : Subscription{};
        },
        [](GameManager& hub) {
            return hub.signInManager
                       ? hub.signInManager->forSocketLogin.Add(
                             [&hub](const std::string& id, const std::string& token) { hub.LoginSocket(id, token); })
                       : Subscription{};
        },
        [](GameManager& hub) {
            // The remote values' events are static, so unlike the sign-in's they need no manager
            // to be set.
            return RemoteValuesManager::onAdFrequencyFetched.Add([&hub](int count) { hub.AdFrequency = count; });
        },
        [](GameManager& hub) {
            return RemoteValuesManager::onAdsConditionsCheck.Add(
                [&hub](const AdsConditions& rules) { hub.AdsConditionsData = rules; });
        },
        [](GameManager& hub) {
            return RemoteValuesManager::onStrikerPropertiesRecieved.Add(
                [&hub](const StrikerAccuracyInfo& accuracy) { hub.strikerAccuracyInfo = accuracy; });
        },
        [](GameManager& hub) {
            return WebService::onRequestInvalid.Add([&hub](const std::string& type) { hub.OnAPIRequestInvalid(type); });
        },
        [](GameManager& hub) {
            return AdsManager::Rewarded.Add(
                [&hub](bool rewarded, bool noAdAvailable) { hub.RewardAdFinish(rewarded, noAdAvailable); });
        },
        [](GameManager& hub) {
            // The history id comes only with the tournament's start reply; until then
            // gameHistoryId keeps its previous value.
            return hub.tournamentManager
                       ? hub.tournamentManager->onStartTournament.Add(
                             [&hub](const GameStartResponse& reply) { hub.gameHistoryId = reply.historyId; })
                       : Subscription{};
        },
        [](GameManager& hub) {
            return hub.tournamentManager
                       ? hub.tournamentManager->onStopServerGame.Add([&hub](bool ok) { hub.OnStopTournamentGame(ok); })
                       : Subscription{};
        },
        [](GameManager& hub) {
            return hub.tournamentManager ? hub.tournamentManager->onEndGame.Add([&hub] { hub.OnEndTournamentGame(); })
                                         : Subscription{};
        },
        [](GameManager& hub) {
            return PunCallbacks::onConnectedToMaster.Add(
                [&hub](bool connected) { hub.OnPhotonMasterConnectionStateChanged(connected); });
        },
        [](GameManager& hub) {
            // One of the two flags behind IsConnectedAndReady; the handler above sets the other,
            // and both must be true.
            return PunCallbacks::onConnectedToPhoton.Add(
                [&hub](bool connected) { hub.isConnectedToPhoton = connected; });
        },
    };
    for (auto& wire : WIRING)
        if (Subscription subscription = wire(*this); subscription.Active())
            whileEnabled += std::move(subscription);
    // Comes after the wiring, so that a connection event raised during the call already finds its
    // handler.
    Connect();
}

void GameManager::OnDisable() {
    // The handlers hold a plain reference to this hub, so they must not outlast its enabled time.
    // The room connection itself is left as it is.
    whileEnabled.Clear();
}

void GameManager::Start() {
    if (auto* device = GetEngine().GetPorts().device)
        Log::Info("App version: {0}", device->AppVersion());
    AskMicrophonePermission();
    // A second try, for a socket client that did not exist yet when Wake looked for it.
    if (!socketManager)
        socketManager = SocketManager::Instance;
    if (socketManager && !socketIO)
        socketIO = socketManager->GetObject().GetComponent<SocketIOComponent>();
}

void GameManager::OnDestroy() {
    // A duplicate is destroyed too, and must not clear the pointer to the hub that stays.
    if (Instance == this)
        Instance = nullptr;
}

// The room service knows a phone by its player's server id: the engine connects with it.
void GameManager::Connect() {
    RoomClient& client = RoomClient::Get();
    // Three cases: ready and outside a room joins one, not connected starts connecting, and
    // anything else (still connecting, or already in a room) is left alone.
    if (client.IsConnectedAndReady() && !client.InRoom()) {
        client.JoinRandomRoom();
    } else if (!client.IsConnected()) {
        auto& engine = NetworkManager::network();
        engine.Connect(engine.cloudRegion);
    }
}

bool GameManager::IsLocalGame() const {
    // Any one of the three is enough, so a match can count as local while isLocal is false.
    return MultiplayerManager::isOffline || isLocal || (gamePlayHandler && gamePlayHandler->PracticeWithAI());
}

bool GameManager::IsMyTurn() const {
    return gamePlayHandler && gamePlayHandler->currentTurnIndex == gamePlayHandler->MyIndex();
}

int GameManager::GetCurrentIndex() const {
    // Without a controller the answer is 0, which is also a real seat; a caller that must tell
    // them apart has to test gamePlayHandler.
    return gamePlayHandler ? gamePlayHandler->currentTurnIndex : 0;
}

bool GameManager::HasGameStarted() const {
    return gamePlayHandler && gamePlayHandler->hasGameStarted;
}

bool GameManager::IsGameInSimulation() const {
    return gamePlayHandler && gamePlayHandler->isGameInSimulation;
}

PlayerInfo GameManager::CurrentPlayer() const {
    return gamePlayHandler ? gamePlayHandler->CurrentPlayer() : PlayerInfo{};
}

void GameManager::SetIsTournamentGame(bool value) {
    isTournamentGame = value;
    // Outside a tournament the mode comes from the stored preference: only the friend match value
    // is kept, and any other, or a missing one (read as 0), becomes one against one.
    if (value)
        TournamentCurrentMode = TournamentMode::TOURNAMENT_PRO;
    else
        TournamentCurrentMode = GetEngine().Prefs().GetInt(std::string(Constants::CURRENT_GAME_MODE_PREF), 0) ==
                                        static_cast<int>(TournamentMode::MATCH_WITH_FRIEND)
                                    ? TournamentMode::MATCH_WITH_FRIEND
                                    : TournamentMode::TOURNAMENT_ONE_VS_ONE;
    // Raised last, so listeners already read the new mode, and on every call, even when the value
    // did not change.
    onIsTournamentSet.Raise(value);
}

void GameManager::SetSleepTime(int timeout) {
    if (auto* device = GetEngine().GetPorts().device)
        device->KeepScreenAwake(timeout == -1);
}

void GameManager::SetPlayerCamera(int index) {
    // The angle is set, not added, so repeated calls do not pile up: seat 0 gives 0 degrees, seat
    // 1 gives 1 * 180 = 180.
    if (Object* camera = playerCamera.Get())
        camera->SetLocalAngleZ(static_cast<float>(index) * SEAT_VIEW_DEGREES);
}

void GameManager::SetTime(float time01, bool timerSoundCanPlay) {
    if (!uiManager)
        return;
    uiManager->SetPlayTime(time01);
    // Only ever stops the tick, and only while the other seat plays. A true timerSoundCanPlay
    // starts nothing here, and on this phone's own turn the sound is left alone.
    if (!timerSoundCanPlay && !IsMyTurn())
        uiManager->SetTimerTickSound(false);
}

void GameManager::UpdateUserStrikersAndPucks(const User& user) {
    // Written through a reference into the shared profile, replacing both owned lists whole;
    // nothing is uploaded from here.
    Carrom::PlayerData& player = Player::PlayerData();
    player.currentCarromMen = user.currentPuck;
    player.currentStriker = user.currentStriker;
    player.boughtStrikers = user.boughtStriker;
    player.boughtCarromMen = user.boughtPucks;
}

void GameManager::StopGame() {
    if (gamePlayHandler)
        gamePlayHandler->ResetGame();
}

void GameManager::AskMicrophonePermission() {
    if (auto* device = GetEngine().GetPorts().device)
        device->RequestPermission(MICROPHONE_PERMISSION);
}

void GameManager::SetCurrentGamePortPref(int defaultPort) {
    GetEngine().Prefs().SetInt(std::string(Constants::CURRENT_GAME_PORT_PREF), defaultPort);
}

void GameManager::OnSignInComplete(bool, const std::string&) {}

void GameManager::OnVerifySession(bool verified) {
    Log::Info("Session verified: {0}", verified);
}

void GameManager::OnTempPlayerFilled(const SignInCallBack& reply) {
    TempUser = reply.data.user;
}

// The push topics follow the socket login: a device without the socket client subscribes to none.
void GameManager::LoginSocket(const std::string& userId, const std::string& accessToken) {
    // The room connection follows every sign-in, and is kept from then on: a cut one is tried again every few
    // seconds.
    RoomClient::Get().SetUserId(userId);
    // The id must be set before this call, as the engine connects with it. An empty id passes
    // false.
    NetworkManager::network().TryConnect(!userId.empty());
    if (!socketManager)
        return;
    socketManager->LoginPlayer(userId, accessToken);
    if (firebaseHandler)
        firebaseHandler->GetSubscriptionTopics();
}

// Every way in ends here, a sign-in and a session resumed at start alike: the tournaments, the remote values now
// and then periodically, the home screen's billboard, the friends and the support chat.
void GameManager::OnSignInUser() {
    if (tournamentManager)
        tournamentManager->GetAvailableTournaments(TournamentMode::TOURNAMENT_PRO);
    // The setting is in minutes and the call takes seconds: the default 30 becomes 1800.
    if (firebaseHandler)
        firebaseHandler->FetchRemoteValuesPeriodically(static_cast<Seconds>(fetchRemoteValuesTime) * 60);
    if (messageHandler) {
        // The answer may arrive after the hub is gone, so the callback holds it weakly and checks
        // it, and the screens, before use.
        Weak<GameManager> self(this);
        messageHandler->GetBillboardMessage([self](bool ok, const std::string& text) {
            if (!self || !self->uiManager)
                return;
            // A failed request yields no record, and no record is shown as an empty message, which
            // replaces the text from before.
            std::optional<BillboardMessageInfo> reply = ok ? ReadRecord<BillboardMessageInfo>(text) : std::nullopt;
            self->uiManager->UpdateBillboardMessage(reply ? reply->data.message : std::string());
        });
    }
    if (FriendSystem::Instance)
        FriendSystem::Instance->GetFriendList();
    if (messageHandler)
        messageHandler->StartHistory();
    SettlePendingVoids();
}

void GameManager::OnPhotonMasterConnectionStateChanged(bool connected) {
    isConnectedToPhotonMasterServer = connected;
    // Runs when the connection drops as well as when it comes up.
    PublishPlayerProperties();
}

void GameManager::PublishPlayerProperties() {
    // A side effect to keep in mind: each change of the master connection draws the table anew.
    if (uiManager)
        uiManager->currentTournamentTheme = Chance().Range(0, ROOM_TABLES);
    auto& profile = Player::PlayerData();
    RoomClient::Get().SetLocalPlayerProperties({{std::string(Constants::PLAYER_SERVER_ID), profile.playerServerId},
                                                {std::string(Constants::PLAYER_NAME), profile.playerName}});
}

} // namespace Vantoro::Carrom
