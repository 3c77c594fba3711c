#pragma once

// The support chat's messages: a player's conversation with the game's operators. A player's message is kept for
// the operators; an operator's message waits until the player's socket is there to hear it, and counts as unread
// until the player marks it read. Each message has an id, in the order the messages came.
//
// New messages travel over the socket events (Messaging.h); the history is read over REST, page by page, page 1
// holding the newest PAGE_SIZE messages and each page listing its messages oldest first. The operators answer with
// the `reply` command, which reads and writes the same table. Every account starts with a welcome from the
// operators, already in its history and unread, so that a new player sees whom the inbox talks to.
//
//     GET /v1/chat/getChats/<page>   {data: [messages], totalCount}
//     GET /v1/chat/getChats          the whole history, oldest first
//     GET /v1/chat/getAdminDetail    {data: {_id, email}}: who the player's messages go to

#include "server/Database.h"
#include "server/Reply.h"
#include "server/Router.h"
#include "server/Sessions.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vantoro::Services {

class Support {
public:
    // The operators speak as one account-like id, which no account has.
    static constexpr std::string_view OPERATOR_ID = "5db2874df7f9420ad8612bb0";
    static constexpr std::string_view OPERATOR_EMAIL = "support@carrom.local";
    static constexpr std::string_view WELCOME =
        "Welcome to Carrom! This is the support desk. Write to us here whenever something goes wrong, and we will "
        "answer as soon as we can.";
    // Messages in a page of the history.
    static constexpr int PAGE_SIZE = 20;

    Support(Database& database, Sessions& sessions) : database(database), sessions(sessions) {}
    void Register(Router& router);

    // A message as the client's support inbox reads it.
    static constexpr std::size_t MAX_TEXT = 2000;
    // The kind of message the client sends: plain text.
    static constexpr int TEXT = 1;

    static void CreateTables(Database& database);

    // Keeps a message of the conversation with `player`; returns its record. A player's own message counts as
    // heard and read; another's waits for the player.
    static Json Store(Database& database, std::string_view player, std::string_view from, std::string_view to,
                      std::string_view text, int type);
    // How many messages to the player are unread.
    static int Unread(Database& database, std::string_view player);
    // Marks the player's messages read up to the one of that id, or all of them when the id is empty. False, and
    // nothing changes, when the player has no message of that id.
    static bool MarkRead(Database& database, std::string_view player, std::string_view lastId);
    // The messages that wait for the player, oldest first, from now on counted as heard.
    static std::vector<Json> TakeWaiting(Database& database, std::string_view player);
    // The record that carries the unread count in its text, as the client reads it.
    static Json UnreadRecord(std::string_view player, int count);
    // The operators' first message to a new account: in its history, unread, and not waiting to be pushed.
    static void Welcome(Database& database, std::string_view player);
    // A page of the player's history, newest page first, oldest message first within the page; and the count of
    // all its messages. Page 0 is the whole history.
    static std::vector<Json> Page(Database& database, std::string_view player, std::int64_t page, int& totalCount);

private:
    Response History(const Request& request, std::string_view page);
    Response OperatorDetail(const Request& request);

    Database& database;
    Sessions& sessions;
};

} // namespace Vantoro::Services
