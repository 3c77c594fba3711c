/*
 * Serves the friend list, the player search and the challenges between friends. A friendship is
 * two rows, one for each direction, written and deleted together. A challenge is open while it has
 * no answer and is younger than CHALLENGE_OPEN; answering it or replacing it fills answered_at,
 * while growing old changes nothing in the table. Handlers that take input check its form before
 * they authenticate the caller, and only then look at the stored state. Push messages go out after
 * the transaction they report has been committed.
 */
#include "server/Friends.h"

#include "server/Crypto.h"
#include "server/Matches.h"
#include "server/Reply.h"
#include "src/engine/CaseFold.h"

#include <chrono>
#include <vector>

namespace Vantoro::Services {

namespace {

constexpr std::size_t MAX_VERSION = 32;
// The room service has one region: its own.
constexpr int CLOUD_REGION = 0;
// The game mode of a match between friends, as the client numbers it.
constexpr int MODE_WITH_FRIENDS = 3;

// The columns a friend record is made of, for a users table aliased u, up to the FROM. The last says whether the
// caller has an open challenge to that player: the query's first two values are the caller's id and OpenSince().
constexpr const char* FRIEND_SELECT =
    "SELECT u.id, u.experience, u.name, u.image_url, u.user_name, u.picture_version, EXISTS (SELECT 1 FROM challenges "
    "mine WHERE mine.challenger = ? AND mine.challenged = u.id AND mine.answered_at IS NULL AND mine.asked_at >= ?) ";

// Whole seconds, so two rows can carry the same time; the queries that sort by time use rowid to
// settle such ties.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The earliest asked_at that still counts as open. With a limit of 60 seconds and a clock at 1000
// this gives 940, and a challenge asked at exactly 940 is still open, because the queries compare
// with >=.
std::int64_t OpenSince() {
    return Now() - static_cast<std::int64_t>(Friends::CHALLENGE_OPEN);
}

// Strips blanks at both ends and leaves those inside: "  Ann Lee " becomes "Ann Lee", and a text
// of nothing but blanks becomes empty.
std::string Trimmed(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// The data object that Add(), Challenge() and Decline() answer with. The table number travels as
// "bet", and alreadyChallenged is true only when the other player's challenge came first.
Json ChallengeAnswer(bool alreadyChallenged, std::int64_t table, std::string_view challengerId) {
    Json data;
    data["alreadyChallenged"] = alreadyChallenged;
    data["bet"] = table;
    data["challengerId"] = challengerId;
    return data;
}

// The version an answer to a challenge names is only checked for being text.
void CheckVersion(const Json& body) {
    std::string version = OptionalText(body, "version", MAX_VERSION).value_or("");
    if (!IsPlainText(version))
        throw BadInput("version holds control characters");
}

// An unknown id, an account that is not active and the computer player all give false, so a caller
// can't tell which it was. The computer's id is turned away before the table is read.
bool IsActivePlayer(Database& database, const std::string& id) {
    if (id == Matches::COMPUTER_ID)
        return false;
    auto row = database.Select("SELECT state FROM users WHERE id = ?", id);
    return row.Next() && AccountState(row.Int(0)) == AccountState::Active;
}

} // namespace

Friends::Friends(Database& database, Sessions& sessions, Push& push, const Accounts& accounts)
    : database(database), sessions(sessions), push(push), accounts(accounts) {}

void Friends::CreateTables(Database& database) {
    // In challenges, answered_at, accepted and room_id stay NULL until there is an answer. A
    // refused, replaced or withdrawn challenge gets accepted = 0 and no room; an accepted one gets
    // 1 and its room's id. The first index fits the lookup for a pair of players, the second the
    // list of challenges a player has received.
    database.Script(R"(
        CREATE TABLE IF NOT EXISTS friends (
            user_id TEXT NOT NULL,
            friend_id TEXT NOT NULL,
            since INTEGER NOT NULL,
            PRIMARY KEY (user_id, friend_id)
        );
        CREATE TABLE IF NOT EXISTS challenges (
            id TEXT PRIMARY KEY,
            challenger TEXT NOT NULL,
            challenged TEXT NOT NULL,
            table_number INTEGER NOT NULL,
            asked_at INTEGER NOT NULL,
            answered_at INTEGER,
            accepted INTEGER,
            room_id TEXT
        );
        CREATE INDEX IF NOT EXISTS challenges_by_players ON challenges (challenger, challenged, asked_at);
        CREATE INDEX IF NOT EXISTS challenges_by_challenged ON challenges (challenged, asked_at);
    )");
}

void Friends::Register(Router& router) {
    // Wraps a member function as a route handler and drops the path argument, which these fixed
    // paths don't need. The handlers capture this, so the Friends object has to live as long as
    // the router may call them.
    auto post = [&](const char* path, Response (Friends::*handler)(const Request&)) {
        router.Add(
            "POST", path,
            [this, handler](const Request& request, std::string_view) { return (this->*handler)(request); },
            SMALL_BODY);
    };
    post("/v1/friend/searchUser", &Friends::Search);
    post("/v1/friend/addFriend", &Friends::Add);
    post("/v1/friend/challengeFriend", &Friends::Challenge);
    post("/v2/friend/acceptChallenge", &Friends::Accept);
    post("/v1/friend/declineChallenge", &Friends::Decline);
    router.Add(
        "DELETE", "/v1/friend/removeFriend/{}",
        [this](const Request& request, std::string_view id) { return Remove(request, id); }, SMALL_BODY);
    router.Add(
        "GET", "/v1/friend/getFriends", [this](const Request& request, std::string_view) { return List(request); },
        SMALL_BODY);
    router.Add(
        "GET", "/v1/friend/getChallenges",
        [this](const Request& request, std::string_view) { return Challenges(request); }, SMALL_BODY);
}

PushData Friends::Sender(Database& database, const Accounts& accounts, const Request& request,
                         const std::string& userId) {
    // With no row for the user the message still carries "_id", just without name, user name and
    // picture.
    auto row = database.Select("SELECT name, user_name, image_url, picture_version FROM users WHERE id = ?", userId);
    PushData data;
    data["_id"] = userId;
    if (row.Next()) {
        data["name"] = row.Text(0);
        data["userName"] = row.Text(1);
        data["imageUrl"] = accounts.PictureUrl(request, userId, row.Text(2), row.Int(3));
    }
    return data;
}

// Reads its columns by position, so the numbers here and the order in FRIEND_SELECT must change
// together: 4 is the user name, 5 the picture's version and 6 the open-challenge flag. Email,
// region and port are fixed fillers that come from no column.
Json Friends::Record(Database::Query& row, const Request& request) const {
    Json record;
    record["_id"] = row.Text(0);
    record["experience"] = row.Int(1);
    record["email"] = "";
    record["name"] = row.Text(2);
    record["imageUrl"] = accounts.PictureUrl(request, row.Text(0), row.Text(3), row.Int(5));
    record["userName"] = row.Text(4);
    record["isChallenged"] = row.Int(6) != 0;
    record["region"] = "";
    record["port"] = 0;
    return record;
}

// Takes the cursor by value, so its statement is handed back once the list is built. The list
// starts as an array, which makes an empty result [] rather than null.
Json Friends::Records(Database::Query rows, const Request& request) const {
    Json list = Json::array();
    while (rows.Next())
        list.push_back(Record(rows, request));
    return list;
}

// One direction is enough to ask for, since Add() and Remove() treat both rows as one unit.
bool Friends::AreFriends(const std::string& one, const std::string& other) const {
    auto row = database.Select("SELECT 1 FROM friends WHERE user_id = ? AND friend_id = ?", one, other);
    return row.Next();
}

// The direction matters: this finds what challenger asked of challenged, not the reverse. Of
// several open challenges the latest wins, and of two from the same second the one inserted last.
std::optional<Friends::OpenChallenge> Friends::LatestOpen(const std::string& challenger,
                                                          const std::string& challenged) const {
    auto open = database.Select("SELECT id, table_number FROM challenges WHERE challenger = ? AND challenged = ? AND "
                                "answered_at IS NULL AND asked_at >= ? ORDER BY asked_at DESC, rowid DESC LIMIT 1",
                                challenger, challenged, OpenSince());
    if (!open.Next())
        return std::nullopt;
    return OpenChallenge{open.Text(0), open.Int(1)};
}

// The sender is the player the message is about, not the one who receives it. Numbers are turned
// into text here, so table 3 is sent as "3" under both keys. The type is "0" for a new challenge
// and "1" for an accepted one.
PushData Friends::ChallengeMessage(const Request& request, const std::string& sender, const char* type,
                                   std::int64_t table) const {
    PushData message = Sender(database, accounts, request, sender);
    message["notificationType"] = type;
    message["bet"] = std::to_string(table);
    message["themeIndex"] = std::to_string(table);
    return message;
}

Response Friends::Search(const Request& request) {
    Json body = ParseObject(request.body);
    std::string search = Trimmed(Written(body, "search", MAX_SEARCH));
    // The check comes after trimming, so blanks alone are refused. An empty search would otherwise
    // match every player, because instr() finds an empty text at position 1.
    if (search.empty() || !IsPlainText(search))
        throw BadInput("search for a name or a user name");
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    // A reference into caller, which therefore has to stay in scope for as long as the id is used.
    const std::string& me = std::get<Caller>(caller).userId;

    // Letters of every script match in any case, folded as the game's own filter folds them.
    std::string folded = FoldCase(search);
    // The first two values fill the placeholders inside FRIEND_SELECT; the rest follow the order
    // of the WHERE clause. instr() compares plainly where LIKE has wildcards, so a search for
    // "a_b" finds only names that contain just that. Both columns are folded for the comparison,
    // and folded is bound twice, once for each.
    auto rows = database.Select(std::string(FRIEND_SELECT) +
                                    "FROM users u WHERE u.state = 0 AND u.id <> ? AND u.id <> ? AND (instr(fold("
                                    "u.user_name), ?) > 0 OR instr(fold(u.name), ?) > 0) ORDER BY u.user_name LIMIT ?",
                                me, OpenSince(), me, Matches::COMPUTER_ID, folded, folded, SEARCH_LIMIT);
    return Accepted("players found", Records(std::move(rows), request));
}

Response Friends::Add(const Request& request) {
    std::string friendId = Id(ParseObject(request.body), "friendId");
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    const std::string& me = std::get<Caller>(caller).userId;
    if (friendId == me)
        return Refused(403, "a player can't be its own friend");
    if (!IsActivePlayer(database, friendId))
        return Refused(404, "no such player");
    // Adding a friend again skips both the limit and the writes and is answered as a success, so a
    // repeated request does no harm, even for a player whose list is full.
    if (!AreFriends(me, friendId)) {
        auto count = database.Select("SELECT count(*) FROM friends WHERE user_id = ?", me);
        if (count.Next() && count.Int(0) >= MAX_FRIENDS)
            return Refused(403, "too many friends");
        std::int64_t now = Now();
        database.Transaction([&] {
            // Both directions are written in one transaction, so a failure can't leave a one-sided
            // friendship. OR IGNORE keeps a row that is already there, along with its original
            // date.
            database.Run("INSERT OR IGNORE INTO friends (user_id, friend_id, since) VALUES (?, ?, ?)", me, friendId,
                         now);
            database.Run("INSERT OR IGNORE INTO friends (user_id, friend_id, since) VALUES (?, ?, ?)", friendId, me,
                         now);
        });
    }
    return Accepted("friend added", ChallengeAnswer(false, 0, ""));
}

Response Friends::Remove(const Request& request, std::string_view friendId) {
    if (!IsId(friendId))
        throw BadInput("not a player's id");
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    const std::string& me = std::get<Caller>(caller).userId;
    std::string other(friendId);
    if (!AreFriends(me, other))
        return Refused(404, "not a friend");
    // Their open challenges go with the friendship.
    database.Transaction([&] {
        database.Run("DELETE FROM friends WHERE (user_id = ? AND friend_id = ?) OR (user_id = ? AND friend_id = ?)", me,
                     other, other, me);
        // Covers both directions and doesn't look at the age, so challenges that had run out
        // unanswered are closed as well.
        database.Run("UPDATE challenges SET answered_at = ?, accepted = 0 WHERE answered_at IS NULL AND ((challenger "
                     "= ? AND challenged = ?) OR (challenger = ? AND challenged = ?))",
                     Now(), me, other, other, me);
    });
    return Accepted("friend removed");
}

Response Friends::List(const Request& request) {
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    const std::string& me = std::get<Caller>(caller).userId;
    // Oldest friendship first. A friend whose account is no longer active is left out, but the
    // friendship rows stay, so the friend is listed again if the state returns to 0.
    auto rows = database.Select(std::string(FRIEND_SELECT) +
                                    "FROM friends f JOIN users u ON u.id = f.friend_id WHERE f.user_id = ? AND "
                                    "u.state = 0 ORDER BY f.since, f.rowid",
                                me, OpenSince(), me);
    return Accepted("friends", Records(std::move(rows), request));
}

Response Friends::Challenges(const Request& request) {
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    const std::string& me = std::get<Caller>(caller).userId;
    // OpenSince() is bound twice for two questions: first whether the caller has an open challenge
    // to that player, then which received challenges are still open. The records describe the
    // challengers, newest challenge first.
    auto rows = database.Select(std::string(FRIEND_SELECT) +
                                    "FROM challenges c JOIN users u ON u.id = c.challenger WHERE c.challenged = ? AND "
                                    "c.answered_at IS NULL AND c.asked_at >= ? AND u.state = 0 ORDER BY c.asked_at "
                                    "DESC, c.rowid DESC",
                                me, OpenSince(), me, OpenSince());
    return Accepted("challenges", Records(std::move(rows), request));
}

Response Friends::Challenge(const Request& request) {
    Json body = ParseObject(request.body);
    std::string friendId = Id(body, "friendId");
    std::int64_t bet = Integer(body, "bet", 0, MAX_TABLE);
    // Without a themeIndex the bet stands for both. A bet of 2 alone means table 2; a bet of 2
    // with themeIndex 3 is refused.
    std::int64_t table = OptionalInteger(body, "themeIndex", 0, MAX_TABLE).value_or(bet);
    if (table != bet)
        throw BadInput("bet and themeIndex name the same table");
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    const std::string& me = std::get<Caller>(caller).userId;
    // Friendship alone is not enough, since its rows outlast an account that stops being active.
    // The refusal still returns the table that was asked for.
    if (!AreFriends(me, friendId) || !IsActivePlayer(database, friendId))
        return Refused(403, "only a friend can be challenged", "", ChallengeAnswer(false, table, ""));

    // The friend who challenged first keeps the challenge: this player is asked to answer it instead.
    if (auto crossed = LatestOpen(friendId, me))
        return Accepted("already challenged", ChallengeAnswer(true, crossed->table, friendId));

    std::int64_t now = Now();
    // Closing the caller's earlier challenges to this friend before inserting the new one leaves
    // at most one unanswered in this direction. The new row gets a fresh time, so asking again
    // restarts the period in which it can be answered.
    database.Transaction([&] {
        database.Run("UPDATE challenges SET answered_at = ?, accepted = 0 WHERE challenger = ? AND challenged = ? AND "
                     "answered_at IS NULL",
                     now, me, friendId);
        database.Run(
            "INSERT INTO challenges (id, challenger, challenged, table_number, asked_at) VALUES (?, ?, ?, ?, ?)",
            Crypto::NewId(), me, friendId, table, now);
    });
    // Sent only once the challenge is stored: if the transaction throws, this line is not reached
    // and the friend hears of nothing.
    push.SendToUser(friendId, ChallengeMessage(request, me, "0", table));
    return Accepted("friend challenged", ChallengeAnswer(false, table, me));
}

// The common first half of Accept() and Decline(): it yields either the challenge to answer or the
// response to send back. The caller is looked up as the challenged side, so players can't answer a
// challenge they made themselves.
std::variant<Friends::Answer, Response> Friends::ReadAnswer(const Request& request) const {
    Json body = ParseObject(request.body);
    std::string challenger = Id(body, "challengerId");
    CheckVersion(body);
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    // A copy this time, because the id leaves in the Answer while caller ends with this function.
    std::string me = std::get<Caller>(caller).userId;
    auto open = LatestOpen(challenger, me);
    if (!open)
        return Refused(404, "no open challenge from that player");
    return Answer{std::move(challenger), std::move(me), std::move(*open)};
}

Response Friends::Accept(const Request& request) {
    auto answer = ReadAnswer(request);
    if (auto* refusal = std::get_if<Response>(&answer))
        return std::move(*refusal);
    // These names refer into answer, so it must not be moved from or go out of scope before the
    // last use below.
    const auto& [challenger, me, open] = std::get<Answer>(answer);

    // Made before the transaction, because the challenge, the pairing, the reply and the push
    // message all have to name the same room.
    std::string roomId = Crypto::NewId();
    database.Transaction([&] {
        database.Run("UPDATE challenges SET answered_at = ?, accepted = 1, room_id = ? WHERE id = ?", Now(), roomId,
                     open.id);
        // Recorded in the same transaction as the answer, so no challenge is marked accepted
        // without its pairing, and no pairing is kept without the acceptance.
        Matches::RecordPairing(database, roomId, challenger, me);
        return true;
    });

    Json room;
    room["roomId"] = roomId;
    room["mode"] = MODE_WITH_FRIENDS;
    room["themeIndex"] = open.table;
    room["cloudRegion"] = CLOUD_REGION;
    room["users"] = Json::array({challenger, me});

    // The message goes to the challenger and describes the player who accepted. The region is text
    // here and a number in the reply, while the room id is the same in both, which brings the two
    // players together.
    PushData message = ChallengeMessage(request, me, "1", open.table);
    message["roomId"] = roomId;
    message["region"] = std::to_string(CLOUD_REGION);
    push.SendToUser(challenger, message);
    return Accepted("challenge accepted", std::move(room));
}

Response Friends::Decline(const Request& request) {
    auto answer = ReadAnswer(request);
    if (auto* refusal = std::get_if<Response>(&answer))
        return std::move(*refusal);
    const auto& [challenger, me, open] = std::get<Answer>(answer);
    // Goes by the pair of players rather than by open.id, so older unanswered challenges from the
    // same challenger are closed too. The challenger gets no push message about it.
    database.Run("UPDATE challenges SET answered_at = ?, accepted = 0 WHERE challenger = ? AND challenged = ? AND "
                 "answered_at IS NULL",
                 Now(), challenger, me);
    return Accepted("challenge declined", ChallengeAnswer(false, open.table, challenger));
}

} // namespace Vantoro::Services
