/*
 * Drives running services over HTTP and compares what a client gets back for guest, e-mail and
 * session sign-ins, for the fields of the user record and for refusals. Most tests take one path:
 * sign in through a fixture helper, take the id or token from the answer, send a further request
 * or operator command, then compare status, type and data. A refused login still answers HTTP 200,
 * so its outcome has to be read from the body. The last test calls PasswordThrottle directly and
 * passes the time in, so nothing there has to wait.
 */
#include "server/Accounts.h"
#include "server/Fixture.h"
#include "server/PasswordThrottle.h"

#include <chrono>

namespace Vantoro::Services::Testing {
namespace {

TEST_F(ServicesTest, GuestSignInResumesTheAccountOfItsDevice) {
    Json first = services.Guest("device-a");
    Json again = services.Guest("device-a");
    Json other = services.Guest("device-b");

    EXPECT_EQ(IdOf(first), IdOf(again));
    EXPECT_NE(IdOf(first), IdOf(other));
    // The account stays but the token changes with each sign-in; a newer sign-in is also what ends
    // an older session with -1 in the DeadSessions test.
    EXPECT_NE(TokenOf(first), TokenOf(again));
    EXPECT_EQ(first["user"]["deviceId"], "device-a");
    // The same number that a socialLogin request further down sends along with a device id.
    EXPECT_EQ(first["user"]["loginType"], 3);
    EXPECT_EQ(first["user"]["currentGold"], Accounts::STARTING_COINS);
    EXPECT_NE(first["user"]["userName"], other["user"]["userName"]);
}

// Every field of the user record the client reads, in its order, with the kind it reads it as.
TEST_F(ServicesTest, TheUserRecordHasEveryFieldInTheClientsOrderAndKind) {
    // TEXT is a JSON string, WHOLE an integer and LIST an array. A number stored as floating
    // point, such as 1.0, fails WHOLE, because is_number_integer is false for it.
    enum Kind { TEXT, WHOLE, LIST };
    // The list isn't alphabetical, so the walk below can only pass while Json keeps its keys in
    // the order they were inserted.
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
    // An ASSERT, because the walk moves through the record and the list in step: with fewer fields
    // in the record the iterator would run past its end.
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

// One request and the answer it must get: type is the code in the reply, empty on success, and
// name only labels a failure.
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
            // The name given at registration shows that the sign-in reached that very account.
            EXPECT_EQ(reply.json["data"]["user"]["name"], "Asha") << c.name;
        }
    }
}

// Unlike a sign-in, verifying issues no new token. Comparing the whole user record catches a
// change in any field between the two answers.
TEST_F(ServicesTest, VerifyingASessionAnswersItsAccountAndKeepsTheToken) {
    Json signedIn = services.Registered("asha@example.com");
    Reply verified = services.Post("/v1/auth/verifySession", {{"sessionToken", TokenOf(signedIn)}});
    EXPECT_TRUE(verified.json["status"]);
    EXPECT_EQ(verified.json["data"]["sessionToken"], TokenOf(signedIn));
    EXPECT_EQ(verified.json["data"]["user"], signedIn["user"]);

    Reply unknown = services.Post("/v1/auth/verifySession", {{"sessionToken", "not-a-token-of-ours"}});
    EXPECT_EQ(unknown.status, 200);
    EXPECT_FALSE(unknown.json["status"]);
    // A token that was never issued gets an empty type, which keeps it apart from -1, -2 and -3
    // for sessions that did exist.
    EXPECT_EQ(unknown.json["type"], "");
}

// How a session dies, and the reason code that its holder hears from then on.
struct DeadSessionCase {
    const char* name;
    // Ends the session of the account with this id. The newer sign-in ignores the id, as the
    // device name is enough to find the account.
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
        // Each case starts on its own folder, since a ban or deletion left by one would change
        // what device-a meets in the next. The folder is declared before the services so that it
        // is destroyed after them.
        TempFolder folder;
        Running services(folder.Path());
        Json signedIn = services.Guest("device-a");
        c.end(services, IdOf(signedIn));

