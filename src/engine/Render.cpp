/*
 * Turns enabled sprites into per-surface draw lists. Sprites and cameras enter and leave the
 * RenderSystem through OnEnable and OnDisable, and Step walks its cameras, placing sprites with
 * the same conversion that WorldToScreen offers to callers. Surface rectangles are asked from the
 * render port each time, so a moved or resized surface takes effect at the next call.
 */
#include "engine/Render.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace Vantoro {

void SpriteRenderer::OnEnable() {
    GetEngine().Render().Add(*this);
}
// The system keeps raw pointers, so a sprite has to leave the list before it goes away.
void SpriteRenderer::OnDisable() {
    GetEngine().Render().Remove(*this);
}
void Camera::OnEnable() {
    GetEngine().Render().Add(*this);
}
void Camera::OnDisable() {
    GetEngine().Render().Remove(*this);
}

namespace {

struct Surface {
    float x = 0, y = 0, width = 0, height = 0;
};

// surface may be used only after a true result. The height must be positive because the scale is
// derived from it.
bool SurfaceOf(const Camera& camera, Surface& surface) {
    auto* port = camera.GetEngine().GetPorts().render;
    return port && port->SurfaceRect(camera.surface, surface.x, surface.y, surface.width, surface.height) &&
           surface.height > 0;
}

Vec2 Rotate(Vec2 v, float degrees) {
    float radians = glm::radians(degrees);
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

float Camera::Scale() const {
    Surface surface;
    if (!SurfaceOf(*this, surface) || orthographicSize <= 0)
        return 0;
    // A surface 600 pixels high with a size of 5 shows 10 units, so 60 pixels each.
    return surface.height / (2 * orthographicSize);
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    Surface surface;
    if (!SurfaceOf(*this, surface))
        return {0, 0};
    float scale = surface.height / (2 * orthographicSize);
    Vec3 eye = GetObject().Position();
    // Turning by the negative camera angle brings the offset into the camera's own axes.
    Vec2 local = Rotate(Vec2(world.x - eye.x, world.y - eye.y), -GetObject().AngleZ());
    // Screen y grows downwards, hence the minus. On an 800 by 600 surface at the window's origin,
    // at 60 pixels a unit and unrotated, a point 1 right and 2 above the eye lands at (460, 180).
    return {surface.x + surface.width / 2 + local.x * scale, surface.y + surface.height / 2 - local.y * scale};
}

// Undoes WorldToScreen in reverse order: remove the centre, divide by the scale, flip y, turn by
// the camera angle, add the eye.
Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    Surface surface;
    if (!SurfaceOf(*this, surface))
        return {0, 0, 0};
    float scale = surface.height / (2 * orthographicSize);
    Vec2 local((screen.x - surface.x - surface.width / 2) / scale,
               -(screen.y - surface.y - surface.height / 2) / scale);
    Vec2 world = Rotate(local, GetObject().AngleZ());
    Vec3 eye = GetObject().Position();
    return {eye.x + world.x, eye.y + world.y, 0};
}

void RenderSystem::Add(SpriteRenderer& sprite) {
    sprites.push_back(&sprite);
}
void RenderSystem::Remove(SpriteRenderer& sprite) {
    std::erase(sprites, &sprite);
}
void RenderSystem::Add(Camera& camera) {
    cameras.push_back(&camera);
}
void RenderSystem::Remove(Camera& camera) {
    std::erase(cameras, &camera);
}

void RenderSystem::Step() {
    auto* port = engine.GetPorts().render;
    if (!port)
        return;
    for (Camera* camera : cameras) {
        Surface surface;
        if (!SurfaceOf(*camera, surface))
            continue;
        float scale = surface.height / (2 * camera->orthographicSize);
        float cameraAngle = camera->GetObject().AngleZ();
        std::vector<std::pair<std::size_t, DrawItem>> ordered;
        ordered.reserve(sprites.size());
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            SpriteRenderer& sprite = *sprites[i];
            if (sprite.image.empty() || sprite.GetObject().GetScene() != camera->GetObject().GetScene())
                continue;
            Object& object = sprite.GetObject();
            Vec2 centre = camera->WorldToScreen(object.Position());
            Vec3 lossy = object.LossyScale();
            DrawItem item;
            item.image = sprite.image;
            // WorldToScreen answers in window pixels, while a DrawItem counts from the surface's
            // corner.
            item.x = centre.x - surface.x;
            item.y = centre.y - surface.y;
            item.width = sprite.size.x * std::abs(lossy.x) * scale;
            item.height = sprite.size.y * std::abs(lossy.y) * scale;
            // Counter-clockwise in the world is clockwise on a y-down screen.
            item.angle = -(object.AngleZ() - cameraAngle);
            item.color = sprite.color;
            item.order = sprite.order;
            ordered.emplace_back(i, std::move(item));
        }
        // Stability keeps sprites of equal order in the sequence they were added, so an unchanged
        // scene gives an identical list for the comparison below.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](auto& a, auto& b) { return a.second.order < b.second.order; });
        std::vector<DrawItem> items;
        items.reserve(ordered.size());
        for (auto& [index, item] : ordered)
            items.push_back(std::move(item));

        // Lists are remembered by surface name. A surface without an entry gets its first list
        // even when that is empty.
        auto previous =
            std::find_if(last.begin(), last.end(), [&](auto& entry) { return entry.first == camera->surface; });
        if (previous != last.end() && previous->second == items)
            continue;
        // Submit comes before the move below, which empties items into last.
        port->Submit(camera->surface, items);
        ++submissions;
        if (previous != last.end())
            previous->second = std::move(items);
        else
            last.emplace_back(camera->surface, std::move(items));
    }
}

} // namespace Vantoro
