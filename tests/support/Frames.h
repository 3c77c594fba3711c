#pragma once
// Game time for a test's engine: frames of 1/60 s unless the test says otherwise, as the game runs them.

#include "engine/Engine.h"

namespace Vantoro::Testing {

inline void RunFrames(Engine& engine, int frames = 1, Seconds length = 1.0 / 60) {
    for (int i = 0; i < frames; ++i)
        engine.Frame(length);
}

// Runs frames until the game clock has passed the given time from now.
inline void RunFor(Engine& engine, Seconds seconds) {
    Seconds end = engine.Time().Now() + seconds;
    while (engine.Time().Now() < end)
        RunFrames(engine);
}

} // namespace Vantoro::Testing
