/*
 * Keeps process-wide lists of enabled cameras and drawables and turns them into one frame of plain
 * draw data. Components enter their list in OnEnable and leave it in OnDisable; Gather filters,
 * copies and sorts what the lists hold, and Submit passes the result to the port. The lists hold
 * raw pointers, so a component must have left its list before it is destroyed. The matrices used
 * for drawing also convert between window pixels and world points, so picking agrees with the
 * picture.
 */
#include "engine/Render3D.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Vantoro {

namespace {

// Not owned: whoever sets it must keep it alive, or set it back to null first.
Render3DPort* port = nullptr;

struct Registry {
    std::vector<Camera3D*> cameras;
    std::vector<MeshRenderer3D*> meshes;
    std::vector<LineRenderer3D*> lines;
    std::vector<TextMesh3D*> texts;
};

// Built on the first call, so it is ready however early a component registers.
Registry& Items() {
    static Registry registry;
    return registry;
}

template <typename T>
void Erase(std::vector<T*>& list, T* item) {
    std::erase(list, item);
}

// A vertex is scaled first, then turned, then moved. The extra scale multiplies per axis: (2, 2,
// 2) with (1, 0.5, 1) gives (2, 1, 2).
glm::mat4 Model(const Object& object, Vec3 extra = Vec3(1)) {
    glm::mat4 m = glm::translate(glm::mat4(1), object.Position());
    m *= glm::mat4_cast(object.Rotation());
    return glm::scale(m, object.LossyScale() * extra);
}

} // namespace

void SetRender3D(Render3DPort* value) {
    port = value;
}
Render3DPort* GetRender3D() {
    return port;
}

glm::mat4 Camera3D::View() const {
    // Left-handed: the camera looks along +z of its object. Mirror z into the right-handed clip convention.
    const Object& o = GetObject();
    Vec3 eye = o.Position();
    return glm::lookAtLH(eye, eye + o.Forward(), o.Up());
}

glm::mat4 Camera3D::Projection() const {
    // The fallback avoids dividing by a zero height and equals the default 960 by 640.
    float aspect = pixelHeight > 0 ? pixelWidth / pixelHeight : 1.5f;
    // A size of 8 at aspect 1.5 shows x from -12 to 12 and y from -8 to 8. NO means depth runs
    // from -1 to 1, which ScreenPointToRay relies on.
    if (orthographic)
        return glm::orthoLH_NO(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                               orthographicSize, nearClip, farClip);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

// Carries the pixel back to the world on the near and the far plane and joins the two points, so
// the ray starts on the near plane, not at the eye.
Ray3D Camera3D::ScreenPointToRay(glm::vec2 pixel) const {
    glm::mat4 inverse = glm::inverse(Projection() * View());
    float x = (pixel.x - pixelX) / std::max(pixelWidth, 1.0f) * 2 - 1;
    // Pixels count down while clip space counts up: the top edge gives 1, the bottom edge -1.
    float y = 1 - (pixel.y - pixelY) / std::max(pixelHeight, 1.0f) * 2;
    glm::vec4 nearPoint = inverse * glm::vec4(x, y, -1, 1);
    glm::vec4 farPoint = inverse * glm::vec4(x, y, 1, 1);
    Vec3 a = Vec3(nearPoint) / nearPoint.w;
    Vec3 b = Vec3(farPoint) / farPoint.w;
    return {a, glm::normalize(b - a)};
}

glm::vec3 Camera3D::WorldToScreenPoint(Vec3 world) const {
    glm::vec4 clip = Projection() * View() * glm::vec4(world, 1);
    if (clip.w == 0)
        return Vec3(0);
    Vec3 ndc = Vec3(clip) / clip.w;
    // The third value is clip.w: the distance along the view axis for a perspective camera,
    // negative behind it, and 1 for an orthographic one.
    return {pixelX + (ndc.x + 1) * 0.5f * pixelWidth, pixelY + (1 - ndc.y) * 0.5f * pixelHeight, clip.w};
}

void Camera3D::OnEnable() {
    Render3DSystem::Add(*this);
}
void Camera3D::OnDisable() {
    Render3DSystem::Remove(*this);
}
void MeshRenderer3D::OnEnable() {
    Render3DSystem::Add(*this);
}
void MeshRenderer3D::OnDisable() {
    Render3DSystem::Remove(*this);
}
void LineRenderer3D::OnEnable() {
    Render3DSystem::Add(*this);
}
void LineRenderer3D::OnDisable() {
    Render3DSystem::Remove(*this);
}
void TextMesh3D::OnEnable() {
    Render3DSystem::Add(*this);
}
void TextMesh3D::OnDisable() {
    Render3DSystem::Remove(*this);
}

void Render3DSystem::Add(Camera3D& camera) {
    Items().cameras.push_back(&camera);
}
void Render3DSystem::Remove(Camera3D& camera) {
    Erase(Items().cameras, &camera);
}
void Render3DSystem::Add(MeshRenderer3D& mesh) {
    Items().meshes.push_back(&mesh);
}
void Render3DSystem::Remove(MeshRenderer3D& mesh) {
    Erase(Items().meshes, &mesh);
}
void Render3DSystem::Add(LineRenderer3D& line) {
    Items().lines.push_back(&line);
}
void Render3DSystem::Remove(LineRenderer3D& line) {
    Erase(Items().lines, &line);
}
void Render3DSystem::Add(TextMesh3D& text) {
    Items().texts.push_back(&text);
}
void Render3DSystem::Remove(TextMesh3D& text) {
    Erase(Items().texts, &text);
}
std::size_t Render3DSystem::CameraCount() {
    return Items().cameras.size();
}

Frame3D Render3DSystem::Gather() {
    Frame3D frame;
    auto& items = Items();
    for (auto* camera : items.cameras) {
        if (!camera->IsActiveAndEnabled())
            continue;
        // Must come before Projection is called below, which takes its aspect from this rectangle.
        if (port)
            port->SurfaceRect(camera->surface, camera->pixelX, camera->pixelY, camera->pixelWidth, camera->pixelHeight);
        frame.cameras.push_back({camera->surface, camera->View(), camera->Projection(), camera->GetObject().Position(),
                                 camera->cullingMask, camera->clear, camera->clearColor, camera->depth});
    }
    // Stable, so cameras of equal depth keep the order in which they were enabled.
    std::stable_sort(frame.cameras.begin(), frame.cameras.end(),
                     [](const DrawCamera& a, const DrawCamera& b) { return a.depth < b.depth; });
    for (auto* mesh : items.meshes)
        if (mesh->IsActiveAndEnabled())
            frame.meshes.push_back({mesh->mesh, Model(mesh->GetObject(), mesh->meshScale), mesh->material,
                                    mesh->GetObject().Layer(), mesh->order});
    // A single point spans no segment. Points are already in world space, so a line carries no
    // model matrix.
    for (auto* line : items.lines)
        if (line->IsActiveAndEnabled() && line->points.size() >= 2)
            frame.lines.push_back({line->points, line->width, line->color, line->dashed, line->GetObject().Layer()});
    for (auto* text : items.texts)
        if (text->IsActiveAndEnabled() && !text->text.empty())
            frame.texts.push_back({text->text, Model(text->GetObject()), text->size, text->color, text->bold,
                                   text->align, text->GetObject().Layer()});
    std::stable_sort(frame.meshes.begin(), frame.meshes.end(),
                     [](const DrawMesh& a, const DrawMesh& b) { return a.order < b.order; });
    return frame;
}

void Render3DSystem::Submit() {
    if (port)
        port->Submit(Gather());
}

} // namespace Vantoro
