#include "server/Tournaments.h"

#include "server/Config.h"
#include "server/Crypto.h"
#include "server/ResultRules.h"

#include <array>
#include <charconv>
#include <chrono>
#include <ctime>

namespace Vantoro::Services {

namespace {

struct Kind {
    int mode;
    const char* name;
    std::array<std::int64_t, 10> prizes;
    std::size_t prizeCount;
};

// The prizes, first place first, in the prize coin the operators pay outside the game.
constexpr Kind KINDS[] = {
    {Tournaments::ONE_VS_ONE, "Daily 1 vs 1", {500, 250, 100}, 3},
    {Tournaments::PRO, "Daily Pro", {1000, 500, 250, 100, 100, 50, 50, 50, 25, 25}, 10},
};

const Kind* KindOf(int mode) {
    for (const Kind& kind : KINDS)
        if (kind.mode == mode)
            return &kind;
    return nullptr;
}

// What the client fills in: {0} points for a win with the queen covered, {1} for a plain win, {3} and {4} the
// hours and days left, {5} the games in 24 hours, {6} in the whole tournament, {7} the points a match left
// costs and {8} the points a lost match costs. {2} is the client's figure for a loss with the queen; this
// wording does not use it.
constexpr std::string_view RULES =
    "<b>How points are won</b>\n"
    "Win a match: +{0} points when you cover the queen, +{1} otherwise.\n"
    "Lose a match: {8} points. Leave a match: {7} points.\n"
    "\n"
    "<b>Limits</b>\n"
    "Play up to {5} matches in any 24 hours, and {6} in the whole tournament.\n"
    "\n"
    "<b>When it ends</b>\n"
    "This tournament ends in about {3} hours ({4} days). The best places win the prizes above; a new "
    "tournament starts at once.";

std::int64_t NowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string IsoMillis(std::int64_t millis) {
    std::int64_t seconds = millis / 1000;
    std::string text = IsoTime(seconds);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03d", static_cast<int>(millis % 1000));
    return text.replace(text.size() - 5, 4, fraction);
}

int Mode(std::string_view text) {
    int value = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !KindOf(value))
        throw BadInput("the tournament mode is 1 or 2");
    return value;
}

std::string TournamentId(std::string_view text) {
    if (!IsId(text))
        throw BadInput("not a tournament's id");
    return std::string(text);
}

Json Row(const std::string& userId, std::int64_t rank, const std::string& userName, const std::string& imageUrl,
         std::int64_t points, std::int64_t reward, std::int64_t updatedMillis) {
    Json row;
    row["UserID"] = userId;
    row["rank"] = rank;
    row["userName"] = userName;
    row["imageUrl"] = imageUrl;
    row["points"] = points;
    row["reward"] = reward;
    row["updatedAt"] = updatedMillis > 0 ? IsoMillis(updatedMillis) : "";
    return row;
}

} // namespace

void Tournaments::CreateTables(Database& database) {
    database.Script(R"(
        CREATE TABLE IF NOT EXISTS tournaments (
            id TEXT PRIMARY KEY,
            mode INTEGER NOT NULL,
            name TEXT NOT NULL,
            start_time INTEGER NOT NULL,
            end_time INTEGER NOT NULL,
            games_in_24_hours INTEGER NOT NULL,
            total_games INTEGER NOT NULL,
            closed INTEGER NOT NULL DEFAULT 0
        );
        CREATE INDEX IF NOT EXISTS tournaments_by_mode ON tournaments (mode, closed, start_time);
        CREATE TABLE IF NOT EXISTS tournament_entries (
            tournament_id TEXT NOT NULL REFERENCES tournaments (id),
            user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
            points INTEGER NOT NULL DEFAULT 0,
            games INTEGER NOT NULL DEFAULT 0,
            joined_at INTEGER NOT NULL,
            updated_at INTEGER NOT NULL DEFAULT 0,
            final_rank INTEGER NOT NULL DEFAULT 0,
            reward INTEGER NOT NULL DEFAULT 0,
            PRIMARY KEY (tournament_id, user_id)
        );
        CREATE INDEX IF NOT EXISTS tournament_entries_by_points
            ON tournament_entries (tournament_id, games, points DESC, updated_at);
        CREATE TABLE IF NOT EXISTS tournament_games (
            tournament_id TEXT NOT NULL,
            user_id TEXT NOT NULL,
            played_at INTEGER NOT NULL
        );
        CREATE INDEX IF NOT EXISTS tournament_games_by_player ON tournament_games (tournament_id, user_id, played_at);
    )");
}

