/*
 * Runs friendships, challenges, rematches and the support chat over HTTP against running services,
 * with simulated phones reading the pushes that result. A test signs its guests in through Guest,
 * then passes the returned id in request bodies and the token as the session. Where pushes matter
 * the phones are made first, because a sign-in has to name its phone's registration. NextPush then
 * takes the messages one at a time, so a test follows the order in which its own requests cause
 * them.
 */
#include "server/Database.h"
#include "server/Fixture.h"
#include "server/Matches.h"
#include "server/Support.h"

namespace Vantoro::Services::Testing {
namespace {

// The id goes into request bodies, the token stands for the session, and the user name is what a
// push shows and what a rematch answer may give in place of the id.
struct Player {
    std::string id, token, userName;
};

// The request helpers return the reply unchecked, so the same call can be expected to succeed in
// one place and to be refused in another.
class FriendsTest : public ServicesTest {
protected:
    // A guest whose sign-in names the push device, so that its push messages reach it.
    Player Guest(const std::string& device, PushClient* phone = nullptr) {
        // Without a phone the sign-in uses the fixture's default device token.
        Json data = phone ? services.Guest(device, phone->Register()) : services.Guest(device);
        return {IdOf(data), TokenOf(data), data["user"]["userName"]};
    }

    std::vector<std::string> Ids(const Reply& reply) {
        std::vector<std::string> ids;
        // A reply without `data` gives an empty list instead of an exception, so here a refusal
        // looks like an empty result; `status` tells them apart.
        for (const Json& entry : reply.json.value("data", Json::array()))
            ids.push_back(entry["_id"]);
        return ids;
    }

    Reply Friends(const Player& player) { return services.Get("/v1/friend/getFriends", player.token); }
    Reply Challenges(const Player& player) { return services.Get("/v1/friend/getChallenges", player.token); }
    Reply Add(const Player& player, const std::string& id) {
        return services.Post("/v1/friend/addFriend", {{"friendId", id}}, player.token);
    }
    // One table number fills both `bet` and `themeIndex`, because the services answer 400 when the
    // two differ, as the "two tables" case shows.
    Reply Challenge(const Player& player, const std::string& id, int table) {
        return services.Post("/v1/friend/challengeFriend", {{"friendId", id}, {"bet", table}, {"themeIndex", table}},
                             player.token);
    }
    // `player` is the one who was challenged. Accepting goes to the v2 path and carries a version;
    // declining goes to the v1 path with an empty one.
    Reply Answer(const Player& player, const std::string& challenger, bool accept) {
        return services.Post(accept ? "/v2/friend/acceptChallenge" : "/v1/friend/declineChallenge",
                             {{"challengerId", challenger}, {"version", accept ? "1.0.0" : ""}}, player.token);
    }

