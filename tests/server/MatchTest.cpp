/*
 * Plays the client's side of matches against running services: finding a room, reporting and
 * voiding results, and asking for rematches. Most tests pair two guests through FindMatch, report
 * with the body that Result builds and read the effect back through Record. Tournament points are
 * read straight from the database. What links the steps is the room id: a result between two
 * players counts only for a match in which the services paired them, and only once.
 */
#include "server/Database.h"
#include "server/Fixture.h"
#include "server/Matches.h"

#include <thread>

namespace Vantoro::Services::Testing {
namespace {

// A std::string copy of the id, for use as a player's id in results, paths and comparisons.
const std::string COMPUTER(Matches::COMPUTER_ID);

struct Player {
    std::string id, token;
};

class MatchTest : public ServicesTest {
protected:
    Player Guest(const std::string& device) {
        Json data = services.Guest(device);
        return {IdOf(data), TokenOf(data)};
    }

    // `modeAndTable` goes into the path as it is: "1/2" is mode 1 at table 2. Failures are
    // recorded without stopping, since a function that returns a value can't use ASSERT.
    Json FindMatch(const Player& player, std::string_view modeAndTable) {
        Reply reply = services.Get("/v2/game/find_match/" + std::string(modeAndTable), player.token);
        EXPECT_EQ(reply.status, 200) << reply.body;
        EXPECT_TRUE(reply.json.value("status", false)) << reply.body;
        return reply.json.value("data", Json());
    }

    // A rematch that `asker` asks for and `asked` accepts.
    void Rematch(const Player& asker, const Player& asked) {
        // `player1` is whoever sends the request, and the token has to be that player's. An ASSERT
        // that fails here ends this helper, not the test that called it.
        ASSERT_TRUE(services.Post("/v1/game/rematch/", {{"player1", asker.id}, {"player2", asked.id}}, asker.token)
                        .json["status"]);
        // The roles turn round: the answering player is now `player1` and the asker `player2`.
        Json answer = {{"player1", asked.id}, {"player2", asker.id}, {"accepted", true}};
        ASSERT_TRUE(services.Post("/v1/game/rematch_status/", answer, asked.token).json["status"]);
    }

    // `asking` only lends the session; the record is that of `id`. Its fields lie beside `status`
    // at the top of the reply, not under `data`.
    Json Record(const Player& asking, const std::string& id) {
        return services.Get("/v1/game/get_user_data/" + id, asking.token).json;
    }