std::optional<Tournaments::Running> Tournaments::Find(Database& database, std::string_view tournamentId) {
    auto row = database.Select("SELECT id, start_time, end_time, games_in_24_hours, total_games, mode "
                               "FROM tournaments WHERE id = ?",
                               tournamentId);
    if (!row.Next())
        return std::nullopt;
    return Running{row.Text(0), row.Int(1), row.Int(2), int(row.Int(3)), int(row.Int(4))};
}

Tournaments::Running Tournaments::Current(Database& database, int mode, std::int64_t now) {
    std::string ended;
    {
        auto row = database.Select("SELECT id, start_time, end_time, games_in_24_hours, total_games FROM tournaments "
                                   "WHERE mode = ? AND closed = 0 ORDER BY start_time DESC LIMIT 1",
                                   mode);
        if (row.Next()) {
            Running running{row.Text(0), row.Int(1), row.Int(2), int(row.Int(3)), int(row.Int(4))};
            if (running.end > now)
                return running;
            ended = running.id;
        }
    }
    if (!ended.empty())
        Close(database, ended);
    // A second before now, so that the client, which counts the start as passed only strictly after it, shows
    // the new tournament as running at its first look.
    Running next{Crypto::NewId(), now - 1, now - 1 + LENGTH, GAMES_IN_24_HOURS, TOTAL_GAMES};
    database.Run("INSERT INTO tournaments (id, mode, name, start_time, end_time, games_in_24_hours, total_games) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?)",
                 next.id, mode, KindOf(mode)->name, next.start, next.end, next.gamesIn24Hours, next.totalGames);
    return next;
}

void Tournaments::Close(Database& database, const std::string& tournamentId) {
    auto mode = database.Select("SELECT mode FROM tournaments WHERE id = ?", tournamentId);
    const Kind* kind = mode.Next() ? KindOf(int(mode.Int(0))) : nullptr;
    struct Place {
        std::string userId;
        std::int64_t rank;
    };
    std::vector<Place> places;
    {
        auto rows = database.Select("SELECT user_id, row_number() OVER (ORDER BY points DESC, updated_at, user_id) "
                                    "FROM tournament_entries WHERE tournament_id = ? AND games > 0",
                                    tournamentId);
        while (rows.Next())
            places.push_back({rows.Text(0), rows.Int(1)});
    }
    for (const Place& place : places) {
        std::int64_t reward =
            kind && place.rank <= std::int64_t(kind->prizeCount) ? kind->prizes[std::size_t(place.rank - 1)] : 0;
        database.Run("UPDATE tournament_entries SET final_rank = ?, reward = ? WHERE tournament_id = ? AND user_id = ?",
                     place.rank, reward, tournamentId, place.userId);
        database.Run("UPDATE users SET tournaments_played = tournaments_played + 1, "
                     "tournaments_won = tournaments_won + ?, last_tournament_rank = ?, "
                     "best_tournament_rank = CASE WHEN best_tournament_rank = 0 THEN ? "
                     "ELSE min(best_tournament_rank, ?) END WHERE id = ?",
                     place.rank == 1, place.rank, place.rank, place.rank, place.userId);
    }
    database.Run("UPDATE tournaments SET closed = 1 WHERE id = ?", tournamentId);
}

