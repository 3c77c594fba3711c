/*
 * Plays whole matches between two table rigs in one process, joined by an in-memory relay, and
 * checks that both tables agree after shots. Each phone's globals are swapped in around its own
 * work, so setup, message handling, frame steps and teardown run inside that phone's turn. A frame
 * steps both phones, pumps the relay, then compares balls and turn once both tables rest. The
 * counts go back to the test, which plays three seeds.
 */
#include "engine/Log.h"
#include "platform/pool/TableRig.h"
#include "pool/session/InMemoryTransport.h"
#include "pool/table/BallController.h"

#include <gtest/gtest.h>

namespace Vantoro::Testing {
namespace {

using Cuewright::ServerController;

// One phone of an online match. The table code keeps its current match in a few process-wide places, as a phone
// has one match; two phones in one test take turns at them.
struct Phone {
    // The only owning member; the raw pointers below are saved copies of the globals and free
    // nothing.
    std::unique_ptr<TableRig> rig;
    Pool::GameManager* shell = nullptr;
    ServerController* relay = nullptr;
    Cuewright::LogicAI* computer = nullptr;
    Cuewright::GameManager* referee = nullptr;
    Cuewright::TablePhysics* physics = nullptr;

    void Save() {
        shell = Pool::GameManager::Instance;
        relay = ServerController::serverController;
        computer = ServerController::logicAI;
        referee = Cuewright::GameManager::_Inst;
        physics = Cuewright::TablePhysics::Instance();
    }
    void Enter() const {
        Pool::GameManager::Instance = shell;
        ServerController::serverController = relay;
        ServerController::logicAI = computer;
        Cuewright::GameManager::_Inst = referee;
        Cuewright::TablePhysics::SetInstance(physics);
    }
    // Saves again after the work, so globals that the work replaced are kept for this phone's next
    // turn. Calls must not nest with the same current: the inner call would overwrite the outer
    // one's saved set, and the outer would then restore the wrong phone.
    template <typename Work>
    void In(Phone& current, Work work) {
        current.Save();
        Enter();
        work();
        Save();
        current.Enter();
    }
};

// One shot can add up to 17 disagreements: one for each of 16 balls and one for the turn.
struct Outcome {
    int shotsChecked = 0;
    int disagreements = 0;
    bool ended = false;
};

Outcome PlayOnline(std::uint64_t seed) {
    Cuewright::InMemoryRelay relay(seed);
    Phone phones[2];
    for (int i = 0; i < 2; ++i) {
        Pool::GameManager::Instance = nullptr;
        // Each rig gets its own seed: match seed 3 gives 30 and 31, seed 7 gives 70 and 71.
        phones[i].rig = std::make_unique<TableRig>(seed * 10 + static_cast<std::uint64_t>(i));
        phones[i].Save();
    }
    Phone idle; // what is current between the two
    auto& a = phones[0];
    auto& b = phones[1];
    Cuewright::InMemoryRelay::Link* links[2] = {};
    for (int i = 0; i < 2; ++i) {
        Phone& phone = phones[i];
        links[i] = &relay.Connect([&phone, &idle](const Cuewright::PeerMessage& message) {
            phone.In(idle, [&] {
                phone.relay->Receive(message);
                // The match begins on this phone when the server says so.
                if (message.name == "StartGame") {
                    phone.rig->table.scripted->SetEnabled(true);
                    phone.shell->ActivatePoolTable(false);
                }
            });
        });
        // Set before entering, because Enter publishes this pointer as the current server
        // controller and the work below uses it.
        phone.relay = phone.rig->table.relay;
        phone.In(idle, [&] {
            phone.relay->transport = links[i];
            phone.relay->myName = i == 0 ? "Ann" : "Bob";
        });
    }
    idle.Save();
    relay.Pump();
    EXPECT_TRUE(a.rig->table.table->ActiveSelf() && b.rig->table.table->ActiveSelf()) << "paired and started";
    EXPECT_NE(a.rig->table.rules->isMyCue, b.rig->table.rules->isMyCue) << "exactly one breaks";

    int shotsChecked = 0, disagreements = 0;
    auto resting = [](Phone& phone) {
        auto& cue = phone.rig->Cue();
        return cue.allIsSleeping && !cue.shotInPlay && !cue.shotingInProgress;
    };
    // Moves only when a comparison is made, so a new shot stays pending over the frames until both
    // tables rest. If the sum goes from 4 to 6 before that, one comparison covers both.
    int lastShots = 0;
    // Gives up after 54,000 frames; a match still unsettled then returns ended as false, which
    // fails the test.
    for (int frame = 0; frame < 60 * 900; ++frame) {
        for (auto& phone : phones)
            phone.In(idle, [&] { phone.rig->Step(); });
        relay.Pump();
        bool over = a.rig->table.referee->settled || b.rig->table.referee->settled;
        int shots = a.rig->Cue().shots + b.rig->Cue().shots;
        if (shots != lastShots && resting(a) && resting(b) && a.rig->Cue().networkAllIsSleeping &&
            b.rig->Cue().networkAllIsSleeping) {
            lastShots = shots;
            ++shotsChecked;
            // Both tables hold the same balls at the same places, and the turn is on one side only.
            for (int id = 0; id < 16; ++id) {
                auto* x = a.rig->Cue().startBallControllers[id];
                auto* y = b.rig->Cue().startBallControllers[id];
                // The first test leaves both flags equal, so positions are compared only for balls
                // still in play on both tables.
                if (x->ballIsOut != y->ballIsOut ||
                    (!x->ballIsOut && glm::distance(x->GetObject().Position(), y->GetObject().Position()) > 1e-4f)) {
                    ++disagreements;
                    ADD_FAILURE() << "shot " << shotsChecked << ": ball " << id << " out " << x->ballIsOut << "/"
                                  << y->ballIsOut << " at " << x->GetObject().Position().x << ","
                                  << x->GetObject().Position().z << " and " << y->GetObject().Position().x << ","
                                  << y->GetObject().Position().z;
                }
            }
            // Equal flags fail whether both are true or both false. A settled match is exempt.
            if (!over && a.rig->table.rules->isMyCue == b.rig->table.rules->isMyCue) {
                ++disagreements;
                ADD_FAILURE() << "shot " << shotsChecked << ": both turns " << a.rig->table.rules->isMyCue;
            }
        }
        if (over)
            break;
    }
    // Read before the rigs are destroyed below.
    Outcome outcome{shotsChecked, disagreements, a.rig->table.referee->settled || b.rig->table.referee->settled};
    // Each rig is torn down with its own phone's globals in place.
    for (auto& phone : phones)
        phone.In(idle, [&] { phone.rig.reset(); });
    return outcome;
}

TEST(PoolOnline, TwoTablesPlayThroughTheRelayAndAgree) {
    Log::SetEnabled(false);
    int shots = 0;
    for (std::uint64_t seed : {3, 7, 11}) {
        Outcome outcome = PlayOnline(seed);
        shots += outcome.shotsChecked;
        EXPECT_EQ(outcome.disagreements, 0) << "seed " << seed;
        EXPECT_TRUE(outcome.ended) << "seed " << seed;
    }
    // Zero disagreements would also hold if nothing had been compared, so the three matches
    // together must supply at least eight comparisons.
    EXPECT_GE(shots, 8) << "every shot's end is compared";
    // Reached after failed checks too, since EXPECT, unlike ASSERT, does not leave the test.
    Log::SetEnabled(true);
}

} // namespace
} // namespace Vantoro::Testing
