/*
 * Keeps 2D bodies and colliders in step with a physics port, turns the port's contact reports into
 * enter, stay and exit hooks, and answers cast and overlap queries. Components register themselves
 * with the world when first enabled and hold port handles, where 0 means there is none. Each step
 * copies moved objects into the port, advances it, copies moved bodies back, merges the reports
 * with the pairs already touching, and then calls the hooks. Queries don't use the port: they do
 * their own geometry on the registered colliders and their objects' current transforms, so they
 * work without one. Object angles are in degrees, while the port takes and gives radians.
 */
#include "engine/Physics2D.h"

#include "engine/Engine.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace Vantoro {

// Rigidbody2D

Rigidbody2D::~Rigidbody2D() {
    // Remove clears world, so this does nothing when OnDestroy has already run. Here the colliders
    // are not rehomed, because nothing may be built on an object that is being torn down.
    if (world)
        world->Remove(*this, false);
}

// The first enabling registers the body, and later ones just send its settings again. The flag is
// set first because both paths read it through Effective.
void Rigidbody2D::OnEnable() {
    active = true;
    if (!world)
        GetEngine().Physics2D().Add(*this);
    else
        world->Changed(*this);
}

// The body stays in the port with simulation off, so it keeps its handle and its attached shapes
// for the next OnEnable.
void Rigidbody2D::OnDisable() {
    active = false;
    if (world)
        world->Changed(*this);
}

void Rigidbody2D::OnDestroy() {
    if (world)
        world->Remove(*this, true);
}

// The caller's simulated setting and the component's own switch are kept apart. Turning the
// component off and on therefore doesn't lose a SetSimulated(false).
BodySettings2D Rigidbody2D::Effective() const {
    BodySettings2D effective = settings;
    effective.simulated = settings.simulated && active;
    return effective;
}

void Rigidbody2D::SetBodyType(BodyType2D type) {
    settings.type = type;
    if (world)
        world->Changed(*this);
}

void Rigidbody2D::SetMass(float mass) {
    // A mass of zero or less is ignored and the previous one stays.
    settings.mass = mass > 0 ? mass : settings.mass;
    if (world)
        world->Changed(*this);
}

void Rigidbody2D::SetLinearDrag(float drag) {
    settings.linearDrag = std::max(drag, 0.0f);
    if (world)
        world->Changed(*this);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    settings.angularDrag = std::max(drag, 0.0f);
    if (world)
        world->Changed(*this);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    settings.freezeRotation = freeze;
    if (world)
        world->Changed(*this);
}

void Rigidbody2D::SetContinuous(bool continuous) {
    settings.continuous = continuous;
    if (world)
        world->Changed(*this);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    settings.simulated = simulated;
    if (world)
        world->Changed(*this);
}

Vec2 Rigidbody2D::Velocity() const {
    // While a port body exists it holds the true velocity, since steps change it. The field is
    // what was last set, and Add gives it to a new body.
    if (body)
        return world->Port()->State(body).velocity;
    return velocity;
}

void Rigidbody2D::SetVelocity(Vec2 value) {
    velocity = value;
    // The port takes both velocities in one call, so the current angular one is read and passed
    // back unchanged. SetAngularVelocity does the same with the linear one.
    if (body)
        world->Port()->SetVelocity(body, value, world->Port()->State(body).angularVelocity);
}

float Rigidbody2D::AngularVelocity() const {
    if (body)
        return glm::degrees(world->Port()->State(body).angularVelocity);
    return angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity = degreesPerSecond;
    if (body)
        world->Port()->SetVelocity(body, world->Port()->State(body).velocity, glm::radians(degreesPerSecond));
}

Vec2 Rigidbody2D::Position() const {
    if (body)
        return world->Port()->State(body).position;
    Vec3 position = GetObject().Position();
    return {position.x, position.y};
}

float Rigidbody2D::Rotation() const {
    if (body)
        return glm::degrees(world->Port()->State(body).angle);
    return GetObject().AngleZ();
}

// Without a port body the force is not stored; just the awake flag is remembered.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    awake = true;
    if (body)
        world->Port()->AddForce(body, force, mode);
}

void Rigidbody2D::MovePosition(Vec2 position) {
    // Nothing moves yet: the next TransformsIn uses the target and clears it. Of several calls
    // before one step, the last wins.
    moveTarget = position;
}

bool Rigidbody2D::IsAwake() const {
    if (body)
        return world->Port()->State(body).awake;
    return awake;
}

void Rigidbody2D::WakeUp() {
    awake = true;
    if (body)
        world->Port()->SetAwake(body, true);
}

void Rigidbody2D::Sleep() {
    // The flag is kept as well as sent, so that a body put to sleep before it has a port body is
    // created asleep by Add.
    awake = false;
    if (body)
        world->Port()->SetAwake(body, false);
}

// Colliders

Collider2D::~Collider2D() {
    if (world)
        world->Remove(*this);
}

