/*
 * Pairs players who search for the same mode and table, and lets a player of a lost match call it
 * off. Searches wait in memory, in `waiting`, while match_pairings keeps in the database who was
 * given which room; Opponent() and VoidGame() read it later. A search first writes a pairing with
 * an empty second player, which the next player's search fills in. Void reports go to
 * match_reports, where the first counted row of a match decides its outcome. CreateTables() has to
 * run before the rest, since the handlers expect its tables and its rule for the computer
 * opponent.
 */
#include "server/Crypto.h"
#include "server/Matches.h"
#include "server/Reply.h"

#include <charconv>
#include <chrono>

namespace Vantoro::Services {

namespace {

// Game modes and tables as the client numbers them, with room to spare.
constexpr int MAX_MODE = 99;
constexpr int MAX_TABLE = 99;
// The room service has one region: its own.
constexpr int CLOUD_REGION = 0;
// How the computer opponent looks when a client presents it: a player a few levels up.
constexpr int COMPUTER_EXPERIENCE = 750;
// As long as the room service's room names.
constexpr std::size_t MAX_ROOM_NAME = 128;

// Wall-clock seconds, for rows that outlive a restart; the wait in FindMatch() is measured with
// `clock` instead. Two rows written within one second carry the same time, so a query for the
// newest needs a second sort key.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The whole text has to be digits: "7" and "07" give 7, while "", "7x", "+7" and "-1" are refused,
// as is a number too large for an int.
int Number(std::string_view text, int max, const char* what) {
    int value = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > max)
        throw BadInput(std::string(what) + " is not a number from 0 to " + std::to_string(max));
    return value;
}

} // namespace

Matches::Matches(Database& database, Sessions& sessions, const Clock& clock, Push& push, const Accounts& accounts)
    : database(database), sessions(sessions), clock(clock), push(push), accounts(accounts) {}

void Matches::CreateTables(Database& database) {
    database.Script(R"(
        CREATE TABLE IF NOT EXISTS match_reports (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            room_id TEXT NOT NULL,
            reporter TEXT NOT NULL,
            winner TEXT NOT NULL,
            loser TEXT NOT NULL,
            mode INTEGER NOT NULL,
            theme INTEGER NOT NULL,
            spent_time INTEGER NOT NULL,
            by_leaving INTEGER NOT NULL,
            report TEXT NOT NULL,
            counted INTEGER NOT NULL,
            paired INTEGER NOT NULL DEFAULT 0,
            reported_at INTEGER NOT NULL
        );
        CREATE INDEX IF NOT EXISTS match_reports_by_room ON match_reports (room_id);
        CREATE INDEX IF NOT EXISTS match_reports_by_players ON match_reports (winner, loser, reported_at);
        CREATE TABLE IF NOT EXISTS rematches (
            id TEXT PRIMARY KEY,
            asker TEXT NOT NULL,
            asked TEXT NOT NULL,
            bet INTEGER NOT NULL,
            asked_at INTEGER NOT NULL,
            answered_at INTEGER,
            accepted INTEGER,
            version TEXT
        );
        CREATE INDEX IF NOT EXISTS rematches_by_players ON rematches (asker, asked, asked_at);
        CREATE TABLE IF NOT EXISTS match_pairings (
            room_id TEXT PRIMARY KEY,
            first TEXT NOT NULL,
            second TEXT NOT NULL,
            paired_at INTEGER NOT NULL
        );
        CREATE INDEX IF NOT EXISTS match_pairings_by_first ON match_pairings (first, paired_at);
        CREATE INDEX IF NOT EXISTS match_pairings_by_second ON match_pairings (second, paired_at);
        CREATE TABLE IF NOT EXISTS hard_computer (
            id TEXT PRIMARY KEY,
            win_streak INTEGER NOT NULL
        );
    )");
    // The users table must exist by now. OR IGNORE keeps the account of an earlier start as it is,
    // so this can run at every start.
    database.Run("INSERT OR IGNORE INTO users (id, user_name, name, login_type, experience, current_gold, total_gold, "
                 "created_at) VALUES (?, 'computer', 'Computer', 0, ?, 0, 0, ?)",
                 COMPUTER_ID, COMPUTER_EXPERIENCE, Now());
    // The row's id is new each time, so a key conflict would not stop a second row; the count
    // does. A win streak changed in the table therefore survives a restart.
    auto rules = database.Select("SELECT count(*) FROM hard_computer");
    if (rules.Next() && rules.Int(0) == 0)
        database.Run("INSERT INTO hard_computer (id, win_streak) VALUES (?, ?)", Crypto::NewId(), HARD_COMPUTER_STREAK);
}

