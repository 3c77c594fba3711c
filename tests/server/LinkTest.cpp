/*
 * Checks how a Google identity is attached to a guest account: linked at once when free, reported
 * as a conflict when it has a profile, and merged when the player chooses which profile to keep.
 * Identity builds the body for both the check and the link requests. The results are verified by
 * signing in again through each way and comparing user ids.
 */
#include "server/Database.h"
#include "server/Fixture.h"

namespace Vantoro::Services::Testing {
namespace {

// The `accountLinkType` of a link request; GoogleSignIn sends the same number as `loginType`.
constexpr int LINK_GOOGLE = 2;

Json Identity(const char* socialId) {
    return {{"name", "Asha G"},
            {"socialId", socialId},
            {"imageUrl", "https://pictures.test/asha.png"},
            {"accountLinkType", LINK_GOOGLE}};
}

// The first sign-in with a `socialId` makes its account and later ones return to it. The check
// inside is an EXPECT because GoogleTest's ASSERT macros can't be used in a function that returns
// a value.
Json GoogleSignIn(const Running& services, const char* socialId) {
    Reply reply = services.Post("/v1/auth/socialLogin",
                                {{"name", "Asha G"}, {"socialId", socialId}, {"loginType", 2}, {"deviceToken", ""}});
    EXPECT_TRUE(reply.json["status"]) << reply.body;
    return reply.json["data"];
}

TEST_F(ServicesTest, AFreeIdentityIsLinkedAtTheCheck) {
    Json guest = services.Guest("device-a");
    Reply checked = services.Post("/v1/auth/checkSocialAccount", Identity("google-1"), TokenOf(guest));
    EXPECT_EQ(checked.json["statusCode"], 200);
    EXPECT_EQ(checked.json["data"]["user"]["googleId"], "google-1");
    EXPECT_EQ(checked.json["data"]["user"]["imageUrl"], "https://pictures.test/asha.png");
    // Linking keeps the guest's session, so the client goes on with the token it has.
    EXPECT_EQ(checked.json["data"]["sessionToken"], TokenOf(guest));
    // The identity now opens the guest's own account instead of making a new one.
    EXPECT_EQ(IdOf(GoogleSignIn(services, "google-1")), IdOf(guest));

    // A second Google identity has no room beside the first.
    Reply second =
        services.Post("/v1/auth/checkSocialAccount", Identity("google-2"), TokenOf(services.Guest("device-a")));
    // Signing in again with device-a returns to the account that already holds google-1, so
    // google-2 is refused.
    EXPECT_FALSE(second.json["status"]);
    // 409 would tell the client that the identity has a profile to choose, which is not the case
    // here.
    EXPECT_NE(second.json["statusCode"], 409);
}

TEST_F(ServicesTest, AnIdentityWithAProfileOfItsOwnIsOfferedWithItsExperience) {
    Json owner = GoogleSignIn(services, "google-1");
    {
        // The inner scope closes this connection before the next request goes to the services.
        Database database(folder.Path() / "services.sqlite");
        database.Run("UPDATE users SET experience = 1200 WHERE id = ?", IdOf(owner));
    }
    Json guest = services.Guest("device-a");
    Reply checked = services.Post("/v1/auth/checkSocialAccount", Identity("google-1"), TokenOf(guest));
    EXPECT_EQ(checked.status, 200);
    EXPECT_FALSE(checked.json["status"]);
    // The conflict is told in the envelope only; the HTTP status stays 200.
    EXPECT_EQ(checked.json["statusCode"], 409);
    // `data` is here a bare number, the experience of the other profile, and not an object.
    EXPECT_EQ(checked.json["data"], 1200);
}

// The player chooses which profile stays; the two accounts become that one.
TEST(LinkingAnOwnedIdentity, MergesTheAccountsIntoTheOneKept) {
    // Each round needs accounts that were never merged, so it makes its own folder and services
    // instead of using the fixture.
    for (bool keepLinked : {true, false}) {
        SCOPED_TRACE(keepLinked ? "keeping the linked profile" : "keeping the signed-in profile");
        // Declared before the services, so that it is destroyed after them and the folder outlives
        // its user.
        TempFolder folder;
        Running services(folder.Path());
        Json owner = GoogleSignIn(services, "google-1");
        Json guest = services.Guest("device-a");
        // True keeps the account behind the Google identity, false the guest's account that sends
        // the request.
        std::string kept = keepLinked ? IdOf(owner) : IdOf(guest);

        Json body = Identity("google-1");
        body["keepLinkedData"] = keepLinked;
        body["deviceToken"] = "placehld";
        Reply linked = services.Post("/v1/auth/linkSocialAccount", body, TokenOf(guest));
        ASSERT_TRUE(linked.json["status"]) << linked.body;
        EXPECT_EQ(IdOf(linked.json["data"]), kept);
        EXPECT_EQ(linked.json["data"]["user"]["googleId"], "google-1");
        // Whichever account stays, it ends up with both identifiers.
        EXPECT_EQ(linked.json["data"]["user"]["deviceId"], "device-a");

        // Both ways in now lead to the kept account, and the old session has been replaced.
        EXPECT_EQ(IdOf(services.Guest("device-a")), kept);
        EXPECT_EQ(IdOf(GoogleSignIn(services, "google-1")), kept);
        // The guest's token is dead in both rounds, also when the guest's own account was the one
        // kept.
        EXPECT_EQ(services.Get("/v1/admin/getTopic", TokenOf(guest)).json["type"], "-1");
    }
}

} // namespace
} // namespace Vantoro::Services::Testing