// There are three cases: not registered yet, registered without a shape (its body was removed
// while it was off, for example), and registered with a shape that just needs its filter switched
// on again.
void Collider2D::OnEnable() {
    active = true;
    if (!world)
        GetEngine().Physics2D().Add(*this);
    else if (!shape)
        world->Build(*this);
    else
        world->Filter(*this);
}

void Collider2D::OnDisable() {
    active = false;
    if (world)
        world->Filter(*this);
}

void Collider2D::OnDestroy() {
    if (world)
        world->Remove(*this);
}

// The shape is destroyed and made again with the new values. The collider's id and its entries in
// touching stay, so a reshape doesn't by itself end a contact. Before registration the fields are
// enough, as Build reads them later.
void Collider2D::Reshape() {
    if (!world)
        return;
    world->Unbuild(*this);
    world->Build(*this);
}

void Collider2D::SetOffset(Vec2 value) {
    offset = value;
    Reshape();
}

void Collider2D::SetTrigger(bool value) {
    trigger = value;
    Reshape();
}

void Collider2D::SetMaterial(PhysicsMaterial2D value) {
    material = value;
    Reshape();
}

void Collider2D::SetQueryOnly(bool value) {
    queryOnly = value;
    Reshape();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return attached;
}

// A collider counts when it is on and, if it has a body, that body is on and simulated too. Gather
// and the queries share this test.
bool Collider2D::Participates() const {
    return active && (!attached || (attached->active && attached->settings.simulated));
}

Vec2 Collider2D::WorldCenter() const {
    Vec3 position = GetObject().Position();
    float radians = glm::radians(GetObject().AngleZ());
    float c = std::cos(radians), s = std::sin(radians);
    // The offset is turned with the object and then added; scale plays no part. At (5, 5) turned
    // by 90 degrees, an offset of (2, 0) gives (5, 7).
    return {position.x + c * offset.x - s * offset.y, position.y + s * offset.x + c * offset.y};
}

void CircleCollider2D::SetRadius(float value) {
    radius = std::max(value, 0.0f);
    Reshape();
}

void BoxCollider2D::SetSize(Vec2 value) {
    // The limit works on each side separately: (-1, 3) becomes (0, 3).
    size = glm::max(value, Vec2(0));
    Reshape();
}

// The world: bookkeeping

PhysicsWorld2D::PhysicsWorld2D(Engine& engine) : engine(engine), port(engine.GetPorts().physics2d) {
    // The lambda needs this->engine, because the bare name would mean the constructor's parameter,
    // which is not captured.
    stepping = engine.OnPhysicsStep([this] {
        if (autoSimulation)
            Simulate(this->engine.Time().FixedDelta());
    });
    if (port)
        port->Configure(settings);
}

// Components may outlive the world, and their destructors and setters test world before calling
// it. The body handle is cleared too, because getters such as Velocity test it and then go through
// world.
PhysicsWorld2D::~PhysicsWorld2D() {
    for (auto* collider : colliders) {
        collider->world = nullptr;
        collider->attached = nullptr;
    }
    for (auto* body : bodies) {
        body->world = nullptr;
        body->body = 0;
    }
}

namespace {

float Radians(float degrees) {
    return glm::radians(degrees);
}

Vec2 Flat(Vec3 v) {
    return {v.x, v.y};
}

} // namespace

void PhysicsWorld2D::Add(Rigidbody2D& body) {
    // A body may already be here: a collider that is enabled first registers its object's body
    // itself.
    if (body.world)
        return;
    body.world = this;
    bodies.push_back(&body);
    Object& object = body.GetObject();
    // Two records are kept: the synced pair is the object's placement as last seen, and the body
    // pair is the port's. TransformsIn compares the first to find objects moved by other code,
    // TransformsOut the second to find bodies moved by the step.
    body.syncedPosition = object.Position();
    body.syncedAngle = object.AngleZ();
    body.bodyPosition = Flat(body.syncedPosition);
    body.bodyAngle = Radians(body.syncedAngle);
    if (port) {
        body.body = port->CreateBody(body.Effective(), body.bodyPosition, body.bodyAngle);
        // Velocity and sleep set before the port body existed are applied now.
        port->SetVelocity(body.body, body.velocity, Radians(body.angularVelocity));
        if (!body.awake)
            port->SetAwake(body.body, false);
    }
    // Shapes made before their body was: a collider that woke first.
    for (auto* collider : colliders)
        if (&collider->GetObject() == &object && !collider->attached) {
            // Such a shape sits on a static body of its own. It must be taken down first, since
            // Build does nothing for a collider that still has a shape.
            Unbuild(*collider);
            collider->attached = &body;
            Build(*collider);
        }
}

