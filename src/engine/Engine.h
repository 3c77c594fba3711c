#pragma once
// The engine: one thread, one frame at a time. Everything the game does runs inside Frame, in this order:
//
//   1. input, queued main-thread actions, and network completions
//   2. fixed steps: FixedUpdate, routines waiting for a fixed step, then the physics worlds, as many times as the
//      game clock has room for whole fixed steps
//   3. Start of components that have not started
//   4. Update
//   5. routines waiting for a frame or a condition
//   6. routines waiting for a time
//   7. LateUpdate, views and what is drawn
//   8. deferred destruction, a pending scene replacement, stored settings written when changed
//
// The ports are what the platform layer provides (a window with its widget tree, sound, HTTP, message sockets, the
// device, the 2D simulation, the vendors' kits); a port left empty means the engine runs without it (a test without
// a window, a machine without sound, bodies that stay where they are put).

#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Scene.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Vantoro {

class UiPort;
class RenderPort;
class AudioPort;
class HttpPort;
class DevicePort;
class Physics2DPort;
class PhysicsWorld2D;
class SocketPort;
struct VendorPorts;
class Settings;
class Mixer;
class ViewSystem;
class RenderSystem;
class RoutineScheduler;

struct Ports {
    UiPort* ui = nullptr;
    RenderPort* render = nullptr;
    AudioPort* audio = nullptr;
    HttpPort* http = nullptr;
    DevicePort* device = nullptr;
    Physics2DPort* physics2d = nullptr;
    SocketPort* sockets = nullptr;
    const VendorPorts* vendors = nullptr;
};

class Engine {
public:
    explicit Engine(Ports ports = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The one engine of the process.
    static Engine& Get();
    static bool Exists();

    Clock& Time() { return clock; }
    Input& GetInput() { return input; }
    SceneManager& Scenes() { return *scenes; }
    Settings& Prefs();
    Mixer& Audio();
    ViewSystem& Views();
    RenderSystem& Render();
    PhysicsWorld2D& Physics2D();
    const Ports& GetPorts() const { return ports; }
    RoutineScheduler& Routines() { return *routines; }

    void Frame(Seconds realElapsed);

    // Runs an action on the main thread at the next frame's input step. Safe from any thread.
    void Post(std::function<void()> action);

    // Steps that run every frame in the network step (1), and after FixedUpdate in every fixed step (2).
    [[nodiscard]] Subscription OnNetworkStep(std::function<void()> step);
    [[nodiscard]] Subscription OnPhysicsStep(std::function<void()> step);

    // What the device reports: the window's focus is the app's; the app going to the background is a pause.
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    bool Focused() const { return focused; }
    bool Paused() const { return paused; }

    // Quitting: every component hears OnQuit, then the platform ends the loop.
    void Quit();
    bool QuitRequested() const { return quitRequested; }
    // Runs OnQuit once and writes the settings; the platform calls it when the window closes.
    void Shutdown();

    // While a scene is being built, new components wait to wake until the builder is done.
    class WakeHold {
    public:
        explicit WakeHold(Engine& engine);
        ~WakeHold();
        // Drops the queued wakes: the build failed and its objects are being thrown away.
        void Cancel();

    private:
        Engine& engine;
    };

    // Object and component bookkeeping, used by Object and Component.
    void Awaken(Component& component);
    void Enliven(Component& component);
    void Retire(Component& component);
    void ScheduleDestroy(Object& object);
    void ScheduleDestroy(Component& component);
    bool HoldingWake() const { return wakeHolds > 0; }

    // Every live object of every scene, for the hooks that reach all components (pause, focus, quit).
    void ForEachComponent(const std::function<void(Component&)>& visit);

    // Runs the deferred destruction now (scene unloads, the end of a frame).
    void DestroyPending();

private:
    void RunPosted();
    void RunFixedSteps();
    void RunStarts();
    void RunHook(unsigned hook);
    void ReleaseHold();

    Ports ports;
    Clock clock;
    Input input;
    std::unique_ptr<SceneManager> scenes;
    std::unique_ptr<RoutineScheduler> routines;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Mixer> mixer;
    std::unique_ptr<ViewSystem> views;
    std::unique_ptr<RenderSystem> render;
    std::unique_ptr<PhysicsWorld2D> physics2d;

    std::vector<Component*> updaters;
    std::vector<Component*> fixedUpdaters;
    std::vector<Component*> lateUpdaters;
    std::vector<Component*> starting;
    std::vector<Component*> heldWakes;
    std::vector<Object*> destroyObjects;
    std::vector<Component*> destroyComponents;
    int wakeHolds = 0;

    Event<> networkSteps;
    Event<> physicsSteps;

    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;

    Seconds fixedAccumulator = 0;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    bool shutDown = false;
};

} // namespace Vantoro
