#pragma once
// A windowless engine with one empty scene and the capturing socket port, made afresh for each input so that no
// input leans on what an earlier one left behind.

#include "Sockets.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace Vantoro::Fuzz {

class World {
public:
    World() : engine(Ports{.sockets = &sockets}) {
        engine.Scenes().Register({"Fuzz", "", nullptr});
        engine.Scenes().Load("Fuzz");
        Step();
    }

    void Step() { engine.Frame(1.0 / 60); }
    Scene& scene() { return *engine.Scenes().Active(); }

    CapturePort sockets;
    Engine engine;
};

} // namespace Vantoro::Fuzz
