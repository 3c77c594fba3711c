#pragma once

// The support chat's messages: a player's conversation with the game's operators. A player's message is kept for
// the operators; an operator's message waits until the player's socket is there to hear it, and counts as unread
// until the player marks it read. Each message has an id, in the order the messages came.
//
// These are what the socket events need (Messaging.h); the operators' side reads and writes the same table.

#include "server/Database.h"
#include "server/Reply.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vantoro::Services {

class Support {
public:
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
};

} // namespace Vantoro::Services
