/*
 * Tests the text form of ball positions and the match server that pairs players and passes their
 * messages on. Server tests run on an in-memory relay: Lobby connects clients and sends their join
 * requests, each Client records what it hears, and Pump delivers what has been sent. Nothing may
 * be checked before that pump. Message arguments are read by position, so the indices used here
 * are part of the protocol being tested.
 */
#include "pool/session/BallsPositionText.h"
#include "pool/session/InMemoryTransport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Cuewright {
namespace {

TEST(BallsPositionText, WritesGroupsAndReadsThemBackExactly) {
    std::vector<BallPlace> balls = {{0, {1.5f, 0.35f, -3.25f}}, {3, {0.1f, 0.35f, 1e-6f}}, {8, {-12, 0.35f, 0}}};
    std::string text = WriteBallsPositions(balls);
    // The first group is exactly 17 characters long, so this also fixes its separators and the
    // shortest form of each number.
    EXPECT_EQ(text.substr(0, 17), "0(1.5,0.35,-3.25)");
    EXPECT_NE(text.find("E-06"), std::string::npos);
    EXPECT_EQ(text.find(' '), std::string::npos);
    auto read = ReadBallsPositions(text);
    ASSERT_EQ(read.size(), 3u) << "the last group is applied as well";
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].id, balls[i].id);
        // Compared without a tolerance: 0.1 and 1e-6 have to be written with enough digits to come
        // back as the same float.
        EXPECT_EQ(read[i].position, balls[i].position);
    }
    EXPECT_TRUE(ReadBallsPositions("").empty());
    EXPECT_EQ(ReadBallsPositions("0(1,2,3)5(1,2").size(), 1u) << "a group without its ')' is left out";
    // The first group has no numeric id and the second has a coordinate that is not finite, so
    // both are left out.
    EXPECT_TRUE(ReadBallsPositions("x(1,2,3)4(1,nan,3)").empty());
}

struct Client {
    std::vector<PeerMessage> heard;
    InMemoryRelay::Link* link = nullptr;
    int number = 0;

    bool Heard(std::string_view name) const {
        for (auto& m : heard)
            if (m.name == name)
                return true;
        return false;
    }
    // Searches from the newest message back, since a name can arrive more than once. The pointer
    // goes into heard and is good only until that vector changes; null means the name was never
    // heard.
    const PeerMessage* Last(std::string_view name) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->name == name)
                return &*it;
        return nullptr;
    }
};

struct Lobby {
    InMemoryRelay relay{7};
    // Each client is allocated on its own because its handler keeps a reference to it, which must
    // stay good while this vector grows.
    std::vector<std::unique_ptr<Client>> clients;

    // Pumps once after connecting and again after the join request, so the server's answer has
    // been heard by the time this returns. An earlier client may hear its pairing during a later
    // client's join.
    Client& Join(std::string name, int coins, std::string avatar = "https://example.org/a.png") {
        auto client = std::make_unique<Client>();
        Client& c = *client;
        c.link = &relay.Connect([&c](const PeerMessage& m) { c.heard.push_back(m); });
        c.number = c.link->Number();
        clients.push_back(std::move(client));
        relay.Pump();
        c.link->SendRPCToServer({"CheckPlayers", {name, coins, c.number, avatar}});
        relay.Pump();
        return c;
    }
};

// A balance of 20 just covers the stake and 19 does not. Ann therefore waits and pairs with Bob,
// Cat is turned away and her record removed, and Dan waits for Eve.
TEST(PoolServer, PairsPlayersWhoseBalanceCoversTheStake) {
    Lobby lobby;
    Client& a = lobby.Join("Ann", 20);
    Client& b = lobby.Join("Bob", 500);
    Client& c = lobby.Join("Cat", 19);
    Client& d = lobby.Join("Dan", 100);
    Client& e = lobby.Join("Eve", 100);
    EXPECT_TRUE(a.Heard("StartGame"));
    EXPECT_TRUE(b.Heard("StartGame"));
    EXPECT_TRUE(c.Heard("DeletePlayerClient"));
    EXPECT_EQ(lobby.relay.Server().players().count(c.number), 0u);
    EXPECT_TRUE(d.Heard("StartGame")) << "the fourth pairs with the next waiting one";
    EXPECT_TRUE(e.Heard("StartGame"));

    auto* pa = a.Last("SetPlayerParameters");
    auto* pb = b.Last("SetPlayerParameters");
    ASSERT_TRUE(pa && pb);
    // Each player gets a value of its own in argument 0 and the drawn one in argument 1. The
    // player whose own value equals the drawn one breaks.
    bool drawn = *ArgAs<bool>(pa->args, 1);
    bool aBreaks = *ArgAs<bool>(pa->args, 0) == drawn;
    bool bBreaks = *ArgAs<bool>(pb->args, 0) == drawn;
    EXPECT_NE(aBreaks, bBreaks) << "exactly one of the two breaks";
    EXPECT_EQ(*ArgAs<int>(pa->args, 2), b.number);
    EXPECT_EQ(*ArgAs<std::string>(pb->args, 7), "Ann");
}

