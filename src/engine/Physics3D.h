#pragma once
// Rigid bodies in three dimensions, for the pool table. A world is stepped by hand: the scene that owns it calls
// Step once per fixed step and chooses how many substeps a step is cut into (fast balls need more, resting ones
// one). Bodies are spheres, boxes and planes made at run time and named by a BodyId that stays unique for the
// world's life; a destroyed body's id reads as gone everywhere. A body of mass 0 is static; a kinematic one is moved
// by hand and pushes the others; a trigger reports overlaps and stops nothing.
//
// Layers are named, up to 32; a collision matrix says which pairs meet, and every cast takes a mask of layers.
// Casts are exact: a sphere cast is solved in closed form against every sphere and box, so it never overshoots,
// misses a graze or ignores a body it starts inside of (that one is hit at distance 0, with the normal pointing
// from the body to the cast's origin).
//
// Contacts are collected during the step and handed out after it, in the order enter, stay, exit per pair: a
// contact counts only when the solver pushed the pair apart (a positive impulse), and it carries the relative
// velocity of the pair from before the substep that made it, which is what a sound or a scripted rebound needs.
// Trigger pairs count while they overlap. Units are the scene's (table units, seconds, mass units); angles of
// angular velocity are radians per second.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantoro {

using BodyId = std::uint32_t;
constexpr BodyId NO_BODY = 0;

// A plane is static and endless: it passes through the body's position, facing along its up axis (the cloth
// of a table, which every ball rests on, is far cheaper so than as a box).
enum class BodyShape { Sphere, Box, Plane };

struct BodyDesc {
    BodyShape shape = BodyShape::Sphere;
    float radius = 0.5f;         // spheres
    glm::vec3 halfExtents{0.5f}; // boxes
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    float mass = 0; // 0: static
    bool kinematic = false;
    bool trigger = false;
    int layer = 0;
    float bounce = 0;   // restitution; a pair's is the product of both
    float friction = 0; // a pair's is the product of both
    // Share of the speed lost per second is 1 - e^(-drag).
    float drag = 0;
    float angularDrag = 0;
    // Spin above this is clamped after every substep (radians per second); 0 leaves it free.
    float maxAngularSpeed = 0;
    bool gravity = true;
    // The game's own tag for the body, handed back with every hit and contact.
    std::uint64_t tag = 0;
};

struct CastHit {
    BodyId body = NO_BODY;
    std::uint64_t tag = 0;
    int layer = 0;
    glm::vec3 point{0};  // where the surfaces touch
    glm::vec3 normal{0}; // the hit surface's outward normal at that point
    float distance = 0;  // how far the cast travelled
};

enum class ContactPhase { Enter, Stay, Exit };

struct Contact {
    ContactPhase phase = ContactPhase::Enter;
    BodyId self = NO_BODY, other = NO_BODY;
    std::uint64_t selfTag = 0, otherTag = 0;
    int otherLayer = 0;
    bool trigger = false;
    glm::vec3 point{0};
    glm::vec3 normal{0}; // from other towards self
    // self's velocity minus other's, before the substep in which they met.
    glm::vec3 relativeVelocity{0};
};

struct SolverSettings {
    glm::vec3 gravity{0, -9.81f, 0};
    int iterations = 10;
    // Below this closing speed a pair does not bounce.
    float bounceThreshold = 1;
    // Speeds below this count as at rest for the game's rest checks.
    float sleepThreshold = 0.1f;
    float contactOffset = 0.01f;
};

class PhysicsWorld3D {
public:
    virtual ~PhysicsWorld3D() = default;

    // Layers by name: the first call names a free layer number; a name already known returns its number. -1 once
    // all 32 are taken.
    virtual int Layer(const std::string& name) = 0;
    virtual std::string LayerName(int layer) const = 0;
    virtual void SetLayerCollision(int a, int b, bool collide) = 0;
    virtual bool LayersCollide(int a, int b) const = 0;
    std::uint32_t Mask(const std::vector<std::string>& names) {
        std::uint32_t mask = 0;
        for (auto& name : names)
            if (int layer = Layer(name); layer >= 0)
                mask |= 1u << layer;
        return mask;
    }

    virtual void SetSolver(const SolverSettings& settings) = 0;
    virtual const SolverSettings& Solver() const = 0;

    virtual BodyId Create(const BodyDesc& desc) = 0;
    virtual void Destroy(BodyId body) = 0;
    virtual bool Exists(BodyId body) const = 0;

    virtual glm::vec3 Position(BodyId body) const = 0;
    virtual glm::quat Rotation(BodyId body) const = 0;
    virtual void SetPose(BodyId body, glm::vec3 position, glm::quat rotation) = 0;
    virtual glm::vec3 Velocity(BodyId body) const = 0;
    virtual void SetVelocity(BodyId body, glm::vec3 velocity) = 0;
    virtual glm::vec3 AngularVelocity(BodyId body) const = 0;
    virtual void SetAngularVelocity(BodyId body, glm::vec3 angularVelocity) = 0;
    // An impulse of torque: changes the spin by the inverse inertia times it.
    virtual void AddTorqueImpulse(BodyId body, glm::vec3 impulse) = 0;
    virtual float Mass(BodyId body) const = 0;
    virtual bool Kinematic(BodyId body) const = 0;
    virtual void SetKinematic(BodyId body, bool kinematic) = 0;
    virtual void SetGravity(BodyId body, bool enabled) = 0;
    // A disabled collider neither collides, triggers nor is hit by casts.
    virtual void SetColliderEnabled(BodyId body, bool enabled) = 0;
    virtual bool ColliderEnabled(BodyId body) const = 0;

    // Advances by dt in equal substeps; contacts are queued and delivered to the listener after the whole step.
    virtual void Step(float dt, int substeps) = 0;
    void OnContact(std::function<void(const Contact&)> listener) { contactListener = std::move(listener); }

    // The nearest hit along a ray or a swept sphere within maxDistance, against the layers of mask.
    virtual std::optional<CastHit> RayCast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t mask,
                                           bool hitTriggers = false) const = 0;
    virtual std::optional<CastHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                              std::uint32_t mask, bool hitTriggers = false) const = 0;

protected:
    std::function<void(const Contact&)> contactListener;
};

// What the platform provides: a fresh world, or none when the platform has no 3D physics.
class Physics3DPort {
public:
    virtual ~Physics3DPort() = default;
    virtual std::unique_ptr<PhysicsWorld3D> CreateWorld() = 0;
};

} // namespace Vantoro

namespace Vantoro {

// The process's 3D physics, set by the platform at start (or by a test); none means the platform has no 3D
// physics, and a scene that needs it does not build.
void SetPhysics3D(Physics3DPort* port);
Physics3DPort* GetPhysics3D();

} // namespace Vantoro
