/*
 * Carries a rematch offer between two players from the asking to the answer. Asking stores a row
 * in the rematches table and pushes a message to the other player's devices; answering looks up
 * the newest unanswered row of that pair, closes it and pushes the outcome back to the asker. The
 * two requests share only the database, so an answer finds something only after an ask. An
 * acceptance also records a pairing under the room name RematchRoom makes from the row's id, the
 * same name NewestRematch in server/Results.cpp gives for it.
 */
#include "server/Crypto.h"
#include "server/Friends.h"
#include "server/Matches.h"
#include "server/Reply.h"

#include <chrono>

namespace Vantoro::Services {

namespace {

constexpr std::int64_t MAX_BET = 2'147'483'647;
constexpr std::size_t MAX_VERSION = 32;

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The account a rematch answer names: by its id, or by its user name.
std::optional<std::string> Player(Database& database, const std::string& who) {
    auto row = database.Select("SELECT id FROM users WHERE id = ? OR user_name = ?", who, who);
    if (row.Next())
        return row.Text(0);
    return std::nullopt;
}

// The table of the two players' last match; the first table when they have none.
std::int64_t LastTable(Database& database, const std::string& one, const std::string& other) {
    // Either player may have won, so the pair is matched both ways round, and the highest id is
    // the latest report.
    auto row = database.Select("SELECT theme FROM match_reports WHERE (winner = ? AND loser = ?) OR (winner = ? AND "
                               "loser = ?) ORDER BY id DESC LIMIT 1",
                               one, other, other, one);
    return row.Next() ? row.Int(0) : 0;
}

} // namespace

Response Matches::Rematch(const Request& request) {
    Json body = ParseObject(request.body);
    std::string asker = Id(body, "player1");
    std::string asked = Id(body, "player2");
    // A bet of the wrong type or range still throws, but the value read here is dropped.
    OptionalInteger(body, "bet", 0, MAX_BET);
    if (asker == asked)
        throw BadInput("a player can't ask itself for a rematch");
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    if (std::get<Caller>(caller).userId != asker)
        return Failed(403, "a player asks for its own rematches");

    // The client sends no stake (its bet is 0): the table of the match just played is the one asked for.
    std::int64_t bet = LastTable(database, asker, asked);

    std::string id = Crypto::NewId();
    database.Run("INSERT INTO rematches (id, asker, asked, bet, asked_at) VALUES (?, ?, ?, ?, ?)", id, asker, asked,
                 bet, Now());
    PushData message = Friends::Sender(database, accounts, request, asker);
    message["notificationType"] = "2";
    // Both fields carry the same table number, written as text because a push message maps texts
    // to texts.
    message["bet"] = std::to_string(bet);
    message["themeIndex"] = std::to_string(bet);
    push.SendToUser(asked, message);
    return Accepted("rematch asked", Json{{"_id", id}});
}

Response Matches::RematchAnswer(const Request& request) {
    Json body = ParseObject(request.body);
    std::string answerer = Id(body, "player1");
    std::string named = Text(body, "player2", 64);
    if (named.empty() || !IsPlainText(named))
        throw BadInput("player2 names no player");
    OptionalInteger(body, "bet", 0, MAX_BET);
    // A missing or null flag must stay apart from false, since false is a real answer here: it
    // declines the rematch.
    auto accepted = OptionalFlag(body, "accepted");
    if (!accepted)
        throw BadInput("accepted is missing");
    std::string version = OptionalText(body, "version", MAX_VERSION).value_or("");
    if (!IsPlainText(version))
        throw BadInput("version holds control characters");
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    if (std::get<Caller>(caller).userId != answerer)
        return Failed(403, "a player answers its own rematches");

    auto found = Player(database, named);
    if (!found)
        return Refused(404, "no rematch was asked");
    std::string asker = *found;
    std::int64_t now = Now();
    // asked_at counts whole seconds, so two asks within one second tie and rowid puts the later
    // one first. A row exactly REMATCH_OPEN seconds old still counts as open.
    auto open =
        database.Select("SELECT id, asked_at, bet FROM rematches WHERE asker = ? AND asked = ? AND answered_at IS "
                        "NULL AND asked_at >= ? ORDER BY asked_at DESC, rowid DESC LIMIT 1",
                        asker, answerer, now - std::int64_t(REMATCH_OPEN));
    if (!open.Next())
        return Refused(404, "no rematch was asked");
    std::string id = open.Text(0);
    std::int64_t askedAt = open.Int(1);
    std::int64_t bet = open.Int(2);
    // The answer and the pairing are written together, so that a rematch isn't left marked as
    // accepted without the room its result will be checked against.
    database.Transaction([&] {
        database.Run("UPDATE rematches SET answered_at = ?, accepted = ?, version = ? WHERE id = ?", now, *accepted,
                     version, id);
        if (*accepted)
            RecordPairing(database, RematchRoom(id), asker, answerer);
        return true;
    });
    // The asker is told only after the answer is stored. Type "2" is the ask, "3" an acceptance
    // and "4" a decline.
    PushData message = Friends::Sender(database, accounts, request, answerer);
    message["notificationType"] = *accepted ? "3" : "4";
    message["bet"] = std::to_string(bet);
    push.SendToUser(asker, message);
    if (!*accepted)
        return Accepted("rematch declined");

    // A match record as a game server would give it, with no game server behind it.
    Json match;
    match["active"] = true;
    match["users"] = Json::array({asker, answerer});
    match["serverToken"] = "";
    match["_id"] = id;
    match["port"] = 0;
    match["region"] = "";
    // This is the time of the asking, not of the answer.
    match["createdAt"] = IsoTime(askedAt);
    match["__v"] = 0;
    match["bet"] = bet;
    return Accepted("rematch accepted", std::move(match));
}

} // namespace Vantoro::Services