        // An ordinary request with the dead token is turned away with HTTP 401 and the code in its
        // body; verifySession reports the same code beside a false status.
        Reply request = services.Get("/v1/admin/getTopic", TokenOf(signedIn));
        EXPECT_EQ(request.status, 401) << c.name;
        EXPECT_EQ(request.json["type"], c.type) << c.name;
        Reply verified = services.Post("/v1/auth/verifySession", {{"sessionToken", TokenOf(signedIn)}});
        EXPECT_FALSE(verified.json["status"]) << c.name;
        EXPECT_EQ(verified.json["type"], c.type) << c.name;
        Reply again = services.Post("/v1/auth/socialLogin", {{"socialId", "device-a"}, {"loginType", 3}});
        // After a newer sign-in the device may simply sign in once more. After a ban or a deletion
        // it hears -2 or -3 again and isn't given a fresh account.
        EXPECT_EQ(again.json["status"], !c.signInRefused) << c.name;
        if (c.signInRefused) {
            EXPECT_EQ(again.json["type"], c.type) << c.name;
        }
    }
}

TEST_F(ServicesTest, AnUnbannedAccountSignsInAgain) {
    Json signedIn = services.Registered("asha@example.com");
    // The ban names the account by e-mail, the unban by user name, and the cases above by id, so
    // the commands are tried with three ways of naming one.
    ASSERT_EQ(services.Command({"ban", "asha@example.com"}), 0);
    // This is the password Registered uses when none is passed; another default there would turn
    // the codes below into -4.
    Json login = {{"email", "asha@example.com"}, {"password", "secret1"}, {"deviceToken", ""}};
    EXPECT_EQ(services.Post("/v1/auth/login", login).json["type"], "-2");
    ASSERT_EQ(services.Command({"unban", signedIn["user"]["userName"]}), 0);
    EXPECT_TRUE(services.Post("/v1/auth/login", login).json["status"]);
}

// A name, a search and a password are bounded in characters, as the game's fields count them, not in bytes.
TEST_F(ServicesTest, WhatPlayersWriteIsBoundedInCharacters) {
    // 25 characters make 75 bytes, so a bound of 64 counted in bytes would refuse a name that has
    // to come back whole.
    std::string japanese;
    for (int n = 0; n < 25; ++n)
        japanese += "名"; // three bytes each
    Json signedUp = services.Registered("asha@example.com", "秘密の合言葉です", japanese);
    EXPECT_EQ(signedUp["user"]["name"], japanese);
    Json login = {{"email", "asha@example.com"}, {"password", "秘密の合言葉です"}};
    Json asha = services.Post("/v1/auth/login", login).json["data"];
    ASSERT_FALSE(asha.is_null());

    // 64 characters must pass and the 65th must be refused with HTTP 400, for a name and for a
    // search alike. The longest text is 256 bytes, or 128 UTF-16 units, so counting either of
    // those against the bound would refuse it.
    std::string longest, tooLong;
    for (int n = 0; n < 64; ++n)
        longest += "😀"; // four bytes each
    tooLong = longest + "😀";
    Json bilal = services.Registered("bilal@example.com");
    EXPECT_TRUE(services.Put("/v1/auth/update_user", {{"name", longest}}, TokenOf(bilal)).json["status"]);
    EXPECT_EQ(services.Put("/v1/auth/update_user", {{"name", tooLong}}, TokenOf(bilal)).status, 400);
    EXPECT_TRUE(services.Post("/v1/friend/searchUser", {{"search", longest}}, TokenOf(bilal)).json["status"]);
    EXPECT_EQ(services.Post("/v1/friend/searchUser", {{"search", tooLong}}, TokenOf(bilal)).status, 400);
    // Found by a piece of the name in another script's capitals: the search folds every cased letter.
    services.Put("/v1/auth/update_user", {{"name", "Σοφία Ärger"}}, TokenOf(bilal));
    // These are the first eight characters of Bilal's new name in capitals. Folding only A to Z
    // would leave the Greek letters unequal and find nobody.
    Reply found = services.Post("/v1/friend/searchUser", {{"search", "ΣΟΦΊΑ ÄR"}}, TokenOf(asha));
    ASSERT_EQ(found.json["data"].size(), 1u) << found.body;
    EXPECT_EQ(found.json["data"][0]["_id"], IdOf(bilal));
}

// Whether an e-mail has an account is nobody's to learn from the reset: both answers are the same.
TEST_F(ServicesTest, APasswordResetAnswersTheSameForAnyAddressAndGoesToTheOperator) {
    services.Registered("asha@example.com");
    Reply known = services.Post("/v1/auth/forgot_password", {{"email", "asha@example.com"}});
    Reply unknown = services.Post("/v1/auth/forgot_password", {{"email", "nobody@example.com"}});
    EXPECT_TRUE(known.json["status"]);
    EXPECT_EQ(known.status, unknown.status);
    // Whole bodies are compared, so a message or field that differs for an unknown address fails
    // here even when the status agrees.
    EXPECT_EQ(known.body, unknown.body);

    // In this test the new password comes from the operator's command, and the login after it
    // shows that it took effect.
    ASSERT_EQ(services.Command({"set-password", "asha@example.com", "newsecret"}), 0);
    Json login = {{"email", "asha@example.com"}, {"password", "newsecret"}};
    EXPECT_TRUE(services.Post("/v1/auth/login", login).json["status"]);
}

