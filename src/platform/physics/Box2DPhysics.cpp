/*
 * Runs a Box2D world behind the engine's 2D physics port and hands out plain numbers for bodies
 * and shapes. A handle is a slot in one of two vectors plus one, so 0 means none, and the slot of
 * something destroyed stays empty. Each fixture points at its shape record, which is how the
 * filter and the contact reports get from Box2D's objects back to ids and layers. Step solves with
 * the settings last given to Configure and adds its reports to the caller's vector. Changes to a
 * body or its shapes end in ApplyMass, because Box2D recomputes mass from areas along the way.
 */
#include "platform/physics/Box2DPhysics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

namespace Vantoro::Platform {

namespace {

b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

b2BodyType TypeOf(BodyType2D type) {
    switch (type) {
    case BodyType2D::Dynamic: return b2_dynamicBody;
    case BodyType2D::Kinematic: return b2_kinematicBody;
    case BodyType2D::Static: break;
    }
    return b2_staticBody;
}

// With 0.2 and 0.8 the cases give 0.8, 0.2, 0.5 and 0.16 in turn. A value outside the enum ends at
// the maximum, which is also how Box2D mixes restitution.
float Combine(Combine2D rule, float a, float b) {
    switch (rule) {
    case Combine2D::Maximum: return std::max(a, b);
    case Combine2D::Minimum: return std::min(a, b);
    case Combine2D::Average: return (a + b) / 2;
    case Combine2D::Multiply: return a * b;
    }
    return std::max(a, b);
}

// Each fixture's user data points at one of these; the contact filter and the reports read them.
struct ShapeRecord {
    std::uint32_t id = 0;
    // The slot in shapes plus one, kept here so that DestroyBody can get from a fixture to its
    // slot.
    std::uint32_t handle = 0;
    int layer = 0;
    bool enabled = true;
    // The step count when it was switched off.
    std::uint64_t offSince = 0;
    b2Fixture* fixture = nullptr;
    std::uint32_t body = 0;
};

// Stored by value in a vector, so a pointer from Body() holds only until the next CreateBody. A
// null body marks a destroyed slot.
struct BodyRecord {
    b2Body* body = nullptr;
    BodySettings2D settings;
};

// Works for every fixture of this world: CreateShape alone makes them, and it sets the pointer
// before Box2D sees the definition.
ShapeRecord& RecordOf(b2Fixture* fixture) {
    return *reinterpret_cast<ShapeRecord*>(fixture->GetUserData().pointer);
}

class Box2DWorld final : public Physics2DPort, b2ContactFilter, b2ContactListener {
public:
    // Box2D's own gravity is zero and Configure leaves it so: bodies fall only by the forces and
    // velocities the caller gives them.
    Box2DWorld() : world(b2Vec2(0, 0)) {
        world.SetContactFilter(this);
        world.SetContactListener(this);
    }

    void Configure(const Physics2DSettings& value) override {
        // Compared before the old settings are overwritten. Box2D does not ask the filter again
        // about a contact it already has, so a changed matrix needs every fixture flagged.
        bool refilter = value.collides != settings.collides;
        settings = value;
        if (refilter)
            for (auto& shape : shapes)
                if (shape && shape->fixture)
                    shape->fixture->Refilter();
    }

    std::uint32_t CreateBody(const BodySettings2D& body, Vec2 position, float angle) override {
        b2BodyDef definition;
        definition.type = TypeOf(body.type);
        definition.position = ToBox2D(position);
        definition.angle = angle;
        definition.linearDamping = body.linearDrag;
        definition.angularDamping = body.angularDrag;
        definition.fixedRotation = body.freezeRotation;
        definition.bullet = body.continuous;
        definition.enabled = body.simulated;
        bodies.push_back({world.CreateBody(&definition), body});
        // The size after the push is the new slot plus one, so the first body gets 1.
        std::uint32_t handle = static_cast<std::uint32_t>(bodies.size());
        ApplyMass(bodies.back());
        return handle;
    }

