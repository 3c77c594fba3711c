#pragma once
// The tournament back end's client: it builds the request addresses, sends every tournament request through the
// REST client with the session, reads the replies into their records and raises one event per kind of answer. It
// decides nothing about screens and keeps no tournament state of its own: the current tournament's id and its
// prizes are the tournament handler's (TournamentHandler.h), on the same object.
//
// An answer is failed when the REST client reports it so, when its text is not a record, and when a reply lacks
// the `data` it is read for; a failed answer raises only the events that say so below. A join counts only when
// the back end accepted it (its envelope's status).

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "match/MatchRecords.h"
#include "meta/tournaments/TournamentRecords.h"

#include <functional>
#include <string>
#include <vector>

namespace Vantoro::Carrom {

class TournamentHandler;

class TournamentManager : public Component {
public:
    static constexpr std::string_view GET_TOURNAMENT_DETAILS_PATH = "/v1/getTournamentDetails/";
    static constexpr std::string_view JOIN_TOURNAMENT_PATH = "/v1/joinTournament/";
    static constexpr std::string_view USERS_TOURNAMENT_PATH = "/v1/usersTournament/";
    static constexpr std::string_view TOURNAMENT_ENTER_PATH = "/v1/tournament/enter/";
    static constexpr std::string_view TOURNAMENT_DELETE_USER_PATH = "/v1/tournament/deleteUser/";
    static constexpr std::string_view TOURNAMENT_GET_LEADERBOARD_PATH = "/v1/tournament/leaderBoard/";
    static constexpr std::string_view TOURNAMENT_GET_USER_INFO_AFTER_END_PATH = "/v1/tournament/userDetailAfterEnd/";
    static constexpr std::string_view TOURNAMENT_GET_LIMITS_PATH = "/v1/tournament/checkUserCanPlay/{0}";
    static constexpr std::string_view TOURNAMENT_GET_RULES_PATH = "/v1/tournament/getGameRules";

    // The handler on the same object, set with the scene.
    TournamentHandler* tournamentHandler = nullptr;

    Event<bool, TournamentMode, const std::vector<GetTournamentData>&> onGetAvailableTournaments;
    Event<bool, TournamentMode, const std::vector<GetTournamentData>&> onAvaliableGetTournaments;
    Event<bool> onJoinTournament;
    Event<bool, const GetPlayerTournamentsCallback&> onGetPlayerTournaments;
    // (ok, rows, own row): the own row only when the player has a place.
    Event<bool, const std::vector<LeaderBoardUsers>&, const std::optional<LeaderBoardUsers>&> OnLeaderBoardRecieved;
    Event<> onRemovePlayerFromServer;
    Event<> onPlayerEnterTournament;
    Event<const TournamentLimitsData&> onGetTournamentLimits;
    // A limits request that failed or was not sent, so that the screens lower their loader.
    Event<> onTournamentLimitsFailed;
    Event<> onUpdateTournamentLogo;
    Event<const std::string&> onGetGameRules;
    // The answers of the tournament's own search, start, release and end of a match, which this game never asks
    // for: the tournament's matches go through the match service's search.
    Event<bool, const FindMatchCallback&> onFindMatch;
    Event<const GameStartResponse&> onStartTournament;
    Event<bool> onStopServerGame;
    Event<> onEndGame;
    // A tournament search of the tournament's own; nothing fills it.
    RoutineHandle FindTournamentMatch;

    std::string GET_TOURNAMENT_DETAILS() const;
    std::string JOIN_TOURNAMENT() const;
    std::string USERS_TOURNAMENT() const;
    std::string TOURNAMENT_ENTER() const;
    std::string TOURNAMENT_DELETE_USER() const;
    std::string TOURNAMENT_GET_LEADERBOARD() const;
    std::string TOURNAMENT_GET_USER_INFO_AFTER_END() const;
    std::string TOURNAMENT_GET_LIMITS() const;
    std::string TOURNAMENT_GET_RULES() const;

    void GetTournaments(TournamentMode mode);
    void GetAvailableTournaments(TournamentMode mode);
    void GetPlayerTournaments();
    void JoinTournament(const std::string& tournamentID);
    void GetTournamentLeaderboard(int pageNumber);
    // A leaderboard reply as the REST client hands it over: read and passed on with OnLeaderBoardRecieved.
    void OnLeaderboardReply(bool ok, const std::string& text);
    void GetUserInfoAfterEnd(TournamentMode tournamentMode, const std::string& tournamentId,
                             std::function<void(const LeaderBoardUsers&, TournamentMode)> onGetInfo);
    void GetTournamentLimits(const std::string& tournamentId);
    void AddPlayerToServer(const std::string& UserID);
    void RemovePlayerFromServer(const std::string& PlayerToken);
    // The match service's search for the selected table, as a tournament match (mode 2), answered to the screens.
    void FindMatch();
    void StopFindMatch();

    // The id the handler holds for the hub's current mode, or "".
    std::string CurrentTournamentId() const;
    // The handler's prizes of the current tournament; absent when it named none.
    const std::optional<std::vector<std::int64_t>>& PrizeList() const;

private:
    void Send(std::string url, std::string method, std::string body, std::function<void(bool, std::string)> done);
    void AskTournaments(TournamentMode mode,
                        Event<bool, TournamentMode, const std::vector<GetTournamentData>&>& answer);
};

} // namespace Vantoro::Carrom
