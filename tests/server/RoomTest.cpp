/*
 * Drives the room service with several phones at once and checks what each of them hears, and in
 * which order. A Phone opens a socket, connects under a user id and sends JSON requests; replies
 * and notices are taken from the socket one at a time. Because a check reads the very next
 * message, a test has to consume the notices that joins and leaves cause on the other phones
 * before it reads anything later there. Call builds a request, and Heard the form in which
 * receivers get it. The clock tests start their own services at ten times the speed.
 */
#include "server/Fixture.h"
#include "server/Rooms.h"

#include <chrono>
#include <thread>

namespace Vantoro::Services::Testing {
namespace {

using std::chrono::steady_clock;

// One phone of the room service, connected under a user id.
class Phone {
public:
    // setPlayer gets no answer, so the first two messages to arrive are those of the connect:
    // "connected", then "master", after which rooms can be joined.
    Phone(std::uint16_t port, const std::string& userId) : socket(port, "/rooms") {
        // What a phone sets before it connects travels with its joins, as properties set later do.
        socket.Send({{"op", "setPlayer"}, {"nickname", userId + "'s phone"}});
        socket.Send({{"op", "connect"}, {"userId", userId}, {"version", "1"}});
        Expect("connected");
        Expect("master");
    }

    void Send(const Json& message) { socket.Send(message); }

    // Takes exactly one message, so a notice that was not expected fails here and isn't skipped.
    // The message is returned even on a mismatch, for the caller to check further fields.
    Json Expect(std::string_view op) {
        Json message = socket.Next();
        EXPECT_EQ(message.value("op", ""), op) << message;
        return message;
    }

    // Nothing else was on its way: the answer to a ping comes next.
    void HeardNothingElse() {
        // Works because messages to one phone keep their order: one already queued would be read
        // in place of the pong. It says nothing about what other phones send after the ping.
        Send({{"op", "ping"}, {"id", 7}});
        EXPECT_EQ(socket.Next(), (Json{{"op", "pong"}, {"id", 7}}));
    }

    // Fits both outcomes, as the reply is "joined" either way and its "created" field tells them
    // apart. The options count only when the room is created.
    Json JoinOrCreate(const std::string& room, const Json& options = Json::object()) {
        Send({{"op", "joinOrCreate"}, {"room", room}, {"options", options}});
        return Expect("joined");
    }