void Tournaments::RecordResult(Database& database, const std::string& userId, int pointsChange, std::int64_t now) {
    auto state = database.Select("SELECT state FROM users WHERE id = ?", userId);
    if (!state.Next() || state.Int(0) == int(AccountState::Deleted))
        return;
    Running running = Current(database, PRO, now);
    std::int64_t millis = NowMillis();
    database.Run("INSERT OR IGNORE INTO tournament_entries (tournament_id, user_id, joined_at) VALUES (?, ?, ?)",
                 running.id, userId, now);
    auto games = database.Select("SELECT games FROM tournament_entries WHERE tournament_id = ? AND user_id = ?",
                                 running.id, userId);
    std::int64_t total = games.Next() ? games.Int(0) : 0;
    auto recent = database.Select("SELECT count(*) FROM tournament_games WHERE tournament_id = ? AND user_id = ? "
                                  "AND played_at > ?",
                                  running.id, userId, now - 24 * 3600);
    std::int64_t today = recent.Next() ? recent.Int(0) : 0;
    if (total >= running.totalGames || today >= running.gamesIn24Hours)
        return;
    database.Run("INSERT INTO tournament_games (tournament_id, user_id, played_at) VALUES (?, ?, ?)", running.id,
                 userId, now);
    // Equal points rank by who reached them first, so two games counted within one millisecond still get stamps
    // in the order they came.
    database.Run("UPDATE tournament_entries SET points = max(0, points + ?), games = games + 1, "
                 "updated_at = max(?, (SELECT coalesce(max(updated_at), 0) + 1 FROM tournament_entries "
                 "WHERE tournament_id = ?)) WHERE tournament_id = ? AND user_id = ?",
                 pointsChange, millis, running.id, running.id, userId);
}

std::string Tournaments::EndNow(Database& database, int mode) {
    if (!KindOf(mode))
        throw BadInput("the tournament mode is 1 or 2");
    return database.Transaction([&] {
        std::int64_t now = std::time(nullptr);
        Running running = Current(database, mode, now);
        database.Run("UPDATE tournaments SET end_time = ? WHERE id = ?", now, running.id);
        Current(database, mode, now);
        return running.id;
    });
}

void Tournaments::Register(Router& router) {
    auto get = [&](const char* path, Response (Tournaments::*handler)(const Request&, std::string_view)) {
        router.Add(
            "GET", path,
            [this, handler](const Request& request, std::string_view argument) {
                return (this->*handler)(request, argument);
            },
            SMALL_BODY);
    };
    get("/v1/getTournamentDetails/{}", &Tournaments::Details);
    get("/v1/usersTournament/{}", &Tournaments::Entered);
    get("/v1/tournament/leaderBoard/{}", &Tournaments::Leaderboard);
    get("/v1/tournament/userDetailAfterEnd/{}", &Tournaments::AfterEnd);
    get("/v1/tournament/checkUserCanPlay/{}", &Tournaments::Limits);
    get("/v1/tournament/getGameRules/{}", &Tournaments::Rules);
    router.Add(
        "POST", "/v1/joinTournament/", [this](const Request& request, std::string_view) { return Join(request); },
        SMALL_BODY);
    // No game servers stand behind the services: a tournament match's enter and removal are only acknowledged.
    router.Add(
        "POST", "/v1/tournament/enter/",
        [this](const Request& request, std::string_view) {
            Id(ParseObject(request.body), "userId");
            auto caller = sessions.Authenticate(request);
            if (auto* refusal = std::get_if<Response>(&caller))
                return std::move(*refusal);
            return Accepted("entered");
        },
        SMALL_BODY);
    router.Add(
        "DELETE", "/v1/tournament/deleteUser/{}",
        [this](const Request& request, std::string_view id) {
            if (!IsId(id))
                throw BadInput("not a player's id");
            auto caller = sessions.Authenticate(request);
            if (auto* refusal = std::get_if<Response>(&caller))
                return std::move(*refusal);
            return Accepted("removed");
        },
        SMALL_BODY);
}

