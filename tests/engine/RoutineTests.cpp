/*
 * Checks when routines started on a component run, wait and end, with the engine advanced by hand
 * through Step and StepFor. Recorder's routines append to its log at each point they pass, so the
 * log shows both their order and how far they got. The scheduler's Count and the handles then tell
 * whether anything is still running. The last tests do the same for delayed calls and for the two
 * clocks.
 */
#include "EngineFixture.h"
#include "engine/RoutineScheduler.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantoro {
namespace {

using Testing::EngineTest;

class Recorder : public Component {
public:
    std::vector<std::string> log;
    // Set by the test from StartRoutine's result. The routine already runs to its first wait
    // inside that call, so a routine that uses the handle must wait once before it does.
    RoutineHandle handle;

    // The name is taken by value so that the coroutine keeps its own copy; a reference to the
    // caller's temporary would dangle after the first wait.
    Routine Steps(std::string name, Seconds pause) {
        log.push_back(name + " begins");
        co_await Wait(pause);
        log.push_back(name + " waited");
        co_await NextFrame();
        log.push_back(name + " ends");
    }

    Routine Nested() {
        log.push_back("outer");
        // Awaiting a routine runs it through all its waits before the caller goes on.
        co_await Steps("inner", 0.1);
        log.push_back("outer again");
    }

    Routine StopsItself() {
        log.push_back("running");
        co_await NextFrame();
        // Stopping does not cut the body short: the next line still runs, and the routine ends at
        // the wait after it.
        StopRoutine(handle);
        log.push_back("after stop");
        co_await NextFrame();
        log.push_back("never");
    }

    // Kept in the component, not in the coroutine, so the count carries over from one copy to the
    // next.
    int restarts = 0;
    Routine RestartsItself() {
        co_await NextFrame();
        ++restarts;
        if (restarts < 3) {
            // The stop must come before the assignment, or it would stop the new copy. Copies one
            // and two stop here and end at the long wait below; the third finds restarts at 3,
            // skips this block and really waits.
            StopRoutine(handle);
            handle = StartRoutine(RestartsItself());
        }
        co_await Wait(10);
        log.push_back("old copy woke");
    }

    Routine WaitsOnAnOwnedCondition(std::shared_ptr<bool> flag) {
        // The lambda holds its own share of the flag, so the wait does not depend on the test's
        // pointer.
        auto raised = [flag] { return *flag; };
        co_await Until(raised);
        log.push_back("condition met");
    }

    Routine DestroysOwnerWhileWaiting() {
        co_await NextFrame();
        Destroy(GetObject());
        co_await NextFrame();
        log.push_back("never");
    }
};

TEST_F(EngineTest, RoutineRunsToItsFirstWaitInsideTheStartCall) {
    auto& recorder = scene().CreateObject("r").AddComponent<Recorder>();
    recorder.StartRoutine(recorder.Steps("a", 0.5));
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"a begins"}));
    // Read after the start call, since the wait has already begun inside it.
    Seconds started = engine.Time().Now();
    StepFor(0.45);
    EXPECT_EQ(recorder.log.size(), 1u);
    while (recorder.log.size() == 1)
        Step();
    EXPECT_EQ(recorder.log.back(), "a waited");
    // A wait ends on a frame, so it may run over by up to one frame of a sixtieth; the tiny extra
    // allows for rounding.
    EXPECT_NEAR(engine.Time().Now() - started, 0.5, 1.0 / 60 + 1e-9);
    Step();
    EXPECT_EQ(recorder.log.back(), "a ends");
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(EngineTest, NestedRoutineReturnsToItsCaller) {
    auto& recorder = scene().CreateObject("r").AddComponent<Recorder>();
    recorder.StartRoutine(recorder.Nested());
    StepFor(0.3);
    EXPECT_EQ(recorder.log,
              (std::vector<std::string>{"outer", "inner begins", "inner waited", "inner ends", "outer again"}));
}

