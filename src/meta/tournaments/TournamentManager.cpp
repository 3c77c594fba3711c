/*
 * Calls to the back end follow one path here: a public method builds an address from the match
 * server's base and a path, Send hands it to the WebService singleton, and the reply lambda raises
 * an event or calls the caller's function. Replies read as records are parsed only when the
 * request succeeded, so failure and unreadable text both end as an empty optional. Where a call
 * takes no mode or tournament id, it reads them from the hub or the handler as it is sent, so
 * those must be set first. Match search is the exception: it goes through GameManager and answers
 * to the screens.
 */
#include "meta/tournaments/TournamentManager.h"

#include "core/WebService.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "match/GameManager.h"
#include "meta/tournaments/TournamentHandler.h"
#include "screens/UiManager.h"

namespace Vantoro::Carrom {

namespace {

// Read on each call and not kept. Without a hub the base is empty and an address is the bare path.
std::string Base() {
    return GameManager::Instance ? GameManager::Instance->MATCH_SERVER_URL : std::string();
}

TournamentMode CurrentMode() {
    return GameManager::Instance ? GameManager::Instance->TournamentCurrentMode : TournamentMode::NONE;
}

// Addresses carry the mode as its enum number, so the enumerators' values are part of the exchange
// with the back end.
std::string Number(TournamentMode mode) {
    return std::to_string(static_cast<int>(mode));
}

} // namespace

std::string TournamentManager::GET_TOURNAMENT_DETAILS() const {
    return Base() + std::string(GET_TOURNAMENT_DETAILS_PATH);
}
std::string TournamentManager::JOIN_TOURNAMENT() const {
    return Base() + std::string(JOIN_TOURNAMENT_PATH);
}
std::string TournamentManager::USERS_TOURNAMENT() const {
    return Base() + std::string(USERS_TOURNAMENT_PATH);
}
std::string TournamentManager::TOURNAMENT_ENTER() const {
    return Base() + std::string(TOURNAMENT_ENTER_PATH);
}
std::string TournamentManager::TOURNAMENT_DELETE_USER() const {
    return Base() + std::string(TOURNAMENT_DELETE_USER_PATH);
}
std::string TournamentManager::TOURNAMENT_GET_LEADERBOARD() const {
    return Base() + std::string(TOURNAMENT_GET_LEADERBOARD_PATH);
}
std::string TournamentManager::TOURNAMENT_GET_USER_INFO_AFTER_END() const {
    return Base() + std::string(TOURNAMENT_GET_USER_INFO_AFTER_END_PATH);
}
// This address still holds the {0} of its path, so it must pass through Format with the id before
// it is sent; the id is not appended as with the other addresses.
std::string TournamentManager::TOURNAMENT_GET_LIMITS() const {
    return Base() + std::string(TOURNAMENT_GET_LIMITS_PATH);
}
std::string TournamentManager::TOURNAMENT_GET_RULES() const {
    return Base() + std::string(TOURNAMENT_GET_RULES_PATH);
}

// The callback runs only when the client answers. Without a client the request is dropped with a
// warning and done is not called.
void TournamentManager::Send(std::string url, std::string method, std::string body,
                             std::function<void(bool, std::string)> done) {
    WebService* client = WebService::Instance;
    if (!client) {
        Log::Warning("No REST client for {0}", url);
        return;
    }
    // The answer may come after this component is gone: it then reaches nobody.
    Weak<TournamentManager> self(this);
    client->SendRequest(
        std::move(url), std::move(body),
        [self, done = std::move(done)](bool ok, std::string text) {
            // Callbacks such as those of JoinTournament and AskTournaments hold plain references
            // into this component, so this check has to come before done runs.
            if (self)
                done(ok, std::move(text));
        },
        std::move(method), true);
}

void TournamentManager::AskTournaments(TournamentMode mode,
                                       Event<bool, TournamentMode, const std::vector<GetTournamentData>&>& answer) {
    // The mode is captured by value, so the answer names the mode that was asked for even if the
    // hub has moved to another since. The event is a member of this component, so the reference
    // holds as long as Send lets the callback run.
    Send(GET_TOURNAMENT_DETAILS() + Number(mode), "GET", "", [&answer, mode](bool ok, std::string text) {
        auto reply = ok ? ReadRecord<GetTournamentCallback>(text) : std::nullopt;
        if (!reply || !reply->data)
            return;
        answer.Raise(true, mode, *reply->data);
    });
}

void TournamentManager::GetTournaments(TournamentMode mode) {
    AskTournaments(mode, onGetAvailableTournaments);
}

// Sends the same request as GetTournaments but raises its own event, so listeners of one are not
// called by the other.
void TournamentManager::GetAvailableTournaments(TournamentMode mode) {
    AskTournaments(mode, onAvaliableGetTournaments);
}

void TournamentManager::GetPlayerTournaments() {
    Send(USERS_TOURNAMENT() + Number(CurrentMode()), "GET", "", [this](bool ok, std::string text) {
        auto reply = ok ? ReadRecord<GetPlayerTournamentsCallback>(text) : std::nullopt;
        // Unlike AskTournaments, a failure is reported, with an empty record. That record lives
        // only while the event is raised, so a listener must copy what it keeps.
        if (!reply || !reply->data) {
            onGetPlayerTournaments.Raise(false, GetPlayerTournamentsCallback{});
            return;
        }
        onGetPlayerTournaments.Raise(true, *reply);
    });
}

void TournamentManager::JoinTournament(const std::string& tournamentID) {
    Send(JOIN_TOURNAMENT(), "POST", ToText(GetTournamentDataToSend{tournamentID}), [this](bool ok, std::string text) {
        // Only the envelope's status counts, and missing data does not fail a join. A reply that
        // arrives well but has status false raises false, just as a failed request does.
        auto reply = ok ? ReadRecord<GetTournamentCallback>(text) : std::nullopt;
        onJoinTournament.Raise(reply && reply->status);
    });
}

// The page number takes no part in the request; the address depends on the current tournament's id
// alone.
void TournamentManager::GetTournamentLeaderboard(int) {
    Send(TOURNAMENT_GET_LEADERBOARD() + CurrentTournamentId(), "GET", "",
         [this](bool ok, std::string text) { OnLeaderboardReply(ok, text); });
}

void TournamentManager::OnLeaderboardReply(bool ok, const std::string& text) {
    auto reply = ok ? ReadRecord<GetLeaderBoardCallBack>(text) : std::nullopt;
    if (!reply || !reply->data) {
        OnLeaderBoardRecieved.Raise(false, {}, std::nullopt);
        return;
    }
    std::optional<LeaderBoardUsers> own;
    // A row with rank 0 is dropped and listeners get no own row; a row with rank 7 is passed on as
    // it is.
    if (reply->userData && reply->userData->rank != 0)
        own = reply->userData;
    OnLeaderBoardRecieved.Raise(true, *reply->data, own);
}

// The mode is not sent, only handed back to onGetInfo. An empty id or a failed answer ends
// silently, so a caller must not wait for onGetInfo to run.
void TournamentManager::GetUserInfoAfterEnd(TournamentMode tournamentMode, const std::string& tournamentId,
                                            std::function<void(const LeaderBoardUsers&, TournamentMode)> onGetInfo) {
    if (tournamentId.empty())
        return;
    Send(TOURNAMENT_GET_USER_INFO_AFTER_END() + tournamentId, "GET", "",
         [tournamentMode, onGetInfo = std::move(onGetInfo)](bool ok, std::string text) {
             auto reply = ok ? ReadRecord<UserInfoAfterEnd>(text) : std::nullopt;
             if (!reply || !reply->data || !onGetInfo)
                 return;
             onGetInfo(*reply->data, tournamentMode);
         });
}

void TournamentManager::GetTournamentLimits(const std::string& tournamentId) {
    // The failure is raised before this method returns, so listeners must already be subscribed
    // when it is called.
    if (tournamentId.empty()) {
        onTournamentLimitsFailed.Raise();
        return;
    }
    Send(Format(TOURNAMENT_GET_LIMITS(), tournamentId), "GET", "", [this](bool ok, std::string text) {
        auto reply = ok ? ReadRecord<TournamentGamesLimit>(text) : std::nullopt;
        if (!reply || !reply->data) {
            onTournamentLimitsFailed.Raise();
            return;
        }
        onGetTournamentLimits.Raise(*reply->data);
    });
}

void TournamentManager::AddPlayerToServer(const std::string& UserID) {
    Send(TOURNAMENT_ENTER(), "POST", ToText(AddPlayerToServerToSend{UserID}), [this](bool ok, std::string) {
        if (ok)
            onPlayerEnterTournament.Raise();
    });
}

void TournamentManager::RemovePlayerFromServer(const std::string& PlayerToken) {
    Send(TOURNAMENT_DELETE_USER() + PlayerToken, "DELETE", "", [this](bool ok, std::string) {
        if (ok)
            onRemovePlayerFromServer.Raise();
    });
}

void TournamentManager::FindMatch() {
    GameManager* hub = GameManager::Instance;
    if (!hub)
        return;
    int table = hub->uiManager ? hub->uiManager->currentSelectedTheme : 0;
    // The search may end after the hub or its screens are gone, so both are checked again when the
    // answer comes.
    Weak<GameManager> answerTo = hub;
    hub->FindMatch(
        table,
        [answerTo](const RoomData* room) {
            if (answerTo && answerTo->uiManager)
                answerTo->uiManager->OnMatchFound(room);
        },
        static_cast<int>(GAME_MODE::TOURNAMENT));
}

void TournamentManager::StopFindMatch() {
    if (WebService::Instance)
        WebService::Instance->StopRequest(FindTournamentMatch);
    FindTournamentMatch.Stop();
}

std::string TournamentManager::CurrentTournamentId() const {
    return tournamentHandler ? tournamentHandler->CurrentTournamentId() : std::string();
}

const std::optional<std::vector<std::int64_t>>& TournamentManager::PrizeList() const {
    // The method returns a reference, so the absent case needs an object that outlives the call; a
    // temporary here would dangle.
    static const std::optional<std::vector<std::int64_t>> none;
    return tournamentHandler ? tournamentHandler->PrizeList : none;
}

} // namespace Vantoro::Carrom
