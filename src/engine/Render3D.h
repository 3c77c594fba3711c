#pragma once
// What the 3D scenes draw: meshes, lines and text on quads, seen through cameras that draw into a named surface of
// the widget tree. A camera is perspective (a vertical field of view in degrees) or orthographic (half the height
// it shows, in world units); it looks along its object's forward axis (z) with its up axis (y) up, left-handed:
// right, up and forward are x, y and z. Cameras draw in order of depth; a GUI camera draws last, over the others.
//
// Once a frame the engine gathers every enabled camera and drawable of the active scene into one frame and hands
// it to the platform, which draws it with OpenGL. Without a platform (tests, a machine without GL) nothing is
// drawn and everything here still keeps its state, so the game runs the same.

#include "engine/Color.h"
#include "engine/Object.h"

#include <glm/mat4x4.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Vantoro {

struct Ray3D {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

class Camera3D : public Component {
public:
    std::string surface = "table";
    bool orthographic = false;
    float fieldOfView = 40;     // degrees, vertical
    float orthographicSize = 8; // world units, half the height shown
    float nearClip = 0.3f, farClip = 1000;
    int depth = 0;
    // Layers this camera shows (bit per layer).
    std::uint32_t cullingMask = ~0u;
    Color clear = Color::Rgb(0x101010);
    bool clearColor = true;
    // The surface's place in the window, in window pixels, kept up to date by the platform.
    float pixelX = 0, pixelY = 0, pixelWidth = 960, pixelHeight = 640;

    glm::mat4 View() const;
    glm::mat4 Projection() const;
    // Window pixels, origin at the top left, y down (where the pointer is reported).
    Ray3D ScreenPointToRay(glm::vec2 pixel) const;
    glm::vec3 WorldToScreenPoint(Vec3 world) const;

    void OnEnable() override;
    void OnDisable() override;
};

// A drawable's look. Meshes are the platform's built-in shapes; a texture is an art file below assets/ or a
// texture's address. The shader names a look the platform knows ("ball", "cloth", "wood", "unlit", "shadow").
struct Material3D {
    std::string shader = "lit";
    Color color;
    std::string texture;
    glm::vec2 textureScale{1};
    float gloss = 0.3f;
};

class MeshRenderer3D : public Component {
public:
    // "sphere", "box", "cylinder", "quad", "disc", "cue", "pocket", "rail" and whatever the platform adds.
    std::string mesh = "box";
    Material3D material;
    // Scale of the mesh on top of the object's, so one object can carry a collider and a picture of other sizes.
    Vec3 meshScale{1};
    int order = 0;

    void OnEnable() override;
    void OnDisable() override;
};

class LineRenderer3D : public Component {
public:
    std::vector<Vec3> points; // world
    float width = 0.05f;
    Color color;
    bool dashed = false;

    void OnEnable() override;
    void OnDisable() override;
};

// Text drawn on a quad in the world, facing along the object's -forward (towards a camera looking down +z).
class TextMesh3D : public Component {
public:
    std::string text;
    float size = 0.5f; // height of a line, world units
    Color color;
    bool bold = false;
    // -1 left, 0 centre, 1 right.
    int align = 0;

    void OnEnable() override;
    void OnDisable() override;
};

struct DrawCamera {
    std::string surface;
    glm::mat4 view{1}, projection{1};
    Vec3 position{0};
    std::uint32_t cullingMask = ~0u;
    Color clear;
    bool clearColor = true;
    int depth = 0;
};

struct DrawMesh {
    std::string mesh;
    glm::mat4 model{1};
    Material3D material;
    int layer = 0;
    int order = 0;
};

struct DrawLine {
    std::vector<Vec3> points;
    float width = 0;
    Color color;
    bool dashed = false;
    int layer = 0;
};

struct DrawText {
    std::string text;
    glm::mat4 model{1};
    float size = 0;
    Color color;
    bool bold = false;
    int align = 0;
    int layer = 0;
};

struct Frame3D {
    std::vector<DrawCamera> cameras;
    std::vector<DrawMesh> meshes;
    std::vector<DrawLine> lines;
    std::vector<DrawText> texts;
};

class Render3DPort {
public:
    virtual ~Render3DPort() = default;
    virtual void Submit(const Frame3D& frame) = 0;
    // The surface's rectangle in window pixels, or false when it is not shown.
    virtual bool SurfaceRect(const std::string& surface, float& x, float& y, float& width, float& height) = 0;
};

// The 3D drawing of the process, set by the platform (none without GL).
void SetRender3D(Render3DPort* port);
Render3DPort* GetRender3D();

// Gathers the frame from every enabled camera and drawable and hands it to the port; the scene calls it once a
// frame, late, after everything has moved.
class Render3DSystem {
public:
    static void Add(Camera3D& camera);
    static void Remove(Camera3D& camera);
    static void Add(MeshRenderer3D& mesh);
    static void Remove(MeshRenderer3D& mesh);
    static void Add(LineRenderer3D& line);
    static void Remove(LineRenderer3D& line);
    static void Add(TextMesh3D& text);
    static void Remove(TextMesh3D& text);
    static Frame3D Gather();
    static void Submit();
    static std::size_t CameraCount();
};

// Hands the frame over once a frame, after everything has moved; a 3D scene carries one.
class Drawing3D : public Component {
public:
    void LateUpdate() override { Render3DSystem::Submit(); }
};

} // namespace Vantoro
