#pragma once
// Flat rigid bodies: the carrom board's pieces, its cushions, its pockets.
//
// A Rigidbody2D makes its object a body that the simulation moves, and the colliders on the same object (circles
// and boxes) are its shapes; a collider on an object without a body is a fixed shape, such as a cushion or a
// pocket's trigger. Units are the scene's (board units for carrom), seconds and the scene's mass units; angles are
// degrees about Z, as on Object, and spin is in degrees per second. Collider sizes are in world units: an object's
// scale does not change them. There is no gravity, since the flat scenes look down on their tables.
//
// The engine owns one world, Engine::Physics2D. It steps once in every fixed step, after FixedUpdate and the
// routines waiting for a fixed step, by the clock's fixed step (the scene sets it); a scene may switch automatic
// stepping off and call Simulate itself. Objects and bodies stay in step both ways: before a step, an object that
// was moved (a placed striker, a coin put back on the board) takes its body along and wakes it; after a step, every
// moving body writes its object's x, y and Z angle, leaving z as it was. A force added between steps acts through
// the next step and then ends, so one force of F over a step of dt changes the speed by F·dt/m; an impulse changes
// the velocity at once. Both wake the body.
//
// Contacts and triggers are gathered during the step and told after it, when every object stands where the step
// left it: first every pair that began to touch (OnCollisionEnter2D, OnTriggerEnter2D), then every pair that
// touches after the step, including those that have just begun (…Stay2D), then every pair that stopped (…Exit2D).
// A pair is a trigger pair when either of its shapes is a trigger. Within each group pairs go in the order their
// colliders were made, and each pair is told to the enabled components of both objects, the older collider's
// first. A hook may destroy anything; a pair whose collider has gone is skipped.
//
// Switching a shape off (its collider's enabled switch, its object's, or its body's simulation) takes it out of
// contacts, triggers and queries at once, and quietly: its pairs hear no exit, and nothing is said of them while it
// is off. Switched on again, a pair that still touches goes on with stay, and one that no longer touches exits. So
// the computer player may switch a coin off around a query without a ripple. A destroyed collider's pairs end
// without a word.
//
// Queries are answered here, in closed form, from the objects' current transforms, so they work between steps and
// without a simulation. They are exact against circles and boxes, turned or not: a cast never overshoots and never
// misses a graze. They see triggers and query-only shapes, and a shape that a cast starts in is hit at distance 0
// with the normal pointing from the shape's centre to the cast's origin.
//
// A pair's bounciness follows the world's rule, the larger of its two shapes' by default; with the smaller, a lively
// piece against a deader cushion bounces off it as the cushion does, and off another piece as pieces do. It applies
// only to pairs closing faster than the restitution threshold. A pair's friction is the geometric mean of its two.
//
// A body moves by whole steps: two discrete bodies may sink into each other by up to a step's travel before they
// part, while a fast one against a fixed shape is always swept. A continuous body is swept against moving ones
// too; the striker wants that, so that it meets a coin where the computer player's aim expects.
//
// The simulation stands behind Physics2DPort. Without a port (the engine's tests) components and queries work and
// bodies stay where they are put.

#include "engine/Event.h"
#include "engine/Layers.h"
#include "engine/Object.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace Vantoro {

class Collider2D;
class Rigidbody2D;
class Physics2DPort;
class PhysicsWorld2D;

enum class BodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
// How a pair's bounciness is made of its two shapes'.
enum class Combine2D { Maximum, Minimum, Average, Multiply };

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;
    bool operator==(const PhysicsMaterial2D&) const = default;
};

constexpr float UNLIMITED_DISTANCE = std::numeric_limits<float>::infinity();

