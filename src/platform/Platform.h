#pragma once
// The desktop platform: everything that stands behind the engine's ports. One Platform owns the Qt application's
// window and widget tree, the sprite surfaces, sound, HTTP and the device, and the engine they serve. The game's
// binary drives it from a timer at the display's pace; the test driver drives it a frame at a time.

#include "engine/Engine.h"

#include <memory>
#include <string>

class QQuickWindow;
class QQmlEngine;

namespace Vantoro::Platform {

struct Options {
    // Where the programs find ui/, assets/ and settings.conf.
    std::string dataRoot;
    // The player's data folder; the XDG data folder when empty.
    std::string dataFolder;
    int windowWidth = 540;
    int windowHeight = 960;
    // The window's place on the screen, in screen pixels; negative leaves it to the window system.
    int windowX = -1;
    int windowY = -1;
    bool sound = true;
    bool showWindow = true;
    // The widget tree's animations follow the game clock (the driver's frames) instead of the wall clock, and
    // views load at once rather than in the background: nothing a test sees depends on how fast the machine is.
    bool animateOnGameClock = false;
    // The pool table draws itself with OpenGL. Everything else is sprites, pictures and text, which Qt's software
    // renderer draws several times faster, and in half the memory, than OpenGL through a software rasteriser on a
    // machine without a graphics card.
    bool openGl = false;
};

class Desktop {
public:
    explicit Desktop(Options options);
    ~Desktop();

    Engine& GetEngine();
    QQuickWindow& Window();
    QQmlEngine& Qml();
    const Options& Settings() const;

    // One frame of the engine, then the window's own events.
    void Frame(Seconds elapsed);
    // Renders now and returns after the frame is on screen (the driver's pictures and benchmarks).
    void RenderNow();
    // What the device reports about the network (the driver's "network on" and "network off").
    void SetNetworkReachable(bool reachable);

private:
    struct State;
    std::unique_ptr<State> state;
};

// The folder beside the running program that holds ui/, assets/ and settings.conf.
std::string FindDataRoot();
// The XDG data folder of the game.
std::string DefaultDataFolder();
// Whether a display can be had: a window system is named, or the offscreen platform was asked for.
bool DisplayAvailable();
// Starts reading the system's font configuration on another thread. Call it first, before the application object is
// made: the first text waits for the fonts, and reading them costs about as much as the window's own start, so the
// sooner it starts the less the first frame waits. A Desktop finishes the reading, which needs the application.
void StartReadingFonts();

} // namespace Vantoro::Platform
