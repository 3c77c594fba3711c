#pragma once
// An engine whose network is a ScriptedHttp and whose data folder is a fresh temporary one, with one empty scene
// loaded, stepped a frame at a time.

#include "core/TempFolder.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "support/Frames.h"
#include "support/ScriptedHttp.h"

#include <gtest/gtest.h>

#include <functional>

namespace Vantoro::Testing {

class ScriptedHttpTest : public ::testing::Test {
protected:
    ScriptedHttpTest() : engine(Ports{.http = &http}) {
        Files::SetDataFolder(folder.Path());
        engine.Scenes().Register({"Test", "", nullptr});
        engine.Scenes().Load("Test");
        Step();
    }
    ~ScriptedHttpTest() override { Files::SetDataFolder(""); }

    void Step(int frames = 1) { Testing::RunFrames(engine, frames); }

    // Steps until the condition holds, testing it once before each frame; false when it still doesn't after ten
    // seconds of game time.
    bool StepUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < 600; ++i) {
            if (condition())
                return true;
            Step();
        }
        return condition();
    }

    Scene& scene() { return *engine.Scenes().Active(); }

    TempFolder folder;
    ScriptedHttp http;
    Engine engine;
};

} // namespace Vantoro::Testing