    void DestroyBody(std::uint32_t handle) override {
        BodyRecord* record = Body(handle);
        if (!record)
            return;
        // The fixtures die with their body, so the handles are noted first. The records are freed
        // last, as the fixtures point at them until Box2D is done.
        std::vector<std::uint32_t> gone;
        for (b2Fixture* fixture = record->body->GetFixtureList(); fixture; fixture = fixture->GetNext())
            gone.push_back(RecordOf(fixture).handle);
        world.DestroyBody(record->body);
        record->body = nullptr;
        for (auto shape : gone)
            shapes[shape - 1].reset();
    }

    void SetBody(std::uint32_t handle, const BodySettings2D& value) override {
        BodyRecord* record = Body(handle);
        if (!record)
            return;
        b2Body* body = record->body;
        // A copy, because the record is overwritten next and the comparisons below need the old
        // values.
        BodySettings2D was = record->settings;
        record->settings = value;
        if (was.type != value.type)
            body->SetType(TypeOf(value.type));
        body->SetLinearDamping(value.linearDrag);
        body->SetAngularDamping(value.angularDrag);
        if (was.freezeRotation != value.freezeRotation)
            body->SetFixedRotation(value.freezeRotation);
        body->SetBullet(value.continuous);
        // Disabling a body takes its fixtures out of the broad phase and drops their contacts, so
        // one that comes back must have its pairs found afresh.
        if (was.simulated != value.simulated) {
            body->SetEnabled(value.simulated);
            if (value.simulated)
                Rediscover(body);
        }
        // SetType and SetFixedRotation make Box2D recompute the mass from the shapes, so the mass
        // asked for has to be put back after them.
        ApplyMass(*record);
    }

    // An unknown or destroyed handle gives a default state, not an error.
    BodyState2D State(std::uint32_t handle) const override {
        BodyState2D state;
        if (auto* record = Body(handle)) {
            const b2Body* body = record->body;
            state.position = FromBox2D(body->GetPosition());
            state.angle = body->GetAngle();
            state.velocity = FromBox2D(body->GetLinearVelocity());
            state.angularVelocity = body->GetAngularVelocity();
            state.awake = body->IsAwake();
        }
        return state;
    }

    // A jump, not a move: nothing on the way is hit, and the velocity stays as it was.
    void SetPose(std::uint32_t handle, Vec2 position, float angle) override {
        if (auto* record = Body(handle))
            record->body->SetTransform(ToBox2D(position), angle);
    }

    void SetVelocity(std::uint32_t handle, Vec2 velocity, float angularVelocity) override {
        if (auto* record = Body(handle)) {
            record->body->SetLinearVelocity(ToBox2D(velocity));
            record->body->SetAngularVelocity(angularVelocity);
        }
    }

    // Putting a body to sleep also clears its velocity and pending forces in Box2D, so waking it
    // does not resume the motion.
    void SetAwake(std::uint32_t handle, bool awake) override {
        if (auto* record = Body(handle))
            record->body->SetAwake(awake);
    }

    void AddForce(std::uint32_t handle, Vec2 force, ForceMode2D mode) override {
        auto* record = Body(handle);
        if (!record)
            return;
        // A force acts over the next step, an impulse changes the velocity at once. Both go
        // through the centre of mass, so neither adds spin, and the true wakes a sleeping body.
        if (mode == ForceMode2D::Force)
            record->body->ApplyForceToCenter(ToBox2D(force), true);
        else
            record->body->ApplyLinearImpulseToCenter(ToBox2D(force), true);
    }