    // The push data of the next message, acknowledged.
    Json NextPush(PushClient& phone) {
        // A test takes every push it causes, even one it doesn't check, so that the next call
        // reads the message it means.
        Json message = phone.Next();
        phone.Send({{"op", "ack"}, {"id", message["id"]}});
        return message["data"];
    }
};

TEST_F(FriendsTest, SearchAddListAndRemoveGoBothWays) {
    Player asha = Guest("device-asha"), bilal = Guest("device-bilal"), chen = Guest("device-chen");
    // The percent sign is there for the search: in an unescaped LIKE pattern it would match any
    // run of characters.
    services.Put("/v1/auth/update_user", {{"name", "Bilal 100%"}}, bilal.token);

    // By a piece of the name, in any case; LIKE's own characters are only themselves.
    Reply found = services.Post("/v1/friend/searchUser", {{"search", "  bilal 100% "}}, asha.token);
    ASSERT_TRUE(found.json["status"]) << found.body;
    // The search text has spaces around it and a small b, so this match also shows that it is
    // trimmed and compared without case.
    EXPECT_EQ(Ids(found), std::vector<std::string>{bilal.id});
    // As a LIKE wildcard, `_` would match every name of at least one character and so return the
    // other guests.
    EXPECT_TRUE(Ids(services.Post("/v1/friend/searchUser", {{"search", "_"}}, asha.token)).empty());
    // Nobody finds himself or the computer.
    EXPECT_TRUE(Ids(services.Post("/v1/friend/searchUser", {{"search", asha.userName}}, asha.token)).empty());
    EXPECT_TRUE(Ids(services.Post("/v1/friend/searchUser", {{"search", "Computer"}}, asha.token)).empty());
    Json record = found.json["data"][0];
    EXPECT_EQ(record["userName"], bilal.userName);
    EXPECT_EQ(record["name"], "Bilal 100%");
    EXPECT_EQ(record["port"], 0);
    EXPECT_FALSE(record["isChallenged"]);

    ASSERT_TRUE(Add(asha, bilal.id).json["status"]);
    ASSERT_TRUE(Add(asha, bilal.id).json["status"]) << "adding again changes nothing";
    ASSERT_TRUE(Add(chen, asha.id).json["status"]);
    // Chen is listed although Asha never added Chen: one side's request makes the friendship for
    // both. The vectors are compared in order, so the earlier friendship must come first.
    EXPECT_EQ(Ids(Friends(asha)), (std::vector<std::string>{bilal.id, chen.id}));
    EXPECT_EQ(Ids(Friends(bilal)), std::vector<std::string>{asha.id});

    // Bilal ends a friendship that Asha began; either side may do so, and it leaves both lists.
    Reply removed = services.Delete("/v1/friend/removeFriend/" + asha.id, bilal.token);
    EXPECT_TRUE(removed.json["status"]) << removed.body;
    EXPECT_EQ(Ids(Friends(asha)), std::vector<std::string>{chen.id});
    EXPECT_TRUE(Ids(Friends(bilal)).empty());
    Reply again = services.Delete("/v1/friend/removeFriend/" + asha.id, bilal.token);
    EXPECT_FALSE(again.json["status"]);
    // Unlike adding twice, removing twice is refused, with the 404 in the envelope's `statusCode`.
    EXPECT_EQ(again.json["statusCode"], 404);
}

TEST_F(FriendsTest, BadInputAndDeadSessionsChangeNothing) {
    Player asha = Guest("device-asha"), bilal = Guest("device-bilal");
    ASSERT_TRUE(Add(asha, bilal.id).json["status"]);
    // `status` is the HTTP status of the reply, not the envelope's flag of the same name.
    struct Case {
        const char* name;
        std::string method, path;
        Json body;
        std::string token;
        int status;
    };
    // A std::string copy, so that it can stand in one braced list with the other ids further down.
    const std::string COMPUTER(Matches::COMPUTER_ID);
    // Each row breaks one rule and leaves the rest of the request valid, so its status can come
    // only from that rule. The search of 65 characters is made of ordinary letters, and `x%27` is
    // a percent-encoded quote, which has to be refused as an id after decoding too.
    const Case CASES[] = {
        {"a friend that is no id", "POST", "/v1/friend/addFriend", {{"friendId", "bilal"}}, asha.token, 400},
        {"no session", "POST", "/v1/friend/addFriend", {{"friendId", bilal.id}}, "", 401},
        {"an empty search", "POST", "/v1/friend/searchUser", {{"search", "  "}}, asha.token, 400},
        {"a search too long", "POST", "/v1/friend/searchUser", {{"search", std::string(65, 'a')}}, asha.token, 400},
        {"a removal that names no id", "DELETE", "/v1/friend/removeFriend/x%27", {}, asha.token, 400},
        {"a removal without a session", "DELETE", "/v1/friend/removeFriend/" + bilal.id, {}, "stale", 401},
        {"a table out of range",
         "POST",
         "/v1/friend/challengeFriend",
         {{"friendId", bilal.id}, {"bet", 100}, {"themeIndex", 100}},
         asha.token,
         400},
        {"two tables",
         "POST",
         "/v1/friend/challengeFriend",
         {{"friendId", bilal.id}, {"bet", 1}, {"themeIndex", 2}},
         asha.token,
         400},
        {"a challenge as text",
         "POST",
         "/v1/friend/challengeFriend",
         {{"friendId", bilal.id}, {"bet", "1"}, {"themeIndex", 1}},
         asha.token,
         400},
        {"a challenge without a session",
         "POST",
         "/v1/friend/challengeFriend",
         {{"friendId", bilal.id}, {"bet", 1}, {"themeIndex", 1}},
         "",
         401},
        {"a list without a session", "GET", "/v1/friend/getFriends", nullptr, "", 401},
    };
    // The body of a DELETE or GET row is not sent; those rows fill the field only to complete the
    // struct.
    for (const Case& c : CASES) {
        Reply reply = c.method == "POST"     ? services.Post(c.path, c.body, c.token)
                      : c.method == "DELETE" ? services.Delete(c.path, c.token)
                                             : services.Get(c.path, c.token);
        EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body;
    }
    // Asha and Bilal are friends from the start, so a removal that slipped through would show
    // here, and a stored challenge would show in Bilal's list below.
    EXPECT_EQ(Ids(Friends(asha)), std::vector<std::string>{bilal.id});
    EXPECT_TRUE(Ids(Challenges(bilal)).empty());

    // Refusals the client reads from the envelope.
    for (const std::string& who : {asha.id, COMPUTER, std::string(24, 'f')})
        EXPECT_FALSE(Add(asha, who).json["status"]) << who;
    // Neither Asha herself, nor the computer, nor an id that no sign-in here returned has joined
    // the list.
    EXPECT_EQ(Ids(Friends(asha)), std::vector<std::string>{bilal.id});
}

TEST_F(FriendsTest, AChallengeIsPushedCrossedAcceptedIntoARoomAndPushedBack) {
    // The phones come before the guests, because Guest registers a phone and signs in with what
    // that returns.
    PushClient ashaPhone(services.port), bilalPhone(services.port);
    Player asha = Guest("device-asha", &ashaPhone), bilal = Guest("device-bilal", &bilalPhone);
    Player chen = Guest("device-chen");
    EXPECT_FALSE(Challenge(asha, bilal.id, 2).json["status"]) << "only friends are challenged";
    ASSERT_TRUE(Add(asha, bilal.id).json["status"]);

    // The same request as the refused one above; only the friendship made in between lets it
    // through.
    Reply sent = Challenge(asha, bilal.id, 2);
    ASSERT_TRUE(sent.json["status"]) << sent.body;
    EXPECT_EQ(sent.json["data"], (Json{{"alreadyChallenged", false}, {"bet", 2}, {"challengerId", asha.id}}));
    Json pushed = NextPush(bilalPhone);
    // Values in a push are text, also where the reply has numbers: table 2 is 2 in the reply and
    // "2" here.
    EXPECT_EQ(pushed["notificationType"], "0");
    EXPECT_EQ(pushed["_id"], asha.id);
    EXPECT_EQ(pushed["userName"], asha.userName);
    EXPECT_EQ(pushed["bet"], "2") << "the table, not its stake";
    EXPECT_EQ(pushed["themeIndex"], "2");
    // `isChallenged` marks a friend whom the owner of the list has challenged, so it is set in
    // Asha's list and not in Bilal's. getChallenges shows the other direction, the challenges
    // received.
    EXPECT_TRUE(Friends(asha).json["data"][0]["isChallenged"]);
    EXPECT_FALSE(Friends(bilal).json["data"][0]["isChallenged"]);
    EXPECT_EQ(Ids(Challenges(bilal)), std::vector<std::string>{asha.id});

    // Bilal challenges back: he is told Asha was first, and nothing new is stored or pushed.
    Reply crossed = Challenge(bilal, asha.id, 4);
    ASSERT_TRUE(crossed.json["status"]);
    // Bilal asked for table 4 but gets Asha's challenge back: table 2, with her as the challenger.
    EXPECT_EQ(crossed.json["data"], (Json{{"alreadyChallenged", true}, {"bet", 2}, {"challengerId", asha.id}}));
    EXPECT_TRUE(Ids(Challenges(asha)).empty());

    EXPECT_FALSE(Answer(chen, asha.id, true).json["status"]) << "a challenge is answered by whom it was sent to";
    Reply accepted = Answer(bilal, asha.id, true);
    ASSERT_TRUE(accepted.json["status"]) << accepted.body;
    Json room = accepted.json["data"];
    EXPECT_EQ(room["mode"], 3);
    EXPECT_EQ(room["themeIndex"], 2);
    EXPECT_EQ(room["cloudRegion"], 0);
    // The challenger comes first in `users`, whoever's request made the room.
    EXPECT_EQ(room["users"], Json::array({asha.id, bilal.id}));
    // This is also the proof that the crossed challenge pushed nothing: a push for it would have
    // reached Asha's phone earlier, with type "0" instead of "1".
    Json told = NextPush(ashaPhone);
    EXPECT_EQ(told["notificationType"], "1");
    EXPECT_EQ(told["_id"], bilal.id);
    // Both players must be given the same room, one through the reply and the other through the
    // push, or they would not meet.
    EXPECT_EQ(told["roomId"], room["roomId"]);
    EXPECT_EQ(told["themeIndex"], "2");
    EXPECT_EQ(told["region"], "0");
    EXPECT_FALSE(Answer(bilal, asha.id, true).json["status"]) << "a challenge is answered once";
    // Accepting uses the challenge up, so the mark in Asha's list is cleared as well.
    EXPECT_FALSE(Friends(asha).json["data"][0]["isChallenged"]);

    // A declined challenge is gone from both lists.
    ASSERT_TRUE(Challenge(bilal, asha.id, 0).json["status"]);
    // Taken off the phone without a check, so that it isn't left waiting there.
    NextPush(ashaPhone);
    ASSERT_TRUE(Answer(asha, bilal.id, false).json["status"]);
    EXPECT_TRUE(Ids(Challenges(asha)).empty());
    EXPECT_FALSE(Friends(bilal).json["data"][0]["isChallenged"]);
}

TEST_F(FriendsTest, ARematchIsPushedWithTheTableAndItsAnswerNamesTheAskerByUserName) {
    PushClient ashaPhone(services.port), bilalPhone(services.port);
    Player asha = Guest("device-asha", &ashaPhone), bilal = Guest("device-bilal", &bilalPhone);
    // Asha waits at mode 1, table 3, and Bilal's search for the same pair of numbers joins her
    // room, so the id from her reply serves for both.
    Json room = services.Get("/v2/game/find_match/1/3", asha.token).json["data"];
    services.Get("/v2/game/find_match/1/3", bilal.token);
    // The score, the cover and the leaving flag are left out, and the result is accepted without
    // them.
    Json result = {{"themeIndex", 3},        {"mode", 1},        {"playerWon", asha.id},
                   {"playerLose", bilal.id}, {"spentTime", 100}, {"roomId", room["roomId"]}};
    ASSERT_TRUE(services.Put("/v2/game/endGame", result, asha.token).json["status"]);

    ASSERT_TRUE(
        services.Post("/v1/game/rematch/", {{"player1", asha.id}, {"player2", bilal.id}, {"bet", 0}}, asha.token)
            .json["status"]);
    Json asked = NextPush(bilalPhone);
    EXPECT_EQ(asked["notificationType"], "2");
    // The request says `bet` 0, yet the push says "3": the table is that of the match the two just
    // played, not the number sent.
    EXPECT_EQ(asked["bet"], "3");
    EXPECT_EQ(asked["userName"], asha.userName);

    // `player2` is the asker's user name as the push gave it; MatchTest answers with the id, and
    // both find the request.
    Json answer = {
        {"player1", bilal.id}, {"player2", asked["userName"]}, {"bet", 0}, {"accepted", true}, {"version", "1.0.0"}};
    Reply accepted = services.Post("/v1/game/rematch_status/", answer, bilal.token);
    ASSERT_TRUE(accepted.json["status"]) << accepted.body;
    EXPECT_EQ(accepted.json["data"]["bet"], 3);
    Json told = NextPush(ashaPhone);
    EXPECT_EQ(told["notificationType"], "3");
    EXPECT_EQ(told["_id"], bilal.id);

    // The first request was used up by its answer, so the pair needs a new one before it can be
    // declined.
    services.Post("/v1/game/rematch/", {{"player1", asha.id}, {"player2", bilal.id}, {"bet", 0}}, asha.token);
    NextPush(bilalPhone);
    answer["accepted"] = false;
    ASSERT_TRUE(services.Post("/v1/game/rematch_status/", answer, bilal.token).json["status"]);
    // A refusal is told to the asker too, and only the type, "4" instead of "3", separates it from
    // an acceptance.
    EXPECT_EQ(NextPush(ashaPhone)["notificationType"], "4");
}

TEST_F(FriendsTest, TheSupportHistoryComesNewestPageFirstEachPageOldestFirst) {
    Player asha = Guest("device-asha");
    Reply fresh = services.Get("/v1/chat/getChats/1", asha.token);
    ASSERT_TRUE(fresh.json["status"]) << fresh.body;
    // The chat of a new guest already holds one message, the welcome, and it counts in every total
    // below.
    EXPECT_EQ(fresh.json["totalCount"], 1);
    ASSERT_EQ(fresh.json["data"].size(), 1u);
    EXPECT_EQ(fresh.json["data"][0]["value"], Support::WELCOME);
    EXPECT_EQ(fresh.json["data"][0]["from"], Support::OPERATOR_ID);
    EXPECT_FALSE(fresh.json["data"][0]["isRead"]);
    Reply admin = services.Get("/v1/chat/getAdminDetail", asha.token);
    EXPECT_EQ(admin.json["data"]["_id"], Support::OPERATOR_ID);

    // 25 answers and the welcome make 26 messages, enough for one full page and a part of a
    // second.
    for (int n = 1; n <= 25; ++n)
        ASSERT_EQ(services.Command({"reply", asha.userName, "answer " + std::to_string(n)}), 0);
    auto values = [&](const std::string& path) {
        std::vector<std::string> texts;
        Reply reply = services.Get(path, asha.token);
        // The total is that of the whole chat whatever page is asked for, so `values` can be used
        // only once all 26 messages exist.
        EXPECT_EQ(reply.json["totalCount"], 26) << path;
        for (const Json& message : reply.json["data"])
            texts.push_back(message["value"]);
        return texts;
    };
    std::vector<std::string> first = values("/v1/chat/getChats/1");
    ASSERT_EQ(first.size(), 20u);
    // A page holds 20. The newest 20 of 26 are answers 6 to 25, which leaves the welcome and
    // answers 1 to 5 for page 2.
    EXPECT_EQ(first.front(), "answer 6");
    EXPECT_EQ(first.back(), "answer 25");
    std::vector<std::string> second = values("/v1/chat/getChats/2");
    EXPECT_EQ(second, (std::vector<std::string>{std::string(Support::WELCOME), "answer 1", "answer 2", "answer 3",
                                                "answer 4", "answer 5"}));
    // A page past the end is an empty list, not an error.
    EXPECT_TRUE(values("/v1/chat/getChats/3").empty());
    // Without a page number the whole chat comes in one reply.
    EXPECT_EQ(values("/v1/chat/getChats").size(), 26u);

    for (const char* bad : {"/v1/chat/getChats/0", "/v1/chat/getChats/-1", "/v1/chat/getChats/x"})
        EXPECT_EQ(services.Get(bad, asha.token).status, 400) << bad;
    EXPECT_EQ(services.Get("/v1/chat/getChats/1").status, 401);
    EXPECT_EQ(services.Get("/v1/chat/getAdminDetail").status, 401);
    EXPECT_EQ(services.Command({"reply", asha.userName, ""}), 1);
    EXPECT_EQ(services.Command({"reply", "nobody", "hello"}), 1);
    // Neither of the refused commands stored a message: the size and the total checked inside
    // `values` are still 26.
    EXPECT_EQ(values("/v1/chat/getChats").size(), 26u);
}

} // namespace
} // namespace Vantoro::Services::Testing