// With rehome, the colliders outlive the body: their shapes are taken down, and those that are on
// are built again on static bodies of their own. Without it their handles are just forgotten.
void PhysicsWorld2D::Remove(Rigidbody2D& body, bool rehome) {
    std::vector<Collider2D*> orphans;
    for (auto* collider : colliders)
        if (collider->attached == &body) {
            if (rehome)
                Unbuild(*collider);
            else
                collider->shape = 0; // they go with the body
            // Must be cleared before the rebuild below, so that Build sees no body and makes a
            // static one.
            collider->attached = nullptr;
            orphans.push_back(collider);
        }
    if (port && body.body)
        port->DestroyBody(body.body);
    body.body = 0;
    body.world = nullptr;
    std::erase(bodies, &body);
    // A collider that is off is made again when it comes back on; those going with their object never are.
    if (rehome)
        for (auto* collider : orphans)
            if (collider->active)
                Build(*collider);
}

void PhysicsWorld2D::Changed(Rigidbody2D& body) {
    // Without a port body there is nothing to update; Add reads the settings when it creates one.
    if (port && body.body)
        port->SetBody(body.body, body.Effective());
}

void PhysicsWorld2D::Add(Collider2D& collider) {
    if (collider.world)
        return;
    collider.world = this;
    // Ids grow and new colliders go to the back, so the list stays sorted by id, which Find's
    // binary search relies on. Removal keeps the order.
    collider.id = nextId++;
    // The collider has to be in the list before its body is added below, because Add(Rigidbody2D&)
    // finds the colliders to attach by walking it.
    colliders.push_back(&collider);
    Object& object = collider.GetObject();
    collider.layer = object.Layer();
    collider.syncedPosition = object.Position();
    collider.syncedAngle = object.AngleZ();
    if (auto* body = object.GetComponent<Rigidbody2D>()) {
        if (!body->world)
            Add(*body); // attaches and builds this collider too
        collider.attached = body;
    }
    // If adding the body has already built this collider, its shape handle is set and this call
    // returns at once.
    Build(collider);
}

void PhysicsWorld2D::Remove(Collider2D& collider) {
    Unbuild(collider);
    std::erase(colliders, &collider);
    // Drops the collider's pairs so that touching keeps no pointer to it. The next Gather
    // therefore makes no Exit for them.
    std::erase_if(touching, [&](const Pair& pair) { return pair.a == &collider || pair.b == &collider; });
    collider.world = nullptr;
    collider.attached = nullptr;
}

void PhysicsWorld2D::Build(Collider2D& collider) {
    // A query-only collider gets no port shape, so it makes no contacts, but it stays in the list
    // that queries walk. The shape test makes repeated calls harmless.
    if (!port || collider.queryOnly || collider.shape)
        return;
    Object& object = collider.GetObject();
    std::uint32_t body;
    if (collider.attached && collider.attached->body) {
        body = collider.attached->body;
    } else {
        // A collider without a body gets a static one. The placement is recorded so that
        // TransformsIn can tell when the object has moved and carry the body along.
        collider.syncedPosition = object.Position();
        collider.syncedAngle = object.AngleZ();
        BodySettings2D fixed;
        fixed.type = BodyType2D::Static;
        collider.ownBody = port->CreateBody(fixed, Flat(collider.syncedPosition), Radians(collider.syncedAngle));
        body = collider.ownBody;
    }
    ShapeDesc2D shape;
    shape.id = collider.id;
    shape.kind = collider.Kind();
    shape.offset = collider.offset;
    // The casts below trust Kind() to match the real class, so a new kind of collider needs its
    // own branch here and in ShapeOf.
    if (shape.kind == ShapeKind2D::Circle)
        shape.radius = static_cast<CircleCollider2D&>(collider).Radius();
    else
        shape.size = static_cast<BoxCollider2D&>(collider).Size();
    shape.trigger = collider.trigger;
    shape.material = collider.material;
    // The cached layer is what the port was last told. TransformsIn compares it with the object's
    // to notice a change.
    shape.layer = collider.layer = object.Layer();
    // A collider that is off is still built, but disabled, so that turning it on takes just a
    // Filter call.
    shape.enabled = collider.active;
    collider.shape = port->CreateShape(body, shape);
}

// Takes down the shape and then the collider's own static body, if it has one; a shared
// Rigidbody2D is left alone. Zeroing the handles lets it be called twice and lets Build run again.
void PhysicsWorld2D::Unbuild(Collider2D& collider) {
    if (!port)
        return;
    if (collider.shape)
        port->DestroyShape(collider.shape);
    if (collider.ownBody)
        port->DestroyBody(collider.ownBody);
    collider.shape = 0;
    collider.ownBody = 0;
}

// Sends the cached layer, so a caller with a new layer must store it in the collider first, as
// TransformsIn does.
void PhysicsWorld2D::Filter(Collider2D& collider) {
    if (port && collider.shape)
        port->SetShapeFilter(collider.shape, collider.layer, collider.active);
}

Collider2D* PhysicsWorld2D::Find(std::uint32_t id) const {
    // A report may name a collider that has since been removed. The search then stops at the next
    // higher id or at the end, and the result is null.
    auto found = std::lower_bound(colliders.begin(), colliders.end(), id,
                                  [](const Collider2D* collider, std::uint32_t key) { return collider->id < key; });
    return found != colliders.end() && (*found)->id == id ? *found : nullptr;
}

// Rules