    std::uint32_t CreateShape(std::uint32_t bodyHandle, const ShapeDesc2D& desc) override {
        BodyRecord* record = Body(bodyHandle);
        if (!record)
            return 0;
        // Locals are enough: CreateFixture clones the shape its definition points at.
        b2CircleShape circle;
        b2PolygonShape box;
        b2FixtureDef definition;
        if (desc.kind == ShapeKind2D::Circle) {
            circle.m_p = ToBox2D(desc.offset);
            circle.m_radius = desc.radius;
            definition.shape = &circle;
        } else {
            // The skin Box2D puts around a polygon is taken off, so the faces stand where they were asked for.
            float hx = std::max(desc.size.x / 2 - b2_polygonRadius, b2_linearSlop);
            // A side of 1 gives 0.5 - 0.01 = 0.49, and the skin brings it back to 0.5. Sides under
            // 0.03 stop at the slop, which keeps the polygon from collapsing, and so come out 0.03
            // wide.
            float hy = std::max(desc.size.y / 2 - b2_polygonRadius, b2_linearSlop);
            box.SetAsBox(hx, hy, ToBox2D(desc.offset), 0);
            definition.shape = &box;
        }
        definition.friction = desc.material.friction;
        definition.restitution = desc.material.bounciness;
        definition.restitutionThreshold = settings.restitutionThreshold;
        definition.isSensor = desc.trigger;
        // Only area matters: the body's mass is set apart. Triggers weigh nothing.
        definition.density = desc.trigger ? 0 : 1;
        // On the heap, so that the address held by the fixture stays good when the vector of
        // shapes grows.
        auto shape = std::make_unique<ShapeRecord>();
        shape->id = desc.id;
        shape->layer = desc.layer;
        shape->enabled = desc.enabled;
        shape->body = bodyHandle;
        // Has to match the slot that push_back fills below, so nothing may be added to shapes in
        // between.
        shape->handle = static_cast<std::uint32_t>(shapes.size() + 1);
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(shape.get());
        shape->fixture = record->body->CreateFixture(&definition);
        std::uint32_t handle = shape->handle;
        shapes.push_back(std::move(shape));
        ApplyMass(*record);
        return handle;
    }

    void DestroyShape(std::uint32_t handle) override {
        ShapeRecord* shape = Shape(handle);
        if (!shape)
            return;
        BodyRecord* record = Body(shape->body);
        if (record) {
            // Box2D recomputes the mass when a fixture goes, hence the ApplyMass after it. The
            // record is freed once the fixture no longer points at it.
            record->body->DestroyFixture(shape->fixture);
            ApplyMass(*record);
        }
        shapes[handle - 1].reset();
    }

    void SetShapeFilter(std::uint32_t handle, int layer, bool enabled) override {
        ShapeRecord* shape = Shape(handle);
        if (!shape || (shape->layer == layer && shape->enabled == enabled))
            return;
        bool switchedOn = enabled && !shape->enabled;
        // Switched off at count 7 and on again at 7, the shape still has its contacts. On again at
        // 8, a step has dropped them and the pairs must be found anew.
        if (!enabled && shape->enabled)
            shape->offSince = steps;
        shape->layer = layer;
        shape->enabled = enabled;
        shape->fixture->Refilter();
        // Off and on again with no step between (around a query), its contacts were never dropped.
        if (switchedOn && shape->offSince != steps)
            Rediscover(shape->fixture->GetBody());
    }

    void Step(float seconds, std::vector<ContactReport2D>& reports) override {
        // Set just for the solve, so that BeginContact has a place to write. Reports are appended,
        // and whatever the vector already holds stays.
        out = &reports;
        world.Step(seconds, settings.velocityIterations, settings.positionIterations);
        out = nullptr;
        ++steps;
        // A pair that began in this step and still touches is reported twice, as Began and then as
        // Touching.
        for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext())
            if (contact->IsTouching() && contact->IsEnabled())
                reports.push_back(Describe(contact, ContactReport2D::Phase::Touching));
    }

private:
    // b2ContactFilter
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        const ShapeRecord& a = RecordOf(fixtureA);
        const ShapeRecord& b = RecordOf(fixtureB);
        // Only the first fixture's row is read, and Box2D decides which one is first, so the
        // matrix must hold a pair in both rows.
        return a.enabled && b.enabled && (settings.collides[a.layer & 31] & Layers::Bit(b.layer)) != 0;
    }

    // b2ContactListener
    void BeginContact(b2Contact* contact) override {
        if (out)
            out->push_back(Describe(contact, ContactReport2D::Phase::Began));
    }

