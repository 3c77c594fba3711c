#pragma once
// An engine without a window, with one empty scene loaded, stepped a frame at a time.

#include "engine/Engine.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace Vantoro::Testing {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        engine.Scenes().Register({"Test", "", nullptr});
        engine.Scenes().Load("Test");
        Step();
    }

    void Step(int frames = 1, Seconds length = 1.0 / 60) { Testing::RunFrames(engine, frames, length); }
    // Steps until the game clock has passed the given time from now.
    void StepFor(Seconds seconds) { Testing::RunFor(engine, seconds); }

    Scene& scene() { return *engine.Scenes().Active(); }

    Engine engine;
};

} // namespace Vantoro::Testing
