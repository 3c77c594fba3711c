#pragma once

// Who is asking. A sign-in opens a session: a random token that the client sends back bare in the "authorization"
// header. An account has one live session at a time; a newer sign-in replaces the live one, and its token is then
// refused with "-1" (signed in elsewhere), so that the older device can tell its player why. A banned account's
// tokens are refused with "-2", a deleted one's with "-3", a token the services never issued with no reason code.
//
// Only the digest of a token is stored. A few replaced sessions are kept per account, for the "-1".

#include "server/Database.h"
#include "server/Http.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Vantoro::Services {

// The account states, as kept in the users table.
enum class AccountState : int { Active = 0, Banned = 1, Deleted = 2 };

struct Caller {
    std::string userId;
};

class Sessions {
public:
    explicit Sessions(Database& database) : database(database) {}
    static void CreateTables(Database& database);

    // The account behind the request's "authorization" header, or the 401 reply that refuses the request.
    std::variant<Caller, Response> Authenticate(const Request& request) const;

    // The account of a token, or the reason code it is refused with.
    std::variant<Caller, std::string_view> Check(std::string_view token) const;

    struct Opened {
        std::string token;
        std::vector<std::string> replacedDevices; // the push tokens the replaced sessions signed in with
    };
    // Runs inside the caller's transaction.
    Opened Open(const std::string& userId, const std::string& deviceToken);

    // Every session of one account becomes a replaced session of another, when the first is merged into it.
    void Reassign(const std::string& fromUser, const std::string& toUser);

private:
    Database& database;
};

} // namespace Vantoro::Services
