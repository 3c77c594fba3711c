#pragma once

// One-against-one matches outside the realtime room: finding an opponent, the reports a match sends as it starts
// and ends, its result, the rematch, and the win streak from which the computer opponent plays its hardest.
//
// Finding a match answers at once. The first player to look for a game mode and table gets a new room name and
// waits for WAIT_SECONDS; the next other player to look for the same mode and table gets the same room, which ends
// the wait. Both then join that room in the room service (Rooms.h), and whoever arrives first creates it. A player
// waits in one search at a time: a new search replaces the older one. A wait that runs out leaves the first player
// alone in the room, where the client starts a match against the computer.
//
// No game servers stand behind the services, so the reports that would go to one (a player entering, a player
// removed, the release of the match) are checked and acknowledged, and change nothing.
//
// Both players report the result of a match, and it counts once. The services keep which two players each room
// they handed out was for (a search that met another player, an accepted challenge, an accepted rematch), and a
// result moves the record of the other player only when the services paired those two in that match and one of
// them reports it; a room that met nobody is a match against the computer, and its result moves only its sender.
// A report names its room; a rematch, which is played in the room of the first match after the client has
// forgotten its name, names none, and stands for the two players' newest accepted rematch. The result is where
// experience, games, wins, streaks and tournament points grow (ResultRules.h); it pays no coins, because each
// client pays its own player. The computer opponent's record is the same for everyone and never changes.
//
// A match whose room was lost with the services (both phones lost it, and neither could report a result) is called
// off by a void report for its room: it counts as a result would, if nothing counted for that room yet, and then
// any later result of the room does not count. Its answer says whether the room's counted result is void, so both
// phones of a lost match agree: each takes its stake back only on a void. A room the room service still holds is
// not called off: the match may go on there, or end with the other phone's result.
//
// A rematch request and its answer are kept; the answer goes to the newest open request between the two players.
// The request is played on the table of the two players' last match, which its push message names (type 2, `bet`
// the table); the answer tells the asker by push message too (type 3 accepted, 4 declined). The answer may name the
// asker by its user name, as the asked phone knows it from the push message.

#include "server/Accounts.h"
#include "server/Clock.h"
#include "server/Database.h"
#include "server/Push.h"
#include "server/ResultRules.h"
#include "server/Router.h"
#include "server/Sessions.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Vantoro::Services {

class Matches {
public:
    // Long enough for two players who choose a table within moments of each other to meet; short enough that a
    // player whose search was abandoned is not handed to a newcomer for long.
    static constexpr double WAIT_SECONDS = 6;
    // The asking client gives up after 12 s; an answer a little later still finds its request.
    static constexpr double REMATCH_OPEN = 30;
    // The computer opponent's account, whose record the client borrows to present it.
    static constexpr std::string_view COMPUTER_ID = "5db2874df7f9420ad8612baf";
    // The win streak from which the computer opponent plays its hardest.
    static constexpr int HARD_COMPUTER_STREAK = 3;

    Matches(Database& database, Sessions& sessions, const Clock& clock, Push& push, const Accounts& accounts);
    static void CreateTables(Database& database);
    // Keeps that the services handed a room to these players; `second` is empty while the first waits alone.
    static void RecordPairing(Database& database, const std::string& roomId, const std::string& first,
                              const std::string& second);
    // The other player of the newest room or rematch the services handed this player, or empty when it met
    // nobody there.
    static std::string Opponent(Database& database, const std::string& player);
    void Register(Router& router);
    // How the void report learns whether the room service still holds a room: while it does, the match may still
    // be played there, and nothing is called off.
    void WatchRooms(std::function<bool(const std::string&)> holds) { roomHeld = std::move(holds); }

private:
    struct Waiter {
        std::string userId;
        std::string roomId;
        double since;
    };

    Response FindMatch(const Request& request, std::string_view modeAndTable);
    Response Acknowledge(const Request& request, std::string_view message);
    Response EndGame(const Request& request);
    Response VoidGame(const Request& request);
    Response Rematch(const Request& request);
    Response RematchAnswer(const Request& request);
    Response HardComputer();
    // The key under which an accepted rematch, which has no room name of its own, is paired and reported.
    static std::string RematchRoom(const std::string& rematchId) { return "rematch:" + rematchId; }
    std::optional<std::string> NewestRematch(const std::string& one, const std::string& other);
    // The key a void report for a room the phone names is kept under: a rematch's is its rematch's.
    std::string MatchKey(const std::string& roomId, const std::string& first, const std::string& second);
    // The room a report stands for, or nothing when the services paired no such match.
    std::optional<std::string> PairedRoom(const MatchResult& result, const std::string& reporter);

    Database& database;
    Sessions& sessions;
    const Clock& clock;
    Push& push;
    const Accounts& accounts;
    // By game mode and table. Only the services' memory: a search that a restart forgets is one the client
    // starts again.
    std::map<std::pair<int, int>, Waiter> waiting;
    std::function<bool(const std::string&)> roomHeld;
};

} // namespace Vantoro::Services
