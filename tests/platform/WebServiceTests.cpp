/*
 * Drives WebService over the curl transport against loopback HTTP servers and checks headers,
 * bodies, callbacks and log lines. The fixture builds an engine on that transport and puts a
 * client into a scene. Most tests go through Send, which steps frames until the callback has run
 * and then some more, to catch a second one. The token settings and the log sink are static, so
 * the constructor sets them and the destructor resets them for the next test.
 */
#include "core/WebService.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/http/CurlHttp.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace Vantoro {
namespace {

using Testing::LoopbackServer;

struct Answer {
    bool ok = false;
    std::string text;
    std::uint64_t frame = 0;
};

class WebServiceTest : public ::testing::Test {
protected:
    WebServiceTest() : http(Platform::CreateCurlHttp()), engine(Ports{.http = http.get()}) {
        engine.Scenes().Register({"Test", "", nullptr});
        engine.Scenes().Load("Test");
        engine.Frame(0.016);
        client = &engine.Scenes().Active()->CreateObject("Network").AddComponent<WebService>();
        WebService::usetoken = true;
        WebService::sessionToken = "session-secret";
        Log::SetSink([](Log::Level, std::string_view line,
                        void* context) { static_cast<std::vector<std::string>*>(context)->emplace_back(line); },
                     &logged);
        server.On("/echo",
                  [](const Testing::SeenRequest&) { return LoopbackServer::Reply(200, R"({"status":true})"); });
    }
    ~WebServiceTest() override {
        // The sink writes through a pointer to logged. This body runs before the members are
        // destroyed, so a line logged while the engine shuts down cannot reach a vector that is
        // already gone.
        Log::SetSink(nullptr, nullptr);
        WebService::usetoken = false;
        WebService::sessionToken.clear();
    }

    // Steps frames until the condition holds, for at most ten seconds of real time: replies come at the machine's
    // pace, not the frames'.
    bool StepUntil(const std::function<bool()>& condition) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < deadline)
            engine.Frame(0.016);
        // Asks once more, so that a reply that came with the last frame before the deadline
        // counts. False means the time ran out.
        return condition();
    }

    // Sends and steps frames until the callback has run.
    std::optional<Answer> Send(const std::string& url, const std::string& body, const std::string& method,
                               bool useSession = true, const std::string& token = {}) {
        std::optional<Answer> answer;
        std::uint64_t sentAt = engine.Time().FrameCount();
        int calls = 0;
        client->SendRequest(
            url, body,
            [&](bool ok, std::string text) {
                ++calls;
                answer = Answer{ok, std::move(text), engine.Time().FrameCount()};
            },
            method, useSession, token);
        EXPECT_FALSE(answer) << "the callback ran inside the call";
        StepUntil([&] { return answer.has_value(); });
        // The wait above ends at the first callback; ten more frames let a repeated one show up in
        // calls.
        for (int i = 0; i < 10; ++i)
            engine.Frame(0.016);
        // At most one, not exactly one: without a reply in time the result is empty, and the
        // caller decides whether that is a failure.
        EXPECT_LE(calls, 1);
        if (answer) {
            // Strictly later: a request sent at frame 5 may be answered in frame 6 at the
            // earliest.
            EXPECT_GT(answer->frame, sentAt);
        }
        return answer;
    }

    // Members are built in this order and destroyed in reverse. The engine gets a bare pointer to
    // http, so http must stand before it.
    std::unique_ptr<HttpPort> http;
    Engine engine;
    WebService* client = nullptr;
    LoopbackServer server;
    std::vector<std::string> logged;
};

TEST_F(WebServiceTest, BodiesAndHeadersFollowTheRequestNotTheMethod) {
    // A GET with a body and a POST without one: a transport that chose the body by the method
    // would get at least one of them wrong.
    Send(server.Url("/echo"), R"({"q":1})", "GET");
    Send(server.Url("/echo"), "", "POST");
    auto seen = server.Seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].body, R"({"q":1})");
    EXPECT_EQ(seen[1].body, "");
    for (auto& request : seen) {
        EXPECT_EQ(request.headers["content-type"], "application/json");
        EXPECT_EQ(request.headers["authorization"], "session-secret");
    }
}

