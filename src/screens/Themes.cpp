// The table choice before an online match and the step that follows the match service's answer: wait for the room
// service, then join or create the room it named.

#include "core/Constants.h"
#include "core/Extensions.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/Views.h"
#include "match/GameManager.h"
#include "match/MatchRecords.h"
#include "match/OpponentPlayer.h"
#include "match/rooms/NetworkEngine.h"
#include "match/rooms/NetworkManager.h"
#include "match/rooms/PunCallbacks.h"
#include "match/rooms/RoomClient.h"
#include "screens/UiManager.h"
#include "services/connectivity/InternetReachability.h"
#include "services/social/FriendSystem.h"
#include "services/social/FriendUiManager.h"

#include <algorithm>
#include <exception>

namespace Vantoro::Carrom {

namespace {

using NetworkManagement::RoomClient;
using NetworkManagement::RoomOptions;

constexpr int MATCH_ROOM_PLAYERS = 2;
// Milliseconds the room keeps the seat of a player whose connection ended, so that a phone that lost the room can
// come back to its match; the hub's comeBackWaitTime is a little less.
constexpr int MATCH_ROOM_PLAYER_TTL_MS = 20'000;

// Without a watcher the player counts as online, so a missing one does not block the table choice.
bool Online() {
    auto* watcher = InternetReachability::Instance();
    return !watcher || watcher->IsConnected();
}

// A match room is for its two players alone: it is never listed, so nobody else learns its name, and the room
// service turns away a third player.
RoomOptions MatchRoomOptions(GAME_MODE mode, int themeIndex) {
    RoomOptions options;
    options.isVisible = false;
    options.isOpen = true;
    options.maxPlayers = MATCH_ROOM_PLAYERS;
    options.playerTtlMs = MATCH_ROOM_PLAYER_TTL_MS;
    options.emptyRoomTtlMs = 0;
    options.cleanupCacheOnLeave = true;
    options.publishUserId = true;
    // Both flags come from the mode: a tournament sets isTournament, a game with friends sets
    // isPrivate, and one against one sets neither.
    options.customRoomProperties =
        UiManager::getRoomProperties(themeIndex, mode == GAME_MODE::TOURNAMENT, mode == GAME_MODE::PLAY_WITH_FRIENDS);
    options.customRoomPropertiesForLobby = {"ThemeType", "isTournament", "isPrivate"};
    return options;
}

} // namespace

NetworkManagement::RoomProperties UiManager::getRoomProperties(int, bool isTounamentMatch, bool isPrivateMatch) {
    return {{"isPrivate", isPrivateMatch}, {"isTournament", isTounamentMatch}};
}

// A table needs both its data and a bet, so the shorter list decides: 5 themes with 4 bets give 4
// tables.
int UiManager::ChoosableTables() const {
    return std::min(static_cast<int>(themeData.size()), static_cast<int>(GameManager::bets.size()));
}

// Opens the table choice for a game with a stranger. The challenge flag is cleared here because
// SelectTheme would otherwise hand the table to the friends screen.
void UiManager::OneVsOne() {
    GetEngine().Views().Send(Constants::SHOW_THEMES_GE);
    isChallengingFriend = false;
    if (GameManager* hub = GameManager::Instance) {
        hub->isLocal = false;
        hub->curGameMode = GAME_MODE::ONE_V_ONE;
        hub->currentGameMode = GameMode::ONE_VS_ONE;
    }
    ShowTable(currentSelectedTheme);
}

void UiManager::OnChallengeFriend() {
    GetEngine().Views().Send(Constants::SHOW_THEMES_FOR_CHALLENGE_GE);
    isChallengingFriend = true;
    ShowTable(currentSelectedTheme);
}

void UiManager::ShowTable(int page) {
    int tables = ChoosableTables();
    // Leaves before the clamp, whose upper bound would be -1, below its lower one, with no tables.
    if (tables <= 0)
        return;
    page = std::clamp(page, 0, tables - 1);
    OnScrollPageChanged(page);
    const ThemeData& table = themeData[static_cast<std::size_t>(page)];
    ThemeSelectionUI& screen = themeSelectionUI;
    screen.tableBoard.SetSource(table.carromBoard);
    screen.themeTitle.SetText(table.themeName);
    screen.entryFee.SetText(Extensions::ToStringAbb(table.themeEntryFee, true));
    screen.prizeMoney.SetText(Extensions::ToStringAbb(table.themePrize, true));
    // The arrows stop at the ends: with 4 tables, page 0 offers only the next one and page 3 only
    // the previous one.
    screen.previousTable.SetActive(page > 0);
    screen.nextTable.SetActive(page + 1 < tables);
}

// Takes the chosen table through its checks in order: a valid number, a connection, enough gold. A
// table that passes goes to the friends screen for a challenge, or to the hub's JoinGame for an
// online search. The bet is recorded only after the gold check.
void UiManager::SelectTheme(int theme) {
    if (theme < 0 || theme >= static_cast<int>(themeData.size()))
        return;
    // Stored before the other checks, because the retry paths call JoinGame with
    // currentSelectedTheme.
    currentSelectedTheme = theme;
    if (!Online()) {
        popup.Show(Constants::LOCAL_OOPS_STRING, Constants::POPUP_INTERNET_NOT_CONNECTED_INFO);
        return;
    }
    GameManager* hub = GameManager::Instance;
    if (hub)
        hub->OpponentFound = false;
    PlayerData& player = Player::PlayerData();
    const ThemeData& table = themeData[static_cast<std::size_t>(currentSelectedTheme)];
    // Gold equal to the fee is enough: with a fee of 500, a player with 500 sits down and one with
    // 499 gets the popup.
    if (player.CurrentGold() < table.themeEntryFee) {
        popup.Show(
            Constants::LOCAL_OOPS_STRING, Constants::POPUP_NOT_ENOUGH_GOLD_GAME_MESSAGE, PopUpType::OkCancel,
            [this] { ShowRewardedAd(); }, [this] { GetEngine().Views().Send(Constants::SHOW_HOME_SCREEN_GE); },
            "Watch Ads", "Cancel");
        return;
    }
    IsRematch = false;
    player.currentBet = table.themeEntryFee;
    // The challenger stakes the fee too: the table goes to the friends screen, which sends the challenge.
    if (isChallengingFriend) {
        FriendSystem* friends = FriendSystem::Instance;
        if (friends && friends->friendUiManager)
            friends->friendUiManager->OnSelectChallengeTheme(currentSelectedTheme);
        GetEngine().Views().Back();
        return;
    }
    if (!hub)
        return;
    // An online search is never practice, whatever was played before it.
    hub->isLocal = false;
    // The hub's flags are set before JoinGame, so that the search starts with them in place.
    // isFindingGameOpponent stays set until OnOpponentFound clears it or the hub changes it.
    hub->SetIsTournamentGame(false);
    hub->isFindingGameOpponent = true;
    hub->JoinGame(currentSelectedTheme, false);
}

// Skips the table choice and takes table 0, still through the checks of SelectTheme. The challenge
// flag must be cleared first, or that call would send the table to the friends screen.
void UiManager::PlayOnline() {
    isChallengingFriend = false;
    if (GameManager* hub = GameManager::Instance) {
        hub->returnedAfterPlayingAMultiplayerMatch = false;
        hub->TournamentCurrentMode = TournamentMode::TOURNAMENT_ONE_VS_ONE;
    }
    GetEngine().Prefs().SetInt(std::string(Constants::CURRENT_GAME_MODE_PREF), 0);
    SelectTheme(0);
}

// Receives the match service's answer, where null means that no match was found. Otherwise the
// room and its users go to the hub, and the join waits for the room service.
void UiManager::OnMatchFound(const RoomData* roomData) {
    GameManager* hub = GameManager::Instance;
    if (!roomData) {
        // Nothing was found: the search ends here, and with it the wait that would play the computer.
        CancelMatchmaking();
        if (hub)
            hub->ExitSearchScreen();
        GetEngine().Views().Send(Constants::SHOW_HOME_SCREEN_GE);
        popup.Show(Constants::LOCAL_OOPS_STRING, Constants::POPUP_SOMETHING_WENT_WRONG_MESSAGE);
        ToggleLoading(false);
        return;
    }
    if (hub) {
        hub->roomId = roomData->roomId;
        hub->roomUsers = roomData->users;
    }
    // The callback may run many frames later, when roomData may be gone, so it captures its own
    // copy of the name.
    std::string room = roomData->roomId;
    // An earlier wait would go on to join its own room, so only the newest one is kept.
    StopRoutine(photonWaitCoroutine);
    photonWaitCoroutine = StartRoutine(WaitUntilConnectedToPhoton([this, room] {
        // A failure inside the join is logged and lowers the loader; the search screen stays up.
        try {
            JoinFoundRoom(room);
        } catch (const std::exception& failure) {
            Log::Error("Exception occured: {0}", failure.what());
            ToggleLoading(false);
        }
    }));
}

void UiManager::UpdatePrize(int prize, bool isTounamentMatch, bool isPrivateMatch) {
    auto& main = NetworkManagement::NetworkManager::mainPlayer;
    if (!main)
        return;
    main->prize = prize;
    main->isTournament = isTounamentMatch;
    main->isPrivate = isPrivateMatch;
}

// Joins the room or creates it if it isn't there, so either player may arrive first. The
// properties and nickname are set before the join, so that they are in place when the player
// enters.
void UiManager::JoinFoundRoom(const std::string& room) {
    if (auto& main = NetworkManagement::NetworkManager::mainPlayer)
        main->theme = currentSelectedTheme;
    currentTournamentTheme = Chance().Range(0, GameManager::ROOM_TABLES);
    const PlayerData& player = Player::PlayerData();
    RoomClient& client = RoomClient::Get();
    client.SetLocalPlayerProperties({{std::string(Constants::PLAYER_SERVER_ID), player.playerServerId},
                                     {std::string(Constants::PLAYER_NAME), player.playerName}});
    client.SetNickname(player.playerName);
    FriendsRoomManager::roomData.reset();
    GAME_MODE mode = GameManager::Instance ? GameManager::Instance->curGameMode : GAME_MODE::ONE_V_ONE;
    // On a refusal the present search is cancelled and a new one starts after a pause. Any restart
    // still pending is stopped first, so only one JoinGame follows.
    if (!client.JoinOrCreateRoom(room, MatchRoomOptions(mode, currentSelectedTheme))) {
        Log::Info("The room service refused to join {0}", room);
        ToggleLoading(false);
        CancelMatchmaking();
        StopRoutine(restartMatchmakingCoroutine);
        restartMatchmakingCoroutine = StartRoutine(RestartMatchmaking());
    }
}

// Waits for the room service frame by frame and then runs the callback. At the time limit it shows
// the failure popup and ends without calling it. On success the loader is left raised for the
// steps that follow.
Routine UiManager::WaitUntilConnectedToPhoton(std::function<void()> afterJoinLooby) {
    ToggleLoading(true);
    // Cleared for each wait, as a failure left from the previous one would hold back the callback
    // at the end.
    joinPhotonFailed = false;
    float elapsed = 0;
    RoomClient& client = RoomClient::Get();
    if (NetworkManagement::PunCallbacks::IsConnectedAndReady() && !client.InLobby())
        client.JoinLobby();
    // The limit is in seconds, 10 without a hub. Frame times add up to it, so at 60 frames a
    // second that is about 600 passes.
    float limit = GameManager::Instance ? GameManager::Instance->connectedToPhotonWaitTime : 10;
    while (!NetworkManagement::PunCallbacks::IsConnectedAndReady()) {
        elapsed += static_cast<float>(Time().Delta());
        if (elapsed >= limit) {
            FailedToConnectToPhoton();
            joinPhotonFailed = true;
            co_return;
        }
        co_await NextFrame();
    }
    if (!joinPhotonFailed)
        afterJoinLooby();
}

// Ends the search, starts a new connection to the same region and asks the player what to do. The
// connection is started before the popup, so it can progress while the question is open; the
// details shown are those just after that start.
void UiManager::FailedToConnectToPhoton() {
    CancelMatchmaking();
    ToggleLoading(false);
    auto& engine = NetworkManagement::NetworkManager::network();
    engine.Connect(engine.cloudRegion);
    RoomClient& client = RoomClient::Get();
    std::string body = Format("Region: {0}  Ping: {1}\nConnection state: {2}\nTrying to connect: {3}\nError: Failed to "
                              "connect to master server!!",
                              engine.cloudRegion, client.RoundTripTime(),
                              client.IsConnected() ? "Connected" : "Disconnected", !engine.isConnectRoutineStopped());
    popupBig.Show(
        Constants::LOCAL_OOPS_STRING, body, PopUpType::OkCancel,
        [this] {
            if (GameManager* hub = GameManager::Instance)
                hub->JoinGame(currentSelectedTheme, false);
        },
        [this] {
            if (GameManager* hub = GameManager::Instance)
                hub->ExitSearchScreen();
            GetEngine().Views().Send(Constants::SHOW_HOME_SCREEN_GE);
        },
        Constants::LOCAL_RETRY_STRING, "Cancel");
}

// Leaves the room, stops the opponent timer and resets the opponent. It can run inside the photon
// wait, through FailedToConnectToPhoton or JoinFoundRoom, so it must not stop that routine: the
// steps after the call would be lost.
void UiManager::CancelMatchmaking() {
    NetworkManagement::NetworkManager::network().LeftRoom();
    StopRoutine(opponentTimerCoroutine);
    OpponentPlayer::ResetOpponent();
}

// Stops the two waits that CancelMatchmaking leaves running, so neither can join a room or start a
// search later. Call it from outside those routines.
void UiManager::StopMatchmakingWaits() {
    StopRoutine(photonWaitCoroutine);
    StopRoutine(restartMatchmakingCoroutine);
}

// Searches again for the same table after two seconds. The hub is looked up after the pause, as it
// may have changed meanwhile.
Routine UiManager::RestartMatchmaking() {
    ToggleLoading(true);
    co_await Vantoro::Wait(2);
    if (GameManager* hub = GameManager::Instance)
        hub->JoinGame(currentSelectedTheme, false);
}

} // namespace Vantoro::Carrom
