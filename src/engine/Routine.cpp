/*
 * Runs coroutines as tasks that are resumed phase by phase. Start wraps a coroutine in a task and
 * runs it to its first wait; the awaiter records that wait through SetWait, and a later StepPhase
 * resumes the task once Due accepts it. Nested routines share one task, whose leaf moves to the
 * child on entry and back to the caller at the end. Finish frees a task's coroutine, but never
 * while it is executing.
 */
#include "engine/Routine.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"

#include <exception>
#include <utility>

namespace Vantoro {

namespace {
// Awaiters carry no scheduler, so they find the one that last started or resumed a routine here.
RoutineScheduler* current = nullptr;
// The condition of the Until or While being awaited; one thread, and each is awaited as soon as it is made.
std::function<bool()> parkedCondition;
} // namespace

WaitAwaiter ParkCondition(std::function<bool()> condition, bool negate) {
    if (negate)
        parkedCondition = [condition = std::move(condition)] { return !condition(); };
    else
        parkedCondition = std::move(condition);
    return {WaitKind::Condition, 0};
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    auto& promise = finished.promise();
    RoutineTask* task = promise.task;
    // Returning the parent resumes it at once, within the same step. After a stop or an error the
    // parent is skipped, so a failure in a nested routine ends the whole chain.
    if (promise.parent && task && !task->stopRequested) {
        task->leaf = promise.parent;
        return promise.parent;
    }
    if (task)
        task->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to learn its type; nothing escapes into the scheduler.
        throw;
    } catch (const std::exception& error) {
        Log::Error("A routine stopped on an error: {0}", error.what());
    } catch (...) {
        Log::Error("A routine stopped on an unknown error");
    }
    if (task)
        task->stopRequested = true;
}

// The awaiter lives in the caller's coroutine frame, so destroying a root also destroys the
// routines nested in it, level by level.
Routine::NestedAwaiter::~NestedAwaiter() {
    if (child)
        child.destroy();
}

std::coroutine_handle<> Routine::NestedAwaiter::Enter(RoutineTask* task, std::coroutine_handle<> caller) noexcept {
    auto& promise = child.promise();
    promise.task = task;
    promise.parent = caller;
    // From here on a wait made by the child applies to the shared task, and the next resume enters
    // the child instead of the caller.
    if (task)
        task->leaf = child;
    return child;
}

void WaitAwaiter::await_suspend(Routine::Handle routine) noexcept {
    RoutineTask* task = routine.promise().task;
    std::function<bool()> condition;
    if (kind == WaitKind::Condition)
        condition = std::exchange(parkedCondition, nullptr);
    if (task && RoutineScheduler::Current())
        RoutineScheduler::Current()->SetWait(*task, kind, length, std::move(condition));
}

bool RoutineHandle::Running() const {
    return id && Engine::Exists() && Engine::Get().Routines().Running(id);
}

void RoutineHandle::Stop() {
    if (id && Engine::Exists())
        Engine::Get().Routines().Stop(id);
    id = 0;
}

RoutineScheduler* RoutineScheduler::Current() {
    return current;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& task : tasks)
        if (task && task->root)
            task->root.destroy();
    if (current == this)
        current = nullptr;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    current = this;
    auto handle = routine.Take();
    if (!handle)
        return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId++;
    task->owner = owner;
    task->root = handle;
    task->leaf = handle;
    // Must be set before the first resume, since the awaiters reach the task through the promise.
    handle.promise().task = task.get();
    RoutineTask& started = *task;
    byId[started.id] = &started;
    tasks.push_back(std::move(task));
    // Copied first because the routine may end within Resume, which can free the task.
    std::uint64_t id = started.id;
    Resume(started);
    return RoutineHandle(id);
}

void RoutineScheduler::SetWait(RoutineTask& task, WaitKind kind, Seconds length, std::function<bool()> condition) {
    task.kind = kind;
    task.condition = std::move(condition);
    // Even a zero wait made in frame 100 resumes no earlier than frame 101.
    task.readyFrame = clock.FrameCount() + 1;
    task.until = 0;
    if (kind == WaitKind::GameTime)
        task.until = clock.Now() + length;
    else if (kind == WaitKind::RealTime)
        task.until = clock.RealNow() + length;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    current = this;
    task.running = true;
    task.leaf.resume();
    task.running = false;
    if (task.finished || task.stopRequested)
        Finish(task);
}

void RoutineScheduler::Finish(RoutineTask& task) {
    // A coroutine that is executing must not be destroyed. The request is only noted, and Resume
    // calls Finish again once the coroutine has suspended.
    if (task.running) {
        task.stopRequested = true;
        return;
    }
    // The task is unhooked before the coroutine is destroyed, because destructors of its locals
    // may call back into the scheduler. After that the task is not touched again: it may already
    // be freed.
    byId.erase(task.id);
    auto root = task.root;
    task.root = {};
    task.owner = nullptr;
    task.condition = nullptr;
    needsCompact = true;
    if (root)
        root.destroy();
    if (!stepping)
        Compact();
}

void RoutineScheduler::Stop(std::uint64_t id) {
    auto found = byId.find(id);
    if (found != byId.end())
        Finish(*found->second);
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    // Stop erases from byId, so the ids are collected before any is stopped.
    std::vector<std::uint64_t> ids;
    for (auto& [id, task] : byId)
        if (task->owner == owner)
            ids.push_back(id);
    for (auto id : ids)
        Stop(id);
}

bool RoutineScheduler::Running(std::uint64_t id) const {
    auto found = byId.find(id);
    return found != byId.end() && !found->second->stopRequested;
}

void RoutineScheduler::Compact() {
    if (!needsCompact)
        return;
    std::erase_if(tasks, [](const std::unique_ptr<RoutineTask>& task) { return !task->root; });
    needsCompact = false;
}

namespace {

bool Due(const RoutineTask& task, WaitKind phase, const Clock& clock) {
    if (!task.root || task.running || task.stopRequested || clock.FrameCount() < task.readyFrame)
        return false;
    switch (phase) {
    case WaitKind::FixedStep: return task.kind == WaitKind::FixedStep;
    case WaitKind::NextFrame:
        return task.kind == WaitKind::NextFrame ||
               (task.kind == WaitKind::Condition && task.condition && task.condition());
    case WaitKind::GameTime:
        // The margin absorbs rounding: in double arithmetic ten steps of 0.1 add up to just under
        // 1, yet a wait until 1 ends on that step.
        return (task.kind == WaitKind::GameTime && clock.Now() + 1e-9 >= task.until) ||
               (task.kind == WaitKind::RealTime && clock.RealNow() + 1e-9 >= task.until);
    default: return false;
    }
}

} // namespace

void RoutineScheduler::StepPhase(WaitKind phase) {
    // Routines started during the pass are left for the next frame: their first step has just run.
    ++stepping;
    // While stepping is above zero, Finish leaves ended tasks in the list, so indexes below this
    // count stay valid.
    std::size_t count = tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks[i];
        if (Due(task, phase, clock))
            Resume(task);
    }
    --stepping;
    Compact();
}

void RoutineScheduler::StepFixed() {
    StepPhase(WaitKind::FixedStep);
}
void RoutineScheduler::StepFrame() {
    StepPhase(WaitKind::NextFrame);
}
void RoutineScheduler::StepTimed() {
    StepPhase(WaitKind::GameTime);
}

} // namespace Vantoro
