// What a carrom break costs a frame: the queen and eighteen coins packed about the centre, the striker shot into
// them at full force, the pieces sliding to rest with their friction on every fixed step of 0.01 s, and every
// contact and trigger told to them after each step. Forty breaks, each from a differently turned pattern and a
// slightly different aim; only the frames in which something still moves are counted.
// Target: game code and physics at most 1 ms a frame (99th percentile) during a break.

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "platform/physics/Box2DPhysics.h"
#include "support/CarromBoard2D.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace Vantoro;
using namespace Vantoro::Testing;

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Hears every contact, as the pieces' own components will.
class Listener : public Component {
public:
    int heard = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++heard; }
    void OnCollisionStay2D(const Collision2D&) override { ++heard; }
    void OnTriggerStay2D(Collider2D&) override { ++heard; }
};

struct Costs {
    std::vector<double> steps, frames; // microseconds
    long contacts = 0;
};

void Break(int index, Costs& costs) {
    auto port = Platform::CreateBox2DPhysics();
    Engine engine(Ports{.physics2d = port.get()});
    engine.Scenes().Register({"Board", "", nullptr});
    engine.Scenes().Load("Board");
    engine.Frame(0);
    Board board = BuildBoard(engine, *engine.Scenes().Active(), index * 9.0f);
    board.pieces.push_back(board.striker);
    std::vector<Listener*> listeners;
    for (auto* body : board.pieces)
        listeners.push_back(&body->GetObject().AddComponent<Listener>());

    PhysicsWorld2D& world = engine.Physics2D();
    world.SetAutoSimulation(false);
    auto timed = engine.OnPhysicsStep([&] {
        auto start = Clock::now();
        world.Simulate(engine.Time().FixedDelta());
        costs.steps.push_back(Since(start));
    });
    engine.Frame(1.0 / 60);
    costs.steps.clear();

    Strike(*board.striker, {(index % 5 - 2) * 0.01f, 1});
    for (int frame = 0; frame < 8 * 60; ++frame) {
        auto start = Clock::now();
        engine.Frame(1.0 / 60);
        double spent = Since(start);
        if (std::none_of(board.pieces.begin(), board.pieces.end(), [](auto* body) { return body->IsAwake(); }))
            break;
        costs.frames.push_back(spent);
    }
    for (auto* listener : listeners)
        costs.contacts += listener->heard;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(values.size() * share))];
}

} // namespace

int main() {
    Log::SetEnabled(false); // one line a scene load
    Costs costs;
    for (int index = 0; index < 40; ++index)
        Break(index, costs);
    std::printf("carrom break, 19 pieces and the striker, fixed step 0.01 s, %zu moving frames, %ld contacts told:\n",
                costs.frames.size(), costs.contacts);
    std::printf("  a physics step (transforms, Box2D, contacts told): median %.1f us, 99th %.1f us\n",
                Percentile(costs.steps, 0.5), Percentile(costs.steps, 0.99));
    std::printf(
        "  a frame of 1/60 s: median %.3f ms, 99th %.3f ms (target: game code and physics at most 1 ms a frame, "
        "99th percentile, during a break)\n",
        Percentile(costs.frames, 0.5) / 1000, Percentile(costs.frames, 0.99) / 1000);
    return 0;
}