TEST(PoolServer, ForwardsOnlyListedMessagesToTheSendersPartner) {
    Lobby lobby;
    Client& a = lobby.Join("Ann", 100);
    Client& b = lobby.Join("Bob", 100);
    Client& c = lobby.Join("Cat", 100);
    // Drops what was heard while pairing, so that the later counts cover only the messages sent
    // below.
    b.heard.clear();
    c.heard.clear();
    a.link->SendRPCToServer({"SetErrorText", {b.number, std::string("Ann  potted the cue ball")}});
    // Only the first of the six gets through. The others name someone who isn't the partner, carry
    // an infinite time, carry an integer where a float belongs, use an unlisted name, or claim a
    // win under Bob's number. The one forwarded arrives with Client added to its name and without
    // the number it was addressed to.
    a.link->SendRPCToServer({"SetErrorText", {c.number, std::string("to a stranger")}});
    a.link->SendRPCToServer({"SendShotCurrentTime", {b.number, std::numeric_limits<float>::infinity()}});
    a.link->SendRPCToServer({"SendShotCurrentTime", {b.number, 3}});
    a.link->SendRPCToServer({"FormatDisk", {b.number}});
    a.link->SendRPCToServer({"OnClientWon", {b.number}});
    lobby.relay.Pump();
    ASSERT_EQ(b.heard.size(), 1u);
    EXPECT_EQ(b.heard[0].name, "SetErrorTextClient");
    EXPECT_EQ(*ArgAs<std::string>(b.heard[0].args, 0), "Ann  potted the cue ball");
    EXPECT_TRUE(c.heard.empty());
    EXPECT_FALSE(lobby.relay.Server().players().at(b.number).isWinner) << "a win claimed under another's number";

    // Cat is still waiting with enough coins, so a repeated request that was taken as new would
    // pair Ann with her.
    a.link->SendRPCToServer({"CheckPlayers", {std::string("Ann"), 100, a.number, std::string("")}});
    lobby.relay.Pump();
    EXPECT_EQ(lobby.relay.Server().players().at(a.number).otherPlayer, b.number) << "a repeat pairs nobody again";
}

TEST(PoolServer, LinksOtherThanTheWebAreDropped) {
    Lobby lobby;
    Client& a = lobby.Join("Ann", 100, "file:///etc/passwd");
    Client& b = lobby.Join("Bob", 100);
    auto* pb = b.Last("SetPlayerParameters");
    ASSERT_TRUE(pb);
    // The pairing goes ahead and only the link is blanked. Bob gets his partner's picture in
    // argument 9 and his own in argument 8.
    EXPECT_EQ(*ArgAs<std::string>(pb->args, 9), "");
    EXPECT_EQ(*ArgAs<std::string>(pb->args, 8), "https://example.org/a.png");
    (void)a;
}

TEST(PoolServer, ALeavingPlayersPartnerIsToldAndBothRecordsGo) {
    Lobby lobby;
    Client& a = lobby.Join("Ann", 100);
    Client& b = lobby.Join("Bob", 100);
    lobby.relay.Disconnect(*a.link);
    lobby.relay.Pump();
    EXPECT_TRUE(b.Heard("DeletePlayerClient"));
    EXPECT_TRUE(lobby.relay.Server().players().empty());
}

TEST(PoolServer, AClientTakesOnlyListedMessagesOfTheRightKinds) {
    struct Case {
        const char* name;
        PeerMessage message;
        bool taken;
    };
    // A forwarded message is taken only under its name with Client at the end, and with all its
    // arguments in number and kind. Names the server sends itself, such as StartGame, are taken as
    // they are.
    Case cases[] = {
        {"a partner's error text", {"SetErrorTextClient", {std::string("Ann  potted the cue ball")}}, true},
        {"a position of the wrong kind", {"SetOnMoveBallClient", {1.0f}}, false},
        {"a sample with no speed", {"SetNetworkParametersClient", {3, glm::vec3(0), glm::vec3(0)}}, false},
        {"an unknown name", {"ReformatClient", {}}, false},
        {"a server message", {"StartGame", {}}, true},
        {"the server's numbering", {"SetMyNetworkPlayerClient", {4}}, true},
        {"a partner message sent bare", {"SetErrorText", {std::string("x")}}, false},
        {"an endless float", {"SendShotCurrentTimeClient", {std::numeric_limits<float>::quiet_NaN()}}, false},
    };
    for (auto& c : cases)
        EXPECT_EQ(AcceptAtClient(c.message), c.taken) << c.name;
}

TEST(PoolServer, TurnStartsGiveTheShooterTheClockAndTradeBalances) {
    Lobby lobby;
    Client& a = lobby.Join("Ann", 120);
    Client& b = lobby.Join("Bob", 80);
    a.link->SendRPCToServer({"OnClientStartPlay", {a.number, true}});
    lobby.relay.Pump();
    auto& players = lobby.relay.Server().players();
    EXPECT_TRUE(players.at(a.number).myTurn);
    EXPECT_FALSE(players.at(b.number).myTurn);
    EXPECT_EQ(players.at(a.number).time, 30);
    EXPECT_EQ(players.at(b.number).time, 0);
    // The balances cross over: Ann, who has 120, is told Bob's 80, and Bob is told her 120.
    EXPECT_EQ(*ArgAs<int>(a.Last("OnSendCoinsToOtherFromServerClient")->args, 0), 80);
    EXPECT_EQ(*ArgAs<int>(b.Last("OnSendCoinsToOtherFromServerClient")->args, 0), 120);
}

} // namespace
} // namespace Cuewright