void Matches::RecordPairing(Database& database, const std::string& roomId, const std::string& first,
                            const std::string& second) {
    // A room's row is filled in once. After (A, "") a call with (A, B) makes it A and B, and a
    // later call with (A, C) changes nothing, because the stored second player is no longer empty.
    // The first player stays as first written, and paired_at moves to the moment the two met.
    database.Run("INSERT INTO match_pairings (room_id, first, second, paired_at) VALUES (?, ?, ?, ?) "
                 "ON CONFLICT (room_id) DO UPDATE SET second = excluded.second, paired_at = excluded.paired_at "
                 "WHERE second = ''",
                 roomId, first, second, Now());
}

std::string Matches::Opponent(Database& database, const std::string& player) {
    // The rowid settles pairings of the same second in favour of the row inserted later.
    auto newest = database.Select("SELECT first, second FROM match_pairings WHERE first = ? OR second = ? "
                                  "ORDER BY paired_at DESC, rowid DESC LIMIT 1",
                                  player, player);
    if (!newest.Next())
        return "";
    // When the newest row is a search still waiting alone, its second player is empty and so is
    // the answer, even if an older row names an opponent.
    return newest.Text(0) == player ? newest.Text(1) : newest.Text(0);
}

// The handlers capture `this`, so this object must live as long as the router may call them.
void Matches::Register(Router& router) {
    router.Add(
        "GET", "/v2/game/find_match/{}/{}",
        [this](const Request& request, std::string_view argument) { return FindMatch(request, argument); }, SMALL_BODY);
    // The body is checked before the session, so a malformed one is reported as bad input even
    // without a live session.
    router.Add(
        "POST", "/v1/game/enter",
        [this](const Request& request, std::string_view) {
            Id(ParseObject(request.body), "userId");
            return Acknowledge(request, "entered");
        },
        SMALL_BODY);
    router.Add(
        "DELETE", "/v1/game/deleteUser/{}",
        [this](const Request& request, std::string_view id) {
            if (!IsId(id))
                throw BadInput("not a player's id");
            return Acknowledge(request, "removed");
        },
        SMALL_BODY);
    // The client names no match when it releases one; a game server's release would name its port.
    for (const char* release : {"/v1/game/deleteProcess/", "/v1/game/deleteProcess/{}"})
        router.Add(
            "DELETE", release,
            [this](const Request& request, std::string_view) { return Acknowledge(request, "released"); }, SMALL_BODY);
    router.Add(
        "PUT", "/v2/game/endGame", [this](const Request& request, std::string_view) { return EndGame(request); },
        SMALL_BODY);
    router.Add(
        "PUT", "/v2/game/voidGame", [this](const Request& request, std::string_view) { return VoidGame(request); },
        SMALL_BODY);
    router.Add(
        "POST", "/v1/game/rematch/", [this](const Request& request, std::string_view) { return Rematch(request); },
        SMALL_BODY);
    router.Add(
        "POST", "/v1/game/rematch_status/",
        [this](const Request& request, std::string_view) { return RematchAnswer(request); }, SMALL_BODY);
    // Asked before sign-in, so it takes no session.
    router.Add(
        "GET", "/v1/tournament/hardAI", [this](const Request&, std::string_view) { return HardComputer(); },
        SMALL_BODY);
}

Response Matches::FindMatch(const Request& request, std::string_view modeAndTable) {
    auto segments = Segments(modeAndTable);
    int mode = Number(segments.at(0), MAX_MODE, "the game mode");
    int table = Number(segments.at(1), MAX_TABLE, "the table");
    auto caller = sessions.Authenticate(request);
    // Authenticate() yields either the caller or a finished refusal, which goes back to the client
    // as it stands.
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    const std::string& me = std::get<Caller>(caller).userId;

    double now = clock.Now();
    // Old searches are cleared here, when someone searches, and not by a timer. A search begun at
    // 100 can still be met at 105.9 but not at 106. The caller's own searches go too, under
    // whatever mode and table, so the lookup below cannot pair a player with itself. erase()
    // returns the next entry, which keeps the loop valid.
    for (auto search = waiting.begin(); search != waiting.end();) {
        bool over = now - search->second.since >= WAIT_SECONDS || search->second.userId == me;
        search = over ? waiting.erase(search) : std::next(search);
    }

    Json users = Json::array();
    std::string roomId;
    auto found = waiting.find({mode, table});
    if (found != waiting.end()) {
        roomId = found->second.roomId;
        users.push_back(found->second.userId);
        // The pairing is written before the waiter is erased: `found` still supplies the first
        // player's id, and if the write throws, the waiter stays in place for the next search.
        RecordPairing(database, roomId, found->second.userId, me);
        waiting.erase(found);
    } else {
        roomId = Crypto::NewId();
        // The lone player is recorded at once, so VoidGame() knows it as a player of this room
        // even if nobody else comes. Only after that can a newcomer find the search.
        RecordPairing(database, roomId, me, "");
        waiting[{mode, table}] = {me, roomId, now};
    }
    // The waiting player is listed first and the caller last; a list of one tells the client that
    // it is waiting.
    users.push_back(me);

    Json room;
    room["roomId"] = roomId;
    room["mode"] = mode;
    room["themeIndex"] = table;
    room["cloudRegion"] = CLOUD_REGION;
    room["users"] = std::move(users);
    return Accepted("match found", std::move(room));
}