    std::int64_t TournamentPoints(const std::string& id) {
        Database database(folder.Path() / "services.sqlite");
        auto row = database.Select("SELECT points FROM tournament_entries WHERE user_id = ?", id);
        // -1 means that the player has no entry at all, which an entry with 0 points must not be
        // mistaken for.
        return row.Next() ? row.Int(0) : -1;
    }
};

// A result with fixed scores: the winner has the queen and 8 pucks, the loser 3 pucks, which the
// experience checks rely on. `playerScores` holds the winner at index 0 and the loser at 1, and
// some tests change them by index. `themeIndex` stays 1 even for rooms found at other tables. An
// empty `roomId` stands for a rematch or a match against the computer.
Json Result(const std::string& winner, const std::string& loser, const std::string& roomId, int mode = 1) {
    return {
        {"themeIndex", 1},
        {"mode", mode},
        {"playerWon", winner},
        {"playerLose", loser},
        {"gameEndByLeaving", false},
        {"spentTime", 240},
        {"gameScore",
         {{"playerScores",
           {{{"playerId", winner}, {"hasQueen", true}, {"myTotalPucksPotted", 9}, {"myPucks", 8}, {"otherPucks", 0}},
            {{"playerId", loser},
             {"hasQueen", false},
             {"myTotalPucksPotted", 4},
             {"myPucks", 3},
             {"otherPucks", 1}}}}}},
        {"cover", winner},
        {"roomId", roomId}};
}

TEST_F(MatchTest, TheNextOtherPlayerForTheSameModeAndTableGetsTheSameRoom) {
    Player a = Guest("device-a"), b = Guest("device-b"), c = Guest("device-c"), d = Guest("device-d");

    Json first = FindMatch(a, "1/2");
    EXPECT_EQ(first["users"], Json::array({a.id}));
    EXPECT_EQ(first["mode"], 1);
    EXPECT_EQ(first["themeIndex"], 2);
    EXPECT_EQ(first["roomId"].get<std::string>().size(), 24u);

    Json otherTable = FindMatch(b, "1/3");
    // The same mode at another table is a different queue, so b doesn't join a.
    EXPECT_NE(otherTable["roomId"], first["roomId"]);
    Json paired = FindMatch(c, "1/2");
    EXPECT_EQ(paired["roomId"], first["roomId"]);
    // The waiting player comes first, then the one who joined.
    EXPECT_EQ(paired["users"], Json::array({a.id, c.id}));

    // The pair is made: the next player waits in a room of its own, and a player who searches again starts over.
    Json next = FindMatch(d, "1/2");
    EXPECT_NE(next["roomId"], first["roomId"]);
    Json again = FindMatch(d, "1/2");
    EXPECT_NE(again["roomId"], next["roomId"]);
    EXPECT_EQ(again["users"], Json::array({d.id}));
    // Player a, though already paired once, may search again and lands in d's second room, so it
    // is the second search that stands.
    EXPECT_EQ(FindMatch(a, "1/2")["roomId"], again["roomId"]);
}

// Uses its own services instead of the fixture, which runs at real time.
TEST(MatchWaitTest, AWaitingPlayerIsForgottenAfterAboutSixSeconds) {
    TempFolder folder;
    constexpr double SPEED = 20;
    Running services(folder.Path(), SPEED);
    std::string a = TokenOf(services.Guest("device-a")), b = TokenOf(services.Guest("device-b"));
    std::string waiting = services.Get("/v2/game/find_match/1/0", a).json["data"]["roomId"];
    // WAIT_SECONDS is divided by the speed to get real time, and 1.5 adds a margin. A wait of 6
    // seconds at speed 20 would be a sleep of 0.45 seconds, in which the services' clock moves 9.
    std::this_thread::sleep_for(std::chrono::duration<double>(Matches::WAIT_SECONDS / SPEED * 1.5));
    Json late = services.Get("/v2/game/find_match/1/0", b).json["data"];
    EXPECT_NE(late["roomId"], waiting);
    // The late player is alone in a new room, so the forgotten one wasn't paired either.
    EXPECT_EQ(late["users"].size(), 1u);
}

TEST_F(MatchTest, TheReportsThatNeedNoGameServerAreCheckedAndAcknowledged) {
    Player a = Guest("device-a");
    struct Case {
        const char* name;
        const char* method;
        std::string path;
        std::string body;
        bool withSession;
        int status;
    };
    // A segment that is there but has a bad value gives 400; a path with too few or too many
    // segments matches no endpoint and gives 404.
    const Case CASES[] = {
        {"a player enters", "POST", "/v1/game/enter", Json{{"userId", a.id}}.dump(), true, 200},
        {"a player is removed", "DELETE", "/v1/game/deleteUser/" + a.id, "", true, 200},
        {"the match is released", "DELETE", "/v1/game/deleteProcess/", "", true, 200},
        {"a game server's match is released", "DELETE", "/v1/game/deleteProcess/4001", "", true, 200},
        {"an enter without a session", "POST", "/v1/game/enter", Json{{"userId", a.id}}.dump(), false, 401},
        {"an enter that names nobody", "POST", "/v1/game/enter", Json{{"userId", "me"}}.dump(), true, 400},
        {"a release without a session", "DELETE", "/v1/game/deleteProcess/", "", false, 401},
        {"a search without a session", "GET", "/v2/game/find_match/1/2", "", false, 401},
        {"a search for a mode that isn't a number", "GET", "/v2/game/find_match/one/2", "", true, 400},
        {"a search for a negative table", "GET", "/v2/game/find_match/1/-2", "", true, 400},
        {"a search for a table out of range", "GET", "/v2/game/find_match/1/100", "", true, 400},
        {"a search without a table", "GET", "/v2/game/find_match/1", "", true, 404},
        {"a search with a segment too many", "GET", "/v2/game/find_match/1/2/3", "", true, 404},
    };
    for (const auto& c : CASES) {
        Reply reply = Send(services.port, c.method, c.path, c.body, c.withSession ? a.token : "");
        EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body;
        // The envelope has to agree with the HTTP status: true for the 200 rows and false for the
        // rest.
        EXPECT_EQ(reply.json.value("status", false), c.status == 200) << c.name;
    }

    // Asked without a token: this endpoint needs no session.
    Reply hard = services.Get("/v1/tournament/hardAI");
    EXPECT_EQ(hard.json["data"]["winStreakForHardAI"], Matches::HARD_COMPUTER_STREAK);
    EXPECT_EQ(hard.json["data"]["_id"].get<std::string>().size(), 24u);
    Json computer = Record(a, COMPUTER);
    EXPECT_TRUE(computer["status"]);
    EXPECT_EQ(computer["name"], "Computer");
}

TEST_F(MatchTest, BothReportsOfAMatchCountOnceAndPayNoCoins) {
    Player a = Guest("device-a"), b = Guest("device-b");
    std::string room = FindMatch(a, "1/1")["roomId"];
    ASSERT_EQ(FindMatch(b, "1/1")["roomId"], room);

    // A report that doesn't count is still acknowledged with a true `status`; only `counted` tells
    // the two apart.
    auto report = [&](const Player& reporter, const Json& result) {
        Reply reply = services.Put("/v2/game/endGame", result, reporter.token);
        EXPECT_TRUE(reply.json.value("status", false)) << reply.body;
        return reply.json["data"]["counted"].get<bool>();
    };
    EXPECT_TRUE(report(a, Result(a.id, b.id, room)));
    // The second phone reports the same match as the first, so nothing is added for it.
    EXPECT_FALSE(report(b, Result(a.id, b.id, room)));
    // A rematch in the same room names none; the two reports of one still count once, and disagreeing ones by the
    // first that came.
    Rematch(a, b);
    // The rematch is won by b in the first report. The contrary one from a comes second and
    // changes nothing.
    EXPECT_TRUE(report(b, Result(b.id, a.id, "")));
    EXPECT_FALSE(report(a, Result(a.id, b.id, "")));
    Rematch(b, a);
    // A new rematch opens the way for one more counted result, although the room name is empty
    // again.
    EXPECT_TRUE(report(a, Result(b.id, a.id, "")));
    EXPECT_FALSE(report(b, Result(b.id, a.id, "")));
    EXPECT_FALSE(report(a, Result(a.id, b.id, ""))) << "a third report of the same rematch";

    struct Expected {
        const Player& player;
        int experience, played, won, streak, best;
    };
    // The queen and eight coins for a win: 5 + 15 + 8 + 5; three coins for a loss: 5 + 3.
    constexpr int WIN = 33, LOSS = 8;
    // Player a won the first match and lost both rematches: 33 + 8 + 8 = 49 experience, a streak
    // back at 0 and a best of 1. Player b has 8 + 33 + 33 = 74, with both wins in a row.
    const Expected AFTER[] = {
        {a, WIN + LOSS + LOSS, 3, 1, 0, 1},
        {b, LOSS + WIN + WIN, 3, 2, 2, 2},
    };
    for (const auto& expected : AFTER) {
        Json record = Record(a, expected.player.id);
        EXPECT_EQ(record["experience"], expected.experience) << expected.player.id;
        EXPECT_EQ(record["gamesPlayed"], expected.played);
        EXPECT_EQ(record["gamesWon"], expected.won);
        EXPECT_EQ(record["winStreak"], expected.streak);
        EXPECT_EQ(record["bestWinStreak"], expected.best);
        // The same amount for the player who won more and the one who won less, so no stake or
        // prize was moved.
        EXPECT_EQ(record["currentGold"], 5000);
    }
    EXPECT_EQ(TournamentPoints(a.id), -1) << "a match outside a tournament moves no points";
}

// Both phones of a match whose room went with the services call it off; whichever asks, they hear the same.
TEST_F(MatchTest, AVoidReportCallsOffAMatchThatNothingCountedForAndNoLaterResultCounts) {
    Player a = Guest("device-a"), b = Guest("device-b"), stranger = Guest("device-c");
    auto pair = [&](std::string_view table) {
        std::string room = FindMatch(a, table)["roomId"];
        EXPECT_EQ(FindMatch(b, table)["roomId"], room);
        return room;
    };
    // Expects the request to be accepted and returns whether the match is called off; a match
    // already counted gives false, not a refusal.
    auto voided = [&](const Player& reporter, const std::string& room) {
        Reply reply = services.Put("/v2/game/voidGame", Json{{"roomId", room}}, reporter.token);
        EXPECT_TRUE(reply.json.value("status", false)) << reply.body;
        return reply.json["data"]["voided"].get<bool>();
    };
    auto counted = [&](const Player& reporter, const Json& result) {
        return services.Put("/v2/game/endGame", result, reporter.token).json["data"]["counted"].get<bool>();
    };
    // Three pairs of the same two players at different tables: a later search leaves the rooms
    // already made valid.
    std::string lost = pair("1/1"), played = pair("1/2"), open = pair("1/3");
    EXPECT_EQ(services.Put("/v2/game/voidGame", Json{{"roomId", lost}}, stranger.token).status, 403)
        << "only a player of the match calls it off";
    EXPECT_TRUE(voided(a, lost));
    EXPECT_TRUE(voided(b, lost)) << "the second phone hears the same";
    // Once the match is void, a result for it no longer counts, and b's record stays at 0 games.
    EXPECT_FALSE(counted(b, Result(b.id, a.id, lost)));
    EXPECT_EQ(Record(a, b.id)["gamesPlayed"], 0);

    // A room whose result counted first stays won.
    EXPECT_TRUE(counted(a, Result(a.id, b.id, played)));
    // The other order: the result came first, so the void has no effect.
    EXPECT_FALSE(voided(b, played));
    EXPECT_EQ(Record(a, a.id)["gamesWon"], 1);

    // A rematch in the room is called off by the room's name and its number; its void and its result count once
    // between them, whichever comes first.
    std::string again = pair("1/4");
    EXPECT_TRUE(counted(a, Result(a.id, b.id, again)));
    Rematch(a, b);
    // The first match in a room goes by the room's name alone. The rematch is the second match
    // there, hence "#2", and the next one is "#3".
    EXPECT_TRUE(voided(a, again + "#2"));
    // The empty room name is matched to the open rematch, which has just been voided under its
    // full name.
    EXPECT_FALSE(counted(b, Result(b.id, a.id, ""))) << "a rematch already called off";
    Rematch(b, a);
    EXPECT_TRUE(counted(b, Result(b.id, a.id, "")));
    EXPECT_FALSE(voided(a, again + "#3"));
    // Of b's matches only the last rematch was a counted win; the void one added nothing.
    EXPECT_EQ(Record(a, b.id)["gamesWon"], 1);

    // While the room service holds the room, its match may still go on there: nothing is called off yet.
    {
        // The scope sets how long the phone stays connected: the room service holds the room until
        // the socket closes at its end.
        SocketClient phone(services.port, "/rooms");
        // The room service expects `connect` before `joinOrCreate`, and the three answers are read
        // in the order they come.
        phone.Send({{"op", "connect"}, {"userId", b.id}, {"version", "1"}});
        phone.Send({{"op", "joinOrCreate"}, {"room", open}});
        for (const char* op : {"connected", "master", "joined"})
            EXPECT_EQ(phone.Next().value("op", ""), op);
        for (const std::string& name : {open, open + "#2"})
            EXPECT_EQ(services.Put("/v2/game/voidGame", Json{{"roomId", name}}, a.token).status, 409) << name;
    }
    // Its last player gone, the room is forgotten.
    for (int tries = 0; tries < 100 && services.Put("/v2/game/voidGame", Json{{"roomId", open}}, a.token).status == 409;
         ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The services notice the closed socket a little later, so the loop above retries for up to
    // 100 × 20 ms, about 2 seconds. The try that ends it has already voided the match, and this
    // second request hears the same answer.
    EXPECT_TRUE(voided(a, open));

    EXPECT_EQ(services.Put("/v2/game/voidGame", Json{{"roomId", ""}}, a.token).status, 400);
    EXPECT_EQ(services.Put("/v2/game/voidGame", Json{{"roomId", "r"}}, "not-a-session").status, 401);
}

TEST_F(MatchTest, ATournamentMatchAgainstTheComputerMovesOnlyThePlayer) {
    Player a = Guest("device-a");
    // Kept whole, to be compared with the record after both matches.
    Json computerBefore = Record(a, COMPUTER);

    // Mode 2 is the tournament. A match against the computer needs no pairing, so the room name
    // may be empty.
    Json won = Result(a.id, COMPUTER, "", 2);
    ASSERT_TRUE(services.Put("/v2/game/endGame", won, a.token).json["data"]["counted"]);
    EXPECT_EQ(TournamentPoints(a.id), 10 + 5) << "a win and the queen";
    Json left = Result(COMPUTER, a.id, "", 2);
    left["gameEndByLeaving"] = true;
    left["cover"] = "";
    ASSERT_TRUE(services.Put("/v2/game/endGame", left, a.token).json["data"]["counted"]);
    // Leaving takes 5 points off the 15 from the win.
    EXPECT_EQ(TournamentPoints(a.id), 15 - 5);

    Json record = Record(a, a.id);
    // All 33 come from the win; the match that was left still counts as played and ends the
    // streak.
    EXPECT_EQ(record["experience"], 33) << "who leaves gains nothing";
    EXPECT_EQ(record["gamesPlayed"], 2);
    EXPECT_EQ(record["winStreak"], 0);
    EXPECT_EQ(Record(a, COMPUTER), computerBefore);
}

TEST_F(MatchTest, AResultThatCantBeTrueIsRefusedAndCountsNothing) {
    Player a = Guest("device-a"), b = Guest("device-b"), c = Guest("device-c");
    std::string room = FindMatch(a, "1/1")["roomId"];
    ASSERT_EQ(FindMatch(b, "1/1")["roomId"], room);
    // `reporter` is a reference, so the rows use the guests signed in above and their tokens.
    struct Case {
        const char* name;
        Json body;
        const Player& reporter;
        int status;
    };
    // Each of these results is valid for the room but for one field, so that the refusal can be
    // traced to that field.
    Json selfWin = Result(a.id, a.id, room);
    Json strangerScore = Result(a.id, b.id, room);
    strangerScore["gameScore"]["playerScores"][1]["playerId"] = c.id;
    Json strangerCover = Result(a.id, b.id, room);
    strangerCover["cover"] = c.id;
    Json tooManyCoins = Result(a.id, b.id, room);
    tooManyCoins["gameScore"]["playerScores"][0]["myPucks"] = 1000;
    Json badMode = Result(a.id, b.id, room);
    badMode["mode"] = "one";
    // A reporter who wasn't in the room gets 403 even with a well-formed result; a player of the
    // room with an impossible one gets 400.
    const Case CASES[] = {
        {"a report by someone who didn't play", Result(a.id, b.id, room), c, 403},
        {"a report by someone who didn't play, naming himself", Result(c.id, b.id, room), c, 403},
        {"a player winning against itself", selfWin, a, 400},
        {"a score of someone who didn't play", strangerScore, a, 400},
        {"a queen covered by someone who didn't play", strangerCover, a, 400},
        {"a thousand coins", tooManyCoins, a, 400},
        {"a mode that is text", badMode, a, 400},
        {"a winner that is no id", Result("someone", b.id, room), a, 400},
    };
    for (const auto& c : CASES) {
        Reply reply = services.Put("/v2/game/endGame", c.body, c.reporter.token);
        EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body;
    }
    EXPECT_EQ(services.Put("/v2/game/endGame", Result(a.id, b.id, room), "").status, 401);
    // None of the refused results may have touched either player, not even in the parts that were
    // valid.
    for (const Player* player : {&a, &b})
        EXPECT_EQ(Record(a, player->id)["gamesPlayed"], 0);
    // Nothing was kept of them either: the first real report of that room still counts.
    EXPECT_TRUE(services.Put("/v2/game/endGame", Result(a.id, b.id, room), b.token).json["data"]["counted"]);
}

// The road of a player who reports wins over another he never played: a victim with a streak of three keeps it.
TEST_F(MatchTest, AResultMovesAnotherPlayerOnlyWhenTheServicesPairedThemInThatMatch) {
    Player attacker = Guest("device-a"), victim = Guest("device-v"), other = Guest("device-o");
    // Each finished pairing frees the queue, so every round gets a new room and counts as a match
    // of its own. The loser reports, which is enough for the win to count.
    for (int match = 0; match < 3; ++match) {
        std::string room = FindMatch(victim, "1/2")["roomId"];
        ASSERT_EQ(FindMatch(other, "1/2")["roomId"], room);
        ASSERT_TRUE(
            services.Put("/v2/game/endGame", Result(victim.id, other.id, room), other.token).json["data"]["counted"]);
    }
    ASSERT_EQ(Record(attacker, victim.id)["winStreak"], 3);
    // Two players are paired here but report nothing, so the room is still open for a result when
    // it is claimed below.
    std::string victimsRoom = FindMatch(victim, "1/3")["roomId"];
    ASSERT_EQ(FindMatch(other, "1/3")["roomId"], victimsRoom);
    std::string lonelyRoom = FindMatch(attacker, "1/4")["roomId"];
    // Leaves an accepted rematch without a result, which is what an empty room name can refer to
    // for its two players. The first row below shows that a third player can't use it.
    Rematch(victim, other);

    const struct {
        const char* name;
        std::string roomId;
    } ATTACKS[] = {
        {"no match at all", ""},
        {"a room name the services never gave", "made-up-room"},
        {"the room where the victim met another player", victimsRoom},
        {"the attacker's own room, where he met nobody", lonelyRoom},
    };
    for (const auto& attack : ATTACKS) {
        Reply reply = services.Put("/v2/game/endGame", Result(attacker.id, victim.id, attack.roomId), attacker.token);
        // The match has to be one in which the services put both named players together, so all
        // four rows end in 403.
        EXPECT_EQ(reply.status, 403) << attack.name << ": " << reply.body;
    }
    // Nor can the loser of the victim's match take it for one against the computer, before the winner reports it.
    EXPECT_EQ(services.Put("/v2/game/endGame", Result(other.id, COMPUTER, victimsRoom), other.token).status, 403);

    // Three games and a streak of three, as before: neither the open room nor the rematch has been
    // counted.
    Json victimsRecord = Record(attacker, victim.id);
    EXPECT_EQ(victimsRecord["winStreak"], 3);
    EXPECT_EQ(victimsRecord["gamesPlayed"], 3);
    EXPECT_EQ(Record(attacker, attacker.id)["gamesPlayed"], 0);
    // The attacker's own room is his match against the computer, and it counts once, for him alone.
    EXPECT_TRUE(services.Put("/v2/game/endGame", Result(attacker.id, COMPUTER, lonelyRoom), attacker.token)
                    .json["data"]["counted"]);
    // The result is identical to the one before, so it is acknowledged but not counted, and the
    // player stays at one game.
    EXPECT_FALSE(services.Put("/v2/game/endGame", Result(attacker.id, COMPUTER, lonelyRoom), attacker.token)
                     .json["data"]["counted"]);
    EXPECT_EQ(Record(attacker, attacker.id)["gamesPlayed"], 1);
}

TEST_F(MatchTest, ARematchAnswerFindsTheRequestOnce) {
    Player a = Guest("device-a"), b = Guest("device-b"), c = Guest("device-c");
    Json asked = services.Post("/v1/game/rematch/", {{"player1", a.id}, {"player2", b.id}, {"bet", 0}}, a.token).json;
    ASSERT_TRUE(asked["status"]) << asked;
    Json answer = {{"player1", b.id}, {"player2", a.id}, {"bet", 0}, {"accepted", true}, {"version", "1.0.0"}};

    // The body names b as the asker while the token is a's; the two have to agree.
    EXPECT_EQ(services.Post("/v1/game/rematch/", {{"player1", b.id}, {"player2", c.id}}, a.token).status, 403)
        << "asking in another's name";
    EXPECT_EQ(services.Post("/v1/game/rematch_status/", answer, a.token).status, 403) << "answering in another's name";
    Json stranger = answer;
    stranger["player1"] = c.id;
    // Player c answers honestly in c's own name, so this is no 403: there is simply no request
    // from a to c.
    EXPECT_EQ(services.Post("/v1/game/rematch_status/", stranger, c.token).json["statusCode"], 404);

    Json accepted = services.Post("/v1/game/rematch_status/", answer, b.token).json;
    ASSERT_TRUE(accepted["status"]) << accepted;
    // The answer returns the match that the request made, under the same id, with the asker first
    // in `users`.
    EXPECT_EQ(accepted["data"]["_id"], asked["data"]["_id"]);
    EXPECT_EQ(accepted["data"]["users"], Json::array({a.id, b.id}));
    EXPECT_TRUE(accepted["data"]["active"]);
    // The first answer used the request up, so the same one again finds nothing and gives 404.
    Json twice = services.Post("/v1/game/rematch_status/", answer, b.token).json;
    EXPECT_FALSE(twice["status"]);
    EXPECT_EQ(twice["statusCode"], 404);

    services.Post("/v1/game/rematch/", {{"player1", a.id}, {"player2", b.id}, {"bet", 0}}, a.token);
    answer["accepted"] = false;
    Json declined = services.Post("/v1/game/rematch_status/", answer, b.token).json;
    EXPECT_TRUE(declined["status"]);
    // Declining succeeds, but there is no match to return, so `data` is left out altogether.
    EXPECT_FALSE(declined.contains("data"));
}

} // namespace
} // namespace Vantoro::Services::Testing
