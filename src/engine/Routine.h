#pragma once
// Routines: waits written as straight-line code with C++20 coroutines.
//
//     Routine Toast::ShowFor(std::string text, Seconds duration) {
//         label.SetText(text);
//         view.Show();
//         co_await Wait(duration);
//         view.Hide();
//     }
//
// A routine belongs to the component that started it (Component::StartRoutine). It runs at once, inside the start
// call, up to its first wait; after that the engine resumes it once per frame at most, in the phase its wait names
// (see Engine::Frame). It ends when it returns, when it is stopped through its handle, or when its owner is
// destroyed or its owner's object is deactivated. A routine may stop or restart itself: the stop takes effect at its
// next wait, and a restarted copy runs beside it until then. A handle that outlived its routine is harmless.
//
// Awaiting another Routine runs it as a nested step: the caller goes on when the nested routine returns.
//
// Parameters go by value, since a routine outlives the call that made it, and no capturing lambda may be a
// coroutine: its captures die with the lambda object while the routine still runs. Write a member or a free
// function instead.

#include "engine/Clock.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace Vantoro {

class Component;
struct RoutineTask;

// What a suspended routine waits for. Every wait lasts at least until the next frame.
enum class WaitKind { NextFrame, FixedStep, GameTime, RealTime, Condition };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            handle = other.handle;
            other.handle = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    // The scheduler takes the coroutine over when the routine is started.
    Handle Take() {
        auto taken = handle;
        handle = {};
        return taken;
    }

    struct NestedAwaiter {
        Handle child;
        ~NestedAwaiter();
        bool await_ready() const noexcept { return !child; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) noexcept {
            return Enter(caller.promise().task, caller);
        }
        void await_resume() const noexcept {}
        std::coroutine_handle<> Enter(RoutineTask* task, std::coroutine_handle<> caller) noexcept;
    };

    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{Take()}; }

private:
    explicit Routine(Handle handle) : handle(handle) {}
    void Release() {
        if (handle)
            handle.destroy();
        handle = {};
    }
    Handle handle;
};

// A wait of the current routine. Used through the functions below.
//
// The awaiter holds plain data only: a condition is parked with the scheduler when Until or While is called and
// taken by the wait that follows at once, so create a wait only to await it at once.
//
// GCC 12 destroys a lambda made inside a co_await expression once too often when the lambda owns something (a
// shared_ptr or a string captured by value). A condition that captures only references or pointers may be written
// in place; one that owns something must be a named local first: `auto done = [reply] { ... }; co_await
// Until(done);`. Until and While refuse the other form at compile time.
struct WaitAwaiter {
    WaitKind kind;
    Seconds length = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) noexcept;
    void await_resume() const noexcept {}
};

// Game-time seconds; resumes in the frame in which the game clock has passed them.
inline WaitAwaiter Wait(Seconds seconds) {
    return {WaitKind::GameTime, seconds};
}
// Real seconds, whatever the time scale.
inline WaitAwaiter WaitRealtime(Seconds seconds) {
    return {WaitKind::RealTime, seconds};
}
inline WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame, 0};
}
inline WaitAwaiter NextFixedStep() {
    return {WaitKind::FixedStep, 0};
}
WaitAwaiter ParkCondition(std::function<bool()> condition, bool negate);

// Tested once a frame, from the next frame on.
template <typename Condition>
WaitAwaiter Until(Condition&& condition) {
    static_assert(std::is_lvalue_reference_v<Condition> ||
                      std::is_trivially_destructible_v<std::remove_cvref_t<Condition>>,
                  "a condition that owns what it captures must be a named local before it is awaited");
    return ParkCondition(std::forward<Condition>(condition), false);
}

template <typename Condition>
WaitAwaiter While(Condition&& condition) {
    static_assert(std::is_lvalue_reference_v<Condition> ||
                      std::is_trivially_destructible_v<std::remove_cvref_t<Condition>>,
                  "a condition that owns what it captures must be a named local before it is awaited");
    return ParkCondition(std::forward<Condition>(condition), true);
}

// Names a started routine. Stopping through a handle whose routine has ended does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id(id) {}
    std::uint64_t Id() const { return id; }
    explicit operator bool() const { return id != 0; }
    bool Running() const;
    void Stop();

private:
    std::uint64_t id = 0;
};

} // namespace Vantoro
