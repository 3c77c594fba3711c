/*
 * Drives components through their lives and runs the frame that calls them. Awaken leads to
 * Enliven, which puts a component on the hook and start lists; RunStarts and RunHook walk those
 * lists, and Retire takes it off again. ScheduleDestroy queues a destruction and DestroyPending
 * carries it out later, so a component may destroy itself inside its own hook. The lists hold
 * plain pointers and own nothing, so a component must be retired before it is freed.
 */
#include "engine/Engine.h"

#include "engine/Audio.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Render.h"
#include "engine/RoutineScheduler.h"
#include "engine/Settings.h"
#include "engine/Views.h"

#include <algorithm>
#include <filesystem>

namespace Vantoro {

namespace {
Engine* instance = nullptr;

// Blanks the entry instead of erasing it: a component may be retired in the middle of a pass, and
// erasing would shift the entries under the index loops. RunHook sweeps the blanks out afterwards;
// RunStarts clears its whole list.
void Unlist(std::vector<Component*>& list, Component* component) {
    for (auto& entry : list)
        if (entry == component)
            entry = nullptr;
}
} // namespace

Engine::Engine(Ports ports) : ports(ports) {
    instance = this;
    routines = std::make_unique<RoutineScheduler>(clock);
    scenes = std::make_unique<SceneManager>(*this);
    mixer = std::make_unique<Mixer>(*this);
    views = std::make_unique<ViewSystem>(*this);
    render = std::make_unique<RenderSystem>(*this);
    physics2d = std::make_unique<PhysicsWorld2D>(*this);
    if (ports.device) {
        std::filesystem::path folder = ports.device->DataFolder();
        Files::RemoveLeftovers(folder.string());
        settings = std::make_unique<Settings>((folder / "settings.json").string());
    } else {
        settings = std::make_unique<Settings>();
    }
}

Engine::~Engine() {
    Shutdown();
    // Reset by hand, because members die in reverse order of declaration and the hook and
    // destruction lists would be gone before the scenes. The scheduler goes later, since
    // scheduling a component's destruction calls StopOwnedBy on it.
    scenes.reset();
    DestroyPending();
    routines.reset();
    if (instance == this)
        instance = nullptr;
}

// Needs a living engine, as the pointer is null without one; callers that cannot be sure ask
// Exists first.
Engine& Engine::Get() {
    return *instance;
}
bool Engine::Exists() {
    return instance != nullptr;
}

Settings& Engine::Prefs() {
    return *settings;
}
Mixer& Engine::Audio() {
    return *mixer;
}
ViewSystem& Engine::Views() {
    return *views;
}
RenderSystem& Engine::Render() {
    return *render;
}
PhysicsWorld2D& Engine::Physics2D() {
    return *physics2d;
}

void Engine::Frame(Seconds realElapsed) {
    instance = this;
    clock.Advance(realElapsed);

    input.BeginFrame();
    RunPosted();
    if (ports.http)
        ports.http->Poll();
    networkSteps.Raise();
    scenes->Step();

    RunFixedSteps();
    // Starts come after the fixed steps and before Update, so a component enabled earlier in the
    // frame can get its first Update in this frame, but its first FixedUpdate no sooner than the
    // next.
    RunStarts();
    RunHook(Component::UpdateHook);
    routines->StepFrame();
    routines->StepTimed();
    RunHook(Component::LateHook);
    views->Step();
    render->Step();

    DestroyPending();
    scenes->Activate();
    // Checked last, so that settings changed by the hooks or by OnDestroy are written in the same
    // frame.
    if (settings->Dirty())
        settings->Save();
}

void Engine::Post(std::function<void()> action) {
    std::lock_guard lock(postedMutex);
    posted.push_back(std::move(action));
}

void Engine::RunPosted() {
    std::vector<std::function<void()>> actions;
    {
        // The lock covers just the swap. The actions run without it, so one may call Post itself;
        // what it posts lands in the emptied queue and waits for the next frame.
        std::lock_guard lock(postedMutex);
        actions.swap(posted);
    }
    for (auto& action : actions)
        action();
}

Subscription Engine::OnNetworkStep(std::function<void()> step) {
    return networkSteps.Add(std::move(step));
}
Subscription Engine::OnPhysicsStep(std::function<void()> step) {
    return physicsSteps.Add(std::move(step));
}

void Engine::RunFixedSteps() {
    // Time that does not fill a whole step is carried over. From zero, with a step of 0.02 s, a
    // frame of 0.05 s runs two steps and leaves 0.01 s; a following frame of 0.03 s makes that
    // 0.04 s, again two steps.
    fixedAccumulator += clock.Delta();
    Seconds step = clock.FixedDelta();
    // A small tolerance, so that frames of exactly one step are not left a step behind by rounding.
    while (fixedAccumulator + 1e-9 >= step) {
        fixedAccumulator -= step;
        RunHook(Component::FixedHook);
        routines->StepFixed();
        physicsSteps.Raise();
    }
}

void Engine::RunStarts() {
    // Start may enable further components; those start in the same pass.
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i];
        if (!component || component->started || !component->live)
            continue;
        // Set before the call, so that a Start that disables and re-enables its component does not
        // queue it again.
        component->started = true;
        component->Start();
    }
    starting.clear();
}

void Engine::RunHook(unsigned hook) {
    auto& list = hook == Component::UpdateHook ? updaters : hook == Component::FixedHook ? fixedUpdaters : lateUpdaters;
    // Components enabled during the pass wait for the next one; those disabled are skipped at once.
    std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component || !component->started)
            continue;
        if (hook == Component::UpdateHook)
            component->Update();
        else if (hook == Component::FixedHook)
            component->FixedUpdate();
        else
            component->LateUpdate();
    }
    std::erase(list, nullptr);
}