void PhysicsWorld2D::Configure() {
    if (port)
        port->Configure(settings);
}

void PhysicsWorld2D::SetLayerCollision(int a, int b, bool collide) {
    LayerMask bitA = Layers::Bit(a), bitB = Layers::Bit(b);
    // A layer without a bit is turned away before its number is used as an index.
    if (!bitA || !bitB)
        return;
    // Both rows are written to keep the table symmetric: switching off 1 against 3 clears 3's bit
    // in row 1 and 1's bit in row 3.
    if (collide) {
        settings.collides[a] |= bitB;
        settings.collides[b] |= bitA;
    } else {
        settings.collides[a] &= ~bitB;
        settings.collides[b] &= ~bitA;
    }
    Configure();
}

bool PhysicsWorld2D::LayersCollide(int a, int b) const {
    return Layers::Bit(a) && (settings.collides[a] & Layers::Bit(b)) != 0;
}

void PhysicsWorld2D::SetBounceCombine(Combine2D rule) {
    settings.bounceCombine = rule;
    Configure();
}

void PhysicsWorld2D::SetRestitutionThreshold(float closingSpeed) {
    settings.restitutionThreshold = std::max(closingSpeed, 0.0f);
    Configure();
}

void PhysicsWorld2D::SetIterations(int velocity, int position) {
    settings.velocityIterations = std::max(velocity, 1);
    settings.positionIterations = std::max(position, 1);
    Configure();
}

// Stepping

void PhysicsWorld2D::Simulate(Seconds step) {
    // Counted even when there is no port or the step is empty.
    ++steps;
    // A step of zero must not go on, because TransformsIn divides by it.
    if (!port || step <= 0)
        return;
    TransformsIn(step);
    reports.clear();
    port->Step(static_cast<float>(step), reports);
    // Objects are updated before any hook runs, so hooks see the placement after the step.
    TransformsOut();
    Gather();
    Tell();
}

void PhysicsWorld2D::TransformsIn(Seconds step) {
    for (auto* body : bodies) {
        if (!body->body)
            continue;
        Object& object = body->GetObject();
        Vec3 position = object.Position();
        float angle = object.AngleZ();
        // The comparison is exact on purpose: the synced values were read back from the object, so
        // any difference means that other code has moved it since.
        if (position != body->syncedPosition || angle != body->syncedAngle) {
            port->SetPose(body->body, Flat(position), Radians(angle));
            if (body->settings.type != BodyType2D::Static)
                port->SetAwake(body->body, true);
            body->syncedPosition = position;
            body->syncedAngle = angle;
            // Written back only if the step moves it on: a round trip through a turned parent is not exact.
            body->bodyPosition = Flat(position);
            body->bodyAngle = Radians(angle);
        }
        if (body->moveTarget) {
            // Read after the pose above was sent, so a sweep starts from the object's new place.
            BodyState2D state = port->State(body->body);
            if (body->settings.type == BodyType2D::Kinematic) {
                // A kinematic body is given the speed that reaches the target in one step, so it
                // travels there instead of jumping. From (0, 0) to (1, 0) in 0.02 s that is 50
                // units per second. Its former velocity is saved, and TransformsOut restores it.
                body->velocityAfterMove = state.velocity;
                Vec2 sweep = (*body->moveTarget - state.position) / static_cast<float>(step);
                port->SetVelocity(body->body, sweep, state.angularVelocity);
            } else {
                // Other bodies are placed at the target directly. bodyPosition is left as it was,
                // so for a dynamic body TransformsOut sees the change and moves the object too.
                port->SetPose(body->body, *body->moveTarget, state.angle);
            }
            if (body->settings.type != BodyType2D::Static)
                port->SetAwake(body->body, true);
            body->moveTarget.reset();
        }
    }
    for (auto* collider : colliders) {
        // Just colliders on their own static body follow the object here; attached ones go with
        // their Rigidbody2D.
        if (collider->ownBody) {
            Object& object = collider->GetObject();
            Vec3 position = object.Position();
            float angle = object.AngleZ();
            if (position != collider->syncedPosition || angle != collider->syncedAngle) {
                port->SetPose(collider->ownBody, Flat(position), Radians(angle));
                collider->syncedPosition = position;
                collider->syncedAngle = angle;
            }
        }
        // SetLayer tells nobody, so a changed layer is picked up here, before the step that should
        // use it.
        if (collider->shape && collider->GetObject().Layer() != collider->layer) {
            collider->layer = collider->GetObject().Layer();
            Filter(*collider);
        }
    }
}

