/*
 * Takes guests through a tournament over HTTP: joining, reporting matches, reading the board and
 * limits, and collecting final places after the end. A match report names no tournament, only a
 * mode, so a player must have joined the running one of that mode for points to count. An id
 * fetched before the end still reads the finished tournament afterwards, while a fresh details
 * request gives the next one. What requests can't bring about, such as an early end, lower limits
 * or a day passing, is done by a service command or directly in the database.
 */
#include "server/Database.h"
#include "server/Fixture.h"
#include "server/Matches.h"

#include <ctime>

namespace Vantoro::Services::Testing {
namespace {

// A std::string like Player::id, so that Play can choose between the two in one expression.
const std::string COMPUTER(Matches::COMPUTER_ID);

// The id names the player in match results and board rows; the token says who is asking.
struct Player {
    std::string id, token;
};

class TournamentTest : public ServicesTest {
protected:
    Player Guest(const std::string& device) {
        Json data = services.Guest(device);
        return {IdOf(data), TokenOf(data)};
    }

    // Mode 2 is the default because Play reports its matches in that mode; joining a tournament of
    // another mode would leave those matches without effect on it.
    Json Tournament(const Player& player, int mode = 2) {
        Reply reply = services.Get("/v1/getTournamentDetails/" + std::to_string(mode), player.token);
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.json["data"][0];
    }

    // A refused join also answers 200 and differs only in the body's status, so both are checked.
    void Join(const Player& player, const std::string& tournamentId) {
        Reply reply = services.Post("/v1/joinTournament/", {{"tournamentId", tournamentId}}, player.token);
        ASSERT_EQ(reply.status, 200) << reply.body;
        ASSERT_TRUE(reply.json["status"]) << reply.body;
    }

    // A counted tournament match against the computer.
    void Play(const Player& player, bool won, bool queen = false) {
        // Winner and loser swap places with won, and the computer takes the other side. A win
        // brings 10 points, or 15 when cover names the winner, and a loss takes 3.
        Json result = {{"themeIndex", 5},
                       {"mode", 2},
                       {"playerWon", won ? player.id : COMPUTER},
                       {"playerLose", won ? COMPUTER : player.id},
                       {"cover", queen ? player.id : ""},
                       {"roomId", ""}};
        Reply reply = services.Put("/v2/game/endGame", result, player.token);
        ASSERT_EQ(reply.status, 200) << reply.body;
    }

    // Returns the whole reply, because the ranked rows are in data while the asking player's own
    // row is apart in userData.
    Json Board(const Player& player, const std::string& tournamentId) {
        Reply reply = services.Get("/v1/tournament/leaderBoard/" + tournamentId, player.token);
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.json;
    }