Response Tournaments::Details(const Request& request, std::string_view modeText) {
    int mode = Mode(modeText);
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    std::int64_t now = std::time(nullptr);
    Running running = database.Transaction([&] { return Current(database, mode, now); });
    const Kind& kind = *KindOf(mode);
    Json tournament;
    tournament["_id"] = running.id;
    tournament["name"] = kind.name;
    tournament["thirdPrize"] = kind.prizes[2];
    tournament["secondPrize"] = kind.prizes[1];
    tournament["firstPrize"] = kind.prizes[0];
    tournament["startTime"] = IsoTime(running.start);
    tournament["endTime"] = IsoTime(running.end);
    // Read as late as possible: the client sets its clock's offset by it.
    tournament["serverTime"] = IsoMillis(NowMillis());
    tournament["status"] = 1;
    tournament["gamesIn24hour"] = running.gamesIn24Hours;
    tournament["totalGamesCanPlay"] = running.totalGames;
    tournament["deductPointsOnLosingGameByLeaving"] = ResultRules::LEAVE_POINTS;
    tournament["losePoints"] = ResultRules::LOSE_POINTS;
    tournament["pointsOnWinByLeaving"] = ResultRules::WIN_POINTS;
    tournament["queenCoverPoints"] = ResultRules::QUEEN_POINTS;
    tournament["winPoints"] = ResultRules::WIN_POINTS;
    Json prizes = Json::array();
    for (std::size_t i = 0; i < kind.prizeCount; ++i)
        prizes.push_back(kind.prizes[i]);
    tournament["prizes"] = std::move(prizes);
    return Accepted("tournaments", Json::array({std::move(tournament)}));
}

Response Tournaments::Join(const Request& request) {
    std::string tournamentId = Id(ParseObject(request.body), "tournamentId");
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    const std::string& me = std::get<Caller>(caller).userId;
    std::int64_t now = std::time(nullptr);
    return database.Transaction([&]() -> Response {
        auto found = database.Select("SELECT mode FROM tournaments WHERE id = ?", tournamentId);
        if (!found.Next())
            return Refused(404, "no such tournament");
        int mode = int(found.Int(0));
        if (Current(database, mode, now).id != tournamentId)
            return Refused(409, "the tournament has ended");
        database.Run("INSERT OR IGNORE INTO tournament_entries (tournament_id, user_id, joined_at) VALUES (?, ?, ?)",
                     tournamentId, me, now);
        return Accepted("joined");
    });
}

Response Tournaments::Entered(const Request& request, std::string_view modeText) {
    int mode = Mode(modeText);
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    const std::string& me = std::get<Caller>(caller).userId;
    std::int64_t now = std::time(nullptr);
    Running running = database.Transaction([&] { return Current(database, mode, now); });
    Json list = Json::array();
    auto entry =
        database.Select("SELECT 1 FROM tournament_entries WHERE tournament_id = ? AND user_id = ?", running.id, me);
    if (entry.Next())
        list.push_back(Json{{"status", 1}, {"tournamentId", running.id}});
    return Accepted("entered tournaments", std::move(list));
}

Response Tournaments::Leaderboard(const Request& request, std::string_view idText) {
    std::string tournamentId = TournamentId(idText);
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    const std::string& me = std::get<Caller>(caller).userId;
    if (!Find(database, tournamentId))
        return Failed(404, "no such tournament");

    Json rows = Json::array();
    Json own = Row("", 0, "", "", 0, 0, 0);
    auto ranked = database.Select(
        "SELECT e.user_id, row_number() OVER (ORDER BY e.points DESC, e.updated_at, e.user_id), u.user_name, "
        "u.image_url, e.points, e.reward, e.updated_at, u.name, u.picture_version "
        "FROM tournament_entries e JOIN users u ON u.id = e.user_id "
        "WHERE e.tournament_id = ? AND e.games > 0 AND u.state = 0 "
        "ORDER BY e.points DESC, e.updated_at, e.user_id",
        tournamentId);
    bool ownFound = false;
    while (ranked.Next()) {
        std::int64_t rank = ranked.Int(1);
        std::string name = ranked.Text(7).empty() ? ranked.Text(2) : ranked.Text(7);
        bool mine = ranked.Text(0) == me;
        if (rank <= LEADERBOARD_ROWS || mine) {
            Json row = Row(ranked.Text(0), rank, name,
                           accounts.PictureUrl(request, ranked.Text(0), ranked.Text(3), ranked.Int(8)), ranked.Int(4),
                           ranked.Int(5), ranked.Int(6));
            if (mine) {
                own = row;
                ownFound = true;
            }
            if (rank <= LEADERBOARD_ROWS)
                rows.push_back(std::move(row));
        }
        if (rank > LEADERBOARD_ROWS && ownFound)
            break;
    }
    if (!ownFound) {
        // Entered but not placed yet: rank 0, with the player's own name and the moment it entered.
        auto entry = database.Select("SELECT u.name, u.image_url, e.updated_at, u.picture_version "
                                     "FROM tournament_entries e "
                                     "JOIN users u ON u.id = e.user_id WHERE e.tournament_id = ? AND e.user_id = ?",
                                     tournamentId, me);
        if (entry.Next())
            own = Row(me, 0, entry.Text(0), accounts.PictureUrl(request, me, entry.Text(1), entry.Int(3)), 0, 0,
                      entry.Int(2));
    }
    Json body = Envelope(200, "leaderboard", true);
    body["data"] = std::move(rows);
    body["userData"] = std::move(own);
    return JsonReply(body);
}

