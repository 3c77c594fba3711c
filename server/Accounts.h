#pragma once

// Accounts: sign-in in every way the client offers, the profile, its picture, and the player records that other
// players read.
//
// An account is found by an e-mail and password, or by an identity: a provider and the id that provider gives the
// player. Guests are an identity too, the device's id, so the same device id resumes the same account. The social
// providers (Google, Facebook, Play Games) are stand-ins on the desktop: the services trust the id the client
// sends and check no proof of it.
//
// The client owns the coin balance and the services own experience and statistics, so a profile update sets the
// name, the balance, the chosen striker and puck design (when the account owns them), the country and the picture,
// and reads the rest only to check its kind. Every new account starts with STARTING_COINS.
//
// A client that sends its balance whole can't tell a retry from a new request, nor its stale balance from a fresh
// one: a profile update whose reply was lost would be sent again on top of itself, and a balance read before a
// purchase was charged would give the coins back. So a client may send its changes instead ("coinChanges", each
// with an id of its own and an amount): the services take each id once, ignore the whole balance of that request,
// and answer with the balance, its version (which grows with every change) and the ids of the latest changes taken,
// from which the client learns which of its own went through. A client that sends no changes is taken whole.
//
// Refusals that the client reads from the envelope come back as HTTP 200 with status false and a reason code; a
// request whose session is dead gets a 401 (Sessions). Linking a social identity that already has a profile merges
// the two accounts into the one the player chose to keep: it takes over the other's sign-in ways that it lacks,
// and the other account is gone.

#include "server/Database.h"
#include "server/PasswordThrottle.h"
#include "server/Push.h"
#include "server/Reply.h"
#include "server/Router.h"
#include "server/Sessions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantoro::Services {

class Accounts {
public:
    // Enough for a few matches at the first two tables (1000 and 2000 coins a seat).
    static constexpr std::int64_t STARTING_COINS = 5000;

    Accounts(Database& database, Sessions& sessions, Push& push);
    static void CreateTables(Database& database);
    void Register(Router& router);
    // How picture links name the services when a request carries no usable Host header.
    void SetFallbackHost(std::string host) { fallbackHost = std::move(host); }

    // What the operator's commands use. An account is named by its id, its user name or its e-mail.
    static std::optional<std::string> Find(Database& database, std::string_view who);
    static void SetState(Database& database, const std::string& userId, AccountState state);
    static AccountState State(Database& database, const std::string& userId);
    static void SetPassword(Database& database, const std::string& userId, std::string_view password);
    struct Summary {
        std::string id, userName, name, email;
        AccountState state;
        std::int64_t coins;
    };
    static std::vector<Summary> List(Database& database);

    struct CoinChange {
        std::string id;
        std::int64_t amount = 0;
    };
    // The "coinChanges" of a body, or none for a client that sends its balance whole.
    static std::optional<std::vector<CoinChange>> ReadCoinChanges(const Json& body);
    // Runs inside the caller's transaction. A change whose id was taken before changes nothing and gives false.
    static bool ApplyCoinChange(Database& database, const std::string& userId, const CoinChange& change);
    static bool CoinChangeTaken(Database& database, const std::string& userId, std::string_view id);
    static std::int64_t Balance(Database& database, const std::string& userId);
    // The account's own record, as its sign-in and its profile update answer it.
    Json OwnRecord(const std::string& userId, const Request& request) { return User(userId, request, true); }

    // The address another player's screen shows a player's picture by: the uploaded one when there is one, else
    // the link the account came with.
    std::string PictureUrl(const Request& request, const std::string& userId, std::string_view stored,
                           std::int64_t version) const;

private:
    struct Outcome;

    Response SignUp(const Request& request);
    Response SignIn(const Request& request);
    Response SocialSignIn(const Request& request);
    Response Verify(const Request& request);
    Response CheckLink(const Request& request);
    Response Link(const Request& request);
    Response ForgotPassword(const Request& request);
    Response Update(const Request& request);
    Response PlayerRecord(const Request& request, std::string_view id);
    Response Picture(std::string_view id);

    Response Finish(Outcome outcome);
    Json User(const std::string& userId, const Request& request, bool own);
    Json SignedIn(const std::string& userId, const std::string& token, const Request& request);
    std::string Create(std::string_view name, int loginType, std::string_view imageUrl, std::string_view fallbackName);
    void Merge(const std::string& dropped, const std::string& kept);

    Database& database;
    Sessions& sessions;
    Push& push;
    std::string fallbackHost;
    PasswordThrottle throttle;
};

} // namespace Vantoro::Services
