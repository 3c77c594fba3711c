#include "server/Accounts.h"
#include "server/Fixture.h"

namespace Vantoro::Services::Testing {
namespace {

TEST_F(ServicesTest, GuestSignInResumesTheAccountOfItsDevice) {
    Json first = services.Guest("device-a");
    Json again = services.Guest("device-a");
    Json other = services.Guest("device-b");

    EXPECT_EQ(IdOf(first), IdOf(again));
    EXPECT_NE(IdOf(first), IdOf(other));
    EXPECT_NE(TokenOf(first), TokenOf(again));
    EXPECT_EQ(first["user"]["deviceId"], "device-a");
    EXPECT_EQ(first["user"]["loginType"], 3);
    EXPECT_EQ(first["user"]["currentGold"], Accounts::STARTING_COINS);
    EXPECT_NE(first["user"]["userName"], other["user"]["userName"]);
}

// Every field of the user record the client reads, in its order, with the kind it reads it as.
TEST_F(ServicesTest, TheUserRecordHasEveryFieldInTheClientsOrderAndKind) {
    enum Kind { TEXT, WHOLE, LIST };
    const std::pair<const char*, Kind> FIELDS[] = {
        {"_id", TEXT},
        {"email", TEXT},
        {"loginType", WHOLE},
        {"deviceId", TEXT},
        {"googleId", TEXT},
        {"facebookId", TEXT},
        {"userName", TEXT},
        {"imageUrl", TEXT},
        {"name", TEXT},
        {"experience", WHOLE},
        {"level", WHOLE},
        {"gamesPlayed", WHOLE},
        {"gamesWon", WHOLE},
        {"winStreak", WHOLE},
        {"currentGold", WHOLE},
        {"totalGold", WHOLE},
        {"bestWinStreak", WHOLE},
        {"country", TEXT},
        {"gameServerIp", TEXT},
        {"port", TEXT},
        {"bet", WHOLE},
        {"currentStriker", WHOLE},
        {"currentPuck", WHOLE},
        {"boughtStriker", LIST},
        {"boughtPucks", LIST},
        {"bestTournamentRank", WHOLE},
        {"lastTournamentRank", WHOLE},
        {"tournamentsPlayed", WHOLE},
        {"tournamentsWon", WHOLE},
        {"currentCue", WHOLE},
        {"boughtCues", LIST},
        // What a client that names its coin changes reads: the balance's version and the latest changes taken.
        {"coinsVersion", WHOLE},
        {"coinChanges", LIST},
    };
    Json user = services.Guest("device-a")["user"];
    ASSERT_EQ(user.size(), std::size(FIELDS));
    auto field = user.begin();
    for (const auto& [name, kind] : FIELDS) {
        EXPECT_EQ(field.key(), name);
        const Json& value = field.value();
        EXPECT_TRUE(kind == TEXT    ? value.is_string()
                    : kind == WHOLE ? value.is_number_integer()
                                    : value.is_array())
            << name;
        ++field;
    }
    EXPECT_EQ(user["port"], "0");
    EXPECT_EQ(user["level"], 1);
    EXPECT_FALSE(user["userName"].get<std::string>().empty());
    EXPECT_EQ(user["name"], user["userName"]) << "a guest without a name goes by the user name";
}

struct SignInCase {
    const char* name;
    const char* path;
    Json body;
    bool accepted;
    const char* type;
};

TEST_F(ServicesTest, EmailSignInAnswersAsTheClientExpects) {
    services.Registered("asha@example.com", "secret1", "Asha");
    auto body = [](const char* email, const char* password) {
        return Json{{"email", email}, {"password", password}, {"deviceToken", "placehld"}, {"deviceType", 1}};
    };
    const SignInCase CASES[] = {
        {"the right password", "/v1/auth/login", body("asha@example.com", "secret1"), true, ""},
        {"the address in other letters and blanks", "/v1/auth/login", body("  Asha@Example.COM ", "secret1"), true, ""},
        {"a wrong password", "/v1/auth/login", body("asha@example.com", "secret2"), false, "-4"},
        {"an unknown address", "/v1/auth/login", body("nobody@example.com", "secret1"), false, "-4"},
        {"registering the address again", "/v1/auth/register", body("ASHA@example.com", "another1"), false, "-5"},
    };
    for (const auto& c : CASES) {
        Reply reply = services.Post(c.path, c.body);
        EXPECT_EQ(reply.status, 200) << c.name;
        EXPECT_EQ(reply.json["status"], c.accepted) << c.name;
        EXPECT_EQ(reply.json["type"], c.type) << c.name;
        if (c.accepted) {
            EXPECT_EQ(reply.json["data"]["user"]["name"], "Asha") << c.name;
        }
    }
}

TEST_F(ServicesTest, VerifyingASessionAnswersItsAccountAndKeepsTheToken) {
    Json signedIn = services.Registered("asha@example.com");
    Reply verified = services.Post("/v1/auth/verifySession", {{"sessionToken", TokenOf(signedIn)}});
    EXPECT_TRUE(verified.json["status"]);
    EXPECT_EQ(verified.json["data"]["sessionToken"], TokenOf(signedIn));
    EXPECT_EQ(verified.json["data"]["user"], signedIn["user"]);

    Reply unknown = services.Post("/v1/auth/verifySession", {{"sessionToken", "not-a-token-of-ours"}});
    EXPECT_EQ(unknown.status, 200);
    EXPECT_FALSE(unknown.json["status"]);
    EXPECT_EQ(unknown.json["type"], "");
}

// How a session dies, and the reason code that its holder hears from then on.
struct DeadSessionCase {
    const char* name;
    std::function<void(const Running&, const std::string& userId)> end;
    const char* type;
    bool signInRefused; // whether signing in again is refused with the same code
};

TEST(DeadSessions, AreRefusedWithTheirReason) {
    const DeadSessionCase CASES[] = {
        {"a newer sign-in", [](const Running& s, const std::string&) { s.Guest("device-a"); }, "-1", false},
        {"a ban",
         [](const Running& s, const std::string& id) {
             EXPECT_EQ(s.Command({"ban", id}), 0);
         },
         "-2", true},
        {"a deletion",
         [](const Running& s, const std::string& id) {
             EXPECT_EQ(s.Command({"delete", id}), 0);
         },
         "-3", true},
    };
    for (const auto& c : CASES) {
        TempFolder folder;
        Running services(folder.Path());
        Json signedIn = services.Guest("device-a");
        c.end(services, IdOf(signedIn));

        Reply request = services.Get("/v1/admin/getTopic", TokenOf(signedIn));
        EXPECT_EQ(request.status, 401) << c.name;
        EXPECT_EQ(request.json["type"], c.type) << c.name;
        Reply verified = services.Post("/v1/auth/verifySession", {{"sessionToken", TokenOf(signedIn)}});
        EXPECT_FALSE(verified.json["status"]) << c.name;
        EXPECT_EQ(verified.json["type"], c.type) << c.name;
        Reply again = services.Post("/v1/auth/socialLogin", {{"socialId", "device-a"}, {"loginType", 3}});
        EXPECT_EQ(again.json["status"], !c.signInRefused) << c.name;
        if (c.signInRefused) {
            EXPECT_EQ(again.json["type"], c.type) << c.name;
        }
    }
}

TEST_F(ServicesTest, AnUnbannedAccountSignsInAgain) {
    Json signedIn = services.Registered("asha@example.com");
    ASSERT_EQ(services.Command({"ban", "asha@example.com"}), 0);
    Json login = {{"email", "asha@example.com"}, {"password", "secret1"}, {"deviceToken", ""}};
    EXPECT_EQ(services.Post("/v1/auth/login", login).json["type"], "-2");
    ASSERT_EQ(services.Command({"unban", signedIn["user"]["userName"]}), 0);
    EXPECT_TRUE(services.Post("/v1/auth/login", login).json["status"]);
}

TEST_F(ServicesTest, APasswordResetGoesToTheOperatorForKnownAddressesOnly) {
    services.Registered("asha@example.com");
    EXPECT_TRUE(services.Post("/v1/auth/forgot_password", {{"email", "asha@example.com"}}).json["status"]);
    EXPECT_FALSE(services.Post("/v1/auth/forgot_password", {{"email", "nobody@example.com"}}).json["status"]);

    ASSERT_EQ(services.Command({"set-password", "asha@example.com", "newsecret"}), 0);
    Json login = {{"email", "asha@example.com"}, {"password", "newsecret"}};
    EXPECT_TRUE(services.Post("/v1/auth/login", login).json["status"]);
}

} // namespace
} // namespace Vantoro::Services::Testing
