/*
 * Issues session tokens and tells whose account a token stands for. Open retires an account's live
 * session and stores the digest of a new token; Check looks a token up by that digest and weighs
 * the account's state before the session's own. Authenticate puts Check's result into the form an
 * endpoint needs, a caller or a 401 reply. Replaced rows stay for a while as not live, which is
 * how an old token is told apart from an unknown one.
 */
#include "server/Sessions.h"

#include "server/Crypto.h"
#include "server/Reply.h"

#include <chrono>

namespace Vantoro::Services {

namespace {

// Replaced sessions kept per account, so that a device that was away for a while still hears "-1".
constexpr int KEPT_REPLACED = 10;
// Longer than any token the services issue; longer ones are refused without a look.
constexpr std::size_t MAX_TOKEN = 128;

// Whole seconds since the Unix epoch by the system's wall clock.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

// The table keeps SQLite's implicit rowid, which Open relies on to tell newer sessions from older
// ones.
void Sessions::CreateTables(Database& database) {
    database.Script(R"(
        CREATE TABLE IF NOT EXISTS sessions (
            token_digest BLOB PRIMARY KEY,
            user_id TEXT NOT NULL,
            device_token TEXT NOT NULL,
            live INTEGER NOT NULL,
            created_at INTEGER NOT NULL
        );
        CREATE INDEX IF NOT EXISTS sessions_by_user ON sessions (user_id, live);
    )");
}

std::variant<Caller, std::string_view> Sessions::Check(std::string_view token) const {
    if (token.empty() || token.size() > MAX_TOKEN)
        return Reason::NONE;
    // The join means that a session whose account has no row in users is treated like an unknown
    // token.
    auto found = database.Select("SELECT s.user_id, s.live, u.state FROM sessions s JOIN users u ON u.id = s.user_id "
                                 "WHERE s.token_digest = ?",
                                 Blob{Crypto::TokenDigest(token)});
    if (!found.Next())
        return Reason::NONE;
    // The account's state is tested before the live flag, so a replaced session of a banned
    // account is refused as banned and not as signed in elsewhere.
    auto state = AccountState(found.Int(2));
    if (state == AccountState::Deleted)
        return Reason::DELETED;
    if (state == AccountState::Banned)
        return Reason::BANNED;
    if (found.Int(1) == 0)
        return Reason::SIGNED_IN_ELSEWHERE;
    return Caller{found.Text(0)};
}

std::variant<Caller, Response> Sessions::Authenticate(const Request& request) const {
    auto checked = Check(request.authorization);
    if (auto* caller = std::get_if<Caller>(&checked))
        return std::move(*caller);
    std::string_view reason = std::get<std::string_view>(checked);
    std::string_view message = reason == Reason::SIGNED_IN_ELSEWHERE ? "this account was signed in on another device"
                               : reason == Reason::BANNED            ? "this account is banned"
                               : reason == Reason::DELETED           ? "this account was deleted"
                                                                     : "sign in first";
    return Failed(401, message, reason);
}

Sessions::Opened Sessions::Open(const std::string& userId, const std::string& deviceToken) {
    // The device tokens are read before the UPDATE clears the flag that finds them. The inner
    // block ends the SELECT before the writes begin.
    Opened opened;
    {
        auto live = database.Select("SELECT device_token FROM sessions WHERE user_id = ? AND live = 1", userId);
        while (live.Next())
            opened.replacedDevices.push_back(live.Text(0));
    }
    database.Run("UPDATE sessions SET live = 0 WHERE user_id = ? AND live = 1", userId);
    opened.token = Crypto::NewToken();
    database.Run("INSERT INTO sessions (token_digest, user_id, device_token, live, created_at) VALUES (?, ?, ?, 1, ?)",
                 Blob{Crypto::TokenDigest(opened.token)}, userId, deviceToken, Now());
    // Keeps the ten replaced sessions with the highest rowids. If ten were already kept, this
    // sign-in has just retired an eleventh, and the row with the lowest rowid goes. The new
    // session is live and not touched.
    database.Run("DELETE FROM sessions WHERE user_id = ? AND live = 0 AND rowid NOT IN "
                 "(SELECT rowid FROM sessions WHERE user_id = ? AND live = 0 ORDER BY rowid DESC LIMIT ?)",
                 userId, userId, KEPT_REPLACED);
    return opened;
}

// The moved sessions stop being live, so the receiving account keeps its own live session as it
// was. They may push its replaced rows above the limit until its next Open trims them.
void Sessions::Reassign(const std::string& fromUser, const std::string& toUser) {
    database.Run("UPDATE sessions SET user_id = ?, live = 0 WHERE user_id = ?", toUser, fromUser);
}

} // namespace Vantoro::Services
