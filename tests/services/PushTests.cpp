/*
 * Runs the push channel over fake sockets. Once accepted, the channel registers with the token it
 * has, takes the one the services answer with, and only then sends the topic changes; messages are
 * acknowledged and those with data go to the listeners. The token is held in static members, which
 * outlive a scene, and is also stored for the next run.
 */
#include "AccountsFixture.h"
#include "engine/Json.h"

namespace Vantoro {
namespace {

using Testing::AccountsTest;

class PushTest : public AccountsTest {
protected:
    PushTest() {
        Build(true);
        kept += FirebaseHandler::onMessageReceived.Add([this](const PushData& data, bool inGame) {
            std::string line = "message";
            for (auto& [key, value] : data)
                line += " " + key + "=" + value;
            Note(line.c_str(), inGame);
        });
        Step(2);
    }

    // Looked up at each call, so after a reconnect it means the new connection, whose list of sent
    // texts starts empty.
    Testing::FakeSockets::Connection& Channel() { return sockets.Last(); }
    void Say(const std::string& text) {
        sockets.Receive(Channel(), text);
        Step();
    }
};

TEST_F(PushTest, TheChannelRegistersWithTheKeptTokenAndTheSignInsThenCarryTheServicesOne) {
    ASSERT_EQ(sockets.connections.size(), 1u);
    EXPECT_EQ(Channel().url, "ws://services.test/push");
    sockets.Accept(Channel());
    Step();
    // With no token kept, the registration carries an empty one, not the text that deviceToken
    // shows until then.
    EXPECT_EQ(Channel().sent, (std::vector<std::string>{R"({"op":"register","token":""})"}));
    EXPECT_EQ(FirebaseHandler::deviceToken, "placehld");
    Say(R"({"op":"token","token":"abcdefghijklmnopqrstuvwx"})");
    EXPECT_EQ(FirebaseHandler::deviceToken, "abcdefghijklmnopqrstuvwx");
    EXPECT_TRUE(firebase->PushRegistered());

    // Cut: the channel comes back a few real seconds later with the same token.
    sockets.Cut(Channel());
    Step();
    EXPECT_FALSE(firebase->PushRegistered());
    // The wait is overshot by a tenth of a second, so the reconnect is due by the time the
    // connections are counted.
    StepFor(FirebaseHandler::RECONNECT_WAIT + 0.1);
    ASSERT_EQ(sockets.connections.size(), 2u);
    sockets.Accept(Channel());
    Step();
    EXPECT_EQ(Channel().sent, (std::vector<std::string>{R"({"op":"register","token":"abcdefghijklmnopqrstuvwx"})"}));

    // So does the next run of the app: the token is kept with the data folder.
    FirebaseHandler::hasToken = false;
    FirebaseHandler::deviceToken = "placehld";
    engine.Scenes().Load("Test");
    Step(2);
    Build(true);
    Step(2);
    sockets.Accept(Channel());
    Step();
    EXPECT_EQ(Channel().sent.front(), R"({"op":"register","token":"abcdefghijklmnopqrstuvwx"})");
}

TEST_F(PushTest, TopicsAskedForEarlyGoOutInOrderOnceRegistered) {
    firebase->GetSubscriptionTopics();
    ASSERT_TRUE(
        http.Answer(Testing::SERVER + "/v1/admin/getTopic",
                    Testing::ScriptedHttp::Ok(R"({"status":true,"data":[{"_id":"1","subscription":true,"topic":"all"},)"
                                              R"({"_id":"2","subscription":false,"topic":"old"}]})")));
    // The topics are known before the socket is accepted, so they have to be held back.
    Step(2);
    sockets.Accept(Channel());
    Step();
    EXPECT_EQ(Channel().sent.size(), 1u) << "only the registration before the token";
    Say(R"({"op":"token","token":"abcdefghijklmnopqrstuvwx"})");
    EXPECT_EQ(Channel().sent,
              (std::vector<std::string>{R"({"op":"register","token":""})", R"({"op":"subscribe","topic":"all"})",
                                        R"({"op":"unsubscribe","topic":"old"})"}));
    firebase->SubscribeToTopic("news", true);
    EXPECT_EQ(Channel().sent.back(), R"({"op":"subscribe","topic":"news"})");
}

TEST_F(PushTest, EveryMessageIsAcknowledgedAndOnlyThoseWithDataAreRaised) {
    sockets.Accept(Channel());
    Step();
    Say(R"({"op":"token","token":"abcdefghijklmnopqrstuvwx"})");
    Say(R"({"op":"message","id":7,"data":{"notificationType":"5","_id":"u1"}})");
    Say(R"({"op":"message","id":8,"data":{}})");
    Say(R"({"op":"message","id":9})");
    Say(R"({"op":"error","message":"register first"})");
    Say("not json");
    EXPECT_EQ(events, (std::vector<std::string>{"message _id=u1 notificationType=5 True"}));
    // The error and the text that is not JSON came after the three messages, so finding the
    // acknowledgements last also shows that neither was answered.
    std::vector<std::string> acks(Channel().sent.end() - 3, Channel().sent.end());
    EXPECT_EQ(acks,
              (std::vector<std::string>{R"({"op":"ack","id":7})", R"({"op":"ack","id":8})", R"({"op":"ack","id":9})"}));
}

TEST_F(AccountsTest, WithoutServicesThereIsNoChannelAndNoConfiguration) {
    Build(true);
    // Cleared after the build but before the first step, so start-up already finds no address.
    firebase->serverUrl.clear();
    std::vector<bool> ready;
    kept += FirebaseHandler::onFirebaseInitialized.Add([&](bool ok) { ready.push_back(ok); });
    Step(3);
    // Three steps give one false: listeners are told once that start-up failed, not at each step.
    EXPECT_EQ(ready, (std::vector<bool>{false}));
    EXPECT_TRUE(sockets.connections.empty());
    firebase->FetchRemoteValuesPeriodically(60);
    EXPECT_TRUE(http.Requests().empty());
}

} // namespace
} // namespace Vantoro