TEST_F(WebServiceTest, TheAuthorizationHeaderFollowsTheSessionRules) {
    // Both flags must be true for a header to go out. Then the call's own token wins, "own" over
    // "session-secret", and an empty one falls back to the session's. With either flag false even
    // "own" is not sent.
    struct Case {
        bool usetoken, useSession;
        std::string token, expected;
    } cases[] = {
        {false, true, "", ""},      {false, true, "own", ""},           {true, false, "own", ""},
        {true, true, "own", "own"}, {true, true, "", "session-secret"},
    };
    for (auto& c : cases) {
        WebService::usetoken = c.usetoken;
        Send(server.Url("/echo"), "", "GET", c.useSession, c.token);
        auto headers = server.Seen().back().headers;
        // A missing header and an empty one both count as "" here.
        EXPECT_EQ(headers.count("authorization") ? headers["authorization"] : "", c.expected) << c.token;
    }
}

// A token with a line break would end the header and add one of its own; it goes as no token, and the log that
// says so does not print it.
TEST_F(WebServiceTest, ATokenWithALineBreakIsSentAsNone) {
    // The first two cases break the call's own token, with CRLF and with a bare line feed. The
    // last two pass an empty token, so that the session's is used. The zero byte is added as a
    // char, because a string literal would be cut off at it.
    struct Case {
        std::string session, token;
    } cases[] = {
        {"session-secret", std::string("own\r\nX-Injected: 1")},
        {"session-secret", std::string("own\nX-Injected: 1")},
        {std::string("session-secret\r\nX-Injected: 1"), ""},
        {std::string("session-secret") + '\0' + "X-Injected: 1", ""},
    };
    for (auto& c : cases) {
        WebService::sessionToken = c.session;
        Send(server.Url("/echo"), "", "GET", true, c.token);
        auto headers = server.Seen().back().headers;
        // In the first two cases the session token is well formed, yet no header is expected: a
        // rejected token does not fall back to the session's.
        EXPECT_EQ(headers.count("authorization"), 0u) << c.session << c.token;
        EXPECT_EQ(headers.count("x-injected"), 0u) << c.session << c.token;
    }
    for (auto& line : logged)
        EXPECT_EQ(line.find("X-Injected"), std::string::npos) << line;
    WebService::sessionToken = "session-secret";
    Send(server.Url("/echo"), "", "GET");
    EXPECT_EQ(server.Seen().back().headers["authorization"], "session-secret") << "a clean token goes again";
}

TEST_F(WebServiceTest, EveryReplyEndsInExactlyOneCallback) {
    server.On("/html", [](auto&) { return LoopbackServer::Reply(200, "<html><body>proxy</body></html>"); });
    server.On("/empty", [](auto&) { return LoopbackServer::Reply(200, ""); });
    server.On("/refused", [](auto&) { return LoopbackServer::Reply(200, R"({"status":false,"type":"-4"})"); });
    server.On("/cut", [](auto&) { return std::string(); });
    server.On("/missing", [](auto&) { return LoopbackServer::Reply(404, "<html>not here</html>"); });
    server.On("/bad", [](auto&) { return LoopbackServer::Reply(400, "not json"); });
    server.On("/broken", [](auto&) { return LoopbackServer::Reply(500, ""); });
    // A 200 with any body is ok, even HTML or a JSON status of false; judging the content is left
    // to the callback. An empty 200 fails. A 404 hands over its status line as the text, while 400
    // and 500 hand over an empty one.
    struct Case {
        const char* path;
        bool ok;
        const char* text; // nullptr: any non-empty text
    } cases[] = {
        {"/html", true, "<html><body>proxy</body></html>"},
        {"/empty", false, ""},
        {"/refused", true, R"({"status":false,"type":"-4"})"},
        {"/cut", false, nullptr},
        {"/missing", false, "HTTP/1.1 404 Not Found"},
        {"/bad", false, ""},
        {"/broken", false, ""},
    };
    for (auto& c : cases) {
        auto answer = Send(server.Url(c.path), "", "GET");
        ASSERT_TRUE(answer) << c.path << " never answered";
        EXPECT_EQ(answer->ok, c.ok) << c.path;
        if (c.text)
            EXPECT_EQ(answer->text, c.text) << c.path;
        else
            EXPECT_FALSE(answer->text.empty()) << c.path;
    }
    // Nobody listens on port 1.
    auto refused = Send("http://127.0.0.1:1/x", "", "GET");
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->ok);
}

