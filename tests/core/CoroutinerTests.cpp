/*
 * Checks that routines started through Coroutiner live on a host object of their own, apart from
 * whoever started them. Each routine writes its progress to a shared list, and the tests step the
 * engine's clock and compare that list with the host's lifetime. Weak references show when a host
 * is gone without keeping it alive.
 */
#include "core/Coroutiner.h"
#include "engine/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantoro {
namespace {

using Steps = std::shared_ptr<std::vector<std::string>>;

// A free routine, as a caller that goes away must hand over: nothing of the caller is touched after its start.
Routine Countdown(Steps steps, Seconds wait) {
    steps->push_back("started");
    co_await Wait(wait);
    steps->push_back("waited");
}

Routine OneStep(Steps steps) {
    steps->push_back("ran");
    co_return;
}

class Caller : public Component {};

class CoroutinerTest : public Testing::EngineTest {
protected:
    // The scene is registered up front so that a test can load it by name.
    CoroutinerTest() { engine.Scenes().Register({"Next", "", nullptr}); }

    // Routines take their own share of this list, so it remains valid for as long as a routine may
    // still write to it.
    Steps steps = std::make_shared<std::vector<std::string>>();
};

TEST_F(CoroutinerTest, ARoutineOutlivesItsCallerAndASceneChangeAndTakesItsHostWithItWhenItEnds) {
    Object& callerObject = scene().CreateObject("Caller");
    callerObject.AddComponent<Caller>();
    Weak<Object> host = Coroutiner::StartCoroutine(Countdown(steps, 3));
    EXPECT_EQ(*steps, std::vector<std::string>{"started"}) << "the first step runs inside the call";

    Destroy(callerObject);
    StepFor(1);
    engine.Scenes().Load("Next");
    StepFor(1);
    ASSERT_TRUE(host) << "the host is kept across the scene change";
    EXPECT_EQ(*steps, std::vector<std::string>{"started"});

    // The clock stood at 2 seconds of the 3 awaited, so 1.1 more carries it just past the end. The
    // host itself needs one further frame to go.
    StepFor(1.1);
    EXPECT_EQ(*steps, (std::vector<std::string>{"started", "waited"}));
    Step();
    EXPECT_FALSE(host) << "the host goes with its routine";
}

// A routine that ends inside the call has its host marked for removal at once, and removed at the frame's end.
TEST_F(CoroutinerTest, HostsAreNumberedInOrderAndAOneStepRoutinesHostGoesAtTheFramesEnd) {
    std::vector<std::string> names;
    std::vector<Weak<Object>> hosts;
    for (int i = 0; i < 3; ++i) {
        Object& host = Coroutiner::StartCoroutine(OneStep(steps));
        names.push_back(host.Name());
        hosts.emplace_back(host);
    }
    // The count may already have moved on before this test, so the first number is read from the
    // host's name and only the steps of one after it are fixed.
    int first = std::stoi(names[0]);
    EXPECT_EQ(names, (std::vector<std::string>{names[0], std::to_string(first + 1), std::to_string(first + 2)}));
    EXPECT_EQ(steps->size(), 3u);
    Step();
    for (auto& host : hosts)
        EXPECT_FALSE(host);
    // A host could be left in the active scene or among the persistent objects, so both are
    // searched.
    EXPECT_EQ(engine.Scenes().Active()->Find(names[0]), nullptr);
    EXPECT_EQ(engine.Scenes().Persistent().Find(names[0]), nullptr);
}

TEST_F(CoroutinerTest, DestroyingTheHostEndsTheRoutineEarly) {
    Weak<Object> host = Coroutiner::StartCoroutine(Countdown(steps, 1));
    Destroy(*host);
    // Two seconds run well past the wait of one, so a routine that was still alive would have
    // added its second entry by now.
    StepFor(2);
    EXPECT_EQ(*steps, std::vector<std::string>{"started"});
    EXPECT_FALSE(host);
}

} // namespace
} // namespace Vantoro
