/*
 * Sends malformed, oversized and unauthorised requests to running services, then opens their
 * database to see that none of them left anything behind. One account is registered first, which
 * gives the session for the rows that need one and is the single player account that may exist at
 * the end. A second test sends bytes that aren't HTTP at all and checks that the services go on
 * answering.
 */
#include "server/Accounts.h"
#include "server/Database.h"
#include "server/Fixture.h"
#include "server/Matches.h"

namespace Vantoro::Services::Testing {
namespace {

// The body is raw text rather than Json, because several rows hold what a Json value could not
// produce.
struct BadRequest {
    const char* name;
    const char* method;
    const char* path;
    std::string body;
    bool withSession;
    int status;
};

// Nested(3) gives `[[[]]]`: the brackets balance, so only the depth can be the reason for a
// refusal.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST_F(ServicesTest, BadOrOversizedInputIsRefusedAndChangesNothing) {
    Json signedIn = services.Registered("asha@example.com", "secret1", "Asha");
    const BadRequest CASES[] = {
        {"a body that is not JSON", "POST", "/v1/auth/register", "{email:", false, 400},
        {"a body that is not an object", "POST", "/v1/auth/register", "[1,2]", false, 400},
        {"an account's body with text after a NUL byte", "POST", "/v1/auth/register",
         std::string(R"({"email":"b@example.com","password":"secret1"}_trailing)").replace(46, 1, 1, '\0'), false, 400},
        {"a body nested without end", "POST", "/v1/auth/login", R"({"email":)" + Nested(5000) + "}", false, 400},
        {"an address that isn't one", "POST", "/v1/auth/register",
         R"({"email":"asha.example.com","password":"secret1"})", false, 400},
        {"a password too short", "POST", "/v1/auth/register", R"({"email":"b@example.com","password":"12345"})", false,
         400},
        {"a password too long", "POST", "/v1/auth/register",
         R"({"email":"b@example.com","password":")" + std::string(129, 'x') + "\"}", false, 400},
        {"a password that is a number", "POST", "/v1/auth/login", R"({"email":"asha@example.com","password":123456})",
         false, 400},
        {"a guest without a device id", "POST", "/v1/auth/socialLogin", R"({"socialId":"","loginType":3})", false, 400},
        {"an e-mail account through the social door", "POST", "/v1/auth/socialLogin",
         R"({"socialId":"asha@example.com","loginType":4})", false, 400},
        {"a sign-in kind that doesn't exist", "POST", "/v1/auth/socialLogin", R"({"socialId":"x","loginType":9})",
         false, 400},
        {"a picture link that isn't web", "POST", "/v1/auth/socialLogin",
         R"({"socialId":"x","loginType":2,"imageUrl":"file:///etc/passwd"})", false, 400},
        {"a body above the limit", "POST", "/v1/auth/register",
         R"({"email":"b@example.com","password":"secret1","name":")" + std::string(SMALL_BODY, 'x') + "\"}", false,
         413},
        {"a profile update without a session", "PUT", "/v1/auth/update_user", R"({"name":"Changed"})", false, 401},
        {"a link kind that doesn't exist", "POST", "/v1/auth/checkSocialAccount",
         R"({"socialId":"g","accountLinkType":7})", true, 400},
        {"a link without a session", "POST", "/v1/auth/linkSocialAccount", R"({"socialId":"g","accountLinkType":2})",
         false, 401},
        {"an unknown endpoint", "GET", "/v1/auth/everything", "", true, 404},
        {"a known endpoint with another method", "GET", "/v1/auth/login", "", false, 405},
    };
    for (const auto& c : CASES) {
        Reply reply = Send(services.port, c.method, c.path, c.body, c.withSession ? TokenOf(signedIn) : "");
        EXPECT_EQ(reply.status, c.status) << c.name;
        // The default is true, so a refusal whose envelope lacks `status` fails the check too.
        EXPECT_FALSE(reply.json.value("status", true)) << c.name;
    }

    // The file is opened beside the running services, to read what is stored and not what a reply
    // says.
    Database database(folder.Path() / "services.sqlite");
    // Every data folder also holds the computer opponent's account.
    auto accounts = Accounts::List(database);
    std::erase_if(accounts, [](const auto& account) { return account.id == Matches::COMPUTER_ID; });
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0].name, "Asha");
    // Registering by e-mail stores no identity, so a row here could come only from one of the
    // refused social sign-ins or links.
    auto identities = database.Select("SELECT count(*) FROM identities");
    // count(*) gives exactly one row, but Next has to step onto it before Int can read it.
    identities.Next();
    EXPECT_EQ(identities.Int(0), 0);
}

TEST_F(ServicesTest, BytesThatAreNotHttpGetA400) {
    std::string answer = SendRaw(services.port, "HELLO THERE\r\n\r\n");
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 400")) << answer;
    // The services still answer afterwards.
    EXPECT_EQ(services.Get("/v1/config").status, 200);
}

} // namespace
} // namespace Vantoro::Services::Testing
