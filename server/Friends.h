#pragma once

// Friends and their challenges. Friendship goes both ways: when one player adds another, each is the other's friend,
// and either can end it. A player challenges a friend to a table; the friend hears of it by push message, and
// accepting makes a room for the two, of which the challenger hears by push message too. A challenge stays open
// for CHALLENGE_OPEN seconds, until it is answered, or until the challenger challenges that friend again, which
// replaces it. Two players who challenge each other make one challenge: the second is told that the other was first
// (`alreadyChallenged`) and nothing is stored.
//
//     POST   /v1/friend/searchUser          {search}                   {data: [friend records]}
//     POST   /v1/friend/addFriend           {friendId}                 {data: {alreadyChallenged, bet, challengerId}}
//     DELETE /v1/friend/removeFriend/<id>
//     GET    /v1/friend/getFriends                                     {data: [friend records]}
//     GET    /v1/friend/getChallenges                                  {data: [friend records]}: who challenged me
//     POST   /v1/friend/challengeFriend     {friendId, bet, themeIndex} {data: {alreadyChallenged, bet, challengerId}}
//     POST   /v2/friend/acceptChallenge     {challengerId, version}    {data: room}
//     POST   /v1/friend/declineChallenge    {challengerId, version}    {data: {alreadyChallenged, bet, challengerId}}
//
// A friend record is {_id, experience, email (always empty), name, imageUrl, userName, isChallenged (I challenged
// this player and the challenge is open), region (empty), port (0: no game server stands behind the services)}.
//
// Push messages, every value a text:
//
//     0  to the challenged friend   {notificationType, _id, name, userName, imageUrl, bet, themeIndex}
//     1  to the challenger          {notificationType, _id, name, userName, imageUrl, bet, themeIndex, roomId, region}
//
// where _id, name, userName and imageUrl are the sender's, bet and themeIndex the table, and region the room
// service's region as an integer.

#include "server/Accounts.h"
#include "server/Clock.h"
#include "server/Database.h"
#include "server/Push.h"
#include "server/Router.h"
#include "server/Sessions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Vantoro::Services {

class Friends {
public:
    // The challenged friend may be away from the phone for a while; after this the challenge is gone.
    static constexpr double CHALLENGE_OPEN = 600;
    // A search lists at most this many players.
    static constexpr int SEARCH_LIMIT = 50;
    // Characters, as the game's search field counts them.
    static constexpr std::size_t MAX_SEARCH = 64;
    // Far more than anyone plays with, few enough that a friend list stays one reply.
    static constexpr int MAX_FRIENDS = 10000;
    // The tables a challenge may name, as the client numbers them, with room to spare.
    static constexpr int MAX_TABLE = 99;

    Friends(Database& database, Sessions& sessions, Push& push, const Accounts& accounts);
    static void CreateTables(Database& database);
    void Register(Router& router);

    // The name, user name and picture of a player, as push messages about it carry them.
    static PushData Sender(Database& database, const Accounts& accounts, const Request& request,
                           const std::string& userId);

private:
    Response Search(const Request& request);
    Response Add(const Request& request);
    Response Remove(const Request& request, std::string_view friendId);
    Response List(const Request& request);
    Response Challenges(const Request& request);
    Response Challenge(const Request& request);
    Response Accept(const Request& request);
    Response Decline(const Request& request);

    // A challenge not yet answered, and the table it names.
    struct OpenChallenge {
        std::string id;
        std::int64_t table;
    };

    // An answer to a challenge: the challenger, the player who answers, and the challenge answered.
    struct Answer {
        std::string challenger;
        std::string me;
        OpenChallenge challenge;
    };

    // The answer that an accept or a decline makes, or the refusal to send back instead.
    std::variant<Answer, Response> ReadAnswer(const Request& request) const;
    Json Record(Database::Query& row, const Request& request) const;
    // The friend records of every row, for a query that begins with the friend record's columns.
    Json Records(Database::Query rows, const Request& request) const;
    bool AreFriends(const std::string& one, const std::string& other) const;
    // The challenger's latest challenge to that player that is still open.
    std::optional<OpenChallenge> LatestOpen(const std::string& challenger, const std::string& challenged) const;
    // A push message about a challenge at that table, of that notification type, from the sender.
    PushData ChallengeMessage(const Request& request, const std::string& sender, const char* type,
                              std::int64_t table) const;

    Database& database;
    Sessions& sessions;
    Push& push;
    const Accounts& accounts;
};

} // namespace Vantoro::Services