TEST_F(EngineTest, RoutineThatStopsItselfEndsAtItsNextWait) {
    auto& recorder = scene().CreateObject("r").AddComponent<Recorder>();
    recorder.handle = recorder.StartRoutine(recorder.StopsItself());
    Step(5);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"running", "after stop"}));
    EXPECT_FALSE(recorder.handle.Running());
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(EngineTest, RoutineThatRestartsItselfLeavesOneCopyRunning) {
    auto& recorder = scene().CreateObject("r").AddComponent<Recorder>();
    recorder.handle = recorder.StartRoutine(recorder.RestartsItself());
    Step(10);
    EXPECT_EQ(recorder.restarts, 3);
    EXPECT_EQ(engine.Routines().Count(), 1u);
    StepFor(11);
    // A single entry shows that the two stopped copies did not wake from their waits.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"old copy woke"}));
}

TEST_F(EngineTest, RoutineEndsWithItsOwnerEvenMidWait) {
    auto& object = scene().CreateObject("r");
    auto& recorder = object.AddComponent<Recorder>();
    // The recorder reference dangles once its object is destroyed, so the test asks the weak
    // pointer instead.
    Weak<Recorder> weak(recorder);
    recorder.StartRoutine(recorder.DestroysOwnerWhileWaiting());
    auto& other = scene().CreateObject("other").AddComponent<Recorder>();
    RoutineHandle waiting = other.StartRoutine(other.Steps("w", 5));
    // This owner is destroyed from outside, with its routine in the middle of a five-second wait.
    Destroy(other.GetObject());
    Step(5);
    EXPECT_FALSE(weak);
    EXPECT_FALSE(waiting.Running());
    EXPECT_EQ(engine.Routines().Count(), 0u);
    waiting.Stop(); // a stale handle is harmless
}

TEST_F(EngineTest, AConditionThatOwnsItsCaptureIsTestedEachFrameAndFreedOnce) {
    auto& recorder = scene().CreateObject("r").AddComponent<Recorder>();
    auto flag = std::make_shared<bool>(false);
    recorder.StartRoutine(recorder.WaitsOnAnOwnedCondition(flag));
    Step(3);
    EXPECT_TRUE(recorder.log.empty());
    *flag = true;
    Step();
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"condition met"}));
    // Just the test's own pointer is left: the coroutine's parameter and the lambda's copy have
    // both been released.
    EXPECT_EQ(flag.use_count(), 1);
}

TEST_F(EngineTest, DeactivatingAnObjectStopsItsRoutinesButDisablingAComponentDoesNot) {
    auto& object = scene().CreateObject("r");
    auto& recorder = object.AddComponent<Recorder>();
    RoutineHandle first = recorder.StartRoutine(recorder.Steps("a", 1));
    recorder.SetEnabled(false);
    Step();
    EXPECT_TRUE(first.Running());
    // Disabling the component left the routine running; deactivating the object ends it at once,
    // without a frame in between.
    object.SetActive(false);
    EXPECT_FALSE(first.Running());
}

TEST_F(EngineTest, DelayedAndNamedCallsRunOnTheGameClock) {
    auto& recorder = scene().CreateObject("r").AddComponent<Recorder>();
    int calls = 0;
    recorder.Expose("Ping", [&] { ++calls; });
    recorder.Invoke("Ping", 1.0);
    EXPECT_TRUE(recorder.IsInvoking("Ping"));
    StepFor(1.05);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(recorder.IsInvoking("Ping"));
    recorder.Invoke("Ping", 1.0);
    recorder.CancelInvoke("Ping");
    StepFor(2);
    EXPECT_EQ(calls, 1);
    // The message reaches the exposed function directly, with no frame stepped.
    recorder.GetObject().SendMessage("Ping");
    EXPECT_EQ(calls, 2);
}

TEST_F(EngineTest, RealTimeWaitsIgnoreTheTimeScale) {
    auto& recorder = scene().CreateObject("r").AddComponent<Recorder>();
    engine.Time().SetTimeScale(0);
    bool woke = false;
    recorder.Invoke([&] { woke = true; }, 0.5);
    // A static function with a parameter, because a coroutine lambda's captures live in the lambda
    // object and not in the coroutine.
    struct Local {
        static Routine Real(bool* flag) {
            co_await WaitRealtime(0.5);
            *flag = true;
        }
    };
    bool realWoke = false;
    recorder.StartRoutine(Local::Real(&realWoke));
    // Forty frames of a sixtieth make about 0.67 seconds, past both half-second delays, yet the
    // game clock stands still at scale 0.
    Step(40);
    EXPECT_TRUE(realWoke);
    EXPECT_FALSE(woke);
}

} // namespace
} // namespace Vantoro