void PhysicsWorld2D::TransformsOut() {
    for (auto* body : bodies) {
        if (!body->body || body->settings.type == BodyType2D::Static)
            continue;
        BodyState2D state = port->State(body->body);
        // The sweep's speed was meant for one step, so the velocity from before the move comes
        // back now.
        if (body->velocityAfterMove) {
            port->SetVelocity(body->body, *body->velocityAfterMove, state.angularVelocity);
            body->velocityAfterMove.reset();
        }
        // A body the step didn't move leaves its object untouched, which keeps a resting object
        // from drifting through repeated conversions.
        if (state.position == body->bodyPosition && state.angle == body->bodyAngle)
            continue;
        body->bodyPosition = state.position;
        body->bodyAngle = state.angle;
        Object& object = body->GetObject();
        // The simulation is flat, so the object keeps its own z.
        object.SetPosition({state.position.x, state.position.y, object.Position().z});
        object.SetAngleZ(glm::degrees(state.angle));
        // Read back from the object instead of copied from the state. Under a turned or scaled
        // parent the two can differ by rounding, and the next TransformsIn would take that for a
        // move by other code.
        body->syncedPosition = object.Position();
        body->syncedAngle = object.AngleZ();
    }
}

// Events

namespace {

std::uint64_t KeyOf(std::uint32_t a, std::uint32_t b) {
    // The lower id goes in the high half, so keys sort by a and then by b. Ids 2 and 5 give 2 *
    // 2^32 + 5 = 8589934597. The cast must come before the shift, or the high half would be lost.
    return static_cast<std::uint64_t>(a) << 32 | b;
}

} // namespace

void PhysicsWorld2D::Gather() {
    // Puts the lower id first, so that a pair has one key whichever way round it is reported. The
    // normal and relative velocity depend on the side and turn with it.
    for (auto& report : reports)
        if (report.a > report.b) {
            std::swap(report.a, report.b);
            report.normal = -report.normal;
            report.relativeVelocity = -report.relativeVelocity;
        }
    std::sort(reports.begin(), reports.end(), [](const ContactReport2D& x, const ContactReport2D& y) {
        std::uint64_t kx = KeyOf(x.a, x.b), ky = KeyOf(y.a, y.b);
        return kx != ky ? kx < ky : x.phase < y.phase;
    });

    notes.clear();
    nextTouching.clear();
    std::size_t i = 0, j = 0;
    // No pair of two different ids has this key, so a list that has run out always loses the min
    // below.
    constexpr std::uint64_t NONE = ~std::uint64_t{0};
    while (i < touching.size() || j < reports.size()) {
        std::uint64_t was = i < touching.size() ? touching[i].key : NONE;
        std::uint64_t reported = j < reports.size() ? KeyOf(reports[j].a, reports[j].b) : NONE;
        // Walks two lists sorted by key, taking the smaller key each time. With (1,2) and (1,4)
        // touching before, and reports of (1,4) touching and (2,3) begun and touching, (1,2) gets
        // Exit, (1,4) gets Stay, and (2,3) gets Enter and Stay.
        std::uint64_t key = std::min(was, reported);
        const ContactReport2D* began = nullptr;
        const ContactReport2D* now = nullptr;
        // Uses up all reports of this pair, keeping the first Began and the last Touching. Any
        // other phase is passed over: an Exit follows from the absence of a Touching report.
        for (; j < reports.size() && KeyOf(reports[j].a, reports[j].b) == key; ++j) {
            if (reports[j].phase == ContactReport2D::Phase::Began && !began)
                began = &reports[j];
            if (reports[j].phase == ContactReport2D::Phase::Touching)
                now = &reports[j];
        }
        Pair pair;
        bool touched = was == key;
        if (touched) {
            pair = touching[i++];
        } else {
            // The casts split the key into its two ids again. If either collider is gone, the pair
            // is dropped; its reports are already used up, so the loop still moves on.
            pair = {key, Find(static_cast<std::uint32_t>(key >> 32)), Find(static_cast<std::uint32_t>(key))};
            if (!pair.a || !pair.b)
                continue;
        }
        // A shape that is off keeps its pairs as they were, and says nothing of them.
        if (!pair.a->Participates() || !pair.b->Participates()) {
            // Once both take part again, the pair goes on with Stay or ends with Exit, without a
            // second Enter.
            if (touched)
                nextTouching.push_back(pair);
            continue;
        }
        bool trigger = pair.a->trigger || pair.b->trigger;
        // The contact from the moment of touching is preferred; a pair first seen already touching
        // uses the current one.
        if (!touched && (began || now))
            notes.push_back({Phase::Enter, trigger, pair.a, pair.b, began ? *began : *now});
        if (now) {
            notes.push_back({Phase::Stay, trigger, pair.a, pair.b, *now});
            nextTouching.push_back(pair);
        } else if (touched || began) {
            // A touch that began and ended within one step gets Enter and Exit with no Stay, and
            // is not kept. An Exit carries an empty contact.
            notes.push_back({Phase::Exit, trigger, pair.a, pair.b, ContactReport2D{}});
        }
    }
    // nextTouching was filled in key order, so touching stays sorted for the next merge. Swapping
    // also keeps both buffers' storage.
    std::swap(touching, nextTouching);
    // Groups the notes by phase across all pairs; being stable, the sort leaves each group in key
    // order.
    std::stable_sort(notes.begin(), notes.end(), [](const Note& x, const Note& y) { return x.phase < y.phase; });
}