// One contact told to one side of the pair.
struct Collision2D {
    // The other side's shape, and this object's own.
    Collider2D* collider = nullptr;
    Collider2D* ownCollider = nullptr;
    // Pointing from the other shape toward this one: the way this one is pushed. Zero for exits.
    Vec2 normal{0};
    std::array<Vec2, 2> points{};
    int pointCount = 0;
    // This body's velocity minus the other's: at the moment they met for an enter, after the step for a stay.
    Vec2 relativeVelocity{0};
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    // Where the cast touches the shape (for a cast that starts inside, the shape's point nearest the origin).
    Vec2 point{0};
    // The hit surface's outward normal there.
    Vec2 normal{0};
    // The cast circle's centre at the hit.
    Vec2 centroid{0};
    float distance = 0;
    // distance over the cast's length; 0 for an unlimited cast.
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

// Direction reflected at a surface of unit normal n: d - 2(d·n)n.
inline Vec2 Reflect(Vec2 direction, Vec2 normal) {
    return direction - 2.0f * (direction.x * normal.x + direction.y * normal.y) * normal;
}

// What a body is, as the port is told it.
struct BodySettings2D {
    BodyType2D type = BodyType2D::Dynamic;
    // Dynamic bodies only; the shapes share it in proportion to their areas, which sets the inertia.
    float mass = 1;
    // Each step divides the velocity by 1 + drag × step, and the spin by 1 + angular drag × step.
    float linearDrag = 0;
    float angularDrag = 0;
    bool freezeRotation = false;
    // Swept against moving bodies too, not only against fixed shapes: for the fastest piece.
    bool continuous = false;
    bool simulated = true;
    bool operator==(const BodySettings2D&) const = default;
};

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    BodyType2D BodyType() const { return settings.type; }
    void SetBodyType(BodyType2D type);
    float Mass() const { return settings.mass; }
    void SetMass(float mass);
    float LinearDrag() const { return settings.linearDrag; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return settings.angularDrag; }
    void SetAngularDrag(float drag);
    bool FreezeRotation() const { return settings.freezeRotation; }
    void SetFreezeRotation(bool freeze);
    bool Continuous() const { return settings.continuous; }
    void SetContinuous(bool continuous);
    // A body that is not simulated keeps its place and takes no part in contacts or queries.
    bool Simulated() const { return settings.simulated; }
    void SetSimulated(bool simulated);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // The body's own place and angle (the object's, once a step has written it).
    Vec2 Position() const;
    float Rotation() const;

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // A kinematic body slides there during the next step, pushing what is in its way; any other is put there.
    void MovePosition(Vec2 position);
    bool IsAwake() const;
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld2D;
    friend class Collider2D;
    BodySettings2D Effective() const;

    BodySettings2D settings;
    PhysicsWorld2D* world = nullptr;
    bool active = false;
    std::uint32_t body = 0;
    // The state kept without a port.
    Vec2 velocity{0};
    float angularVelocity = 0;
    bool awake = true;
    std::optional<Vec2> moveTarget;
    std::optional<Vec2> velocityAfterMove;
    // The object's pose as the world last saw or wrote it, and the body's as the last step left it.
    Vec3 syncedPosition{0};
    float syncedAngle = 0;
    Vec2 bodyPosition{0};
    float bodyAngle = 0;
};

enum class ShapeKind2D { Circle, Box };

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // The shape's centre relative to its object, turned with it.
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value);
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    const PhysicsMaterial2D& Material() const { return material; }
    void SetMaterial(PhysicsMaterial2D value);
    // A query-only shape is seen by casts and overlaps and by nothing else: a place to touch on a striker whose own
    // collider is off while it is placed.
    bool QueryOnly() const { return queryOnly; }
    void SetQueryOnly(bool value);

    // The body this shape belongs to, if any.
    Rigidbody2D* AttachedRigidbody() const;
    Vec2 WorldCenter() const;
    // Enabled, on an active object, and on a simulated body if it has one.
    bool Participates() const;
    // The order colliders were made in, from 1; 0 before the collider is first enabled.
    std::uint32_t Id() const { return id; }

    virtual ShapeKind2D Kind() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Makes the shape anew after a change of its geometry.
    void Reshape();

private:
    friend class PhysicsWorld2D;

    Vec2 offset{0};
    bool trigger = false;
    bool queryOnly = false;
    PhysicsMaterial2D material;
    PhysicsWorld2D* world = nullptr;
    bool active = false;
    std::uint32_t id = 0;
    std::uint32_t shape = 0;
    // The fixed body of a collider whose object has no Rigidbody2D.
    std::uint32_t ownBody = 0;
    Rigidbody2D* attached = nullptr;
    int layer = 0;
    Vec3 syncedPosition{0};
    float syncedAngle = 0;
};

class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);
    ShapeKind2D Kind() const override { return ShapeKind2D::Circle; }

private:
    float radius = 0.5f;
};

class BoxCollider2D : public Collider2D {
public:
    // Full width and height, before the object's turn.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);
    ShapeKind2D Kind() const override { return ShapeKind2D::Box; }

private:
    Vec2 size{1, 1};
};

// The port: the simulation the platform provides.

struct ShapeDesc2D {
    // The collider's Id, handed back in the contact reports.
    std::uint32_t id = 0;
    ShapeKind2D kind = ShapeKind2D::Circle;
    // In the body's frame; a box turns with its body.
    Vec2 offset{0};
    float radius = 0.5f;
    Vec2 size{1, 1};
    bool trigger = false;
    PhysicsMaterial2D material;
    int layer = 0;
    bool enabled = true;
};

struct BodyState2D {
    Vec2 position{0};
    float angle = 0; // radians
    Vec2 velocity{0};
    float angularVelocity = 0; // radians per second
    bool awake = true;
};

struct ContactReport2D {
    // Began: the pair started touching during the step, described as it was then. Touching: it touches after the
    // step, described as it is now. A pair that began and still touches is reported both ways.
    enum class Phase { Began, Touching };
    Phase phase = Phase::Touching;
    std::uint32_t a = 0, b = 0; // the shapes' ids
    Vec2 normal{0};             // from a toward b
    std::array<Vec2, 2> points{};
    int pointCount = 0;
    Vec2 relativeVelocity{0}; // a's body minus b's
};