Response Tournaments::AfterEnd(const Request& request, std::string_view idText) {
    std::string tournamentId = TournamentId(idText);
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    const std::string& me = std::get<Caller>(caller).userId;
    auto mode = database.Select("SELECT mode FROM tournaments WHERE id = ?", tournamentId);
    if (!mode.Next())
        return Failed(404, "no such tournament");
    int tournamentMode = int(mode.Int(0));
    std::int64_t now = std::time(nullptr);
    // Looking closes it when its time is up.
    database.Transaction([&] { Current(database, tournamentMode, now); });
    auto closed = database.Select("SELECT closed FROM tournaments WHERE id = ?", tournamentId);
    if (!closed.Next() || closed.Int(0) == 0)
        return Failed(409, "the tournament is still running");
    auto entry = database.Select("SELECT e.final_rank, u.name, u.image_url, e.points, e.reward, e.updated_at, "
                                 "u.picture_version "
                                 "FROM tournament_entries e JOIN users u ON u.id = e.user_id "
                                 "WHERE e.tournament_id = ? AND e.user_id = ?",
                                 tournamentId, me);
    if (!entry.Next())
        return Failed(404, "the player had not entered that tournament");
    return Accepted("final place",
                    Row(me, entry.Int(0), entry.Text(1), accounts.PictureUrl(request, me, entry.Text(2), entry.Int(6)),
                        entry.Int(3), entry.Int(4), entry.Int(5)));
}

Response Tournaments::Limits(const Request& request, std::string_view idText) {
    std::string tournamentId = TournamentId(idText);
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    const std::string& me = std::get<Caller>(caller).userId;
    auto running = Find(database, tournamentId);
    if (!running)
        return Failed(404, "no such tournament");
    std::int64_t now = std::time(nullptr);
    auto games = database.Select("SELECT games FROM tournament_entries WHERE tournament_id = ? AND user_id = ?",
                                 tournamentId, me);
    std::int64_t played = games.Next() ? games.Int(0) : 0;
    auto recent = database.Select("SELECT count(*) FROM tournament_games WHERE tournament_id = ? AND user_id = ? "
                                  "AND played_at > ?",
                                  tournamentId, me, now - 24 * 3600);
    std::int64_t today = recent.Next() ? recent.Int(0) : 0;
    std::int64_t left = std::max<std::int64_t>(0, running->totalGames - played);
    Json limits;
    limits["totalGamesCanPlay"] = running->totalGames;
    limits["userCanPlayTillNow"] = left;
    limits["gamesLimitCount"] = played;
    limits["gamesPlayableToday"] =
        running->end > now ? std::min(left, std::max<std::int64_t>(0, running->gamesIn24Hours - today)) : 0;
    return Accepted("limits", std::move(limits));
}

Response Tournaments::Rules(const Request& request, std::string_view modeText) {
    int mode = Mode(modeText);
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    Json rules;
    rules["_id"] = "rules-" + std::to_string(mode);
    rules["gameRule"] = PercentEncode(RULES);
    return Accepted("rules", std::move(rules));
}

} // namespace Vantoro::Services
