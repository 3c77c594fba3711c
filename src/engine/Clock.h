#pragma once
// The engine's two clocks. Game time is what matches run on: it advances by each frame's length times the time
// scale, and by a capped amount after a long stall so that a stutter never becomes one huge physics leap. Real
// time is what the player's wall clock would show since the app started, unscaled; the shot-settle poll and
// anything that must not slow down with the game use it. Both are in seconds.

#include <cstdint>

namespace Vantoro {

using Seconds = double;

class Clock {
public:
    // The longest frame that game time takes whole: a longer stall counts as this much.
    static constexpr Seconds MAX_FRAME = 1.0 / 3.0;

    // Game time since start, and the length of the current frame in game time.
    Seconds Now() const { return now; }
    Seconds Delta() const { return delta; }

    // Real time since start, and the real length of the current frame.
    Seconds RealNow() const { return realNow; }
    Seconds RealDelta() const { return realDelta; }

    double TimeScale() const { return timeScale; }
    void SetTimeScale(double scale) { timeScale = scale < 0 ? 0 : scale; }

    // The fixed step of the physics and of FixedUpdate; the scene sets it.
    Seconds FixedDelta() const { return fixedDelta; }
    void SetFixedDelta(Seconds step) { fixedDelta = step > 0 ? step : fixedDelta; }

    std::uint64_t FrameCount() const { return frames; }

    // Called by the engine once at the top of every frame.
    void Advance(Seconds realElapsed) {
        if (realElapsed < 0)
            realElapsed = 0;
        realDelta = realElapsed;
        realNow += realElapsed;
        delta = (realElapsed > MAX_FRAME ? MAX_FRAME : realElapsed) * timeScale;
        now += delta;
        ++frames;
    }

private:
    Seconds now = 0;
    Seconds delta = 0;
    Seconds realNow = 0;
    Seconds realDelta = 0;
    Seconds fixedDelta = 0.02;
    double timeScale = 1;
    std::uint64_t frames = 0;
};

} // namespace Vantoro