// A rematch's results are kept under the players' newest accepted rematch, which is the one played in their room:
// its void report is kept there too, so that one of the two counts and never both.
std::string Matches::MatchKey(const std::string& roomId, const std::string& first, const std::string& second) {
    // "abc" is its own key. "abc#2" gives the key of the two players' newest accepted rematch, or
    // "abc#2" itself when they have none.
    if (roomId.find('#') == std::string::npos)
        return roomId;
    std::optional<std::string> rematch = NewestRematch(first, second);
    return rematch ? *rematch : roomId;
}

// Refuses in a fixed order: bad input, no live session, a caller who did not play in the room
// (403), a room still held (409). Only then is the report written.
Response Matches::VoidGame(const Request& request) {
    Json body = ParseObject(request.body);
    std::string roomId = Text(body, "roomId", MAX_ROOM_NAME);
    if (roomId.empty() || !IsPlainText(roomId))
        throw BadInput("roomId is empty or holds control characters");
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    const std::string& reporter = std::get<Caller>(caller).userId;
    // A rematch is named after its room, with its number after a '#'.
    std::string room = roomId.substr(0, roomId.find('#'));
    // Pairings are stored under the bare room name, so "abc#2" is looked up as "abc". An unknown
    // room leaves both players empty and ends in the same 403 as a stranger's report.
    auto pairing = database.Select("SELECT first, second FROM match_pairings WHERE room_id = ?", room);
    std::string first, second;
    if (pairing.Next())
        first = pairing.Text(0), second = pairing.Text(1);
    if (first != reporter && second != reporter)
        return Failed(403, "only a player of the match calls it off");
    // Without a callback from WatchRooms() this check is skipped.
    if (roomHeld && roomHeld(room))
        return Failed(409, "the room is still open: its match may go on");
    // Looking for a counted report and adding this one share a transaction, so no other report can
    // come between them and both be counted.
    bool voided = database.Transaction([&] {
        std::string key = MatchKey(roomId, first, second);
        // The first column is 1 for a void report, whose winner is empty, and 0 for a real result.
        auto counted = database.Select(
            "SELECT winner = '' FROM match_reports WHERE room_id = ? AND counted = 1 ORDER BY id LIMIT 1", key);
        bool earlier = counted.Next();
        bool earlierVoid = earlier && counted.Int(0) == 1;
        // A void report has no winner and no loser.
        database.Run(
            "INSERT INTO match_reports (room_id, reporter, winner, loser, mode, theme, spent_time, by_leaving, "
            "report, counted, reported_at) VALUES (?, ?, '', '', 0, 0, 0, 0, ?, ?, ?)",
            key, reporter, body.dump(), !earlier, Now());
        // The report is stored in any case, but `counted` is set only if it is the first. The
        // first phone's void counts and returns true; the second phone's does not count, yet also
        // returns true, because the counted one is void. After a counted result both get false.
        return !earlier || earlierVoid;
    });
    return Accepted(voided ? "the match is void" : "the match's result counted", Json{{"voided", voided}});
}

Response Matches::Acknowledge(const Request& request, std::string_view message) {
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    return Accepted(message);
}

Response Matches::HardComputer() {
    // Read from the table at each request, so a changed win streak shows without a restart.
    auto row = database.Select("SELECT win_streak, id FROM hard_computer LIMIT 1");
    if (!row.Next())
        throw DatabaseError("the hard computer's rule is missing");
    Json data;
    data["winStreakForHardAI"] = row.Int(0);
    data["_id"] = row.Text(1);
    return Accepted("hard computer", std::move(data));
}

} // namespace Vantoro::Services
