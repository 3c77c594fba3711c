// The hub's side of a match on this phone and of the end of every match: the practice start, the stake, the win
// and the way home.

#include "core/Constants.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Markup.h"
#include "engine/Text.h"
#include "engine/Views.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/MatchRecords.h"
#include "match/MultiplayerManager.h"
#include "match/rooms/PunCallbacks.h"
#include "match/rooms/PunNetwork.h"
#include "match/rooms/RoomClient.h"
#include "meta/tournaments/TournamentManager.h"
#include "screens/UiManager.h"
#include "services/accounts/SignInManager.h"
#include "services/connectivity/InternetReachability.h"

namespace Vantoro::Carrom {

// Waits with no time limit for gamePlayHandler to be set, then has it launch the computer game.
// The offline flag is raised before the wait, because AddPlayerToServer and RemovePlayerFromServer
// send nothing while it is up; ExitGame takes it down again.
Routine GameManager::JoinOfflineCoroutine() {
    if (uiManager)
        uiManager->ToggleLoading(true);
    MultiplayerManager::isOffline = true;
    TournamentCurrentMode = TournamentMode::NONE;
    co_await Until([this] { return gamePlayHandler != nullptr; });
    gamePlayHandler->LaunchBotGame();
}

// Picks one way into a match, in this order: local play, a rematch, a friend's known room, a
// tournament search, a plain search. The theme is stored in uiManager first, since FindMatch reads
// the table from there and ignores its own first argument.
void GameManager::JoinGame(int theme, bool IsRematch) {
    if (uiManager)
        uiManager->ResetOpponentUI();
    showHUD = false;
    showMainScreen = false;
    if (uiManager)
        uiManager->currentSelectedTheme = theme;
    // The last match's delayed release may still be waiting; left running, it would reach
    // StopServer in the middle of the new search.
    release.Stop();
    if (IsLocalGame()) {
        if (uiManager)
            uiManager->ShowSearchOpponentScreen();
        return;
    }
    NetworkManagement::RoomClient& client = NetworkManagement::RoomClient::Get();
    if (NetworkManagement::PunCallbacks::IsConnectedAndReady())
        client.JoinLobby();
    else
        Connect();
    if (isTournamentGame)
        curGameMode = GAME_MODE::TOURNAMENT;
    if (IsRematch) {
        SendRematch();
    } else if (FriendsRoomManager::roomData) {
        // A friend's room is known already: it is joined as a found match's would be, without a search.
        RoomData room = *FriendsRoomManager::roomData;
        // An earlier search is dropped first, so that its answer does not bring a second room on
        // top of the friend's.
        StopFindMatch();
        if (uiManager) {
            // The screen is opened before the room is reported, and the return below skips the
            // opening at the end of the method.
            uiManager->ShowSearchOpponentScreen();
            uiManager->OnMatchFound(&room);
        }
        return;
    } else if (isTournamentGame && tournamentManager) {
        tournamentManager->FindMatch();
    } else {
        // The answer may come after the hub is gone, so the callback holds it weakly and then does
        // nothing.
        Weak<GameManager> self = this;
        FindMatch(
            theme,
            [self](const RoomData* room) {
                if (self && self->uiManager)
                    self->uiManager->OnMatchFound(room);
            },
            isTournamentGame ? static_cast<int>(GAME_MODE::TOURNAMENT) : -1);
    }
    if (uiManager)
        uiManager->ShowSearchOpponentScreen();
}

// Leaving the search leaves everything it started: the request, the room and every wait that would start a match.
void GameManager::ExitSearchScreen() {
    if (gamePlayHandler)
        gamePlayHandler->StopFindingBot();
    // The tournament's own handle is cancelled too, though its search goes through the match service's.
    StopFindMatch();
    if (isTournamentGame && tournamentManager)
        tournamentManager->StopFindMatch();
    connectToServer.Stop();
    if (uiManager) {
        uiManager->StopMatchmakingWaits();
        uiManager->CancelMatchmaking();
    }
    if (PunNetworkHandler)
        PunNetworkHandler->StopWaits();
    bool tournament = isTournamentGame;
    // StopServer takes a raised search flag as a sign of a newer match, so both go down with the
    // search.
    isFindingTournamentOpponent = false;
    isFindingGameOpponent = false;
    // A tournament search goes back by its mode: to the themes for one against one, home for a
    // friend's match, to the tournament screen otherwise. The tournament flag is taken down only
    // after this choice.
    if (tournament) {
        std::string_view event =
            TournamentCurrentMode == TournamentMode::TOURNAMENT_ONE_VS_ONE ? Constants::SHOW_THEMES_GE
            : TournamentCurrentMode == TournamentMode::MATCH_WITH_FRIEND   ? Constants::SHOW_HOME_SCREEN_GE
                                                                           : std::string_view("ShowTournamentScreen");
        GetEngine().Views().Send(event);
    }
    StopGame();
    SetIsTournamentGame(false);
}

// True while a search screen, the ordinary one or the tournament's, is active and the board has
// not started. hasGameStarted is asked first, so a search view still active during a running match
// does not count.
bool GameManager::AwaitingStart() const {
    if (!uiManager || (gamePlayHandler && gamePlayHandler->hasGameStarted))
        return false;
    return uiManager->searchingOpponentUI.searchingOpponentView.IsActiveView() ||
           uiManager->tournamentSearchingOpponentUI.searchingOpponentView.IsActiveView();
}

void GameManager::AbandonBeforeStart() {
    if (!AwaitingStart())
        return;
    Log::Info("The match was abandoned before it started");
    ExitSearchScreen();
    // ExitSearchScreen may already have sent a tournament search to another screen, so the home
    // event has to follow it.
    GetEngine().Views().Send(Constants::SHOW_HOME_SCREEN_GE);
    if (uiManager) {
        uiManager->ToggleLoading(false);
        uiManager->popup.Show(Constants::LOCAL_OOPS_STRING, Constants::POPUP_MATCH_NOT_STARTED);
    }
}

// Settles what an online match costs at its start: a tournament match takes no gold here and is
// reported to the service, while another match takes the bet. With a currentBet of 500 and 2000
// gold, stakeTaken becomes 500 and 1500 gold is left.
void GameManager::StartGameOnServer() {
    if (IsLocalGame())
        return;
    if (isTournamentGame) {
        ++matchesInRoom;
        // Cleared so that the stake of an earlier match is not carried into one that took none.
        stakeTaken = 0;
        SendStartReport();
        if (uiManager)
            uiManager->LoadGamePlayTheme(uiManager->currentTournamentTheme, userType);
        return;
    }
    ++matchesInRoom;
    stakeTaken = Player::PlayerData().currentBet;
    AddGoldToPlayer(-stakeTaken);
    if (uiManager)
        uiManager->LoadGamePlayTheme(uiManager->currentSelectedTheme, userType);
}

// A negative amount takes gold, which is how the stake is charged. The profile is changed before
// the account is updated, because the record sent is built from it.
void GameManager::AddGoldToPlayer(std::int64_t gold) {
    auto& profile = Player::PlayerData();
    profile.SetCurrentGold(profile.CurrentGold() + gold);
    if (signInManager)
        signInManager->UpdateUser(ToText(UpdateUserDetails(profile)), {});
    if (uiManager)
        uiManager->UpdateUserCoins();
}

void GameManager::PlayerGameWon(const std::vector<PlayerInfo>& playerList, int winIndex, int pucksCount) {
    isPlayerInGame = false;
    showHUD = false;
    auto& profile = Player::PlayerData();
    // JoinGameOnStart takes any port but zero as a match to return to, so a finished match has to
    // clear it.
    profile.port = 0;
    profile.gameServerIp.clear();
    if (uiManager) {
        if (isLocal) {
            // An index outside the list, such as -1, leaves the name empty instead of reading past
            // the seats.
            std::string winner = winIndex >= 0 && winIndex < static_cast<int>(playerList.size())
                                     ? playerList[static_cast<std::size_t>(winIndex)].playerData.localName
                                     : std::string();
            uiManager->popup.Show(Constants::LOCAL_CONGRATS_STRING,
                                  Format(Constants::POPUP_PLAYER_WON_OFFLINE_MESSAGE, MarkupLiteral(winner)),
                                  PopUpType::Ok, [this] { OnLeaveGame(); });
        } else {
            uiManager->ShowGameWin(GamePlayHandler::SeatInfos(playerList), winIndex, pucksCount);
        }
    }
    SetSleepTime(-2);
}

void GameManager::OnLeaveGame() {
    LeaveMatch(false);
}

void GameManager::OnLeaveGameByClickExitBtn(bool isPlayerLeft) {
    LeaveMatch(isPlayerLeft);
}

// Leaving a running online match hands it to the opponent; anything else goes home at once.
void GameManager::LeaveMatch(bool isPlayerLeft) {
    isPlayerInGame = false;
    auto& profile = Player::PlayerData();
    profile.port = 0;
    profile.gameServerIp.clear();
    // The seats are 0 and 1, so 1 - MyIndex() is the opponent: when seat 0 leaves, seat 1 is
    // handed the match.
    if (!isLocal && gamePlayHandler && gamePlayHandler->hasGameStarted)
        gamePlayHandler->DisplayGameOverScreen(1 - gamePlayHandler->MyIndex(), isPlayerLeft);
    else
        ExitGame();
    StopGame();
}

void GameManager::ExitGame() {
    showHUD = false;
    StopGame();
    if (gamePlayHandler)
        gamePlayHandler->StopFindingBot();
    // Worked out before isOffline is cleared below, so that it describes the match being left.
    returnedAfterPlayingAMultiplayerMatch = !isTournamentGame && !IsLocalGame();
    if (uiManager)
        uiManager->OnExitGame();
    MultiplayerManager::isOffline = false;
    if (!uiManager)
        return;
    // Offline, the connection prompt; otherwise the settings screen and, for an account, the own record afresh.
    InternetReachability* reachability = InternetReachability::Instance();
    // A missing reachability object counts as connected; only a reported loss of connection ends
    // the method here.
    if (reachability && !reachability->IsConnected()) {
        if (uiManager->internetRetry)
            uiManager->internetRetry(false);
        return;
    }
    uiManager->UpdateSettingsScreenUI();
    if (!uiManager->isOfflineMode && !Player::PlayerData().playerServerId.empty())
        uiManager->UpdatePlayerInfo();
}

void GameManager::JoinGameOnStart() {
    SetSleepTime(-1);
    if (uiManager)
        uiManager->ResetOpponentUI();
    auto& profile = Player::PlayerData();
    // Port zero means there is no match to return to. With another port the game theme is loaded,
    // the stored bet becomes the current one, and the loading screen stays until OnClientConnected
    // takes it down.
    if (profile.port == 0)
        return;
    // OnStopTournamentGame reads this flag: outside a search or the leaderboard, a release during
    // a rejoin goes through ExitGame instead of the alert.
    isTryingToRejoin = true;
    if (uiManager)
        uiManager->LoadGamePlayTheme(uiManager->currentSelectedTheme, userType);
    profile.currentBet = profile.bet;
    showMainScreen = true;
    showHUD = true;
    if (uiManager)
        uiManager->ToggleLoading(true, false, std::string(Constants::LOADING_STRING_ENTERING_GAME));
}

void GameManager::OnClientConnected() {
    showMainScreen = false;
    if (uiManager)
        uiManager->ToggleLoading(false);
    // Raised by JoinGameOnStart and lowered by JoinGame, so the event goes out when a stored match
    // is entered again.
    if (showHUD)
        GetEngine().Views().Send(Constants::SHOW_REMATCH_HUD_GE);
    isSpectating = userType == UserType::SPECTATOR;
}

void GameManager::OnConnect() {
    Log::Info("Connected to the match's server");
}

Routine GameManager::ExitAfterWait(Seconds waitTime) {
    if (uiManager)
        uiManager->ToggleLoading(true);
    co_await Wait(waitTime);
    ExitGame();
}

// The wait comes before JoinGame resets anything, so the flags and the opponent's display stay as
// they are for those two seconds.
Routine GameManager::JoinGameAfterPhotonConnect(int theme, bool IsRematch) {
    co_await Wait(2);
    JoinGame(theme, IsRematch);
}

Routine GameManager::ConnectAfterAWhile(Seconds connectTime, int port) {
    co_await Wait(connectTime);
    Log::Info("Connect after a while on port {0}", port);
}

} // namespace Vantoro::Carrom