namespace {

template <typename Call>
void TellObject(Collider2D& self, Call call) {
    auto& components = self.GetObject().Components();
    // By index: a hook may add components.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        // Tested just before each call, because a hook on an earlier component may have disabled
        // this one or the whole object.
        if (component.IsActiveAndEnabled())
            call(component);
    }
}

} // namespace

void PhysicsWorld2D::Tell() {
    for (auto& note : notes) {
        Collider2D* a = note.a.Get();
        Collider2D* b = note.b.Get();
        // The notes hold weak handles, so a collider destroyed by an earlier hook drops out here.
        if (!a || !b)
            continue;
        if (note.trigger) {
            auto tell = [phase = note.phase](Collider2D& self, Collider2D& other) {
                TellObject(self, [&](Component& component) {
                    if (phase == Phase::Enter)
                        component.OnTriggerEnter2D(other);
                    else if (phase == Phase::Stay)
                        component.OnTriggerStay2D(other);
                    else
                        component.OnTriggerExit2D(other);
                });
            };
            tell(*a, *b);
            // The first side's hooks may have destroyed either collider, so both are looked up
            // again before the other side is told.
            if (note.a.Get() && note.b.Get())
                tell(*b, *a);
            continue;
        }
        const ContactReport2D& contact = note.contact;
        auto tell = [phase = note.phase](Collider2D& self, const Collision2D& collision) {
            TellObject(self, [&](Component& component) {
                if (phase == Phase::Enter)
                    component.OnCollisionEnter2D(collision);
                else if (phase == Phase::Stay)
                    component.OnCollisionStay2D(collision);
                else
                    component.OnCollisionExit2D(collision);
            });
        };
        // Each side gets the other collider first and its own second, with normal and relative
        // velocity of opposite sign on the two sides.
        tell(*a, {b, a, -contact.normal, contact.points, contact.pointCount, contact.relativeVelocity});
        if (note.a.Get() && note.b.Get())
            tell(*b, {a, b, contact.normal, contact.points, contact.pointCount, -contact.relativeVelocity});
    }
    notes.clear();
}

// Queries, in closed form. Geometry is in double precision, so that a graze a hair inside a shape is a hit.

