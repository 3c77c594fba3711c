/*
 * Plain structs hold what the tournament client writes with ToText and reads with ReadRecord. Each
 * names its fields a second time in VANTORO_RECORD, so a field added or renamed must be changed in
 * both places. Most replies carry their payload as an optional data, which lets the client tell a
 * missing payload from an empty one.
 */
#pragma once
// The records of the tournament exchange with the back end. Every reply begins with the envelope (statusCode,
// message, status, type). Dates travel as date-time texts and are read with DeviceTime::ParseUtc. A leaderboard
// rank counts from 1; 0 means the player has no place yet.

#include "engine/Record.h"
#include "match/GameModes.h"
#include "meta/tournaments/LeaderBoardUsers.h"
#include "services/messaging/TournamentConditionValues.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vantoro::Carrom {

// The tournament service's own search: 502 while it still looks, then the table and the game server's port.
struct FindMatchData {
    int theme = 0;
    int port = 0;
    VANTORO_RECORD(FindMatchData, theme, port)
};

struct FindMatchCallback {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    // Held directly and not as an optional, so theme 0 and port 0 are also what an untouched
    // record holds; the statusCode has to tell whether a table was found.
    FindMatchData data;
    VANTORO_RECORD(FindMatchCallback, statusCode, message, status, type, data)
};

// The body that JoinTournament posts. The leaderboard and limits requests put the id in the
// address instead.
struct GetTournamentDataToSend {
    std::string tournamentId;
    VANTORO_RECORD(GetTournamentDataToSend, tournamentId)
};

struct AddPlayerToServerToSend {
    std::string userId;
    VANTORO_RECORD(AddPlayerToServerToSend, userId)
};

// A prizes list that is present but empty still counts as the list: PrizesOf returns it and does
// not fall back to the three named prizes.
struct GetTournamentData {
    std::string _id;
    std::string name;
    // Declared from third to first; PrizesOf turns the order round, because a prize's index there
    // decides its place.
    std::int64_t thirdPrize = 0;
    std::int64_t secondPrize = 0;
    std::int64_t firstPrize = 0;
    std::string startTime;
    std::string endTime;
    std::string serverTime;
    // A number that belongs to this one tournament, not the envelope's status, which is a bool on
    // the reply.
    int status = 0;
    int gamesIn24hour = 0;
    int totalGamesCanPlay = 0;
    int deductPointsOnLosingGameByLeaving = 0;
    int losePoints = 0;
    int pointsOnWinByLeaving = 0;
    int queenCoverPoints = 0;
    int winPoints = 0;
    // Absent when the tournament names only its first three prizes.
    std::optional<std::vector<std::int64_t>> prizes;
    VANTORO_RECORD(GetTournamentData, _id, name, thirdPrize, secondPrize, firstPrize, startTime, endTime, serverTime,
                   status, gamesIn24hour, totalGamesCanPlay, deductPointsOnLosingGameByLeaving, losePoints,
                   pointsOnWinByLeaving, queenCoverPoints, winPoints, prizes)
};

struct GetTournamentCallback {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    // An empty list is a good answer that names no tournaments, while an absent one makes
    // AskTournaments raise nothing. A join reply is read into this record too, but only for its
    // status.
    std::optional<std::vector<GetTournamentData>> data;
    VANTORO_RECORD(GetTournamentCallback, statusCode, message, status, type, data)
};

struct GetPlayerTournamentsData {
    int status = 0;
    std::string tournamentId;
    VANTORO_RECORD(GetPlayerTournamentsData, status, tournamentId)
};

struct GetPlayerTournamentsCallback {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    // Listeners receive the whole record, so they must look at the event's bool first: with true
    // the list is present, with false it is absent.
    std::optional<std::vector<GetPlayerTournamentsData>> data;
    VANTORO_RECORD(GetPlayerTournamentsCallback, statusCode, message, status, type, data)
};

struct GetLeaderBoardCallBack {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    std::optional<std::vector<LeaderBoardUsers>> data;
    // Absent and rank 0 come to the same for listeners: OnLeaderboardReply passes on no own row.
    std::optional<LeaderBoardUsers> userData;
    VANTORO_RECORD(GetLeaderBoardCallBack, statusCode, message, status, type, data, userData)
};

struct UserInfoAfterEnd {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    std::optional<LeaderBoardUsers> data;
    VANTORO_RECORD(UserInfoAfterEnd, statusCode, message, status, type, data)
};

// The tournament screen shows gamesLimitCount over totalGamesCanPlay, so 3 and 10 read "3/10". In
// the pro mode gamesPlayableToday decides whether the play button can be pressed.
struct TournamentLimitsData {
    int totalGamesCanPlay = 0;
    int userCanPlayTillNow = 0;
    int gamesLimitCount = 0;
    int gamesPlayableToday = 0;
    VANTORO_RECORD(TournamentLimitsData, totalGamesCanPlay, userCanPlayTillNow, gamesLimitCount, gamesPlayableToday)
};

struct TournamentGamesLimit {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    // When absent, the client raises onTournamentLimitsFailed, so no limits are taken from the
    // zeros above.
    std::optional<TournamentLimitsData> data;
    VANTORO_RECORD(TournamentGamesLimit, statusCode, message, status, type, data)
};

struct TournamentRulesData {
    std::string _id;
    std::string gameRule;
    VANTORO_RECORD(TournamentRulesData, _id, gameRule)
};

struct TournamentRules {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    std::optional<TournamentRulesData> data;
    VANTORO_RECORD(TournamentRules, statusCode, message, status, type, data)
};

} // namespace Vantoro::Carrom