    SocketClient socket;
};

// The receivers, to, are "all", "others", "master" or a list of actor numbers. A buffered call is
// also kept for those who join later.
Json Call(std::string_view name, const Json& to, bool buffered = false, const Json& args = Json::array()) {
    return {{"op", "call"}, {"name", name}, {"args", args}, {"to", to}, {"buffered", buffered}};
}

// Receivers get the sender's actor number, and neither the target nor the buffered flag. Tests
// compare the whole object, so an extra field would fail them.
Json Heard(std::string_view name, int sender, const Json& args = Json::array()) {
    return {{"op", "call"}, {"name", name}, {"args", args}, {"sender", sender}};
}

// publishUserId lets the players of the room see each other's user ids. lobbyProperties names
// which properties the lobby may list; ThemeType is named but not set here.
const Json MATCH_OPTIONS = {{"publishUserId", true},
                            {"properties", {{"isPrivate", false}, {"isTournament", false}}},
                            {"lobbyProperties", {"ThemeType", "isTournament", "isPrivate"}}};

TEST_F(ServicesTest, TheCreatorIsMasterAndTheFirstToJoinAfterItTakesOver) {
    Phone a(services.port, "asha"), b(services.port, "bilal"), c(services.port, "chen");
    // Sent outside a room, so nobody is told; it shows up in the player list of the join that
    // follows.
    a.Send({{"op", "setPlayer"}, {"properties", {{"PlayerServerId", "id-a"}, {"PlayerName", "Asha"}}}});
    Json created = a.JoinOrCreate("match-1", MATCH_OPTIONS);
    EXPECT_TRUE(created["created"]);
    EXPECT_EQ(created["actor"], 1);
    EXPECT_EQ(created["master"], 1);
    EXPECT_EQ(created["properties"], MATCH_OPTIONS["properties"]);
    EXPECT_EQ(created["players"][0]["properties"]["PlayerServerId"], "id-a");

    // The room exists, so the options are ignored, while playerProperties belong to the joining
    // player and are taken.
    b.Send({{"op", "joinOrCreate"},
            {"room", "match-1"},
            {"options", {{"properties", {{"ignored", true}}}}},
            {"playerProperties", {{"PlayerServerId", "id-b"}}}});
    Json joined = b.Expect("joined");
    EXPECT_FALSE(joined["created"]);
    EXPECT_EQ(joined["actor"], 2);
    EXPECT_EQ(joined["master"], 1);
    EXPECT_EQ(joined["properties"], MATCH_OPTIONS["properties"]) << "a join keeps the room's own properties";
    ASSERT_EQ(joined["players"].size(), 2u);
    EXPECT_EQ(joined["players"][0]["userId"], "asha");
    EXPECT_EQ(joined["players"][0]["properties"]["PlayerServerId"], "id-a");
    // The properties set before the join came with it.
    Json entered = a.Expect("entered");
    EXPECT_EQ(entered["player"]["actor"], 2);
    EXPECT_EQ(entered["player"]["properties"], (Json{{"PlayerServerId", "id-b"}}));
    EXPECT_EQ(entered["player"]["nickname"], "bilal's phone");
    c.JoinOrCreate("match-1");
    // Both phones already in the room are told of the third, and both have to read it before the
    // leave below.
    a.Expect("entered");
    b.Expect("entered");

    // The room was created without a playerTtl, so asking to stay inactive keeps no seat: the
    // others hear inactive as false. Mastership goes to actor 2, the lowest number left.
    a.Send({{"op", "leave"}, {"inactive", true}});
    EXPECT_EQ(a.Expect("left")["room"], "match-1");
    a.Expect("master");
    for (Phone* phone : {&b, &c}) {
        EXPECT_EQ(phone->Expect("playerLeft"), (Json{{"op", "playerLeft"}, {"actor", 1}, {"inactive", false}}));
        EXPECT_EQ(phone->Expect("masterChanged")["master"], 2);
    }
    b.Send({{"op", "leave"}});
    b.Expect("left");
    c.Expect("playerLeft");
    EXPECT_EQ(c.Expect("masterChanged")["master"], 3);
    c.Send({{"op", "leave"}});
    // Waiting for this answer makes sure the room is empty before the next request asks for the
    // same name.
    c.Expect("left");
    // The last one out closes the room.
    EXPECT_TRUE(a.JoinOrCreate("match-1")["created"]);
}

TEST_F(ServicesTest, WhatARoomHearsComesInOrderFromItsTrueSender) {
    Phone a(services.port, "asha"), b(services.port, "bilal"), c(services.port, "chen");
    a.JoinOrCreate("match-1");
    b.JoinOrCreate("match-1");
    a.Expect("entered");
    c.JoinOrCreate("match-1");
    a.Expect("entered");
    b.Expect("entered");

    a.Send(Call("OnOpponentReadyToPlay", "all"));
    for (Phone* phone : {&a, &b, &c})
        EXPECT_EQ(phone->socket.Next(), Heard("OnOpponentReadyToPlay", 1)) << "all includes the sender";
    // The request claims to come from actor 3, but the receivers hear 2: the sender is taken from
    // the connection, not from the message.
    b.Send({{"op", "raise"}, {"code", 111}, {"data", {0.25, true}}, {"to", "others"}, {"sender", 3}});
    for (Phone* phone : {&a, &c})
        EXPECT_EQ(phone->socket.Next(), (Json{{"op", "event"}, {"code", 111}, {"data", {0.25, true}}, {"sender", 2}}));
    b.HeardNothingElse();
    c.Send(Call("OnOtherPlayerPressedLeaveGame", "master"));
    EXPECT_EQ(a.socket.Next(), Heard("OnOtherPlayerPressedLeaveGame", 3));
    // A list of actor numbers reaches just those: actor 3 hears it, and the pings below show that
    // the other two don't.
    a.Send(Call("WaitAndStopMoveFromNetwork", Json::array({3}), false, {0.2}));
    EXPECT_EQ(c.socket.Next(), Heard("WaitAndStopMoveFromNetwork", 1, {0.2}));
    for (Phone* phone : {&a, &b, &c})
        phone->HeardNothingElse();

    // Sent without waiting for anything in between, so the samples can pile up. Each receiver must
    // get 0 to 49 without a gap, and the assertion stops at the first one out of place.
    constexpr int SAMPLES = 50;
    for (int i = 0; i < SAMPLES; ++i)
        a.Send({{"op", "raise"}, {"code", 1}, {"data", {i}}, {"to", "others"}});
    for (int i = 0; i < SAMPLES; ++i)
        for (Phone* phone : {&b, &c})
            ASSERT_EQ(phone->socket.Next(), (Json{{"op", "event"}, {"code", 1}, {"data", {i}}, {"sender", 1}}));
}

TEST_F(ServicesTest, ALaterJoinerHearsTheBufferedCallsAfterItsJoinAndNotThoseOfWhoLeft) {
    Phone a(services.port, "asha"), b(services.port, "bilal"), c(services.port, "chen");
    a.JoinOrCreate("match-1");
    a.Send(Call("OnOpponentReadyToPlay", "all", true));
    // The sender is one of "all" and hears its own call, which has to be read before the checks
    // that follow.
    a.socket.Next();
    // Nobody else is in the room, so this call reaches no one now and is heard only because it is
    // kept. The next one isn't buffered and is lost.
    a.Send(Call("OnOpponentStartToPlay", "others", true, {1, 3}));
    a.Send(Call("NotKept", "others"));
    a.HeardNothingElse();

    Json joined = b.JoinOrCreate("match-1");
    EXPECT_EQ(joined["actor"], 2);
    // The kept calls come after "joined", in the order they were sent and with their first
    // sender's number.
    EXPECT_EQ(b.socket.Next(), Heard("OnOpponentReadyToPlay", 1));
    EXPECT_EQ(b.socket.Next(), Heard("OnOpponentStartToPlay", 1, {1, 3}));
    b.HeardNothingElse();
    b.Send(Call("OnOpponentPausedGame", "others", true));
    // This notice of the join was queued before the call and has to be read first.
    a.Expect("entered");
    EXPECT_EQ(a.socket.Next(), Heard("OnOpponentPausedGame", 2));

    // A leaving player's buffered calls go with it.
    a.Send({{"op", "leave"}});
    a.Expect("left");
    c.JoinOrCreate("match-1");
    // Only the call of the player still in the room is left. Both calls of actor 1 went when it
    // did.
    EXPECT_EQ(c.socket.Next(), Heard("OnOpponentPausedGame", 2));
    c.HeardNothingElse();
}

TEST_F(ServicesTest, PlayerAndRoomChangesReachEveryone) {
    Phone a(services.port, "asha"), b(services.port, "bilal");
    a.JoinOrCreate("match-1");
    b.JoinOrCreate("match-1");
    a.Expect("entered");
    b.Send({{"op", "setPlayer"}, {"nickname", "Bilal"}, {"properties", {{"PlayerName", "Bilal"}}}});
    // A change is sent to the one who made it as well, so a phone can apply it when the notice
    // comes.
    for (Phone* phone : {&a, &b})
        EXPECT_EQ(phone->Expect("playerChanged"), (Json{{"op", "playerChanged"},
                                                        {"actor", 2},
                                                        {"nickname", "Bilal"},
                                                        {"properties", {{"PlayerName", "Bilal"}}}}));
    // The notice names who made the change and carries just the fields that were sent.
    a.Send({{"op", "setRoom"}, {"properties", {{"ThemeType", 3}}}, {"open", false}});
    for (Phone* phone : {&a, &b})
        EXPECT_EQ(phone->Expect("roomChanged"),
                  (Json{{"op", "roomChanged"}, {"actor", 1}, {"properties", {{"ThemeType", 3}}}, {"open", false}}));
    a.Send({{"op", "setMaster"}, {"actor", 2}});
    for (Phone* phone : {&a, &b})
        EXPECT_EQ(phone->Expect("masterChanged")["master"], 2);

    // A phone sees its own user id in any case. The room was created without publishUserId, so
    // that of the other player is left out.
    b.Send({{"op", "players"}});
    Json players = b.Expect("players")["players"];
    ASSERT_EQ(players.size(), 2u);
    EXPECT_FALSE(players[0].contains("userId")) << "user ids are published only when the room says so";
    EXPECT_EQ(players[1]["userId"], "bilal");
    EXPECT_EQ(players[1]["properties"], (Json{{"PlayerName", "Bilal"}}));
}

TEST_F(ServicesTest, TheLobbyListsTheVisibleRoomsWithTheirListedProperties) {
    Phone watcher(services.port, "watcher"), a(services.port, "asha"), b(services.port, "bilal");
    watcher.Send({{"op", "joinLobby"}});
    watcher.Expect("joinedLobby");
    // The list comes at once on entering the lobby, even when there is nothing in it.
    Json empty = watcher.Expect("roomList");
    EXPECT_EQ(empty["rooms"], Json::array());

    Json options = MATCH_OPTIONS;
    // Both are properties of the room, but only ThemeType is named in lobbyProperties, so the
    // secret must not appear in the list.
    options["properties"]["ThemeType"] = 2;
    options["properties"]["secret"] = "not listed";
    a.JoinOrCreate("match-1", options);
    b.JoinOrCreate("hidden", {{"visible", false}});
    // The list may come once between the two rooms.
    Json list = watcher.Expect("roomList");
    // A list sent before the second room exists counts one room; the next list then has both.
    if (list["roomCount"] == 1)
        list = watcher.Expect("roomList");
    // The hidden room is counted but not listed, and the three players include the watcher, who is
    // in no room.
    EXPECT_EQ(list["roomCount"], 2);
    EXPECT_EQ(list["playerCount"], 3);
    // Only the listed properties, in the order listed.
    EXPECT_EQ(list["rooms"],
              (Json::array({{{"room", "match-1"},
                             {"players", 1},
                             {"maxPlayers", 0},
                             {"open", true},
                             {"properties", {{"ThemeType", 2}, {"isTournament", false}, {"isPrivate", false}}}}})));

    // Joining a room leaves the lobby.
    watcher.Send({{"op", "joinOrCreate"}, {"room", "match-1"}});
    // This notice comes before the answer to the join, which then shows two players: the creator
    // and the watcher.
    watcher.Expect("leftLobby");
    EXPECT_EQ(watcher.Expect("joined")["players"].size(), 2u);
}

TEST_F(ServicesTest, AJoinThatCantBeDoneSaysWhy) {
    Phone a(services.port, "asha"), b(services.port, "bilal"), twin(services.port, "asha");
    // One place, taken by its creator, so the room is full from the start.
    a.JoinOrCreate("pair", {{"maxPlayers", 1}});
    Phone c(services.port, "chen");
    c.JoinOrCreate("closed");
    c.Send({{"op", "setRoom"}, {"open", false}});
    c.Expect("roomChanged");

    struct Case {
        const char* name;
        Phone& phone;
        Json request;
        const char* reason;
    };
    // The last row meets a room that is also full, yet the reason is "alreadyIn": that the user is
    // inside is told ahead of the lack of room. The twin is a second connection under the same
    // user id.
    const Case CASES[] = {
        {"a room of that name is open", b, {{"op", "create"}, {"room", "pair"}}, "exists"},
        {"there is no such room", b, {{"op", "join"}, {"room", "nowhere"}}, "missing"},
        {"the room is full", b, {{"op", "join"}, {"room", "pair"}}, "full"},
        {"the room is closed", b, {{"op", "joinOrCreate"}, {"room", "closed"}}, "closed"},
        {"the same user is in it", twin, {{"op", "join"}, {"room", "pair"}}, "alreadyIn"},
    };
    for (const auto& c : CASES) {
        c.phone.Send(c.request);
        Json failed = c.phone.Expect("joinFailed");
        EXPECT_EQ(failed["reason"], c.reason) << c.name;
        EXPECT_EQ(failed["room"], c.request["room"]) << c.name;
    }
    // The refused phones are where they were, and still connected.
    b.Send(Call("Nobody", "all"));
    EXPECT_EQ(b.Expect("error")["request"], "call");
    a.HeardNothingElse();
}

TEST_F(ServicesTest, ARequestThatCantBeDoneNowIsRefusedAndTheConnectionStays) {
    SocketClient early(services.port, "/rooms");
    // Before connect nothing else is accepted, yet the socket stays open: the connect below goes
    // over the same one.
    early.Send({{"op", "joinLobby"}});
    EXPECT_EQ(early.Next()["op"], "error");
    early.Send({{"op", "connect"}, {"userId", "late"}});
    EXPECT_EQ(early.Next()["op"], "connected");

    Phone a(services.port, "asha"), b(services.port, "bilal");
    // Well-formed requests at the wrong moment: three need a room, and the last connects a second
    // time. The error repeats the op in "request", so a phone can tell which one failed.
    const Json NOT_NOW[] = {
        Call("OnOpponentReadyToPlay", "all"),
        {{"op", "leave"}},
        {{"op", "players"}},
        {{"op", "connect"}, {"userId", "asha"}},
    };
    for (const Json& request : NOT_NOW) {
        a.Send(request);
        EXPECT_EQ(a.Expect("error")["request"], request["op"]) << request;
    }
    a.JoinOrCreate("match-1");
    b.JoinOrCreate("match-1");
    b.Send({{"op", "setMaster"}, {"actor", 2}});
    EXPECT_EQ(b.Expect("error")["request"], "setMaster") << "only the master hands over";
    // After the notice of the join nothing more came, so the refused hand-over was not announced.
    a.Expect("entered");
    a.HeardNothingElse();
}

TEST_F(ServicesTest, WhatCantBeReadClosesTheConnectionAndChangesNothing) {
    Phone a(services.port, "asha");
    a.JoinOrCreate("match-1");
    Json thirtyThree = Json::object();
    for (int i = 0; i < 33; ++i)
        thirtyThree["p" + std::to_string(i)] = i;
    // Unlike a request made at the wrong moment, a message that breaks the form costs the
    // connection. The malformed connects are sent by phones already connected and still count as
    // unreadable. In the last row the data alone is MAX_MESSAGE characters, so the JSON around it
    // takes the message over that size.
    const std::string UNREADABLE[] = {
        "not json",
        "[1,2]",
        R"({"op":"fly"})",
        R"({"userId":"x"})",
        R"({"op":"connect"})",
        R"({"op":"connect","userId":""})",
        R"({"op":"connect","userId":7})",
        Json{{"op", "connect"}, {"userId", std::string(65, 'x')}}.dump(),
        Json{{"op", "connect"}, {"userId", "tab\there"}}.dump(),
        Json{{"op", "joinOrCreate"}, {"room", "match-1"}, {"options", {{"plugins", Json::array()}}}}.dump(),
        Json{{"op", "joinOrCreate"}, {"room", "match-1"}, {"options", {{"maxPlayers", 100}}}}.dump(),
        Json{{"op", "setPlayer"}, {"properties", thirtyThree}}.dump(),
        Json{{"op", "setPlayer"}, {"properties", {{"big", std::string(5000, 'x')}}}}.dump(),
        Call("X", "everyone").dump(),
        Call("X", "master", true).dump(),
        Call("X", Json::array({"one"})).dump(),
        Json{{"op", "call"}, {"name", "X"}, {"args", "not a list"}, {"to", "all"}}.dump(),
        Json{{"op", "raise"}, {"code", 256}, {"to", "all"}}.dump(),
        Json{{"op", "raise"}, {"code", 1}, {"data", std::string(Rooms::MAX_MESSAGE, 'x')}, {"to", "all"}}.dump(),
    };
    for (const auto& text : UNREADABLE) {
        // Each text needs a new connection, since the last one was closed. The user id can be used
        // again because the room has given up the earlier player by then.
        SocketClient phone(services.port, "/rooms");
        phone.Send({{"op", "connect"}, {"userId", "mallory"}, {"version", "1"}});
        // Takes "connected" and "master", which a Phone would read in its constructor.
        phone.Next();
        phone.Next();
        phone.Send({{"op", "joinOrCreate"}, {"room", "match-1"}});
        EXPECT_EQ(phone.Next()["op"], "joined");
        phone.SendText(text);
        EXPECT_EQ(phone.Next()["op"], "error") << text.substr(0, 80);
        EXPECT_TRUE(phone.Closed()) << text.substr(0, 80);
        // Nothing may come between the entry and the departure, so no part of the unreadable
        // message reached the room. The same actor number in both ties the departure to this
        // phone.
        Json entered = a.Expect("entered");
        Json left = a.Expect("playerLeft");
        EXPECT_EQ(left["actor"], entered["player"]["actor"]);
    }
    a.HeardNothingElse();
}

TEST(RoomClockTest, AnInactivePlayerKeepsItsPlaceUntilItsTimeRunsOut) {
    TempFolder folder;
    constexpr double SPEED = 10;
    // Ten seconds of the services' time pass in one real second, so the playerTtl of 5000
    // milliseconds lasts half a second here.
    Running services(folder.Path(), SPEED);
    Phone a(services.port, "asha"), b(services.port, "bilal");
    Json options = {{"playerTtl", 5000}};
    a.JoinOrCreate("match-1", options);
    b.JoinOrCreate("match-1", options);
    a.Expect("entered");
    b.Send(Call("OnOpponentReadyToPlay", "others", true));
    a.socket.Next();

    // With a playerTtl the seat is kept, and the others hear inactive as true. Mastership moves on
    // at once all the same.
    a.Send({{"op", "leave"}, {"inactive", true}});
    a.Expect("left");
    a.Expect("master");
    EXPECT_EQ(b.Expect("playerLeft"), (Json{{"op", "playerLeft"}, {"actor", 1}, {"inactive", true}}));
    EXPECT_EQ(b.Expect("masterChanged")["master"], 2);
    Json back = a.JoinOrCreate("match-1");
    // Coming back restores the actor number but not mastership, which stays with actor 2. The
    // buffered call is sent again, as to any joiner, and the others hear "entered".
    EXPECT_EQ(back["actor"], 1) << "the same seat";
    EXPECT_EQ(back["master"], 2);
    EXPECT_EQ(a.socket.Next(), Heard("OnOpponentReadyToPlay", 2));
    EXPECT_EQ(b.Expect("entered")["player"]["actor"], 1);

    // Now for good: the seat is kept for five seconds of the services' time, then given up.
    auto left = steady_clock::now();
    a.Send({{"op", "leave"}, {"inactive", true}});
    a.Expect("left");
    b.Expect("playerLeft");
    // The pong is read before the second departure, which shows that the seat was not given up
    // together with the first.
    b.Send({{"op", "ping"}});
    b.Expect("pong");
    EXPECT_EQ(b.Expect("playerLeft"), (Json{{"op", "playerLeft"}, {"actor", 1}, {"inactive", false}}));
    EXPECT_GE(steady_clock::now() - left, std::chrono::duration<double>(5 / SPEED));
}

TEST(RoomClockTest, APhoneInTheBackgroundHasTwentySecondsAndASilentOneTen) {
    TempFolder folder;
    constexpr double SPEED = 10;
    Running services(folder.Path(), SPEED);
    Phone a(services.port, "asha"), b(services.port, "bilal");
    a.JoinOrCreate("match-1");
    b.JoinOrCreate("match-1");
    a.Expect("entered");

    auto paused = steady_clock::now();
    a.Send({{"op", "background"}});
    b.Send({{"op", "background"}});
    // Past the silence a phone in the foreground is allowed; then only one of them comes back.
    std::this_thread::sleep_for(std::chrono::duration<double>(1.5 * Rooms::SILENCE_SECONDS / SPEED));
    a.Send({{"op", "foreground"}});
    // Both are still in the room: a gets its pong, and no departure of b came before it.
    a.HeardNothingElse();
    EXPECT_EQ(a.Expect("playerLeft")["actor"], 2);
    auto gone = steady_clock::now() - paused;
    EXPECT_GE(gone, std::chrono::duration<double>(Rooms::BACKGROUND_SECONDS / SPEED));
    // Allows 5 more seconds of the services' time, half a real second, for the departure to be
    // noticed and delivered.
    EXPECT_LT(gone, std::chrono::duration<double>((Rooms::BACKGROUND_SECONDS + 5) / SPEED));
    EXPECT_TRUE(b.socket.Closed());

    // In the foreground, silence is shorter.
    a.HeardNothingElse();
    Phone c(services.port, "chen");
    auto quiet = steady_clock::now();
    c.JoinOrCreate("match-1");
    a.Expect("entered");
    std::this_thread::sleep_for(std::chrono::duration<double>(0.5 * Rooms::SILENCE_SECONDS / SPEED));
    // Speaking up halfway keeps a connected: c runs out at 10 seconds, while a would only do so at
    // about 15.
    a.HeardNothingElse();
    // The number is 3 although actor 2 has left: a place given up isn't numbered again for the
    // next to join.
    EXPECT_EQ(a.Expect("playerLeft")["actor"], 3);
    EXPECT_GE(steady_clock::now() - quiet, std::chrono::duration<double>(Rooms::SILENCE_SECONDS / SPEED));
}

} // namespace
} // namespace Vantoro::Services::Testing