    // Counted for the player behind the token: gamesLimitCount is what was played in the current
    // day, gamesPlayableToday what is left.
    Json Limits(const Player& player, const std::string& tournamentId) {
        return services.Get("/v1/tournament/checkUserCanPlay/" + tournamentId, player.token).json["data"];
    }
};

TEST_F(TournamentTest, OneIsAlwaysRunningWithAFreshServerTimeAndEncodedRules) {
    Player a = Guest("device-a");
    for (int mode : {1, 2}) {
        // Taken before the request, so the server's time should be equal or slightly later; the
        // tolerance of 2 absorbs the cut-off fractions and a slow reply.
        std::time_t before = std::time(nullptr);
        Json tournament = Tournament(a, mode);
        ASSERT_TRUE(tournament.is_object());
        EXPECT_EQ(tournament["_id"].get<std::string>().size(), 24u);
        // The texts the client parses: start before the server's time, end after it, the time within a second.
        std::tm parts{};
        // strptime fills only the fields in its format, so parts starts zeroed. timegm then reads
        // them as UTC, where mktime would shift them by the machine's time zone.
        ASSERT_TRUE(strptime(tournament["serverTime"].get<std::string>().c_str(), "%Y-%m-%dT%H:%M:%S", &parts));
        EXPECT_NEAR(double(timegm(&parts)), double(before), 2);
        // The fields run from year to second with fixed widths, so comparing the texts compares
        // the times.
        EXPECT_LT(tournament["startTime"].get<std::string>(), tournament["serverTime"].get<std::string>());
        EXPECT_GT(tournament["endTime"].get<std::string>(), tournament["serverTime"].get<std::string>());
        EXPECT_EQ(tournament["prizes"][0], tournament["firstPrize"]);
        EXPECT_EQ(Tournament(a, mode)["_id"], tournament["_id"]) << "the same tournament until it ends";
    }
    Json rules = services.Get("/v1/tournament/getGameRules/2", a.token).json["data"];
    std::string encoded = rules["gameRule"];
    EXPECT_EQ(encoded.find(' '), std::string::npos) << encoded;
    // %7B0%7D is {0} in percent encoding.
    EXPECT_NE(encoded.find("%7B0%7D"), std::string::npos) << "the placeholders travel encoded: " << encoded;
}

TEST_F(TournamentTest, PointsLeaderboardAndFinalPlacesAcrossARollOver) {
    Player a = Guest("device-a"), b = Guest("device-b"), c = Guest("device-c"), d = Guest("device-d");
    std::string id = Tournament(a)["_id"];
    EXPECT_EQ(services.Get("/v1/usersTournament/2", a.token).json["data"].size(), 0u);
    for (const Player* p : {&a, &b, &c, &d})
        Join(*p, id);
    EXPECT_EQ(services.Get("/v1/usersTournament/2", a.token).json["data"][0]["tournamentId"], id);

    // d joins but never plays: its own row exists with rank 0, while the ranked list leaves it
    // out.
    Json unplaced = Board(d, id);
    EXPECT_EQ(unplaced["data"].size(), 0u);
    EXPECT_EQ(unplaced["userData"]["rank"], 0) << "entered without a game is unplaced";

    Play(a, true, true); // 15
    Play(b, true);       // 10
    Play(c, true);       // 10, later than b
    // The order of the two losses matters: c falls from 10 to 7 first, then b. Swapping them would
    // turn the tie around, although b was the first to reach 10.
    Play(c, false);      // 7
    Play(b, false);      // 7... b reached 7 after c did
    Json board = Board(a, id);
    // Three rows for four entrants, since d has no game.
    ASSERT_EQ(board["data"].size(), 3u);
    EXPECT_EQ(board["data"][0]["UserID"], a.id);
    EXPECT_EQ(board["data"][0]["points"], 15);
    EXPECT_EQ(board["data"][1]["UserID"], c.id) << "equal points: who reached them first";
    EXPECT_EQ(board["data"][2]["UserID"], b.id);
    EXPECT_EQ(board["userData"]["rank"], 1);
    EXPECT_FALSE(board["userData"]["updatedAt"].get<std::string>().empty());
    std::string stamp = Board(b, id)["userData"]["updatedAt"];
    Play(b, false); // 4
    // Strictly later, even when both matches fall within the same second.
    EXPECT_GT(Board(b, id)["userData"]["updatedAt"].get<std::string>(), stamp) << "a match moves the stamp on";

    // An uploaded picture shows by its link on the board, the own row and the final row, as in the friends lists.
    std::string link =
        services.Put("/v1/auth/update_user", {{"profileAvatar", ONE_PIXEL}}, a.token).json["data"]["imageUrl"];
    ASSERT_NE(link.find("/v1/avatar/" + a.id), std::string::npos) << link;
    // Read with b's token, to show that other players get the link too.
    EXPECT_EQ(Board(b, id)["data"][0]["imageUrl"], link);
    EXPECT_EQ(Board(a, id)["userData"]["imageUrl"], link);

    // Not over yet: no final place.
    EXPECT_EQ(services.Get("/v1/tournament/userDetailAfterEnd/" + id, a.token).status, 409);
    ASSERT_EQ(services.Command({"end-tournament", "2"}), 0);
    std::string next = Tournament(a)["_id"];
    EXPECT_NE(next, id) << "the next tournament starts at once";
    struct Final {
        const Player* player;
        int rank;
        int reward;
    };
    // b's last loss took it from 7 to 4, so the final order is a with 15, c with 7 and b with 4. d
    // never played and gets neither place nor reward.
    for (const Final& expected : {Final{&a, 1, 1000}, Final{&c, 2, 500}, Final{&b, 3, 250}, Final{&d, 0, 0}}) {
        Json row = services.Get("/v1/tournament/userDetailAfterEnd/" + id, expected.player->token).json["data"];
        EXPECT_EQ(row["rank"], expected.rank) << expected.player->id;
        EXPECT_EQ(row["reward"], expected.reward);
    }
    EXPECT_EQ(services.Get("/v1/tournament/userDetailAfterEnd/" + id, a.token).json["data"]["imageUrl"], link);
    Json record = services.Get("/v1/game/get_user_data/" + a.id, a.token).json;
    // Still 1 although a has read its final place twice by now: reading the result again doesn't
    // count the tournament again.
    EXPECT_EQ(record["tournamentsPlayed"], 1);
    EXPECT_EQ(record["tournamentsWon"], 1);
    EXPECT_EQ(record["bestTournamentRank"], 1);
    EXPECT_EQ(services.Get("/v1/tournament/userDetailAfterEnd/" + id, d.token).json["data"]["rank"], 0);

    // The ended one takes no joins, and its players are not entered in the next one.
    Reply late = services.Post("/v1/joinTournament/", {{"tournamentId", id}}, a.token);
    // Refusal is told by the body's status, not by the HTTP code.
    EXPECT_EQ(late.status, 200);
    EXPECT_FALSE(late.json["status"]) << "a refused join";
    EXPECT_EQ(services.Get("/v1/usersTournament/2", a.token).json["data"].size(), 0u);
    EXPECT_EQ(Board(a, next)["data"].size(), 0u);
}

TEST_F(TournamentTest, TheDailyLimitStopsPointsAndShowsInTheLimits) {
    Player a = Guest("device-a");
    std::string id = Tournament(a)["_id"];
    Join(a, id);
    {
        // The block ends the test's own connection before the next request reaches the services.
        Database database(folder.Path() / "services.sqlite");
        // At most two counted games in 24 hours and three in the whole tournament, small enough to
        // reach both limits here.
        database.Run("UPDATE tournaments SET games_in_24_hours = 2, total_games = 3 WHERE id = ?", id);
    }
    Json fresh = Limits(a, id);
    EXPECT_EQ(fresh["totalGamesCanPlay"], 3);
    EXPECT_EQ(fresh["gamesLimitCount"], 0);
    // The smaller of what the day and the tournament leave: 2 - 0 against 3 - 0.
    EXPECT_EQ(fresh["gamesPlayableToday"], 2);
    Play(a, true);
    Play(a, true);
    Json spent = Limits(a, id);
    EXPECT_EQ(spent["gamesLimitCount"], 2);
    EXPECT_EQ(spent["gamesPlayableToday"], 0);
    // The report is still accepted with 200, which Play asserts; only the points stay at 20.
    Play(a, true);
    EXPECT_EQ(Board(a, id)["userData"]["points"], 20) << "a game beyond the day's limit moves no points";
    {
        // A day later one more game is allowed, and then the whole tournament's limit holds.
        Database database(folder.Path() / "services.sqlite");
        // One second more than 24 hours (86400), so all games so far leave the daily window but
        // still count towards the total.
        database.Run("UPDATE tournament_games SET played_at = played_at - 86401");
    }
    // The day is open for 2 again, but the tournament leaves 3 - 2 = 1. The game beyond the limit
    // wasn't counted, or nothing would be left.
    EXPECT_EQ(Limits(a, id)["gamesPlayableToday"], 1);
    Play(a, true);
    Play(a, true);
    // The first of these two wins is the third counted game and moves 20 to 30; the second is past
    // the total and adds nothing.
    EXPECT_EQ(Board(a, id)["userData"]["points"], 30);
    EXPECT_EQ(Limits(a, id)["gamesPlayableToday"], 0);
}

TEST_F(TournamentTest, BadInputAndDeadSessionsReadAndChangeNothing) {
    Player a = Guest("device-a");
    std::string id = Tournament(a)["_id"];
    // Has the length of a real id, so it passes the format check and fails only at the lookup:
    // 404, where xyz gets 400.
    const std::string unknown(24, 'f');
    struct Case {
        const char* name;
        const char* method;
        std::string path;
        std::string body;
        std::string token;
        int status;
    };
    // The join without a session names a real, running tournament, so nothing but the missing
    // token can refuse it.
    const Case CASES[] = {
        {"a mode that isn't one", "GET", "/v1/getTournamentDetails/7", "", a.token, 400},
        {"a mode that isn't a number", "GET", "/v1/usersTournament/pro", "", a.token, 400},
        {"an id that isn't one", "GET", "/v1/tournament/leaderBoard/xyz", "", a.token, 400},
        {"an unknown tournament", "GET", "/v1/tournament/leaderBoard/" + unknown, "", a.token, 404},
        {"limits of an unknown tournament", "GET", "/v1/tournament/checkUserCanPlay/" + unknown, "", a.token, 404},
        {"a join without an id", "POST", "/v1/joinTournament/", "{}", a.token, 400},
        {"a join with a number", "POST", "/v1/joinTournament/", R"({"tournamentId":5})", a.token, 400},
        {"a join without a session", "POST", "/v1/joinTournament/", R"({"tournamentId":")" + id + "\"}", "", 401},
        {"a board without a session", "GET", "/v1/tournament/leaderBoard/" + id, "", "nope", 401},
        {"details without a session", "GET", "/v1/getTournamentDetails/2", "", "", 401},
    };
    for (const Case& c : CASES) {
        Reply reply = Send(services.port, c.method, c.path, c.body, c.token);
        EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body;
    }
    // Covers the refused joins above: none left an entry for this player.
    EXPECT_EQ(services.Get("/v1/usersTournament/2", a.token).json["data"].size(), 0u) << "nobody joined";
    EXPECT_EQ(Tournament(a)["_id"], id);
}

} // namespace
} // namespace Vantoro::Services::Testing