// A guesser at one account: the first few wrong passwords are answered at once, then each waits twice as long as
// the one before, the right password too, and another player meanwhile signs in as ever.
TEST_F(ServicesTest, RepeatedWrongPasswordsToAnAccountWaitLongerEachTime) {
    services.Registered("asha@example.com", "secret1");
    services.Registered("bilal@example.com", "secret2");
    Json wrong = {{"email", "asha@example.com"}, {"password", "guess-0"}};
    using std::chrono::steady_clock;
    // The free failures, and the one after them, which comes before any wait.
    for (int guess = 0; guess <= PasswordThrottle::FREE_PER_ACCOUNT; ++guess)
        EXPECT_EQ(services.Post("/v1/auth/login", wrong).json["type"], "-4");

    // The two guesses are timed together, 0.5 s + 1 s = 1.5 s. Only a lower bound is checked, so a
    // slow machine doesn't fail this step.
    auto started = steady_clock::now();
    // 0.5 s, then 1 s.
    for (int guess = 0; guess < 2; ++guess)
        EXPECT_EQ(services.Post("/v1/auth/login", wrong).json["type"], "-4");
    EXPECT_GE(steady_clock::now() - started, std::chrono::milliseconds(1500));

    Json other = {{"email", "bilal@example.com"}, {"password", "secret2"}};
    EXPECT_TRUE(services.Post("/v1/auth/login", other).json["status"]) << "another account is not slowed";

    // The clock restarts after Bilal's sign-in, while the 2 s run from the last failure. Asking
    // for 1.5 s leaves 0.5 s for what his sign-in used up.
    started = steady_clock::now();
    Json right = {{"email", "asha@example.com"}, {"password", "secret1"}};
    EXPECT_TRUE(services.Post("/v1/auth/login", right).json["status"]);
    // 2 s after the last failure, some of which went by in Bilal's sign-in.
    EXPECT_GE(steady_clock::now() - started, std::chrono::milliseconds(1500)) << "the right password waits too";
}

TEST(PasswordThrottleTest, AnAddressGuessingAtManyAccountsIsSlowedAndCountsAreForgotten) {
    PasswordThrottle throttle;
    auto now = PasswordThrottle::Clock::now();
    // Each failure goes to a different account, so no account's count passes one and only the
    // address's count grows. This many are still free, which is why the wait after them is 0.
    for (int account = 0; account < PasswordThrottle::FREE_PER_ADDRESS; ++account)
        throttle.Failed("player" + std::to_string(account) + "@example.com", "10.0.0.9", now);
    EXPECT_EQ(throttle.Wait("fresh@example.com", "10.0.0.9", now), std::chrono::milliseconds(0));
    EXPECT_EQ(throttle.Wait("fresh@example.com", "10.0.0.8", now), std::chrono::milliseconds(0));
    throttle.Failed("fresh@example.com", "10.0.0.9", now);
    EXPECT_EQ(throttle.Wait("other@example.com", "10.0.0.9", now), std::chrono::milliseconds(500))
        << "one failure past the free ones";
    EXPECT_EQ(throttle.Wait("other@example.com", "10.0.0.8", now), std::chrono::milliseconds(0));
    // If each failure doubled the wait, 20 more would turn 0.5 s into 524,288 s, about six days;
    // the answer has to stop at MAX_WAIT.
    for (int more = 0; more < 20; ++more)
        throttle.Failed("fresh@example.com", "10.0.0.9", now);
    EXPECT_EQ(throttle.Wait("other@example.com", "10.0.0.9", now), PasswordThrottle::MAX_WAIT);
    // All failures were recorded at now, so this is exactly FORGET after the last one: the end of
    // that span already counts as forgotten.
    EXPECT_EQ(throttle.Wait("other@example.com", "10.0.0.9", now + PasswordThrottle::FORGET),
              std::chrono::milliseconds(0));
}

} // namespace
} // namespace Vantoro::Services::Testing
