#pragma once
// The driver: whole-game tests play the real scenes and the real widget tree through it, one command a line, each
// answered with one JSON line ({"ok":true,...} or {"ok":false,"error":"..."}). Game time advances in frames of
// 1/60 s only while a command runs, as fast as the machine allows, or at N times real time with a speed. Scripts
// outside the repository use this interface: keep its commands and answers stable.

#include "engine/Json.h"

#include <functional>
#include <memory>
#include <string>

namespace Vantoro::Drive {

struct Options {
    std::string scene = "Splash";
    std::string services;
    std::string dataFolder;
    std::uint64_t seed = 1;
    double speed = 0; // 0: as fast as possible
};

class Driver {
public:
    explicit Driver(Options options);
    ~Driver();

    // Runs one command line and returns its answer.
    Json Execute(const std::string& line);
    // Lets game time pass, a frame at a time.
    void Advance(double seconds);

    // What `state` reports beyond the views and widgets; the game adds its profile and match.
    using Probe = std::function<void(Json& state)>;
    static void AddProbe(Probe probe);

private:
    struct State;
    std::unique_ptr<State> state;
};

// The shared start of the driver program and of the whole-game tests: a Qt application and the game's settings.
int Main(int argc, char** argv);

} // namespace Vantoro::Drive
