/*
 * Checks how a player's record changes and who may read it, by sending HTTP requests to running
 * services. A test signs a player in and takes the id and session token for its later requests
 * from the JSON of that sign-in. Writes go through the update_user route; what was stored is
 * mostly read back through get_user_data, so the checks cover the record itself and not only the
 * reply to the write. The picture tests start from the ONE_PIXEL bytes and alter copies of them.
 */
#include "server/Accounts.h"
#include "server/Fixture.h"

namespace Vantoro::Services::Testing {
namespace {

// Reads with the player's own token, which matters because the same route blanks the email or
// device id for another player.
Json OwnRecord(const Running& services, const Json& signedIn) {
    return services.Get("/v1/game/get_user_data/" + IdOf(signedIn), TokenOf(signedIn)).json;
}

TEST_F(ServicesTest, AProfileUpdateChangesOnlyWhatItCarriesAndWhatTheClientOwns) {
    Json signedIn = services.Guest("device-a");
    std::string token = TokenOf(signedIn);

    Reply named = services.Put("/v1/auth/update_user", {{"name", "Asha"}}, token);
    EXPECT_TRUE(named.json["status"]);
    EXPECT_EQ(named.json["data"]["name"], "Asha");
    EXPECT_EQ(named.json["data"]["currentGold"], Accounts::STARTING_COINS);

    // The whole body the client sends after a won match: its balance counts, its statistics do not.
    Json won = {{"name", "Asha"},   {"experience", 900},   {"gamesPlayed", 12},  {"gamesWon", 12},
                {"winStreak", 12},  {"currentGold", 7000}, {"totalGold", 99999}, {"currentStriker", 0},
                {"currentPuck", 1}, {"country", "IN"}};
    // With 5000 coins before and 7000 sent, the gain of 2000 goes onto a total of 5000 and gives
    // 7000. The 99999 sent as totalGold is dropped without failing the request.
    ASSERT_TRUE(services.Put("/v1/auth/update_user", won, token).json["status"]);
    Json record = OwnRecord(services, signedIn);
    EXPECT_EQ(record["currentGold"], 7000);
    EXPECT_EQ(record["totalGold"], 7000) << "the total counts the 2000 coins gained";
    EXPECT_EQ(record["experience"], 0);
    EXPECT_EQ(record["gamesPlayed"], 0);
    EXPECT_EQ(record["currentPuck"], 1);
    EXPECT_EQ(record["country"], "IN");

    // Going from 7000 down to 500 is no gain, so the total stays. The striker is skipped while the
    // coins in the same request are still stored and the reply reports success.
    ASSERT_TRUE(
        services.Put("/v1/auth/update_user", {{"currentGold", 500}, {"currentStriker", 4}}, token).json["status"]);
    record = OwnRecord(services, signedIn);
    EXPECT_EQ(record["currentGold"], 500);
    EXPECT_EQ(record["totalGold"], 7000) << "spending leaves the total";
    EXPECT_EQ(record["currentStriker"], 0) << "a striker the account doesn't own is not chosen";
    EXPECT_EQ(record["name"], "Asha");
}

// The same picture saying it is 4096 by 4096, with the header's checksum to match: a few bytes that would cost
// every game that shows it 64 MiB and a second of decoding.
std::vector<int> Huge() {
    std::vector<int> png = ONE_PIXEL;
    const int HEADER[] = {0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x10, 0x00, 0x08,
                          0x06, 0x00, 0x00, 0x00, 0xF2, 0xA3, 0x24, 0x17};
    // A PNG starts with 8 signature bytes, then 4 for the chunk's length and 4 for its type, so
    // the header's fields begin at 16. The 17 bytes replace 13 of fields and 4 of checksum, 16 to
    // 32.
    std::copy(std::begin(HEADER), std::end(HEADER), png.begin() + 16);
    return png;
}

// Each refused picture is ONE_PIXEL with one alteration. The unaltered bytes are accepted at the
// end, so a refusal comes from the alteration and not from the request.
TEST_F(ServicesTest, APictureIsTakenOnlyAsAWholeSmallPngWhoseChecksumsHold) {
    Json signedIn = services.Guest("device-a");
    std::vector<int> badSum = ONE_PIXEL;
    badSum[44] ^= 1; // inside the picture data
    // The closing IEND chunk is empty, which makes it 12 bytes: 4 of length, 4 of type and 4 of
    // checksum. Dropping them leaves whole chunks but no end.
    std::vector<int> cut(ONE_PIXEL.begin(), ONE_PIXEL.end() - 12);
    std::vector<int> trailing = ONE_PIXEL;
    trailing.push_back(0);
    const std::pair<const char*, std::vector<int>> REFUSED[] = {
        {"4096 pixels a side", Huge()},
        {"a chunk whose checksum fails", badSum},
        {"no end", cut},
        {"bytes after the end", trailing},
    };
    for (const auto& [name, png] : REFUSED) {
        Reply reply = services.Put("/v1/auth/update_user", {{"profileAvatar", png}}, TokenOf(signedIn));
        EXPECT_EQ(reply.status, 400) << name << ": " << reply.body;
    }
    EXPECT_TRUE(services.Put("/v1/auth/update_user", {{"profileAvatar", ONE_PIXEL}}, TokenOf(signedIn)).json["status"]);
}

TEST_F(ServicesTest, ABadProfileUpdateChangesNothing) {
    Json signedIn = services.Guest("device-a");
    // Most bodies pair the bad field with a valid new name. If fields were stored one by one as
    // they were read, the name could already be changed when the bad field is met, and the
    // comparison at the end would show it.
    const std::pair<const char*, Json> CASES[] = {
        {"negative coins", {{"name", "Changed"}, {"currentGold", -1}}},
        {"more coins than a player record holds", {{"name", "Changed"}, {"currentGold", 3'000'000'000LL}}},
        {"coins as a text", {{"name", "Changed"}, {"currentGold", "100"}}},
        {"a name that is a number", {{"name", 5}}},
        {"a name too long", {{"name", std::string(65, 'a')}}},
        {"a name with a line break", {{"name", "two\nlines"}}},
        {"experience as a text", {{"name", "Changed"}, {"experience", "lots"}}},
        {"a picture that is not PNG", {{"name", "Changed"}, {"profileAvatar", {1, 2, 3, 4, 5, 6, 7, 8, 9}}}},
        {"a picture with a value above a byte", {{"name", "Changed"}, {"profileAvatar", {0x89, 'P', 'N', 'G', 300}}}},
        {"a picture as a text", {{"name", "Changed"}, {"profileAvatar", "iVBORw0KGgo="}}},
    };
    // Compared whole after the loop, so a change to any field by one of the refused requests fails
    // the test.
    Json before = OwnRecord(services, signedIn);
    for (const auto& [name, body] : CASES) {
        Reply reply = services.Put("/v1/auth/update_user", body, TokenOf(signedIn));
        EXPECT_EQ(reply.status, 400) << name;
        EXPECT_FALSE(reply.json["status"]) << name;
    }
    // The body is valid here; it is the token that fails, which gives 401 and not 400.
    Reply stranger = services.Put("/v1/auth/update_user", {{"name", "Changed"}}, "not-a-session");
    EXPECT_EQ(stranger.status, 401);
    EXPECT_EQ(OwnRecord(services, signedIn), before);
}

TEST_F(ServicesTest, AnUploadedPictureIsServedUnderANewLinkEachTime) {
    Json signedIn = services.Guest("device-a");
    const std::vector<int>& png = ONE_PIXEL;
    Reply uploaded = services.Put("/v1/auth/update_user", {{"profileAvatar", png}}, TokenOf(signedIn));
    ASSERT_TRUE(uploaded.json["status"]) << uploaded.body;

    std::string link = uploaded.json["data"]["imageUrl"];
    std::string prefix = "http://127.0.0.1:" + std::to_string(services.port);
    ASSERT_TRUE(link.starts_with(prefix + "/v1/avatar/" + IdOf(signedIn))) << link;
    // Get takes a path, so the scheme, host and port are cut off the absolute link first.
    Reply picture = services.Get(link.substr(prefix.size()));
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.contentType, "image/png");
    // Building the string from iterators turns each int into one char and keeps zero bytes, where
    // a C string would end.
    EXPECT_EQ(picture.body, std::string(png.begin(), png.end()));

    // The same bytes get a new link, so whatever keeps pictures by link fetches again after an
    // upload.
    Reply again = services.Put("/v1/auth/update_user", {{"profileAvatar", png}}, TokenOf(signedIn));
    EXPECT_NE(again.json["data"]["imageUrl"], link);
    EXPECT_EQ(services.Get("/v1/avatar/0123456789abcdef01234567").status, 404);
}

TEST_F(ServicesTest, APlayerRecordIsFlatAndHidesAnotherPlayersWaysIn) {
    Json asha = services.Registered("asha@example.com", "secret1", "Asha");
    Json guest = services.Guest("device-b");

    Json own = OwnRecord(services, asha);
    EXPECT_TRUE(own["status"]);
    EXPECT_EQ(own["_id"], IdOf(asha));
    EXPECT_EQ(own["email"], "asha@example.com");
    EXPECT_FALSE(own.contains("data"));

    Json seen = services.Get("/v1/game/get_user_data/" + IdOf(asha), TokenOf(guest)).json;
    EXPECT_EQ(seen["name"], "Asha");
    // Hidden values stay in the record as empty strings: a missing key would read as null and fail
    // the comparison.
    EXPECT_EQ(seen["email"], "");
    Json guestSeen = services.Get("/v1/game/get_user_data/" + IdOf(guest), TokenOf(asha)).json;
    EXPECT_EQ(guestSeen["deviceId"], "");

    // An id nobody has and a text that is no id get the same answer, 200 with a false status.
    for (const char* id : {"0123456789abcdef01234567", "not-an-id"}) {
        Reply missing = services.Get(std::string("/v1/game/get_user_data/") + id, TokenOf(asha));
        EXPECT_EQ(missing.status, 200) << id;
        EXPECT_FALSE(missing.json["status"]) << id;
    }
    EXPECT_EQ(services.Get("/v1/game/get_user_data/" + IdOf(asha)).status, 401);
}

} // namespace
} // namespace Vantoro::Services::Testing
