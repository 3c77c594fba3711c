#pragma once
// Small pieces of the kit's frame: the camera that draws the world-space menus, the stretch of those menus to the
// screen's shape, the layer setter, and the on-screen debug text.

#include "engine/Object.h"
#include "engine/Widgets.h"

#include <cstdint>
#include <string>

namespace Vantoro {
class Camera3D;
class PhysicsWorld3D;
} // namespace Vantoro

namespace Cuewright {

// Hands the kit controller the camera of its object.
class GuiCamera : public Vantoro::Component {
public:
    void Wake() override;
};

// The world-space menus were laid out at 960 x 640: on another screen shape their children move sideways by the
// screen's aspect over 1.5, and all of them go on the "GUI" layer.
class GuiObjects : public Vantoro::Component {
public:
    float editorScreenWidth = 960, editorScreenHeight = 640;
    // The screen's size in pixels, and the world whose layers are named.
    float screenWidth = 960, screenHeight = 640;
    Vantoro::PhysicsWorld3D* world = nullptr;

    void Wake() override;
};

// On an object with a camera: the camera sees that layer alone (a GUI camera), or no longer sees it among what it
// already saw. On any other object: the object goes on that layer.
class LayerManager : public Vantoro::Component {
public:
    std::string layerName;
    std::uint32_t cullingMask = 0;
    bool isGUICamera = false;
    Vantoro::PhysicsWorld3D* world = nullptr;

    void Wake() override;
};

// The on-screen debug text: each line is added below the last, and nothing clears it.
class Debuger : public Vantoro::Component {
public:
    static inline std::string debugSTR;
    static void DebugOnScreen(const std::string& str) { debugSTR += "\n" + str; }

    Vantoro::Label text;
    void Update() override;
};

} // namespace Cuewright
