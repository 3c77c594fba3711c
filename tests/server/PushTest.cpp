/*
 * Exercises the push connection of a device, together with the operator commands and sign-ins that
 * cause messages on it. A PushClient registers to get a token, or presents one it already has, and
 * then subscribes to topics. The token, not the connection, carries the subscriptions and the
 * messages not yet acknowledged. Answers and messages share the one stream that Next reads, so
 * they have to be taken in order, and the answer to a later request shows what did or didn't come
 * before it.
 */
#include "server/Fixture.h"

namespace Vantoro::Services::Testing {
namespace {

TEST_F(ServicesTest, ADeviceKeepsItsTokenAndItsTopics) {
    std::string token;
    {
        PushClient device(services.port);
        token = device.Register();
        EXPECT_GE(token.size(), 22u);
        device.Send({{"op", "subscribe"}, {"topic", "all"}});
        EXPECT_EQ(device.Next(), (Json{{"op", "subscribed"}, {"topic", "all"}}));
    }
    PushClient again(services.port);
    // The first connection ended with its block. No subscribe follows here, so the message below
    // arrives only if the topic was kept with the token.
    EXPECT_EQ(again.Register(token), token);
    // The operator's command runs beside the services; its message arrives once they look at the queue.
    ASSERT_EQ(services.Command({"push", "topic:all", "notificationType=6"}), 0);
    Json message = again.Next();
    EXPECT_EQ(message["op"], "message");
    // Values from the command line arrive as text: "6", not 6.
    EXPECT_EQ(message["data"], (Json{{"notificationType", "6"}}));
}

TEST_F(ServicesTest, AMessageComesAgainUntilItIsAcknowledged) {
    PushClient first(services.port);
    std::string token = first.Register();
    first.Send({{"op", "subscribe"}, {"topic", "news"}});
    // Takes the answer to the subscribe, so that the next two reads are messages.
    first.Next();
    ASSERT_EQ(services.Command({"push", "topic:news", "n=1"}), 0);
    ASSERT_EQ(services.Command({"push", "topic:news", "n=2"}), 0);
    Json one = first.Next();
    Json two = first.Next();
    ASSERT_EQ(two["data"]["n"], "2");
    first.Send({{"op", "ack"}, {"id", one["id"]}});
    // An ack gets no answer, so a repeated subscribe supplies one to wait for. Without it the
    // second connection could register before the ack is handled.
    first.Send({{"op", "subscribe"}, {"topic", "news"}});
    first.Next(); // the ack is taken before this answer

    // A second connection with the same token takes over, and gets what was not acknowledged.
    PushClient second(services.port);
    second.Register(token);
    // Only n=2 was left unacknowledged. It comes under its old id, by which a device can recognise
    // a repeat.
    Json redelivered = second.Next();
    EXPECT_EQ(redelivered["id"], two["id"]);
    EXPECT_EQ(redelivered["data"]["n"], "2");
}

TEST_F(ServicesTest, TheDeviceOfAReplacedSessionIsToldOfIt) {
    PushClient oldDevice(services.port), newDevice(services.port);
    std::string oldToken = oldDevice.Register();
    std::string newToken = newDevice.Register();

    Json first = services.Registered("asha@example.com");
    Json login = {{"email", "asha@example.com"}, {"password", "secret1"}, {"deviceToken", oldToken}};
    ASSERT_TRUE(services.Post("/v1/auth/login", login).json["status"]);
    // Same account, other device: this login replaces the session tied to oldToken, so the notice
    // goes there.
    login["deviceToken"] = newToken;
    ASSERT_TRUE(services.Post("/v1/auth/login", login).json["status"]);

    Json told = oldDevice.Next();
    EXPECT_EQ(told["data"], (Json{{"_id", IdOf(first)}, {"notificationType", "5"}}));
    // The device that signed in hears nothing before the answer to what it asks next.
    newDevice.Send({{"op", "subscribe"}, {"topic", "all"}});
    EXPECT_EQ(newDevice.Next()["op"], "subscribed");
}

TEST_F(ServicesTest, TheTopicListFollowsTheOperator) {
    Json signedIn = services.Guest("device-a");
    // A map makes the checks independent of the order in which topics are listed.
    auto topics = [&] {
        std::map<std::string, bool> listed;
        Reply reply = services.Get("/v1/admin/getTopic", TokenOf(signedIn));
        for (const Json& entry : reply.json["data"]) {
            EXPECT_FALSE(entry["_id"].get<std::string>().empty());
            listed[entry["topic"]] = entry["subscription"];
        }
        return listed;
    };
    EXPECT_EQ(topics(), (std::map<std::string, bool>{{"all", true}}));
    // A topic switched off stays listed with a false subscription; one not listed before is added
    // when switched on.
    ASSERT_EQ(services.Command({"set-topic", "all", "off"}), 0);
    ASSERT_EQ(services.Command({"set-topic", "hindi", "on"}), 0);
    EXPECT_EQ(topics(), (std::map<std::string, bool>{{"all", false}, {"hindi", true}}));
}

TEST_F(ServicesTest, WhatADeviceGetsWrongIsAnsweredWithAnError) {
    PushClient device(services.port);
    // The first is a valid request made too early; the others have an unknown op and no op.
    const Json BEFORE_REGISTERING[] = {
        {{"op", "subscribe"}, {"topic", "all"}},
        {{"op", "shout"}},
        {{"topic", "all"}},
    };
    for (const Json& message : BEFORE_REGISTERING) {
        device.Send(message);
        EXPECT_EQ(device.Next()["op"], "error") << message;
    }
    device.Register();
    // The device is registered now, so these fail for other reasons: a space in the topic, a topic
    // of 200 characters, an id that is a text, and a second register.
    const Json AFTER[] = {
        {{"op", "subscribe"}, {"topic", "no spaces"}},
        {{"op", "subscribe"}, {"topic", std::string(200, 'a')}},
        {{"op", "ack"}, {"id", "seven"}},
        {{"op", "register"}},
    };
    for (const Json& message : AFTER) {
        device.Send(message);
        EXPECT_EQ(device.Next()["op"], "error") << message;
    }
    device.Send({{"op", "subscribe"}, {"topic", "all"}});
    EXPECT_EQ(device.Next()["op"], "subscribed") << "the connection stays open";
}

} // namespace
} // namespace Vantoro::Services::Testing
