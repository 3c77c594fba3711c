#pragma once
// What the flat scenes draw: sprites seen through an orthographic camera. A camera draws into a named surface of
// the widget tree (the board's area of the match screen); its size is half the height it shows, in world units,
// and its object's rotation about Z turns the view (seat 1 sees the board turned by 180 degrees).
//
// Once a frame the engine gathers the enabled sprites of each camera's scene, places them in surface pixels and
// hands the list to the platform only when it differs from the last one: a still board is not redrawn.

#include "engine/Color.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace Vantoro {

class Camera;

class SpriteRenderer : public Component {
public:
    // An art file below assets/ or a texture's address.
    std::string image;
    // Width and height in world units.
    Vec2 size{1, 1};
    Color color;
    // Higher draws above.
    int order = 0;

    void OnEnable() override;
    void OnDisable() override;
};

class Camera : public Component {
public:
    std::string surface;
    float orthographicSize = 5;

    void OnEnable() override;
    void OnDisable() override;

    // Between window pixels and world points on the z = 0 plane.
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;
    // Pixels per world unit on the surface.
    float Scale() const;
};

struct DrawItem {
    std::string image;
    float x = 0, y = 0; // centre, surface pixels
    float width = 0, height = 0;
    float angle = 0; // degrees, clockwise on screen
    Color color;
    int order = 0;
    bool operator==(const DrawItem&) const = default;
};

class RenderPort {
public:
    virtual ~RenderPort() = default;
    // The surface's rectangle in window pixels (empty when it is not shown).
    virtual bool SurfaceRect(const std::string& surface, float& x, float& y, float& width, float& height) = 0;
    virtual void Submit(const std::string& surface, const std::vector<DrawItem>& items) = 0;
};

class RenderSystem {
public:
    explicit RenderSystem(Engine& engine) : engine(engine) {}
    void Add(SpriteRenderer& sprite);
    void Remove(SpriteRenderer& sprite);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    // Called by the engine once a frame.
    void Step();
    std::size_t Submissions() const { return submissions; }

private:
    Engine& engine;
    std::vector<SpriteRenderer*> sprites;
    std::vector<Camera*> cameras;
    std::vector<std::pair<std::string, std::vector<DrawItem>>> last;
    std::size_t submissions = 0;
};

} // namespace Vantoro