void Engine::Awaken(Component& component) {
    if (wakeHolds > 0) {
        // A held component is not marked woken, so ReleaseHold can pass it through here again.
        heldWakes.push_back(&component);
        return;
    }
    if (component.woken || component.destroyed)
        return;
    component.woken = true;
    component.Wake();
    // Wake may have disabled or destroyed the component, so its state is read after the call.
    if (component.enabled && !component.destroyed && component.owner->ActiveInHierarchy())
        Enliven(component);
}

void Engine::Enliven(Component& component) {
    if (component.live || component.destroyed)
        return;
    // Set before OnEnable, which comes last: if OnEnable disables the component again, Retire
    // finds it live and listed and can undo everything.
    component.live = true;
    if (component.hooks & Component::UpdateHook)
        updaters.push_back(&component);
    if (component.hooks & Component::FixedHook)
        fixedUpdaters.push_back(&component);
    if (component.hooks & Component::LateHook)
        lateUpdaters.push_back(&component);
    if (!component.started)
        starting.push_back(&component);
    component.OnEnable();
}

void Engine::Retire(Component& component) {
    if (!component.live)
        return;
    component.live = false;
    Unlist(updaters, &component);
    Unlist(fixedUpdaters, &component);
    Unlist(lateUpdaters, &component);
    Unlist(starting, &component);
    component.OnDisable();
}

Engine::WakeHold::WakeHold(Engine& engine) : engine(engine) {
    ++engine.wakeHolds;
}
Engine::WakeHold::~WakeHold() {
    engine.ReleaseHold();
}
void Engine::WakeHold::Cancel() {
    engine.heldWakes.clear();
}

void Engine::ReleaseHold() {
    if (--wakeHolds > 0)
        return;
    // Taken out first, because a Wake may open a hold of its own and queue into heldWakes while
    // this loop runs.
    auto held = std::move(heldWakes);
    heldWakes.clear();
    // A component whose object is inactive is dropped here unwoken and needs a later Awaken.
    for (Component* component : held)
        if (!component->destroyed && component->owner->ActiveInHierarchy())
            Awaken(*component);
}

void Engine::ScheduleDestroy(Object& object) {
    if (object.destroyed)
        return;
    object.MarkDestroyed();
    destroyObjects.push_back(&object);
}

void Engine::ScheduleDestroy(Component& component) {
    if (component.destroyed)
        return;
    // Retired before the flag is set, so OnDisable runs on a component not yet marked destroyed.
    Retire(component);
    routines->StopOwnedBy(&component);
    component.destroyed = true;
    component.EndLife();
    destroyComponents.push_back(&component);
}

namespace {

void CallOnDestroy(Object& object) {
    for (auto& child : object.Children())
        CallOnDestroy(*child);
    for (auto& component : object.Components())
        component->OnDestroy();
}

} // namespace

void Engine::DestroyPending() {
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!destroyObjects.empty() || !destroyComponents.empty()) {
        // Moved out, so that whatever OnDestroy schedules goes into a fresh list for the next
        // round.
        auto components = std::move(destroyComponents);
        destroyComponents.clear();
        for (Component* component : components) {
            component->OnDestroy();
            // Erasing the entry frees the component through its owner, so components are handled
            // before the objects that hold them.
            auto& list = component->owner->components;
            std::erase_if(list, [component](auto& entry) { return entry.get() == component; });
        }
        auto objects = std::move(destroyObjects);
        destroyObjects.clear();
        for (Object* object : objects)
            CallOnDestroy(*object);
        for (Object* object : objects) {
            // A parent destroyed in the same pass already took this one with it.
            bool ancestorGone = false;
            for (Object* up = object->parent; up; up = up->parent)
                if (std::find(objects.begin(), objects.end(), up) != objects.end())
                    ancestorGone = true;
            if (ancestorGone)
                continue;
            auto& owner = object->parent ? object->parent->children : object->scene->roots;
            std::erase_if(owner, [object](auto& entry) { return entry.get() == object; });
        }
    }
}

void Engine::ForEachComponent(const std::function<void(Component&)>& visit) {
    std::vector<Component*> all;
    std::vector<Object*> stack;
    for (Scene* scene : {scenes->Active(), &scenes->Persistent()})
        if (scene)
            for (auto* root : scene->Roots())
                stack.push_back(root);
    while (!stack.empty()) {
        Object* node = stack.back();
        stack.pop_back();
        for (auto& component : node->components)
            if (component->live)
                all.push_back(component.get());
        for (auto& child : node->children)
            stack.push_back(child.get());
    }
    // The walk is finished before the first visit, since a visit may change the tree. The weak
    // handles skip components that are gone by their turn; one merely disabled by an earlier visit
    // is still visited.
    std::vector<Weak<Component>> handles(all.begin(), all.end());
    for (auto& handle : handles)
        if (auto* component = handle.Get())
            visit(*component);
}

void Engine::SetFocus(bool value) {
    if (focused == value)
        return;
    focused = value;
    ForEachComponent([value](Component& component) { component.OnFocus(value); });
}

void Engine::SetPaused(bool value) {
    if (paused == value)
        return;
    paused = value;
    ForEachComponent([value](Component& component) { component.OnPause(value); });
}

void Engine::Quit() {
    if (quitRequested)
        return;
    // Set first, so that an OnQuit that calls Quit again returns at once.
    quitRequested = true;
    Shutdown();
    if (ports.device)
        ports.device->Quit();
}

void Engine::Shutdown() {
    if (shutDown)
        return;
    shutDown = true;
    ForEachComponent([](Component& component) { component.OnQuit(); });
    if (settings)
        settings->Save();
}

} // namespace Vantoro
