// The match service's requests: finding a match, a player's record, the seating it leads to, the enter request,
// the result report with the release after it, and the rematch request. A match on this phone sends none of them.

#include "core/Constants.h"
#include "core/Player.h"
#include "core/WebService.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/GetPlayerInfo.h"
#include "match/MatchRecords.h"
#include "match/MultiplayerManager.h"
#include "match/OpponentPlayer.h"
#include "match/rooms/PunNetwork.h"
#include "match/rooms/RoomClient.h"
#include "meta/tournaments/TournamentHandler.h"
#include "meta/tournaments/TournamentManager.h"
#include "meta/tournaments/TournamentScreens.h"
#include "screens/UiManager.h"
#include "services/social/FriendSystem.h"
#include "services/social/FriendUiManager.h"
#include "services/social/OpponentProfile.h"

namespace Vantoro::Carrom {

namespace {

// The room a match found answers, or nothing when it names none.
void AnswerFound(const std::function<void(const RoomData*)>& callback, bool ok, const std::string& text) {
    // Text is parsed only for a successful request; a failed request and an unreadable reply both
    // end as an empty optional and take the same path.
    auto reply = ok ? ReadRecord<MatchmakingResponse>(text) : std::nullopt;
    // A reply without a room is a failed search: there is nothing to join.
    if (!reply || reply->data.roomId.empty()) {
        callback(nullptr);
        return;
    }
    // The pointer is into this function's own reply and is good only during the call; a callback
    // that needs the room later has to copy it.
    callback(&reply->data);
}

// Counts by whose turn a piece fell on, not only by whose list it is in. If seat 0's list has
// turnIndex 0, 0, 1 and seat 1's list has 0, 1, seat 0 gets a total of 3, myPucks 2 and otherPucks
// 1. The list must hold two seats and seat must be 0 or 1, which GameCompleted checks.
PlayerScore ScoreOf(const std::vector<PlayerInfo>& players, int seat) {
    const PlayerInfo& own = players[static_cast<std::size_t>(seat)];
    const PlayerInfo& other = players[static_cast<std::size_t>(1 - seat)];
    PlayerScore score;
    score.playerId = own.playerData.playerID;
    score.hasQueen = own.hasQueen;
    score.myTotalPucksPotted = static_cast<int>(own.pocketedCarromMen.size());
    for (auto& entry : own.pocketedCarromMen)
        score.myPucks += entry.turnIndex == seat ? 1 : 0;
    for (auto& entry : other.pocketedCarromMen)
        score.otherPucks += entry.turnIndex == seat ? 1 : 0;
    return score;
}

} // namespace

// The answer, or the silence taken for one, under the opponent's name.
void GameManager::TellRematchAnswer(std::string_view body) {
    if (FriendSystem::Instance && FriendSystem::Instance->friendUiManager)
        FriendSystem::Instance->friendUiManager->ShowNotification(opponentName, body, {}, {}, "OK", "", true, "");
}

// Searches by mode and table, both as path segments: mode 2 at table 3 ends the address in "2/3".
// A negative gameMode stands for curGameMode, and the table is the theme selected in uiManager, or
// 0 without one. The callback gets a null room at once when there is no web service.
void GameManager::FindMatch(int, const std::function<void(const RoomData*)>& callback, int gameMode) {
    findMatch.Stop();
    int mode = gameMode < 0 ? static_cast<int>(curGameMode) : gameMode;
    int table = uiManager ? uiManager->currentSelectedTheme : 0;
    if (!WebService::Instance) {
        callback(nullptr);
        return;
    }
    std::string url = FIND_MATCH_URL() + std::to_string(mode) + "/" + std::to_string(table);
    findMatch = WebService::Instance->SendRequest(
        url, "", [callback](bool ok, const std::string& text) { AnswerFound(callback, ok, text); }, "GET", true);
}

// The tournament's search names neither mode nor table in its address, but shares the findMatch
// handle with the other search, so starting one stops the other and StopFindMatch ends either.
void GameManager::FindMatch(const std::function<void(const RoomData*)>& callback) {
    findMatch.Stop();
    if (!WebService::Instance) {
        callback(nullptr);
        return;
    }
    findMatch = WebService::Instance->SendRequest(
        Address(MatchPaths::TOURNAMENT_FIND_MATCH), "",
        [callback](bool ok, const std::string& text) { AnswerFound(callback, ok, text); }, "GET", true);
}

// Needs both seats filled to know whose record to ask for; with fewer than two it returns without
// calling onDone, so a caller must not count on an answer.
void GameManager::GetOpponentInfo(const std::function<void(bool ok, const GetPlayerInfo* info)>& onDone) {
    if (!gamePlayHandler || gamePlayHandler->playerInfo.size() < 2)
        return;
    int other = 1 - gamePlayHandler->MyIndex();
    const std::string& id = gamePlayHandler->playerInfo[static_cast<std::size_t>(other)].playerData.playerID;
    Weak<GameManager> self = this;
    // The hub handles the record before onDone runs, so onDone sees the seating already tried. A
    // missing record is passed on as an empty one, whose empty _id makes the hub seat nobody.
    // onDone still runs when the hub is gone.
    GetUserDetails(id, [self, onDone](bool ok, const GetPlayerInfo* info) {
        if (self)
            self->OnOppoenetInfoRecieved(ok, info ? *info : GetPlayerInfo{});
        if (onDone)
            onDone(ok, info);
    });
}

void GameManager::OnGetTournamentMatch(bool Succcess, const FindMatchCallback& data) {
    if (!Succcess) {
        if (uiManager)
            uiManager->popup.Show(Constants::SERVER_ERROR_TITLE, Constants::POPUP_GAME_DISCONNECTED);
        return;
    }
    Log::Info("Tournament match on port {0}", data.data.port);
    // Looked at before status, so that this code leads to another search instead of to ExitGame.
    // The search is repeated only while one is still wanted; after ExitSearchScreen has lowered
    // the flag, the late answer does nothing more.
    if (data.statusCode == Constants::TOURNAMENT_UNMATCHABLE_USER_ERROR_CODE) {
        userType = UserType::PLAYER;
        if (isFindingTournamentOpponent && tournamentManager && tournamentManager->tournamentHandler)
            tournamentManager->tournamentHandler->FindTournamentMatch();
        return;
    }
    if (!data.status) {
        ExitGame();
        return;
    }
    if (uiManager)
        uiManager->LoadGamePlayTheme(data.data.theme, UserType::PLAYER);
    connectToServer.Stop();
    Player::PlayerData().currentBet = data.data.theme;
    // StopServer reads this mark to leave the release to the tournament; OnStopTournamentGame sets
    // it back to 0 once the release has succeeded.
    GetEngine().Prefs().SetInt(std::string(Constants::IS_LAST_GAME_TOURNAMENT_PREF), 1);
    needsUpdatedLeaderboard = true;
}

void GameManager::OnStopTournamentGame(bool isSuccess) {
    auto alert = [this] {
        if (uiManager)
            uiManager->popup.Show(Constants::LOCAL_ALERT_STRING, Constants::POPUP_UNKNOWN_SERVER_ISSUE_MESSAGE,
                                  PopUpType::Ok, [this] { ExitGame(); });
    };
    // After a failed release the stored mark and token are kept, so StopServer can still read the
    // match as a tournament's.
    if (!isSuccess) {
        alert();
        return;
    }
    GetEngine().Prefs().SetInt(std::string(Constants::IS_LAST_GAME_TOURNAMENT_PREF), 0);
    GetEngine().Prefs().SetString(std::string(Constants::SERVER_TOKEN_PREF), "");
    TournamentHandler* handler = tournamentManager ? tournamentManager->tournamentHandler : nullptr;
    bool searching = uiManager && (uiManager->tournamentSearchingOpponentUI.searchingOpponentView.IsVisible() ||
                                   uiManager->tournamentSearchingOpponentUI.searchingOpponentView.IsShowing());
    bool onLeaderboard = handler && handler->screens && handler->screens->tournamentInfoUI.view.IsVisible();
    // The release can come while the player waits for the next opponent or views the leaderboard,
    // and then a new search follows. This is tested before the rejoin case, so a search wins when
    // both hold.
    if ((searching || onLeaderboard) && handler) {
        handler->FindTournamentMatch();
    } else if (isTryingToRejoin) {
        ExitGame();
        isTryingToRejoin = false;
    } else {
        alert();
    }
    if (uiManager)
        uiManager->ToggleLoading(false);
}

// Goes to the game server itself and not to the REST base address. The 4001 in the constant is
// where the request is sent, while serverPort is the last path segment: port 7012 gives
// "deleteProcess/7012". With no server address known nothing is sent.
void GameManager::OnEndTournamentGame() {
    if (!WebService::Instance || MultiplayerManager::serverIp.empty())
        return;
    WebService::Instance->SendRequest("http://" + MultiplayerManager::serverIp + STOP_SERVER_FORCE_URL() +
                                          std::to_string(MultiplayerManager::serverPort),
                                      "", {}, "DELETE", true);
}

// Lists the ids in seat order, seat 0 first, so both seats must be filled before StartGameOnServer
// calls this. No callback is given, so the answer is not looked at here.
void GameManager::SendStartReport() {
    if (!gamePlayHandler || gamePlayHandler->playerInfo.size() < 2 || !WebService::Instance)
        return;
    StartGameInfo report;
    report.roomId = NetworkManagement::RoomClient::Get().RoomName();
    for (const PlayerInfo& seat : gamePlayHandler->playerInfo)
        report.players.push_back(seat.playerData.playerID);
    WebService::Instance->SendRequest(START_SERVER_URL(), ToText(report), {}, "POST", true);
}

void GameManager::StopFindMatch() {
    // The request is stopped at the service before the hub's own handle is; without a service only
    // the handle is stopped.
    if (WebService::Instance)
        WebService::Instance->StopRequest(findMatch);
    findMatch.Stop();
}

// Turns the opponent's record into the two seats and hands them to SetPlayerIndex. An answer can
// arrive late or belong to somebody else, so a chain of checks comes first, and each one that
// fails leaves the seats as they were.
void GameManager::OnOppoenetInfoRecieved(bool Successfull, const GetPlayerInfo& OpponentInfo) {
    if (OpponentInfo._id.empty()) {
        Log::Info("No record of the opponent: nobody is seated");
        return;
    }
    // An answer that comes after the room was left belongs to a search that is over.
    if (!NetworkManagement::RoomClient::Get().InRoom()) {
        Log::Info("The opponent's record came after the room was left");
        return;
    }
    // Only the seated opponent's record seats anybody, and never while a match runs.
    bool seated = false;
    for (const auto& player : NetworkManagement::RoomClient::Get().Players())
        seated = seated || (player.actor == opponentActor && opponentActor != 0 &&
                            player.Property(std::string(Constants::PLAYER_SERVER_ID)) == OpponentInfo._id);
    // A match whose result is already displayed no longer counts as running, so players who stay
    // in the room can be seated again for the next one.
    bool running = gamePlayHandler && gamePlayHandler->hasGameStarted && !gamePlayHandler->resultDisplayed;
    if (!seated || running) {
        Log::Info("A record that is not the seated opponent's, or came in a running match, seats nobody");
        return;
    }
    // The success flag governs only the display; the seating below rests on the record's id and
    // the checks above.
    if (Successfull && uiManager) {
        uiManager->UpdateOpponentUIDetails(OpponentInfo.name, nullptr);
        if (uiManager->opponentProfile)
            uiManager->opponentProfile->AddOpponentsDetails(OpponentInfo);
    }
    const auto& profile = Player::PlayerData();
    int localDesign = profile.currentCarromMen;
    int opponentDesign = OpponentInfo.currentPuck;
    // The two seats must not look alike. If both chose design 3 the opponent is shown with 0, and
    // if both chose 0 the opponent gets 1; the player's own choice is kept.
    if (opponentDesign == localDesign)
        opponentDesign = localDesign == 0 ? 1 : 0;
    // Design 0 makes the local player black and a higher one white, with the opponent taking the
    // other colour. These colours last until StartGameCoroutine rebuilds the seats with seat 0
    // black and seat 1 white.
    auto localColor = localDesign > 0 ? PlayerInfo::ColorType::WHITE : PlayerInfo::ColorType::BLACK;
    auto opponentColor =
        localColor == PlayerInfo::ColorType::WHITE ? PlayerInfo::ColorType::BLACK : PlayerInfo::ColorType::WHITE;

    PlayerNetworkInfo local;
    local.localName = profile.playerName;
    local.exp = profile.experience;
    local.playerID = profile.playerServerId;
    local.userID = profile.uniqueID;
    local.currentSelectedPuck = localDesign;
    local.currentSelectedStriker = profile.currentStriker;
    PlayerNetworkInfo opponent;
    opponent.localName = OpponentInfo.name;
    opponent.exp = OpponentInfo.experience;
    opponent.playerID = OpponentInfo._id;
    // userID becomes the seat's uniqueID in SetPlayerIndex, and OnStartClient looks for the local
    // player by that value, so the two records must not swap their ids.
    opponent.userID = OpponentInfo.userName;
    opponent.currentSelectedPuck = opponentDesign;
    opponent.currentSelectedStriker = OpponentInfo.currentStriker;

    if (gamePlayHandler) {
        // The room's master client takes seat 0 and the other phone seat 1, with the arguments
        // swapped to match, so both phones list the players in the same order.
        if (NetworkManagement::RoomClient::Get().IsMasterClient())
            gamePlayHandler->SetPlayerIndex(0, local, opponent, localColor, opponentColor);
        else
            gamePlayHandler->SetPlayerIndex(1, opponent, local, opponentColor, localColor);
    }
    OpponentPlayer::SetOpponentData(OpponentInfo);
}

// Practice sends nothing and a tournament match goes through its manager. Otherwise the id travels
// in the request body, so unlike in RemovePlayerFromServer it needs no preparation for a path.
void GameManager::AddPlayerToServer(const std::string& playerID) {
    if (isLocal || MultiplayerManager::isOffline)
        return;
    if (isTournamentGame) {
        if (tournamentManager)
            tournamentManager->AddPlayerToServer(playerID);
        return;
    }
    if (WebService::Instance)
        WebService::Instance->SendRequest(ADD_USER_TO_SERVER_URL(), ToText(PlayerEnterInfo{playerID}), {}, "POST",
                                          true);
}

void GameManager::RemovePlayerFromServer(const std::string& playerID) {
    if (isLocal || MultiplayerManager::isOffline)
        return;
    if (isTournamentGame) {
        if (tournamentManager)
            tournamentManager->RemovePlayerFromServer(playerID);
        return;
    }
    // The id becomes part of the address here, so it has to pass PathSegment first; when that
    // yields nothing, no request is sent.
    std::optional<std::string> segment = WebService::PathSegment(playerID);
    if (!segment || !WebService::Instance)
        return;
    WebService::Instance->SendRequest(REMOVE_USER_FROM_SERVER_URL() + *segment, "", {}, "DELETE", true);
}

// Reports the result once the winner is known, then starts the delayed release of the server when
// the report is answered.
void GameManager::GameCompleted(const std::vector<PlayerInfo>& players, int winIndex, int playTime, bool isPlayerLeft) {
    if (IsLocalGame() && !isTournamentGame)
        return;
    // Only 0 and 1 are accepted because the loser is found as 1 - winIndex; an index of 2 would
    // give -1 and read outside the list.
    if (players.size() < 2 || winIndex < 0 || winIndex > 1 || !WebService::Instance)
        return;
    EndGameInfo report;
    report.themeIndex = uiManager ? uiManager->currentSelectedTheme : 0;
    report.mode = isTournamentGame ? static_cast<int>(GAME_MODE::TOURNAMENT) : static_cast<int>(curGameMode);
    report.playerWon = players[static_cast<std::size_t>(winIndex)].playerData.playerID;
    report.playerLose = players[static_cast<std::size_t>(1 - winIndex)].playerData.playerID;
    report.gameEndByLeaving = isPlayerLeft;
    report.spentTime = playTime;
    report.gameScore.playerScores = {ScoreOf(players, 0), ScoreOf(players, 1)};
    // The first seat holding the queen is named; when neither holds it, cover stays empty.
    for (auto& seat : players)
        if (seat.hasQueen) {
            report.cover = seat.playerData.playerID;
            break;
        }
    report.roomId = roomId;
    Weak<GameManager> self = this;
    WebService::Instance->SendRequest(
        END_SERVER_URL(), ToText(report),
        [self](bool ok, const std::string& text) {
            Log::Info("Result report answered: {0} {1}", ok, text);
            if (!self)
                return;
            // The release follows a failed report as well, since ok is only logged. An earlier
            // wait is stopped first, so one release at most is pending, and JoinGame can stop it
            // through the same handle.
            self->release.Stop();
            self->release = self->StartRoutine(self->ReleaseAfter(RELEASE_WAIT));
        },
        "PUT", true);
    // The report's text has already been made from these values, so clearing them now does not
    // change what is sent.
    gameHistoryId.clear();
    roomId.clear();
}

Routine GameManager::ReleaseAfter(Seconds wait) {
    co_await Wait(wait);
    StopServer();
}

void GameManager::StopServer() {
    if (IsLocalGame())
        return;
    // A later search or match has its own tournament flag: the release of an earlier match leaves it alone.
    bool busy = isFindingGameOpponent || isFindingTournamentOpponent || isPlayerInGame;
    // With nothing newer under way, the stored mark decides whether the finished match was a
    // tournament's: 1 means it was, and 0 or no entry means it was not.
    if (!busy)
        SetIsTournamentGame(GetEngine().Prefs().GetInt(std::string(Constants::IS_LAST_GAME_TOURNAMENT_PREF), 0) == 1);
    if (isTournamentGame) {
        Log::Info("The tournament match is released by the tournament");
        return;
    }
    if (!WebService::Instance)
        return;
    // Nothing is added to the address to name the match; the stored token is passed along with the
    // request.
    std::string token = GetEngine().Prefs().GetString(std::string(Constants::SERVER_TOKEN_PREF), "");
    WebService::Instance->SendRequest(
        STOP_SERVER_URL(), "",
        [](bool ok, const std::string& text) { Log::Info("Release answered: {0} {1}", ok, text); }, "DELETE", true,
        token);
}

// Asks the opponent of the seats still held from the last match, so it has to run before they are
// cleared. player1 is the one asking, player2 the one asked, and the bet is the hub's serverBet.
void GameManager::SendRematch() {
    if (!gamePlayHandler || gamePlayHandler->playerInfo.size() < 2 || !WebService::Instance)
        return;
    int me = gamePlayHandler->MyIndex();
    RematchRequestData body;
    body.player1 = gamePlayHandler->playerInfo[static_cast<std::size_t>(me)].playerData.playerID;
    body.player2 = gamePlayHandler->playerInfo[static_cast<std::size_t>(1 - me)].playerData.playerID;
    body.bet = serverBet;
    WebService::Instance->SendRequest(SEND_REMATCH(), ToText(body), {}, "POST", true);
    const PlayerNetworkInfo& opponent = gamePlayHandler->playerInfo[static_cast<std::size_t>(1 - me)].playerData;
    // Raised before the timer starts, because both the accepting and the declining method do
    // nothing without it. The first of them to run lowers it, so one request gets one outcome.
    waitForRematchReply = true;
    opponentName = opponent.localName;
    rematchOpponentId = opponent.playerID;
    rematchOpponentUserName = opponent.userID;
    // No handle is kept, so an answer does not stop this timer; if the flag is down when the wait
    // ends, the decline does nothing.
    StartRoutine(AutoDeclineMatchRequest());
}

// Silence for the whole wait is treated exactly as a refusal, with the same message and the same
// way back to the menu.
Routine GameManager::AutoDeclineMatchRequest() {
    co_await Wait(REMATCH_ANSWER_WAIT);
    RematchRequestDeclined();
}

void GameManager::RematchRequestAccepted() {
    if (!waitForRematchReply)
        return;
    waitForRematchReply = false;
    // The opponent is still in the room, so acceptance needs no search: the room handler is told
    // to begin a new match there.
    OpponentFound = true;
    if (PunNetworkHandler)
        PunNetworkHandler->NewMatchInRoom();
    Log::Info("{0} has accepted your rematch request", opponentName);
    TellRematchAnswer(Constants::REMATCH_ACCEPTED_MESSAGE);
}

void GameManager::RematchRequestDeclined() {
    if (!waitForRematchReply)
        return;
    waitForRematchReply = false;
    Log::Info("{0} has rejected your rematch request", opponentName);
    TellRematchAnswer(Constants::REMATCH_REJECTED_MESSAGE);
    // Comes after the notification, and only a refusal leads to the menu; an accepted rematch
    // stays in the room.
    if (uiManager)
        uiManager->GoToMainMenu();
}

} // namespace Vantoro::Carrom
