#include "server/Crypto.h"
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

} // namespace

Response Matches::Rematch(const Request& request) {
    Json body = ParseObject(request.body);
    std::string asker = Id(body, "player1");
    std::string asked = Id(body, "player2");
    std::int64_t bet = OptionalInteger(body, "bet", 0, MAX_BET).value_or(0);
    if (asker == asked)
        throw BadInput("a player can't ask itself for a rematch");
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    if (std::get<Caller>(caller).userId != asker)
        return Failed(403, "a player asks for its own rematches");

    std::string id = Crypto::NewId();
    database.Run("INSERT INTO rematches (id, asker, asked, bet, asked_at) VALUES (?, ?, ?, ?, ?)", id, asker, asked,
                 bet, Now());
    return Accepted("rematch asked", Json{{"_id", id}});
}

Response Matches::RematchAnswer(const Request& request) {
    Json body = ParseObject(request.body);
    std::string answerer = Id(body, "player1");
    std::string asker = Id(body, "player2");
    std::int64_t bet = OptionalInteger(body, "bet", 0, MAX_BET).value_or(0);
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

    std::int64_t now = Now();
    auto open = database.Select("SELECT id, asked_at FROM rematches WHERE asker = ? AND asked = ? AND answered_at IS "
                                "NULL AND asked_at >= ? ORDER BY asked_at DESC, rowid DESC LIMIT 1",
                                asker, answerer, now - std::int64_t(REMATCH_OPEN));
    if (!open.Next())
        return Refused(404, "no rematch was asked");
    std::string id = open.Text(0);
    std::int64_t askedAt = open.Int(1);
    database.Run("UPDATE rematches SET answered_at = ?, accepted = ?, version = ? WHERE id = ?", now, *accepted,
                 version, id);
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
    match["createdAt"] = IsoTime(askedAt);
    match["__v"] = 0;
    match["bet"] = bet;
    return Accepted("rematch accepted", std::move(match));
}

} // namespace Vantoro::Services