namespace {

using D2 = glm::dvec2;

// One form for both kinds: a circle uses radius, a box uses half and the turn in c and s.
struct Shape {
    ShapeKind2D kind;
    D2 centre;
    double radius = 0;
    D2 half{0};
    double c = 1, s = 0; // the box's turn
    D2 ToLocal(D2 world) const {
        D2 d = world - centre;
        // Turns back by the box's angle, undoing ToWorld. With centre (5, 5) and a turn of 90
        // degrees, the world point (5, 7) becomes (2, 0).
        return {c * d.x + s * d.y, -s * d.x + c * d.y};
    }
    D2 LocalDirection(D2 v) const { return {c * v.x + s * v.y, -s * v.x + c * v.y}; }
    D2 WorldDirection(D2 v) const { return {c * v.x - s * v.y, s * v.x + c * v.y}; }
    D2 ToWorld(D2 local) const { return centre + WorldDirection(local); }
};

// The distance is how far the cast circle travelled, centroid is its centre at that moment, and
// point lies on the shape.
struct Hit {
    double distance;
    D2 point, normal, centroid;
};

D2 Unit(D2 v) {
    double length = glm::length(v);
    // A zero vector stays zero instead of becoming NaN; Cast relies on this to recognise a cast
    // without direction.
    return length > 0 ? v / length : D2(0);
}

// How far the circle is outside the shape: negative when they overlap, 0 when they touch.
double Separation(const Shape& shape, D2 centre, double radius) {
    if (shape.kind == ShapeKind2D::Circle)
        return glm::length(centre - shape.centre) - shape.radius - radius;
    // q is how far the centre lies beyond the box's sides on each axis. With half (2, 1), a local
    // centre (5, 5) gives q = (3, 4) and 5 outside, so radius 2 leaves 3. A centre at (1, 0) gives
    // q = (-1, -1), so radius 0.5 gives -1.5.
    D2 q = glm::abs(shape.ToLocal(centre)) - shape.half;
    double outside = glm::length(glm::max(q, D2(0)));
    double inside = std::min(std::max(q.x, q.y), 0.0);
    return outside + inside - radius;
}

// The shape's point nearest to p (p itself when inside).
D2 Nearest(const Shape& shape, D2 p) {
    if (shape.kind == ShapeKind2D::Circle) {
        D2 offset = p - shape.centre;
        double length = glm::length(offset);
        // Returning p when inside also avoids dividing by zero at the exact centre.
        return length <= shape.radius ? p : shape.centre + offset / length * shape.radius;
    }
    return shape.ToWorld(glm::clamp(shape.ToLocal(p), -shape.half, shape.half));
}

// A moving point against a resting circle of the given reach, from outside it: the first touch, or nothing.
std::optional<double> Sweep(D2 offset, D2 direction, double reach) {
    // Solves |offset + t * direction| = reach for the smaller t. The direction must have length 1,
    // since its square is left out. From (-5, 0) along (1, 0) with reach 2: c = 21, b = -5, the
    // discriminant is 4 and t = 5 - 2 = 3.
    double c = glm::dot(offset, offset) - reach * reach;
    double b = glm::dot(offset, direction);
    if (b >= 0)
        return std::nullopt; // moving away, or along
    double discriminant = b * b - c;
    if (discriminant < 0)
        return std::nullopt;
    // A start that already touches may come out slightly negative through rounding, so it is held
    // at 0.
    return std::max(-b - std::sqrt(discriminant), 0.0);
}

std::optional<Hit> CastCircle(const Shape& shape, D2 origin, double radius, D2 direction, double maxDistance) {
    // A moving circle against a resting one is the same as a point against a circle with both
    // radii added.
    auto t = Sweep(origin - shape.centre, direction, shape.radius + radius);
    if (!t || *t > maxDistance)
        return std::nullopt;
    D2 centroid = origin + direction * *t;
    D2 normal = Unit(centroid - shape.centre);
    return Hit{*t, shape.centre + normal * shape.radius, normal, centroid};
}

// The box grown by the radius: four faces pushed out, and a circle about each corner. The path first meets the
// grown box's outline on a face, or, in a corner's square, the corner's circle or nothing.
std::optional<Hit> CastBox(const Shape& shape, D2 origin, double radius, D2 direction, double maxDistance) {
    // Works in the box's frame, where the sides lie along the axes. Turning keeps lengths, so
    // distances found here hold in the world.
    D2 p = shape.ToLocal(origin);
    D2 u = shape.LocalDirection(direction);
    D2 h = shape.half;
    D2 grown = h + radius;
    double enter = -std::numeric_limits<double>::infinity();
    double leave = std::numeric_limits<double>::infinity();
    int axis = -1;
    for (int i = 0; i < 2; ++i) {
        if (u[i] == 0) {
            // A path parallel to these sides can't enter from outside them, and one that slides
            // exactly along the grown edge is no hit.
            if (std::abs(p[i]) >= grown[i])
                return std::nullopt;
            continue;
        }
        double t1 = (-grown[i] - p[i]) / u[i], t2 = (grown[i] - p[i]) / u[i];
        if (t1 > t2)
            std::swap(t1, t2);
        if (t1 > enter) {
            // The side entered last is the one that is struck, so its axis gives the normal.
            enter = t1;
            axis = i;
        }
        leave = std::min(leave, t2);
    }
    // Either the path leaves one pair of sides before it enters the other, or the box lies behind
    // the start.
    if (enter > leave || leave < 0)
        return std::nullopt;
    D2 q = p + u * std::max(enter, 0.0);
    // A face is struck if the centre is level with the real side. With half (2, 1), radius 0.5 and
    // a start at (-6, 0) going along x, enter is 3.5 at q = (-2.5, 0), and the contact point is
    // (-2, 0). Testing enter first also keeps axis from being used while it is -1.
    if (enter >= 0 && std::abs(q[1 - axis]) <= h[1 - axis]) {
        if (enter > maxDistance)
            return std::nullopt;
        D2 normal(0);
        normal[axis] = q[axis] < 0 ? -1 : 1;
        return Hit{enter, shape.ToWorld(q - normal * radius), shape.WorldDirection(normal), shape.ToWorld(q)};
    }
    // Beyond the side's end just the rounded corner counts. Starting at (-6, 1.4) instead, q =
    // (-2.5, 1.4) picks corner (-2, 1); the sweep then gives 4 - 0.3 = 3.7, later than the square
    // edge at 3.5.
    D2 corner(q.x < 0 ? -h.x : h.x, q.y < 0 ? -h.y : h.y);
    auto t = Sweep(p - corner, u, radius);
    if (!t || *t > maxDistance)
        return std::nullopt;
    D2 centroid = p + u * *t;
    return Hit{*t, shape.ToWorld(corner), shape.WorldDirection(Unit(centroid - corner)), shape.ToWorld(centroid)};
}

std::optional<Hit> Cast(const Shape& shape, D2 origin, double radius, D2 direction, double maxDistance) {
    // A start that overlaps is a hit at distance 0, with the normal pointing from the shape's
    // centre to the start, or against the direction when the two coincide. Merely touching goes on
    // to the sweep.
    if (Separation(shape, origin, radius) < 0) {
        D2 normal = Unit(origin - shape.centre);
        if (normal == D2(0))
            normal = -direction;
        return Hit{0, Nearest(shape, origin), normal, origin};
    }
    // Without a direction just an overlap at the start can be found. CastBox also needs this, as
    // it must have an axis to enter by.
    if (direction == D2(0))
        return std::nullopt;
    return shape.kind == ShapeKind2D::Circle ? CastCircle(shape, origin, radius, direction, maxDistance)
                                             : CastBox(shape, origin, radius, direction, maxDistance);
}

Shape ShapeOf(const Collider2D& collider) {
    Shape shape;
    shape.kind = collider.Kind();
    Object& object = collider.GetObject();
    // Read from the object and not from the port, so a query sees moves made since the last step.
    Vec3 position = object.Position();
    double radians = glm::radians(static_cast<double>(object.AngleZ()));
    shape.c = std::cos(radians);
    shape.s = std::sin(radians);
    D2 offset(collider.Offset());
    shape.centre = D2(position.x, position.y) + shape.WorldDirection(offset);
    if (shape.kind == ShapeKind2D::Circle)
        shape.radius = static_cast<const CircleCollider2D&>(collider).Radius();
    else
        shape.half = D2(static_cast<const BoxCollider2D&>(collider).Size()) / 2.0;
    return shape;
}

RaycastHit2D Report(Collider2D& collider, const Hit& hit, float maxDistance) {
    RaycastHit2D result;
    result.collider = &collider;
    result.point = Vec2(hit.point);
    result.normal = Vec2(hit.normal);
    result.centroid = Vec2(hit.centroid);
    result.distance = static_cast<float>(hit.distance);
    // With an infinite or zero length there is no meaningful share, so the fraction is 0;
    // otherwise a hit at 3.5 of 7 gives 0.5.
    result.fraction = std::isfinite(maxDistance) && maxDistance > 0 ? result.distance / maxDistance : 0;
    return result;
}

bool OnLayers(const Collider2D& collider, LayerMask mask) {
    // Uses the object's layer of this moment, since the collider's cached one may lag until the
    // next step.
    return (mask & Layers::Bit(collider.GetObject().Layer())) != 0;
}

} // namespace

