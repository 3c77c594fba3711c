/*
 * Drives the sign-in manager through start-up verification, e-mail, guest and social sign-in,
 * linking, profile upload, logout and password reset. Most tests build a scene, make a call, check
 * the request body, script the server's answer, and then look at the noted events and at the
 * static session state in WebService and SignInManager::TempPlayer. That state is static and
 * outlives a single call, so loops reset it between cases. Social kits answer in a later frame, so
 * a test has to step the engine before it expects a request or an event from them.
 */
#include "AccountsFixture.h"
#include "services/accounts/DeviceIDManager.h"

#include <gmock/gmock.h>

namespace Vantoro {
namespace {

using Testing::AccountsTest;
using Testing::FakeSocialKit;
using ::testing::HasSubstr;
using Testing::Refusal;
using Testing::ScriptedHttp;
using Testing::SERVER;
using Testing::SignInReply;

// Members of a user record without the braces, since SignInReply puts them into the reply. The
// balance of 5000 is what the upload test measures its change from.
const std::string ASHA = R"("_id":"u1","userName":"asha4821","name":"Asha","currentGold":5000,"port":"0")";

// Being offline is the one case that keeps a token without a verified session, because nothing has
// judged it yet. Online, any outcome but a full acceptance erases it, even a lost connection or a
// reply that is not JSON. An accepted token is replaced by the one in the reply, here "old" by
// "new". Only a refusal by the server leaves a reason behind.
TEST_F(AccountsTest, TheStartVerifiesTheStoredTokenOnlyWhenOnlineAndDropsItUnlessAccepted) {
    struct Case {
        const char* name;
        bool online;
        const char* stored;
        // Empty when no verification request may go out at all.
        std::optional<HttpResponse> reply;
        std::vector<std::string> events;
        std::string tokenAfter;
        // Why the session was refused, which the screens tell the player.
        std::string refusal;
    } cases[] = {
        {"offline", false, "old", std::nullopt, {"tryVerify False"}, "old"},
        {"no token", true, "", std::nullopt, {"verify False", "tryVerify True"}, ""},
        {"accepted",
         true,
         "old",
         ScriptedHttp::Ok(SignInReply(ASHA, "new")),
         {"startVerify", "tryVerify True", "filled u1", "socket u1 new", "verify True"},
         "new"},
        {"refused",
         true,
         "old",
         ScriptedHttp::Ok(Refusal("-1")),
         {"startVerify", "tryVerify True", "verify False"},
         "",
         "-1"},
        {"accepted without an account",
         true,
         "old",
         ScriptedHttp::Ok(R"({"status":true,"data":{"sessionToken":"old"}})"),
         {"startVerify", "tryVerify True", "verify False"},
         ""},
        {"unanswered", true, "old", ScriptedHttp::Unreachable(), {"startVerify", "tryVerify True", "verify False"}, ""},
        {"not a reply",
         true,
         "old",
         ScriptedHttp::Ok("<html>proxy</html>"),
         {"startVerify", "tryVerify True", "verify False"},
         ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        device.reachable = c.online;
        // An empty text stands for a key that is not stored, so the key is deleted and not set to
        // "".
        if (*c.stored)
            Prefs().SetString("sessionToken", c.stored);
        else
            Prefs().DeleteKey("sessionToken");
        // The stored token and the network state must be in place before this, because the
        // verification runs as part of the start.
        Build();
        Started();
        EXPECT_EQ(http.Count(SERVER + "/v1/auth/verifySession"), c.reply ? 1u : 0u);
        if (c.reply) {
            EXPECT_EQ(BodyOf("/v1/auth/verifySession"), R"({
    "sessionToken": "old"
})");
            Answer("/v1/auth/verifySession", *c.reply);
        }
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(Prefs().GetString("sessionToken"), c.tokenAfter);
        // Only the accepted case ends with "new". Offline the token stays stored, yet requests do
        // not use it.
        EXPECT_EQ(WebService::usetoken, c.tokenAfter == "new");
        EXPECT_EQ(signIn->lastVerifyRefusal, c.refusal);
        // The next case starts a fresh scene.
        engine.Scenes().Load("Test");
        Step(2);
        // A fresh object forgets the recorded requests, so the next case counts from zero.
        http = ScriptedHttp();
        ResetStatics();
    }
}

// Needs no scene, since ProfileOf is static and works on the parsed record alone. A missing or
// empty name falls back to the user name. A negative balance becomes 0 while totalGold keeps its
// sign, and both hold more than 32 bits. A port comes as text and becomes 0 unless it is a number
// in range: 70000 is above the highest port, 65535.
TEST_F(AccountsTest, TheProfileIsMadeFromTheUserRecord) {
    struct Case {
        const char* name;
        std::string members;
        // Each row checks only the fields that its members are about.
        std::function<void(const PlayerProfileData&)> check;
    } cases[] = {
        {"a name", R"("_id":"u1","userName":"asha4821","name":"Asha","email":"a@b.c","experience":120)",
         [](auto& p) {
             EXPECT_EQ(p.playerServerId, "u1");
             EXPECT_EQ(p.playerName, "Asha");
             EXPECT_EQ(p.uniqueID, "asha4821");
             EXPECT_EQ(p.email, "a@b.c");
             EXPECT_EQ(p.experience, 120);
         }},
        {"no name", R"("userName":"asha4821","name":"")", [](auto& p) { EXPECT_EQ(p.playerName, "asha4821"); }},
        {"negative coins", R"("currentGold":-50,"totalGold":-50)",
         [](auto& p) {
             EXPECT_EQ(p.CurrentGold(), 0);
             EXPECT_EQ(p.totalGold, -50);
         }},
        {"coins beyond 32 bits", R"("currentGold":5000000000,"totalGold":6000000000)",
         [](auto& p) {
             EXPECT_EQ(p.CurrentGold(), 5'000'000'000);
             EXPECT_EQ(p.totalGold, 6'000'000'000);
         }},
        {"a port", R"("port":"4000")", [](auto& p) { EXPECT_EQ(p.port, 4000); }},
        {"a port too large", R"("port":"70000")", [](auto& p) { EXPECT_EQ(p.port, 0); }},
        {"a port that is no number", R"("port":"x1")", [](auto& p) { EXPECT_EQ(p.port, 0); }},
        {"an empty port", R"("port":"")", [](auto& p) { EXPECT_EQ(p.port, 0); }},
    };
    for (auto& c : cases) {
        auto reply = ReadRecord<SignInCallBack>(SignInReply(c.members));
        // The check dereferences the reply, so an unreadable record has to stop the test here.
        ASSERT_TRUE(reply) << c.name;
        SCOPED_TRACE(c.name);
        c.check(SignInManager::ProfileOf(reply->data.user));
    }
}

// Only a refusal in the server's own envelope carries a code, as in "complete False -4". A lost
// connection, a foreign page, an error status, or an acceptance lacking the account or the session
// token ends as a bare "complete False", and none of them may leave a session or a profile.
TEST_F(AccountsTest, AnEmailSignInReportsTheServersReasonOrNoneAndSignsInOnlyWhenAccepted) {
    Build();
    Started();
    struct Case {
        const char* name;
        HttpResponse reply;
        std::string event;
    } cases[] = {
        {"accepted", ScriptedHttp::Ok(SignInReply(ASHA)), "complete True"},
        {"wrong password", ScriptedHttp::Ok(Refusal("-4")), "complete False -4"},
        {"banned", ScriptedHttp::Ok(Refusal("-2")), "complete False -2"},
        {"unanswered", ScriptedHttp::Unreachable(), "complete False"},
        {"a proxy's page", ScriptedHttp::Ok("<html>proxy</html>"), "complete False"},
        {"an error status", ScriptedHttp::Status(500), "complete False"},
        {"accepted without an account", ScriptedHttp::Ok(R"({"status":true,"data":{"sessionToken":"t"}})"),
         "complete False"},
        {"accepted without a session", ScriptedHttp::Ok(SignInReply(ASHA, "")), "complete False"},
    };
    for (auto& c : cases) {
        events.clear();
        // Without this the session and the "u1" profile of the accepted case would still be there
        // when the failing cases check that there are none.
        ResetStatics();
        signIn->LoginWithEmail("asha@example.com", "secret1");
        Answer("/v1/auth/login", c.reply);
        // Only the last event counts here, since an accepted sign-in may raise others before it
        // completes.
        EXPECT_EQ(events.back(), c.event) << c.name;
        EXPECT_EQ(WebService::usetoken, c.event == "complete True") << c.name;
        EXPECT_EQ(SignInManager::TempPlayer().playerServerId, c.event == "complete True" ? "u1" : "") << c.name;
    }
    EXPECT_EQ(BodyOf("/v1/auth/login"),
              R"({
    "email": "asha@example.com",
    "password": "secret1",
    "deviceToken": "placehld",
    "deviceType": 1
})");
}

TEST_F(AccountsTest, RequestsCarryThePushTokenOfTheirMoment) {
    Build();
    Started();
    signIn->SignUpWithEmail("asha@example.com", "secret1", "Asha");
    EXPECT_EQ(BodyOf("/v1/auth/register"),
              R"({
    "email": "asha@example.com",
    "password": "secret1",
    "deviceToken": "placehld",
    "name": "Asha",
    "deviceType": 1
})");
    // Changed between two requests without building the scene again: the second body has the new
    // token, so it is read when a request is made and not kept from the start.
    FirebaseHandler::deviceToken = "real-token";
    signIn->SocialLogin(SignIn::GUEST);
    EXPECT_EQ(
        BodyOf("/v1/auth/socialLogin"),
        R"({"name":"","socialId":"test-device","imageUrl":"","deviceToken":"real-token","loginType":3,"deviceType":1})");
}

// A guest is bound to what the device can keep across a reinstall: its hashed hardware address, else the
// advertising identifier as it stands, else the device's own id.
TEST_F(AccountsTest, AGuestIsBoundToTheHashedAddressElseTheAdvertisingIdentifierElseTheDeviceId) {
    struct Case {
        const char* name;
        std::string address;
        // Empty when the device refuses the identifier, which is different from answering with an
        // empty text. Both lead on to the device's own id.
        std::optional<std::string> advertising;
        std::string socialId;
    };
    // The address 02:00:00:00:00:00, which Android reports in place of the real one, counts as no
    // address. Hashing it would give the same identity to many devices.
    const Case cases[] = {
        {"a real address, hashed", "a4:5e:60:c2:1b:09", "ad-7", "94e47d950d1551870db8fccc071556df"},
        {"the stand-in address", "02:00:00:00:00:00", "ad-7", "ad-7"},
        {"no address, an empty advertising identifier", "", "", "test-device"},
        {"no address, the advertising identifier refused", "", std::nullopt, "test-device"},
    };
    Build();
    Started();
    for (const Case& c : cases) {
        device.hardwareAddress = c.address;
        device.advertisingAnswer = c.advertising;
        // The result is dropped: the call is here for its effect, after the device's answers have
        // changed and before the sign-in sends the identity.
        DeviceIDManager::GetDeviceID();
        signIn->SocialLogin(SignIn::GUEST);
        // The closing quote is part of the search, so a longer id that merely begins with the
        // expected one does not match.
        EXPECT_THAT(BodyOf("/v1/auth/socialLogin"), HasSubstr(R"("socialId":")" + c.socialId + R"(")")) << c.name;
    }
}

// MD5 adds one byte of padding and eight bytes of length and fills up to a multiple of 64. So 55
// bytes are the most that fit one block: 56 need 65 and 100 need 109, which takes two blocks each.
// The digest has to stay stable, because a guest's account is found by it.
TEST(DeviceIDManager, TheDigestIsMd5InLowercaseHex) {
    EXPECT_EQ(DeviceIDManager::calcMd5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(DeviceIDManager::calcMd5("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
    // The length no longer fits the first block, and a message of two blocks.
    EXPECT_EQ(DeviceIDManager::calcMd5(std::string(56, 'x')), "668a72d5ba17f08e62dabcafad6db14b");
    EXPECT_EQ(DeviceIDManager::calcMd5(std::string(100, 'y')), "46234a6de3b2157d3a9510451b33b619");
}

TEST_F(AccountsTest, AFailedGuestSignInSaysItWasTheGuestsSoTheScreensCanOfferRetryOrPlayOffline) {
    Build();
    Started();
    signIn->SocialLogin(SignIn::GUEST);
    Answer("/v1/auth/socialLogin", ScriptedHttp::Unreachable());
    EXPECT_EQ(events.back(), "complete False");
    EXPECT_EQ(signIn->lastSignInType, SignIn::GUEST);

    // No result is scripted for Play Games, so the kit fails and no request follows. The count of
    // 1 below is the guest's request from before.
    signIn->SocialLogin(SignIn::LEADERBOARD);
    Step(3);
    EXPECT_EQ(signIn->lastSignInType, SignIn::LEADERBOARD);
    EXPECT_EQ(http.Count(SERVER + "/v1/auth/socialLogin"), 1u) << "Play Games failed without a request";

    events.clear();
    // E-mail has its own call, so SocialLogin ignores this kind: it raises no event and leaves the
    // last sign-in type as it was.
    signIn->SocialLogin(SignIn::EMAIL);
    Step(3);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(signIn->lastSignInType, SignIn::LEADERBOARD);
}

// Each provider's result gives one outcome: a sign-in request, a failure, or the identity for a link.
TEST_F(AccountsTest, EachProviderResultGivesOneOutcome) {
    struct Case {
        const char* name;
        SignIn kind;
        SocialResult result;
        // Asks for the provider's identity only: the outcome is a "details" event, and no request
        // is sent.
        bool forLink;
        std::vector<std::string> events;
        std::string body;
    };
    auto person = FakeSocialKit::Person("p-7", "Ravi", "ravi@example.com");
    // A successful sign-in row expects no events, because its request is never answered here and
    // the sign-in stays open. Of the three providers only Facebook sends a picture address, which
    // is built from the person's id.
    const Case cases[] = {
        {"Google",
         SignIn::GOOGLE,
         person,
         false,
         {},
         R"({"name":"Ravi","socialId":"p-7","imageUrl":"","deviceToken":"placehld","loginType":2,"deviceType":1})"},
        {"Google cancelled", SignIn::GOOGLE, {VendorOutcome::Cancelled}, false, {"complete False"}, ""},
        {"Facebook",
         SignIn::FACEBOOK,
         person,
         false,
         {},
         R"({"name":"Ravi","socialId":"p-7","imageUrl":"http://pictures.test/p-7/picture?type=square&width=256&height=256&redirect=true","deviceToken":"placehld","loginType":1,"deviceType":1})"},
        {"Facebook failed", SignIn::FACEBOOK, {VendorOutcome::Failed, {}, "error"}, false, {"complete False"}, ""},
        {"Facebook cancelled", SignIn::FACEBOOK, {VendorOutcome::Cancelled}, false, {"complete False"}, ""},
        {"Play Games",
         SignIn::LEADERBOARD,
         person,
         false,
         {},
         R"({"name":"Ravi","socialId":"p-7","imageUrl":"","deviceToken":"placehld","loginType":6,"deviceType":1})"},
        {"Play Games failed", SignIn::LEADERBOARD, {VendorOutcome::Failed}, false, {"complete False"}, ""},
        {"Google for a link", SignIn::GOOGLE, person, true, {"details True p-7"}, ""},
        {"Facebook for a link, cancelled", SignIn::FACEBOOK, {VendorOutcome::Cancelled}, true, {"details False"}, ""},
    };
    Build();
    Started();
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        http = ScriptedHttp();
        ResetStatics();
        FakeSocialKit& kit = c.kind == SignIn::GOOGLE ? google : c.kind == SignIn::FACEBOOK ? facebook : playGames;
        // A held identity would be used without asking the kit, and the scripted result would
        // never be reached.
        kit.held.reset();
        kit.results = {c.result};
        // A link row has to be Google or Facebook, as any other kind would be passed on as
        // FACEBOOK.
        if (c.forLink)
            signIn->GetLinkWithSocial(c.kind == SignIn::GOOGLE ? LinkType::GOOGLE : LinkType::FACEBOOK);
        else
            signIn->SocialLogin(c.kind);
        EXPECT_TRUE(events.empty()) << "a provider answers in a later frame";
        Step(4);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(http.Requests().size(), c.body.empty() ? 0u : 1u);
        if (!c.body.empty()) {
            EXPECT_EQ(BodyOf("/v1/auth/socialLogin"), c.body);
        }
    }
}

// When a kit already holds an identity, the sign-in request is made from it directly. Both
// requests go out while neither kit counts a sign-in of its own.
TEST_F(AccountsTest, AHeldSignInIsUsedWithoutAskingAgain) {
    Build();
    Started();
    facebook.held = SocialIdentity{"f-1", "Meera", "", {}, {}};
    playGames.held = SocialIdentity{"g-1", "Meera", "", {}, {}};
    signIn->SocialLogin(SignIn::FACEBOOK);
    Step(3);
    signIn->SocialLogin(SignIn::LEADERBOARD);
    Step(3);
    EXPECT_EQ(facebook.signIns + playGames.signIns, 0);
    EXPECT_EQ(http.Count(SERVER + "/v1/auth/socialLogin"), 2u);
}

// The envelope's status is false for 409 and 400 as well, so the statusCode has to decide. With
// 409 the link is possible and data carries the other profile's experience, here 1200; with 400
// the check itself succeeded but linking is not possible. A 403 or no answer fails the check. A
// full sign-in reply means the link is already made and the session is replaced.
TEST_F(AccountsTest, TheLinkCheckAnswersByTheEnvelopesStatusCode) {
    Build();
    Started();
    struct Case {
        const char* name;
        HttpResponse reply;
        bool ok, linkable;
        int experience;
        bool signedIn;
    } cases[] = {
        {"has a profile of its own",
         ScriptedHttp::Ok(R"({"statusCode":409,"message":"","status":false,"type":"","data":1200})"), true, true, 1200,
         false},
        {"e-mail not verified", ScriptedHttp::Ok(R"({"statusCode":400,"message":"","status":false,"type":""})"), true,
         false, 0, false},
        {"linked at once", ScriptedHttp::Ok(SignInReply(ASHA, "linked")), true, true, 0, true},
        {"refused", ScriptedHttp::Ok(R"({"statusCode":403,"message":"","status":false,"type":""})"), false, false, 0,
         false},
        {"unanswered", ScriptedHttp::Unreachable(), false, false, 0, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStatics();
        // Stays empty until the callback runs, so a callback that never comes is told apart from
        // one that reports failure. The profile id is taken inside the callback, which fixes the
        // order of the two.
        std::optional<std::tuple<bool, bool, int, std::string>> answer;
        signIn->CheckLinkWithSocial(
            LinkType::GOOGLE, "p-7",
            [&](bool ok, bool linkable, const SignInCallBackData& reply) {
                // A completed link has made the new profile before the screens hear of it.
                answer.emplace(ok, linkable, reply.data, SignInManager::TempPlayer().playerServerId);
            },
            "http://pictures.test/p.png", "Ravi");
        EXPECT_EQ(BodyOf("/v1/auth/checkSocialAccount"),
                  R"({
    "name": "Ravi",
    "socialId": "p-7",
    "imageUrl": "http://pictures.test/p.png",
    "accountLinkType": 2
})");
        Answer("/v1/auth/checkSocialAccount", c.reply);
        ASSERT_TRUE(answer);
        EXPECT_EQ(std::get<0>(*answer), c.ok);
        EXPECT_EQ(std::get<1>(*answer), c.linkable);
        EXPECT_EQ(std::get<2>(*answer), c.experience);
        EXPECT_EQ(std::get<3>(*answer), c.signedIn ? "u1" : "");
        EXPECT_EQ(WebService::sessionToken, c.signedIn ? "linked" : "");
    }
}

TEST_F(AccountsTest, ALinkSignsInWithTheKeptAccountOrReportsFailure) {
    Build();
    Started();
    for (bool accepted : {true, false}) {
        // The accepted pass comes first, so its "kept" session has to be cleared before the
        // refused pass checks that there is none.
        ResetStatics();
        std::optional<bool> answer;
        signIn->LinkWithSocial(
            LinkType::FACEBOOK, "f-1", [&](bool ok, const SignInCallBackData&) { answer = ok; }, true, "", "Meera");
        Answer("/v1/auth/linkSocialAccount", ScriptedHttp::Ok(accepted ? SignInReply(ASHA, "kept") : Refusal("")));
        ASSERT_TRUE(answer);
        EXPECT_EQ(*answer, accepted);
        EXPECT_EQ(WebService::sessionToken, accepted ? "kept" : "");
    }
    // Checked once after the loop, because both passes send the same arguments.
    EXPECT_EQ(BodyOf("/v1/auth/linkSocialAccount"),
              R"({
    "name": "Meera",
    "socialId": "f-1",
    "imageUrl": "",
    "keepLinkedData": true,
    "accountLinkType": 1,
    "deviceToken": "placehld",
    "deviceType": 1
})");
}

TEST_F(AccountsTest, OnlyTheSignedInAccountsProfileIsUploaded) {
    Build();
    Started();
    signIn->LoginWithEmail("asha@example.com", "secret1");
    Answer("/v1/auth/login", SignInReply(ASHA));
    // Makes the signed-in profile the current player. The upload is accepted only for that
    // account, and its 5000 coins are the base of the reported change.
    Carrom::Player::FetchUser(SignInManager::TempPlayer());

    std::vector<std::pair<bool, std::string>> answers;
    auto record = [&](bool ok, std::string text) { answers.emplace_back(ok, std::move(text)); };
    signIn->UpdateUser(R"({"currentGold":6000})", record);
    // The whole balance, and the change it makes beside it, for the services to take once.
    std::optional<Json> sent = Json::Parse(BodyOf("/v1/auth/update_user"));
    ASSERT_TRUE(sent);
    EXPECT_EQ((*sent)["currentGold"].GetInteger(), 6000);
    const Json::Array* changes = (*sent)["coinChanges"].GetArray();
    ASSERT_TRUE(changes && changes->size() == 1) << sent->Dump();
    // The new balance less the current one: 6000 - 5000 = 1000.
    EXPECT_EQ(changes->front()["amount"].GetInteger(), 1000);
    Answer("/v1/auth/update_user", R"({"status":true})");

    // Play Offline puts the offline profile in place; its coins must never overwrite the account's.
    PlayerProfileData offline;
    offline.playerName = "Player 1";
    offline.experience = 1;
    // The offline profile has no server id, so it no longer matches the signed-in account although
    // the session is still there.
    Carrom::Player::FetchUser(offline);
    signIn->UpdateUser(R"({"currentGold":0})", record);
    // A refused upload also answers later and not from within the call, so a caller sees the same
    // order as with a real request.
    EXPECT_EQ(answers.size(), 1u) << "the answer comes in a later frame";
    Step(2);
    // Still the one request from before: the refusal is made locally, and its answer is false with
    // an empty text.
    EXPECT_EQ(http.Count(SERVER + "/v1/auth/update_user"), 1u);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], std::make_pair(true, std::string(R"({"status":true})")));
    EXPECT_EQ(answers[1], std::make_pair(false, std::string()));
}

TEST_F(AccountsTest, LogoutKeepsOnlyTheCountsAndSignsOutOfTheKitsThatWereUsed) {
    Build();
    Started();
    google.results = {FakeSocialKit::Person("p-7", "Ravi")};
    signIn->SocialLogin(SignIn::GOOGLE);
    // The kit has to answer first, since only then does the request exist that the next line
    // answers.
    Step(3);
    Answer("/v1/auth/socialLogin", SignInReply(ASHA));
    Prefs().SetInt("LoginCount", 4);
    Prefs().SetInt("MatchPlayedCount", 2);
    Prefs().SetInt("CURR_DAY", 3);

    signIn->LogoutGame();
    EXPECT_FALSE(WebService::usetoken);
    EXPECT_EQ(WebService::sessionToken, "");
    EXPECT_FALSE(Prefs().HasKey("sessionToken"));
    // Stored values are wiped on logout except for the two counts, which are read back below with
    // the numbers set above.
    EXPECT_FALSE(Prefs().HasKey("CURR_DAY"));
    EXPECT_EQ(Prefs().GetInt("LoginCount"), 4);
    EXPECT_EQ(Prefs().GetInt("MatchPlayedCount"), 2);
    EXPECT_EQ(SignInManager::TempPlayer().playerServerId, "");
    EXPECT_EQ(google.signOuts, 1);
    // Facebook was never signed in to, so its kit must not be asked to sign out.
    EXPECT_EQ(facebook.signOuts, 0);
    EXPECT_FALSE(google.SignedIn());
}

TEST_F(AccountsTest, APasswordResetPassesTheAnswerOn) {
    Build();
    Started();
    signIn->ForgotPassword("asha@example.com");
    EXPECT_EQ(BodyOf("/v1/auth/forgot_password"), R"({
    "email": "asha@example.com"
})");
    Answer("/v1/auth/forgot_password", R"({"status":false})");
    // The flag is True although the reply's status is false, so it does not carry the server's
    // verdict. A listener has to read that from the text, which is passed on unchanged.
    EXPECT_EQ(events.back(), R"(forgot True {"status":false})");
}

} // namespace
} // namespace Vantoro
