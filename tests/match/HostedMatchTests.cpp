// The steps of a match that a server hosts and the phones do without: the start check that gives a server's place
// up, and the stop of a move by hand.

#include "match/MatchFixture.h"
#include "match/rooms/NetworkEngine.h"
#include "match/rooms/NetworkManager.h"

namespace Vantoro::Testing {
namespace {

using NetworkManagement::NetworkManager;

// One state the match can be in when the start wait runs out, with the requests that must follow
// from it.
struct StartCheckCase {
    const char* name;
    bool started;
    bool local;
    std::vector<std::string> players;
    // What the services are asked, as method and address after the services' base.
    std::vector<std::string> asked;
};

TEST_F(MatchTest, AServerWhoseMatchNeverStartedGivesItsPlaceUp) {
    // With nobody connected there is a single request for the process; with players there is one
    // for each player and none for the process. The slash in ra/vi is sent as %2F, as it would
    // otherwise split the path in two.
    const StartCheckCase cases[] = {
        {"a running match keeps its server", true, false, {"asha", "ravi"}, {}},
        {"nobody came: the server is released", false, false, {}, {"DELETE /v1/game/deleteProcess/"}},
        {"the players who came are sent away, each by a safe address",
         false,
         false,
         {"asha", "ra/vi"},
         {"DELETE /v1/game/deleteUser/asha", "DELETE /v1/game/deleteUser/ra%2Fvi"}},
        {"a match on one phone asks nothing", false, true, {"asha"}, {}},
    };
    // The same base is cut off each recorded address by its length, so the expected texts hold
    // only the method and the path.
    hub->MATCH_SERVER_URL = "http://services.test";
    controller->maxEmptyServerTime = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The request list grows over all cases, so only what comes after this mark belongs to the
        // present one.
        std::size_t before = http.Requests().size();
        MultiplayerManager::isOffline = c.local;
        controller->hasGameStarted = c.started;
        controller->connectedPlayers.clear();
        for (const auto& id : c.players)
            controller->connectedPlayers.push_back({0, id, Person(id, id)});
        controller->StartRoutine(controller->CheckForStart());
        // The wait is 3 s: nothing may be sent at 2.9 s, and everything must be out by 3.1 s,
        // before the next case starts a check of its own.
        StepFor(controller->maxEmptyServerTime - 0.1);
        EXPECT_EQ(http.Requests().size(), before) << "nothing before the wait is over";
        StepFor(0.2);
        std::vector<std::string> asked;
        for (std::size_t i = before; i < http.Requests().size(); ++i) {
            const HttpRequest& request = http.Requests()[i].request;
            asked.push_back(request.method + " " + request.url.substr(hub->MATCH_SERVER_URL.size()));
        }
        EXPECT_EQ(asked, c.asked);
    }
}

struct StopMoveCase {
    const char* name;
    bool local;
    // The room number of the one player the message is addressed to. Without it there is nobody to
    // tell.
    std::optional<int> opponent;
    bool told;
};

TEST_F(MatchTest, AMoveStoppedByHandSendsTheRestSampleStopsTheFreePiecesAndTellsTheOpponent) {
    const StopMoveCase cases[] = {
        {"online, with the opponent recorded", false, 2, true},
        {"online, with nobody recorded as the opponent", false, std::nullopt, false},
        {"on one phone", true, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MultiplayerManager::isOffline = c.local;
        // The network state is shared between tests, so the opponent set here is reset at the end.
        NetworkManager::network().opponentPlayer = c.opponent;
        room.rpcsToOne.clear();
        log.calls.clear();
        strikerHandler->inShot = true;
        // Every coin is given the same speed and marked as moving, so a coin found at rest later
        // was stopped by StopMove and one still moving was left alone.
        for (auto* coin : coins) {
            coin->carromBody->SetBodyType(BodyType2D::Dynamic);
            coin->carromBody->SetVelocity({1, 2});
            coin->SetMoving(true);
        }
        // A held piece is the replay's, not the stop's.
        coins[1]->carromBody->SetBodyType(BodyType2D::Kinematic);
        controller->moveTime = 1.5f;

        controller->StartRoutine(controller->StopMove());
        // The stop comes in stages. The shot flag drops at once, the rest sample and the halting
        // of the pieces fall between 0.4 and 0.6 s, and the opponent is told between 0.6 and 0.9
        // s.
        EXPECT_FALSE(strikerHandler->inShot);
        StepFor(0.4);
        EXPECT_FALSE(log.Has("striker.SendStrikerPosition 4"));
        EXPECT_TRUE(coins[2]->IsAwake());
        StepFor(0.2);
        EXPECT_TRUE(log.Has("striker.SendStrikerPosition 4"));
        for (auto* coin : coins) {
            bool held = coin == coins[1];
            EXPECT_EQ(coin->IsAwake(), held) << coin->GetObject().Name();
            EXPECT_EQ(coin->carromBody->Velocity().x, held ? 1.0f : 0.0f) << coin->GetObject().Name();
        }
        EXPECT_TRUE(room.rpcsToOne.empty()) << "the opponent hears of it a little later";
        StepFor(0.3);
        if (c.told) {
            ASSERT_EQ(room.rpcsToOne.size(), 1u);
            EXPECT_EQ(room.rpcsToOne[0].method, "WaitAndStopMoveFromNetwork");
            EXPECT_EQ(room.rpcsToOne[0].actor, 2);
            ASSERT_EQ(room.rpcsToOne[0].args.size(), 1u);
            // The message carries moveTime as it stood, 1.5. It is back at 0 when the routine is
            // done, so the value must be read before it is cleared.
            EXPECT_EQ(std::get<float>(room.rpcsToOne[0].args[0]), 1.5f);
        } else {
            EXPECT_TRUE(room.rpcsToOne.empty());
        }
        // The stop goes to one player by number and is not sent to the whole room.
        EXPECT_TRUE(room.rpcs.empty());
        EXPECT_EQ(controller->moveTime, 0.0f);
    }
    NetworkManager::network().opponentPlayer.reset();
}

} // namespace
} // namespace Vantoro::Testing
