#pragma once
// The engine's side of routines: the running tasks and their waits. A task is one started routine with the chain
// of routines it is nested in; the innermost one (the leaf) holds the wait.

#include "engine/Routine.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Vantoro {

struct RoutineTask {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::NextFrame;
    Seconds until = 0;
    std::uint64_t readyFrame = 0;
    std::function<bool()> condition;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(Clock& clock) : clock(clock) {}
    ~RoutineScheduler();

    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(std::uint64_t id);
    void StopOwnedBy(const Component* owner);
    bool Running(std::uint64_t id) const;
    std::size_t Count() const { return byId.size(); }

    // The phases of a frame that resume routines.
    void StepFixed();
    void StepFrame();
    void StepTimed();

    // Used by the awaiters.
    void SetWait(RoutineTask& task, WaitKind kind, Seconds length, std::function<bool()> condition);
    static RoutineScheduler* Current();

private:
    void StepPhase(WaitKind phase);
    void Resume(RoutineTask& task);
    void Finish(RoutineTask& task);
    void Compact();

    Clock& clock;
    std::vector<std::unique_ptr<RoutineTask>> tasks;
    std::unordered_map<std::uint64_t, RoutineTask*> byId;
    std::uint64_t nextId = 1;
    int stepping = 0;
    bool needsCompact = false;
};

} // namespace Vantoro
