// What a frame costs the engine itself: 1,000 components with an update and 1,000 routines waiting on the clock.
// Target: under 0.1 ms a frame.

#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace Vantoro;

namespace {

class Ticking : public Component {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

class Waiting : public Component {
public:
    // The loop has no exit, so a routine started from it stays waiting on the clock for as long as
    // it lives, and each wait that ends is followed at once by another.
    Routine Loop(Seconds period) {
        for (;;)
            co_await Wait(period);
    }
};

} // namespace

int main() {
    Engine engine;
    engine.Scenes().Register({"Bench", "", [](Scene& scene) {
                                  for (int i = 0; i < 1000; ++i)
                                      scene.CreateObject("ticking").AddComponent<Ticking>();
                              }});
    engine.Scenes().Load("Bench");
    engine.Frame(1.0 / 60);
    Scene& scene = *engine.Scenes().Active();
    Object& host = scene.CreateObject("routines");
    auto& waiting = host.AddComponent<Waiting>();
    // All thousand routines belong to one component. The run lasts 1 + 120 + 3000 frames of 1/60
    // s, about 52 s of game time, far short of the 3600 s wait, so the figure holds the cost of
    // keeping them waiting and not of resuming them.
    for (int i = 0; i < 1000; ++i)
        waiting.StartRoutine(waiting.Loop(3600)); // waits that never end during the run
    // Two seconds of game time run untimed, so that first-use costs stay out of the samples.
    for (int i = 0; i < 120; ++i)
        engine.Frame(1.0 / 60);

    std::vector<double> costs;
    for (int i = 0; i < 3000; ++i) {
        auto start = std::chrono::steady_clock::now();
        engine.Frame(1.0 / 60);
        costs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(costs.begin(), costs.end());
    // Both indexes rely on the sort above: of 3000 samples, they pick entries 1500 and 2970.
    double median = costs[costs.size() / 2], p99 = costs[costs.size() * 99 / 100];
    std::printf("engine frame with 1000 components and 1000 waiting routines: median %.4f ms, 99th %.4f ms "
                "(target: under 0.1 ms)\n",
                median, p99);
    return 0;
}
