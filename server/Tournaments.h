#pragma once

// Tournaments: one always running for each of the two tournament modes (one-against-one and pro). When one ends,
// the next request that looks at the mode closes it, ranks its players and starts the next one at once, so the
// client always finds a tournament to enter and a countdown to show.
//
// A player enters a tournament, then plays tournament matches; each counted result of a tournament match
// (Matches) moves the player's points in the running pro tournament, within its limits: at most
// `gamesIn24hour` games in any 24 hours and `totalGamesCanPlay` in the whole tournament. A result beyond a
// limit is recorded as a match but moves no points. A tournament result enters the player when it had not
// entered yet, so that a match played is never lost to the standings.
//
// Places: players are placed once they have played a game, by points, then by who reached them first; a
// player who entered and has not played is unplaced, rank 0. When a tournament closes, every placed player
// keeps its final place and the prize of that place (the prizes are the operators' own currency and paid
// outside the game: the services pay no coins), and its record's tournament figures grow.
//
// Dates travel as the client's date-time texts (Reply.h, IsoTime). The rules are a template with nine
// placeholders that the client fills in; it travels percent-encoded, because the client decodes it.

#include "server/Accounts.h"
#include "server/Database.h"
#include "server/Reply.h"
#include "server/Router.h"
#include "server/Sessions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantoro::Services {

class Tournaments {
public:
    static constexpr int ONE_VS_ONE = 1;
    static constexpr int PRO = 2;
    // A day: long enough to climb, short enough that a player sees a tournament end and the next begin.
    static constexpr std::int64_t LENGTH = 24 * 3600;
    // The rows a leaderboard reply carries, from the top; the player's own row comes beside them.
    static constexpr int LEADERBOARD_ROWS = 100;
    static constexpr int GAMES_IN_24_HOURS = 10;
    static constexpr int TOTAL_GAMES = 50;

    Tournaments(Database& database, Sessions& sessions, const Accounts& accounts)
        : database(database), sessions(sessions), accounts(accounts) {}
    static void CreateTables(Database& database);
    void Register(Router& router);

    // A counted result of a tournament match for one player; runs inside the caller's transaction.
    static void RecordResult(Database& database, const std::string& userId, int pointsChange, std::int64_t now);
    // The operator's command: the running tournament of a mode ends now, and the next starts with the next
    // request. Gives the id of the one that ended.
    static std::string EndNow(Database& database, int mode);

private:
    struct Running {
        std::string id;
        std::int64_t start = 0;
        std::int64_t end = 0;
        int gamesIn24Hours = 0;
        int totalGames = 0;
    };

    // The running tournament of a mode, after closing one that has ended and starting its successor; runs inside
    // the caller's transaction.
    static Running Current(Database& database, int mode, std::int64_t now);
    static void Close(Database& database, const std::string& tournamentId);
    static std::optional<Running> Find(Database& database, std::string_view tournamentId);

    Response Details(const Request& request, std::string_view mode);
    Response Join(const Request& request);
    Response Entered(const Request& request, std::string_view mode);
    Response Leaderboard(const Request& request, std::string_view tournamentId);
    Response AfterEnd(const Request& request, std::string_view tournamentId);
    Response Limits(const Request& request, std::string_view tournamentId);
    Response Rules(const Request& request, std::string_view mode);

    Database& database;
    Sessions& sessions;
    const Accounts& accounts;
};

} // namespace Vantoro::Services