TEST_F(WebServiceTest, A401RaisesTheReasonBeforeTheCallback) {
    server.On("/dead",
              [](auto&) { return LoopbackServer::Reply(401, R"({"statusCode":401,"status":false,"type":"-1"})"); });
    std::vector<std::string> order;
    // Both handlers append to one list, so the comparison at the end checks their order as well as
    // their texts.
    auto subscription = WebService::onRequestInvalid.Add([&](std::string type) { order.push_back("invalid " + type); });
    client->SendRequest(
        server.Url("/dead"), "",
        [&](bool ok, std::string text) { order.push_back(std::string(ok ? "ok" : "failed") + " [" + text + "]"); },
        "GET", true);
    StepUntil([&] { return order.size() >= 2; });
    EXPECT_EQ(order, (std::vector<std::string>{"invalid -1", "failed []"}));
}

TEST_F(WebServiceTest, AStoppedRequestNeverCallsBackEvenWhenItsReplyIsIn) {
    int calls = 0;
    RoutineHandle handle = client->SendRequest(
        server.Url("/echo"), "", [&](bool, std::string) { ++calls; }, "GET", true);
    // Let the reply arrive in the transport, then stop before the client's frame looks at it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polls the transport directly and steps no engine frame, so the reply can come in without the
    // client acting on it.
    while (server.Seen().empty() && std::chrono::steady_clock::now() < deadline)
        http->Poll();
    ASSERT_FALSE(server.Seen().empty());
    // Seen only proves that the request reached the server. The extra 200 milliseconds of polling
    // give the reply time to travel back.
    for (auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
         std::chrono::steady_clock::now() < settle;)
        http->Poll();
    client->StopRequest(handle);
    for (int i = 0; i < 50; ++i)
        engine.Frame(0.016);
    EXPECT_EQ(calls, 0);
}

TEST_F(WebServiceTest, APostReachesTheServerOnceWhenTheServerHangsUp) {
    server.On("/hangup", [](auto&) { return std::string(); });
    // A kept-alive connection first, which a retry would reuse.
    Send(server.Url("/echo"), "", "GET");
    auto answer = Send(server.Url("/hangup"), R"({"coins":5})", "POST");
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    int posts = 0;
    for (auto& request : server.Seen())
        posts += request.path == "/hangup";
    // A POST can take effect each time it lands: sent twice, these 5 coins could be counted twice.
    // A failed answer is therefore right, and a silent resend is not.
    EXPECT_EQ(posts, 1);
}

TEST_F(WebServiceTest, AuthorizationNeverFollowsARedirectToAnotherHost) {
    LoopbackServer other;
    other.On("/landing", [](auto&) { return LoopbackServer::Reply(200, R"({"status":true})"); });
    // The second server is addressed as localhost, so that the redirect changes the host name and
    // not just the port.
    std::string elsewhere = other.Url("/landing", "localhost");
    std::string same = server.Url("/echo");
    server.On("/away",
              [elsewhere](auto&) { return LoopbackServer::Reply(302, "", "Location: " + elsewhere + "\r\n"); });
    server.On("/here", [same](auto&) { return LoopbackServer::Reply(302, "", "Location: " + same + "\r\n"); });
    auto away = Send(server.Url("/away"), "", "GET");
    ASSERT_TRUE(away);
    EXPECT_TRUE(away->ok) << away->text;
    ASSERT_EQ(other.Seen().size(), 1u);
    EXPECT_EQ(other.Seen()[0].headers.count("authorization"), 0u);
    Send(server.Url("/here"), "", "GET");
    // The redirect from /here ends at /echo on the same server, so the last request seen is the
    // one that followed it, and that one keeps its token.
    EXPECT_EQ(server.Seen().back().headers["authorization"], "session-secret");
}

TEST_F(WebServiceTest, NoLogLineHoldsATokenOrABody) {
    server.On("/secret",
              [](auto&) { return LoopbackServer::Reply(200, R"({"statusCode":200,"data":"reply-secret"})"); });
    // Each secret takes its own way in: the static session token from the fixture, the call's
    // token, the request body and the reply.
    Send(server.Url("/secret?user=1"), R"({"password":"body-secret"})", "POST", true, "token-secret");
    // With an empty log the loop below would pass without checking anything.
    ASSERT_FALSE(logged.empty());
    for (auto& line : logged)
        for (const char* secret : {"session-secret", "token-secret", "body-secret", "reply-secret"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

} // namespace
} // namespace Vantoro
