/*
 * Gives each routine a fresh host object, created in the active scene or, when there is none, in
 * the persistent one. The host starts a wrapper that awaits the routine and then destroys the
 * host.
 */
#include "core/Coroutiner.h"

#include "engine/Engine.h"

namespace Vantoro {

void CoroutinerInstance::Wake() {
    KeepAcrossScenes(GetObject());
}

RoutineHandle CoroutinerInstance::ProcessWork(Routine iterationResult) {
    return StartRoutine(DestroyWhenDone(std::move(iterationResult)));
}

Routine CoroutinerInstance::DestroyWhenDone(Routine iterationResult) {
    // Nothing after this runs until the routine has finished.
    co_await std::move(iterationResult);
    Destroy(GetObject());
}

Object& Coroutiner::StartCoroutine(Routine iterationResult) {
    Scene& scene =
        Engine::Get().Scenes().Active() ? *Engine::Get().Scenes().Active() : Engine::Get().Scenes().Persistent();
    Object& host = scene.CreateObject(std::to_string(test));
    ++test;
    auto& instance = host.AddComponent<CoroutinerInstance>();
    instance.ProcessWork(std::move(iterationResult));
    return host;
}

} // namespace Vantoro