std::vector<RaycastHit2D> PhysicsWorld2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                        LayerMask mask) const {
    std::vector<RaycastHit2D> hits;
    D2 from(origin), way = Unit(D2(direction));
    // A negative distance counts as 0, which finds just what the circle overlaps, or touches while
    // heading inward, at the start.
    double reach = std::max(static_cast<double>(distance), 0.0);
    for (auto* collider : colliders) {
        if (!collider->Participates() || !OnLayers(*collider, mask))
            continue;
        if (auto hit = Cast(ShapeOf(*collider), from, std::max(radius, 0.0f), way, reach))
            hits.push_back(Report(*collider, *hit, distance));
    }
    // Nearest first; equal distances keep the order in which the colliders were registered.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& x, const RaycastHit2D& y) { return x.distance < y.distance; });
    return hits;
}

RaycastHit2D PhysicsWorld2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                        LayerMask mask) const {
    D2 from(origin), way = Unit(D2(direction));
    double reach = std::max(static_cast<double>(distance), 0.0);
    std::optional<Hit> best;
    Collider2D* found = nullptr;
    for (auto* collider : colliders) {
        if (!collider->Participates() || !OnLayers(*collider, mask))
            continue;
        auto hit = Cast(ShapeOf(*collider), from, std::max(radius, 0.0f), way, reach);
        // The strict comparison keeps the earlier collider on a tie, so the result matches the
        // first entry of CircleCastAll.
        if (hit && (!best || hit->distance < best->distance)) {
            best = hit;
            found = collider;
        }
    }
    return found ? Report(*found, *best, distance) : RaycastHit2D{};
}

RaycastHit2D PhysicsWorld2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const {
    // A ray is a circle of radius 0, so one that starts inside a shape hits it at distance 0.
    return CircleCast(origin, 0, direction, distance, mask);
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapCircleAll(Vec2 centre, float radius, LayerMask mask) const {
    std::vector<std::pair<double, Collider2D*>> found;
    for (auto* collider : colliders) {
        if (!collider->Participates() || !OnLayers(*collider, mask))
            continue;
        double separation = Separation(ShapeOf(*collider), D2(centre), std::max(radius, 0.0f));
        // Shapes that just touch have separation 0 and are left out.
        if (separation < 0)
            found.emplace_back(separation, collider);
    }
    // The most negative separation sorts first, so the deepest overlap leads the result.
    std::stable_sort(found.begin(), found.end(), [](auto& x, auto& y) { return x.first < y.first; });
    std::vector<Collider2D*> result;
    result.reserve(found.size());
    for (auto& [separation, collider] : found)
        result.push_back(collider);
    return result;
}

Collider2D* PhysicsWorld2D::OverlapCircle(Vec2 centre, float radius, LayerMask mask) const {
    // Starting from 0 makes touching not count, as in OverlapCircleAll, and the strict test keeps
    // the earlier collider on a tie.
    double deepest = 0;
    Collider2D* found = nullptr;
    for (auto* collider : colliders) {
        if (!collider->Participates() || !OnLayers(*collider, mask))
            continue;
        double separation = Separation(ShapeOf(*collider), D2(centre), std::max(radius, 0.0f));
        if (separation < deepest) {
            deepest = separation;
            found = collider;
        }
    }
    return found;
}

Collider2D* PhysicsWorld2D::OverlapPoint(Vec2 point, LayerMask mask) const {
    // A point exactly on a shape's edge has separation 0 and so finds nothing.
    return OverlapCircle(point, 0, mask);
}

} // namespace Vantoro