    // Box2D calls this in every step for each touching contact that is not a sensor. Setting both
    // values here lets a later Configure reach fixtures that already exist.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        contact->SetRestitution(Combine(settings.bounceCombine, contact->GetFixtureA()->GetRestitution(),
                                        contact->GetFixtureB()->GetRestitution()));
        contact->SetRestitutionThreshold(settings.restitutionThreshold);
    }

    static ContactReport2D Describe(b2Contact* contact, ContactReport2D::Phase phase) {
        ContactReport2D report;
        report.phase = phase;
        report.a = RecordOf(contact->GetFixtureA()).id;
        report.b = RecordOf(contact->GetFixtureB()).id;
        const b2Body* bodyA = contact->GetFixtureA()->GetBody();
        const b2Body* bodyB = contact->GetFixtureB()->GetBody();
        // Taken at the centres of mass, without spin. In a Began report the solver has not
        // answered this contact yet, so it is the speed of impact; in a Touching report it is what
        // the step left.
        report.relativeVelocity = FromBox2D(bodyA->GetLinearVelocity() - bodyB->GetLinearVelocity());
        int count = contact->GetManifold()->pointCount;
        // Sensors have no manifold points and keep the default normal and points. For the rest the
        // normal runs from A to B.
        if (count > 0) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            report.normal = FromBox2D(manifold.normal);
            report.pointCount = std::min(count, 2);
            for (int i = 0; i < report.pointCount; ++i)
                report.points[i] = FromBox2D(manifold.points[i]);
        }
        return report;
    }

    // A body or shape back in the world: Box2D finds its pairs at the start of the next step once a transform is
    // set, and updates them only when a body of the pair is awake, so the body and those it overlaps are woken.
    void Rediscover(b2Body* body) {
        // A disabled body has no proxies, and GetAABB below needs one for each child.
        if (!body->IsEnabled())
            return;
        body->SetTransform(body->GetPosition(), body->GetAngle());
        if (body->GetType() != b2_staticBody)
            body->SetAwake(true);
        struct Waker : b2QueryCallback {
            bool ReportFixture(b2Fixture* fixture) override {
                b2Body* other = fixture->GetBody();
                if (other->GetType() != b2_staticBody)
                    other->SetAwake(true);
                // True carries on with the next fixture; false would end the query at the first.
                return true;
            }
        } waker;
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
            for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
                world.QueryAABB(&waker, fixture->GetAABB(child));
    }

    void ApplyMass(BodyRecord& record) {
        b2Body* body = record.body;
        if (body->GetType() != b2_dynamicBody)
            return;
        body->ResetMassData();
        b2MassData mass;
        body->GetMassData(&mass);
        if (mass.mass > 0 && body->GetFixtureList()) {
            // ResetMassData has worked out mass, centre and inertia from areas at density 1. A
            // circle of radius 0.5 has area 0.785 and inertia 0.098; for a mass of 2 the factor is
            // 2.55, which gives 0.25. The centre is kept.
            mass.I *= record.settings.mass / mass.mass;
        } else {
            // Without a shape there is nothing to derive an inertia from, and Box2D takes 0 to
            // mean that torques do not turn the body.
            mass.I = 0;
        }
        mass.mass = record.settings.mass;
        body->SetMassData(&mass);
    }

    BodyRecord* Body(std::uint32_t handle) {
        // Handle 0 is turned away first, before handle - 1 could wrap around.
        return handle && handle <= bodies.size() && bodies[handle - 1].body ? &bodies[handle - 1] : nullptr;
    }
    const BodyRecord* Body(std::uint32_t handle) const {
        return handle && handle <= bodies.size() && bodies[handle - 1].body ? &bodies[handle - 1] : nullptr;
    }
    ShapeRecord* Shape(std::uint32_t handle) {
        return handle && handle <= shapes.size() ? shapes[handle - 1].get() : nullptr;
    }

    b2World world;
    Physics2DSettings settings;
    std::vector<BodyRecord> bodies;
    std::vector<std::unique_ptr<ShapeRecord>> shapes;
    std::vector<ContactReport2D>* out = nullptr;
    std::uint64_t steps = 0;
};

} // namespace

std::unique_ptr<Physics2DPort> CreateBox2DPhysics() {
    return std::make_unique<Box2DWorld>();
}

} // namespace Vantoro::Platform