struct Physics2DSettings {
    // Bit b of collides[a] is set when layer a meets layer b; the matrix is kept symmetric.
    std::array<LayerMask, LAYER_COUNT> collides = [] {
        std::array<LayerMask, LAYER_COUNT> all;
        all.fill(ALL_LAYERS);
        return all;
    }();
    Combine2D bounceCombine = Combine2D::Maximum;
    // Pairs closing slower than this do not bounce.
    float restitutionThreshold = 1;
    int velocityIterations = 8;
    int positionIterations = 3;
    bool operator==(const Physics2DSettings&) const = default;
};

class Physics2DPort {
public:
    virtual ~Physics2DPort() = default;
    virtual void Configure(const Physics2DSettings& settings) = 0;

    // Handles are never 0 and never reused. Destroying a body destroys its shapes.
    virtual std::uint32_t CreateBody(const BodySettings2D& settings, Vec2 position, float angle) = 0;
    virtual void DestroyBody(std::uint32_t body) = 0;
    virtual void SetBody(std::uint32_t body, const BodySettings2D& settings) = 0;
    virtual BodyState2D State(std::uint32_t body) const = 0;
    virtual void SetPose(std::uint32_t body, Vec2 position, float angle) = 0;
    virtual void SetVelocity(std::uint32_t body, Vec2 velocity, float angularVelocity) = 0;
    virtual void SetAwake(std::uint32_t body, bool awake) = 0;
    virtual void AddForce(std::uint32_t body, Vec2 force, ForceMode2D mode) = 0;

    virtual std::uint32_t CreateShape(std::uint32_t body, const ShapeDesc2D& shape) = 0;
    virtual void DestroyShape(std::uint32_t shape) = 0;
    // A shape that is off meets nothing; switched on, it takes part in the very next step. Neither change reports.
    virtual void SetShapeFilter(std::uint32_t shape, int layer, bool enabled) = 0;

    // Advances by seconds and appends what touched during the step.
    virtual void Step(float seconds, std::vector<ContactReport2D>& reports) = 0;
};

class PhysicsWorld2D {
public:
    explicit PhysicsWorld2D(Engine& engine);
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // Stepping. With automatic stepping on (the default) the engine's fixed steps call Simulate.
    bool AutoSimulation() const { return autoSimulation; }
    void SetAutoSimulation(bool value) { autoSimulation = value; }
    void Simulate(Seconds step);
    std::uint64_t Steps() const { return steps; }

    // Rules.
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    Combine2D BounceCombine() const { return settings.bounceCombine; }
    void SetBounceCombine(Combine2D rule);
    float RestitutionThreshold() const { return settings.restitutionThreshold; }
    void SetRestitutionThreshold(float closingSpeed);
    void SetIterations(int velocity, int position);

    // Queries, against the participating colliders of the mask's layers.
    RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = UNLIMITED_DISTANCE,
                            LayerMask mask = ALL_LAYERS) const;
    // Every shape on the way, nearest first.
    std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction,
                                            float distance = UNLIMITED_DISTANCE, LayerMask mask = ALL_LAYERS) const;
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = UNLIMITED_DISTANCE,
                         LayerMask mask = ALL_LAYERS) const;
    // The shape the circle overlaps most deeply, or none; touching is not overlapping.
    Collider2D* OverlapCircle(Vec2 centre, float radius, LayerMask mask = ALL_LAYERS) const;
    // Every shape it overlaps, deepest first.
    std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius, LayerMask mask = ALL_LAYERS) const;
    Collider2D* OverlapPoint(Vec2 point, LayerMask mask = ALL_LAYERS) const;

private:
    friend class Rigidbody2D;
    friend class Collider2D;

    struct Pair {
        std::uint64_t key = 0;
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
    };
    enum class Phase { Enter, Stay, Exit };
    struct Note {
        Phase phase;
        bool trigger;
        Weak<Collider2D> a, b;
        ContactReport2D contact;
    };

    Physics2DPort* Port() const { return port; }
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body, bool rehome);
    void Changed(Rigidbody2D& body);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Build(Collider2D& collider);
    void Unbuild(Collider2D& collider);
    void Filter(Collider2D& collider);
    void EnsureBody(Rigidbody2D& body);
    Collider2D* Find(std::uint32_t id) const;
    void Configure();

    void TransformsIn(Seconds step);
    void TransformsOut();
    void Gather();
    void Tell();

    Engine& engine;
    Physics2DPort* port;
    Physics2DSettings settings;
    Subscription stepping;
    bool autoSimulation = true;
    std::uint64_t steps = 0;
    std::uint32_t nextId = 1;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders; // by Id
    std::vector<Pair> touching;         // by key, after the last step
    std::vector<Pair> nextTouching;
    std::vector<ContactReport2D> reports;
    std::vector<Note> notes;
};

} // namespace Vantoro
