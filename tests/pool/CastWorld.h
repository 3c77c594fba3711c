/*
 * Gives code that predicts paths a physics world whose bodies stay where the test puts them.
 * Sphere and Box turn a layer name into a number through Layer and pass a description to Create;
 * SphereCast then walks the stored bodies and asks Sweep for the nearest contact. Step, velocities
 * and impulses do nothing, so a body changes place only through SetPose, and a cast sees the
 * bodies as they stand at that moment.
 */
#pragma once
// A world that only answers casts, over spheres and boxes placed by the test: enough for the formulas that look
// ahead along a path, without a physics engine behind it.

#include "engine/Physics3D.h"
#include "engine/Sweep.h"

#include <map>

namespace Vantoro::Testing {

class CastWorld : public PhysicsWorld3D {
public:
    // Numbers follow first use: the first name gets 1, the second 2, and asking again returns the
    // same number. No name is ever removed, which keeps size() + 1 free. Numbers must stay below
    // 32, because SphereCast shifts a 32-bit mask by them.
    int Layer(const std::string& name) override {
        for (auto& [number, known] : names)
            if (known == name)
                return number;
        int number = static_cast<int>(names.size()) + 1;
        names[number] = name;
        return number;
    }
    std::string LayerName(int layer) const override {
        auto found = names.find(layer);
        return found == names.end() ? std::string() : found->second;
    }
    void SetLayerCollision(int, int, bool) override {}
    bool LayersCollide(int, int) const override { return true; }
    void SetSolver(const SolverSettings& value) override { settings = value; }
    const SolverSettings& Solver() const override { return settings; }

    BodyId Create(const BodyDesc& desc) override {
        // Ids count up from 1 and are not reused after Destroy, so an old id cannot come to mean a
        // newer body.
        bodies[next] = desc;
        return next++;
    }
    void Destroy(BodyId body) override { bodies.erase(body); }
    bool Exists(BodyId body) const override { return bodies.count(body) != 0; }
    glm::vec3 Position(BodyId body) const override { return bodies.at(body).position; }
    glm::quat Rotation(BodyId body) const override { return bodies.at(body).rotation; }
    void SetPose(BodyId body, glm::vec3 position, glm::quat rotation) override {
        bodies.at(body).position = position;
        bodies.at(body).rotation = rotation;
    }
    glm::vec3 Velocity(BodyId) const override { return {}; }
    void SetVelocity(BodyId, glm::vec3) override {}
    glm::vec3 AngularVelocity(BodyId) const override { return {}; }
    void SetAngularVelocity(BodyId, glm::vec3) override {}
    void AddTorqueImpulse(BodyId, glm::vec3) override {}
    float Mass(BodyId body) const override { return bodies.at(body).mass; }
    bool Kinematic(BodyId) const override { return false; }
    void SetKinematic(BodyId, bool) override {}
    void SetGravity(BodyId, bool) override {}
    void SetColliderEnabled(BodyId, bool) override {}
    bool ColliderEnabled(BodyId) const override { return true; }
    void Step(float, int) override {}

    std::optional<CastHit> RayCast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t mask,
                                   bool hitTriggers) const override {
        // A ray is a sphere of radius 0, so both casts share one filter and one choice of the
        // nearest body.
        return SphereCast(origin, 0, direction, maxDistance, mask, hitTriggers);
    }
    std::optional<CastHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                      std::uint32_t mask, bool hitTriggers) const override {
        // A zero vector has no direction to normalize, so it counts as a miss.
        if (glm::length(direction) == 0)
            return std::nullopt;
        direction = glm::normalize(direction);
        std::optional<CastHit> best;
        for (auto& [id, b] : bodies) {
            // The shift binds tighter than the &: with mask 4, layer 2 gives 1 and is tested,
            // while layer 1 gives 2 & 1 = 0 and is skipped.
            if (!(mask >> b.layer & 1u) || (b.trigger && !hitTriggers))
                continue;
            std::optional<Sweep::Hit> hit;
            if (b.shape == BodyShape::Sphere)
                hit = Sweep::SphereVsSphere(origin, radius, direction, maxDistance, b.position, b.radius);
            else if (b.shape == BodyShape::Plane)
                hit = Sweep::SphereVsPlane(origin, radius, direction, maxDistance, b.position,
                                           b.rotation * glm::vec3(0, 1, 0));
            else
                hit = Sweep::SphereVsBox(origin, radius, direction, maxDistance, b.position, b.rotation, b.halfExtents);
            // The strict comparison leaves a tie with the body found first, which is the one with
            // the lower id, since the map is ordered.
            if (hit && (!best || hit->distance < best->distance))
                best = CastHit{id, b.tag, b.layer, hit->point, hit->normal, hit->distance};
        }
        return best;
    }

    // The shape is left at the default of BodyDesc, which has to be BodyShape::Sphere for this to
    // work.
    BodyId Sphere(glm::vec3 at, float radius, const std::string& layer, std::uint64_t tag = 0) {
        BodyDesc desc;
        desc.radius = radius;
        desc.position = at;
        desc.layer = Layer(layer);
        desc.tag = tag;
        return Create(desc);
    }
    BodyId Box(glm::vec3 centre, glm::vec3 half, const std::string& layer, bool trigger = false) {
        BodyDesc desc;
        desc.shape = BodyShape::Box;
        desc.position = centre;
        desc.halfExtents = half;
        desc.layer = Layer(layer);
        desc.trigger = trigger;
        return Create(desc);
    }

private:
    std::map<int, std::string> names;
    std::map<BodyId, BodyDesc> bodies;
    BodyId next = 1;
    SolverSettings settings;
};

} // namespace Vantoro::Testing
