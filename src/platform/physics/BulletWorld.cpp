/*
 * Simulates rigid bodies with Bullet and reports which pairs started, kept on or stopped touching.
 * Step runs one or more Bullet ticks; a callback before each tick saves the velocities, and one
 * after it caps the spins and gathers the touching pairs. When the ticks are done, Deliver
 * compares those pairs with the previous step's and calls the listener. Ray and sphere casts do
 * not ask Bullet: they sweep against the current poses and the descriptions kept with the bodies.
 * Bullet holds raw pointers, so a body must leave the world before it is freed.
 */
#include "platform/physics/BulletWorld.h"

#include "engine/Sweep.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace Vantoro {

namespace {

btVector3 ToBt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
glm::vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
// glm's constructor takes w first, Bullet's takes it last. Mixed up, the result is still a
// rotation, just a wrong one.
glm::quat FromBt(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

class BulletWorld final : public PhysicsWorld3D {
public:
    BulletWorld() : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {
        // The last argument picks the moment: true runs before a tick, false after it. Both
        // callbacks get this object back through the world's user info.
        world.setInternalTickCallback(&BulletWorld::PreTick, this, true);
        world.setInternalTickCallback(&BulletWorld::PostTick, this, false);
        // Every layer collides with every other, and with itself, until SetLayerCollision clears a
        // bit.
        for (int a = 0; a < 32; ++a)
            matrix[a] = ~0u;
        SetSolver(settings);
    }

    // The map of bodies is destroyed before the world, and the world's destructor still visits the
    // bodies left in it, so they are taken out first.
    ~BulletWorld() override {
        for (auto& [id, entry] : bodies)
            if (entry.inWorld)
                world.removeRigidBody(entry.body.get());
    }

    // Finds the name or claims the first unnamed slot for it, starting at 1 because 0 is Default.
    // A slot once named is never given back, so the numbers stay good; -1 means that all 32 are
    // taken.
    int Layer(const std::string& name) override {
        for (int i = 0; i < 32; ++i)
            if (layerNames[i] == name)
                return i;
        for (int i = 1; i < 32; ++i)
            if (layerNames[i].empty()) {
                layerNames[i] = name;
                return i;
            }
        return -1;
    }

    std::string LayerName(int layer) const override {
        return layer >= 0 && layer < 32 ? layerNames[layer] : std::string();
    }

    void SetLayerCollision(int a, int b, bool collide) override {
        if (a < 0 || a >= 32 || b < 0 || b >= 32)
            return;
        // Both rows change together, which keeps the matrix symmetric: LayersCollide answers the
        // same either way round.
        if (collide) {
            matrix[a] |= 1u << b;
            matrix[b] |= 1u << a;
        } else {
            matrix[a] &= ~(1u << b);
            matrix[b] &= ~(1u << a);
        }
        // Bullet copies the group and mask when a body is added, so bodies on either layer go out
        // and in again to pick up the new row. Their pairs stay in touching, so one that may no
        // longer collide gets its Exit from the next Step.
        for (auto& [id, entry] : bodies)
            if (entry.inWorld && (entry.desc.layer == a || entry.desc.layer == b))
                Readd(entry);
    }

    bool LayersCollide(int a, int b) const override {
        return a >= 0 && a < 32 && b >= 0 && b < 32 && (matrix[a] >> b & 1u);
    }

    void SetSolver(const SolverSettings& value) override {
        settings = value;
        // Bullet hands this on to the bodies in the world, except those that ApplyGravity has
        // flagged. A body outside the world gets it when it is added.
        world.setGravity(ToBt(settings.gravity));
        auto& info = world.getSolverInfo();
        info.m_numIterations = settings.iterations;
        info.m_restitutionVelocityThreshold = settings.bounceThreshold;
        // Overlaps are undone by moving the bodies apart, never by speeding them up: a step cut short at a
        // meeting (see Step) would otherwise turn the smallest overlap into a kick.
        info.m_splitImpulse = true;
        // Bullet corrects an overlap apart from the velocities only when its signed distance is
        // below this threshold, by default a small negative number. The largest float lets every
        // overlap qualify, shallow ones too.
        info.m_splitImpulsePenetrationThreshold = std::numeric_limits<float>::max();
    }

    const SolverSettings& Solver() const override { return settings; }

    BodyId Create(const BodyDesc& desc) override {
        // Ids count up and are not reused, so the id of a destroyed body finds nothing instead of
        // a newer body.
        BodyId id = nextId++;
        Entry& entry = bodies[id];
        entry.desc = desc;
        if (desc.shape == BodyShape::Sphere) {
            entry.shape = std::make_unique<btSphereShape>(desc.radius);
        } else if (desc.shape == BodyShape::Plane) {
            // The plane passes through the body's origin with its normal along local y. Cast turns
            // the same axis, so casts and contacts agree on where it is.
            entry.shape = std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
        } else {
            entry.shape = std::make_unique<btBoxShape>(ToBt(desc.halfExtents));
            // Bullet shrinks the core of the box by the margin, so the outer size stays as asked.
            // The offset is read here once: a later SetSolver leaves existing boxes as they are.
            entry.shape->setMargin(settings.contactOffset);
        }
        // Bullet takes a mass of 0 as a body that cannot be moved. A plane is handed over that way
        // whatever mass is asked for.
        bool dynamic = desc.mass > 0 && desc.shape != BodyShape::Plane;
        btVector3 inertia(0, 0, 0);
        if (dynamic)
            entry.shape->calculateLocalInertia(desc.mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(dynamic ? desc.mass : 0, nullptr, entry.shape.get(), inertia);
        info.m_startWorldTransform = btTransform(ToBt(desc.rotation), ToBt(desc.position));
        info.m_restitution = desc.bounce;
        info.m_friction = desc.friction;
        // Bullet multiplies the velocity by (1 - damping) to the power of the tick's length, so
        // this makes drag a decay rate: exp(-drag * t), however the time is cut into ticks. A drag
        // of 1 gives a damping of 0.632 and leaves 0.368 of the speed after one second.
        info.m_linearDamping = 1 - std::exp(-desc.drag);
        info.m_angularDamping = 1 - std::exp(-desc.angularDrag);
        entry.body = std::make_unique<btRigidBody>(info);
        // Gather reads the id back from here, as a manifold knows only Bullet's objects.
        entry.body->setUserIndex(static_cast<int>(id));
        // Bodies never fall asleep, so a resting contact goes on being solved and Gather goes on
        // seeing its impulse.
        entry.body->setActivationState(DISABLE_DEACTIVATION);
        entry.mass = desc.mass;
        if (desc.trigger)
            entry.body->setCollisionFlags(entry.body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        entry.kinematic = false;
        // Both switches come before Add: Bullet sorts a body as moving or static when it is added,
        // and gives it the world's gravity then unless the flag is already set.
        if (dynamic && desc.kinematic)
            ApplyKinematic(entry, true);
        if (dynamic && !desc.gravity)
            ApplyGravity(entry, false);
        Add(entry);
        return id;
    }

    void Destroy(BodyId id) override {
        auto found = bodies.find(id);
        if (found == bodies.end())
            return;
        if (found->second.inWorld)
            world.removeRigidBody(found->second.body.get());
        bodies.erase(found);
        // With its pairs forgotten, a destroyed body gets no Exit, and neither does the body it
        // touched.
        std::erase_if(touching, [id](const auto& pair) { return pair.first.first == id || pair.first.second == id; });
    }

    bool Exists(BodyId id) const override { return bodies.count(id) != 0; }

    glm::vec3 Position(BodyId id) const override {
        auto* entry = Find(id);
        return entry ? FromBt(entry->body->getWorldTransform().getOrigin()) : glm::vec3(0);
    }

    glm::quat Rotation(BodyId id) const override {
        auto* entry = Find(id);
        return entry ? FromBt(entry->body->getWorldTransform().getRotation()) : glm::quat(1, 0, 0, 0);
    }

    void SetPose(BodyId id, glm::vec3 position, glm::quat rotation) override {
        if (auto* entry = Find(id)) {
            btTransform transform(ToBt(rotation), ToBt(position));
            entry->body->setWorldTransform(transform);
            // Bullet derives a kinematic body's velocity from the difference between the two
            // transforms. Setting both makes this a jump and not a very fast move.
            entry->body->setInterpolationWorldTransform(transform);
            // A body has a broad phase box to update only while it is in the world.
            if (entry->inWorld)
                world.updateSingleAabb(entry->body.get());
        }
    }

    glm::vec3 Velocity(BodyId id) const override {
        auto* entry = Find(id);
        return entry ? FromBt(entry->body->getLinearVelocity()) : glm::vec3(0);
    }

    void SetVelocity(BodyId id, glm::vec3 velocity) override {
        if (auto* entry = Find(id); entry && Moving(*entry))
            entry->body->setLinearVelocity(ToBt(velocity));
    }

    glm::vec3 AngularVelocity(BodyId id) const override {
        auto* entry = Find(id);
        return entry ? FromBt(entry->body->getAngularVelocity()) : glm::vec3(0);
    }

    void SetAngularVelocity(BodyId id, glm::vec3 angularVelocity) override {
        if (auto* entry = Find(id); entry && Moving(*entry)) {
            entry->body->setAngularVelocity(ToBt(angularVelocity));
            ClampSpin(*entry);
        }
    }

    void AddTorqueImpulse(BodyId id, glm::vec3 impulse) override {
        if (auto* entry = Find(id); entry && Moving(*entry)) {
            entry->body->applyTorqueImpulse(ToBt(impulse));
            ClampSpin(*entry);
        }
    }

    float Mass(BodyId id) const override {
        auto* entry = Find(id);
        return entry ? entry->mass : 0;
    }

    bool Kinematic(BodyId id) const override {
        auto* entry = Find(id);
        return entry && entry->kinematic;
    }

    void SetKinematic(BodyId id, bool kinematic) override {
        auto* entry = Find(id);
        if (!entry || entry->mass <= 0 || entry->kinematic == kinematic)
            return;
        // Bullet decides on adding whether a body is among the moving ones, so the switch is made
        // outside the world. A body whose collider is off is outside already and takes its new
        // state along to the next Add.
        bool wasIn = entry->inWorld;
        if (wasIn)
            Remove(*entry);
        ApplyKinematic(*entry, kinematic);
        if (wasIn)
            Add(*entry);
    }

    void SetGravity(BodyId id, bool enabled) override {
        if (auto* entry = Find(id); entry && entry->mass > 0)
            ApplyGravity(*entry, enabled);
    }

    void SetColliderEnabled(BodyId id, bool enabled) override {
        auto* entry = Find(id);
        if (!entry || entry->colliderEnabled == enabled)
            return;
        // The flag goes first, because Add refuses a body whose collider is off.
        entry->colliderEnabled = enabled;
        if (enabled) {
            Add(*entry);
        } else {
            // Out of the world the body neither moves nor collides, though its pose can still be
            // read and set. Its pairs go without an Exit, so a touch after it comes back is an
            // Enter again.
            Remove(*entry);
            std::erase_if(touching,
                          [id](const auto& pair) { return pair.first.first == id || pair.first.second == id; });
        }
    }

    bool ColliderEnabled(BodyId id) const override {
        auto* entry = Find(id);
        return entry && entry->colliderEnabled;
    }

    void Step(float dt, int substeps) override {
        if (substeps < 1)
            substeps = 1;
        // Fills up over all the ticks of this call, so a ball that hits and rebounds within one
        // step is still reported.
        stepTouching.clear();
        float h = dt / static_cast<float>(substeps);
        for (int i = 0; i < substeps; ++i) {
            // A substep ends early where two spheres first meet, so that the solver parts them along their line of
            // centres as it was then, however fast they came: a contact found after a deep overlap would push
            // them apart along a line turned by the overlap.
            float left = h;
            for (int split = 0; split < MAX_SPLITS; ++split) {
                // The answer is the whole of left when no two spheres meet in time. With a substep
                // of 0.016 and a meeting at 0.01, one tick of 0.01 runs here and the remaining
                // 0.006 after the loop, unless another pair meets in it.
                float meet = FirstSphereMeeting(left);
                if (meet >= left)
                    break;
                // With 0 as its limit of substeps, Bullet runs one tick of exactly this length
                // instead of saving time up for fixed ones.
                world.stepSimulation(meet, 0, meet);
                left -= meet;
            }
            world.stepSimulation(left, 0, left);
        }
        Deliver();
    }

    std::optional<CastHit> RayCast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t mask,
                                   bool hitTriggers) const override {
        // A ray is the sweep of a sphere of radius 0.
        return Cast(origin, 0, direction, maxDistance, mask, hitTriggers);
    }

    std::optional<CastHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                      std::uint32_t mask, bool hitTriggers) const override {
        return Cast(origin, radius, direction, maxDistance, mask, hitTriggers);
    }

private:
    struct Entry {
        BodyDesc desc;
        // Declared before the body, which points at it, so that the body is destroyed first.
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btRigidBody> body;
        // The mass asked for. It is kept while the body is kinematic and Bullet's own mass is 0,
        // so that ApplyKinematic can give it back.
        float mass = 0;
        bool kinematic = false;
        // Changed in Add and Remove alone, which makes both harmless to repeat.
        bool inWorld = false;
        bool colliderEnabled = true;
        // The velocity at the start of the current tick, zero for a body that is not Moving.
        // Gather needs it because the solver has already changed the real one by then.
        glm::vec3 before{0};
    };

    using Pair = std::pair<BodyId, BodyId>;
    struct Touch {
        glm::vec3 point{0};
        glm::vec3 normal{0};   // towards the pair's first body
        glm::vec3 relative{0}; // first body's velocity minus the second's
        bool trigger = false;
    };

    Entry* Find(BodyId id) {
        auto found = bodies.find(id);
        return found == bodies.end() ? nullptr : &found->second;
    }
    const Entry* Find(BodyId id) const {
        auto found = bodies.find(id);
        return found == bodies.end() ? nullptr : &found->second;
    }

    // The gate for every write of velocity, spin and torque. Bodies that fail it count as standing
    // still wherever speeds are compared.
    static bool Moving(const Entry& entry) { return entry.mass > 0 && !entry.kinematic; }

    void Add(Entry& entry) {
        if (entry.inWorld || !entry.colliderEnabled)
            return;
        // Has to be 0 to 31, as it serves as a shift and as an index. The group is the layer's
        // single bit and the mask its row: layer 3 joins group 8.
        int layer = entry.desc.layer;
        world.addRigidBody(entry.body.get(), static_cast<int>(1u << layer), static_cast<int>(matrix[layer]));
        entry.inWorld = true;
    }

    void Remove(Entry& entry) {
        if (!entry.inWorld)
            return;
        world.removeRigidBody(entry.body.get());
        entry.inWorld = false;
    }

    void Readd(Entry& entry) {
        Remove(entry);
        Add(entry);
    }

    void ApplyKinematic(Entry& entry, bool kinematic) {
        auto& body = *entry.body;
        if (kinematic) {
            // Mass 0 keeps forces and impulses from moving the body, and clearing the velocities
            // keeps it from carrying on with the speed it had.
            body.setMassProps(0, btVector3(0, 0, 0));
            body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
        } else {
            btVector3 inertia(0, 0, 0);
            // Setting the mass to 0 wiped the inertia, so it is worked out again from the shape.
            entry.shape->calculateLocalInertia(entry.mass, inertia);
            body.setMassProps(entry.mass, inertia);
            body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        }
        // The world tensor comes from the local inertia and the rotation, and setMassProps does
        // not refresh it.
        body.updateInertiaTensor();
        body.setActivationState(DISABLE_DEACTIVATION);
        entry.kinematic = kinematic;
    }

    void ApplyGravity(Entry& entry, bool enabled) {
        auto& body = *entry.body;
        if (enabled) {
            body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            // Clearing the flag alone would leave the body with the zero gravity set below, so the
            // current one is given back at once.
            body.setGravity(ToBt(settings.gravity));
        } else {
            // The flag keeps a later Add or SetSolver from putting the world's gravity back.
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(btVector3(0, 0, 0));
        }
        entry.desc.gravity = enabled;
    }

    // How far into the contact a split substep goes: the narrow phase reports two spheres only once they overlap,
    // and this little (in scene units) turns their line of centres by a negligible angle.
    static constexpr float MEETING_DEPTH = 1e-3f;
    // Splits a substep takes at most; the rest of it then runs whole.
    static constexpr int MAX_SPLITS = 16;
    // Below this a split is not worth a step of its own: the next contact is as good as found.
    static constexpr float MIN_SPLIT = 1e-6f;

    // The time within the next span at which two spheres that can collide, at least one of them moving, first
    // overlap by MEETING_DEPTH, moving in straight lines; span when none does. Pairs already that deep are the
    // solver's.
    float FirstSphereMeeting(float span) {
        // Refilled on every call; keeping the vector between calls spares an allocation for each
        // split.
        spheres.clear();
        for (auto& [id, entry] : bodies)
            if (entry.inWorld && entry.desc.shape == BodyShape::Sphere && !entry.desc.trigger)
                spheres.push_back(&entry);
        float first = span;
        for (std::size_t i = 0; i < spheres.size(); ++i) {
            const Entry& a = *spheres[i];
            glm::vec3 pa = FromBt(a.body->getWorldTransform().getOrigin());
            glm::vec3 va = Moving(a) ? FromBt(a.body->getLinearVelocity()) : glm::vec3(0);
            for (std::size_t j = i + 1; j < spheres.size(); ++j) {
                const Entry& b = *spheres[j];
                if (!Moving(a) && !Moving(b))
                    continue;
                if (!LayersCollide(a.desc.layer, b.desc.layer))
                    continue;
                glm::vec3 closing = va - (Moving(b) ? FromBt(b.body->getLinearVelocity()) : glm::vec3(0));
                float speed = glm::length(closing);
                // Written this way round so that NaN is skipped along with zero.
                if (!(speed > 0))
                    continue;
                glm::vec3 pb = FromBt(b.body->getWorldTransform().getOrigin());
                float reach = a.desc.radius + b.desc.radius - MEETING_DEPTH;
                glm::vec3 offset = pa - pb;
                if (glm::dot(offset, offset) <= reach * reach)
                    continue;
                // The pair becomes a point against one resting sphere: the centre of a as seen
                // from b, moving at the closing velocity, against a sphere of radius reach at the
                // origin. Two radii of 0.5 give a reach of 0.999; with the centres 3 apart and
                // closing at 200, the distance is 2.001 and the time 0.010005. The sweep goes no
                // further than the earliest meeting found so far.
                auto hit = Sweep::SphereVsSphere(offset, 0, closing / speed, speed * first, glm::vec3(0), reach);
                if (hit)
                    first = std::min(first, std::max(hit->distance / speed, MIN_SPLIT));
            }
        }
        return first;
    }

    void ClampSpin(Entry& entry) {
        // A cap of zero or less means no limit.
        float cap = entry.desc.maxAngularSpeed;
        if (cap <= 0)
            return;
        btVector3 w = entry.body->getAngularVelocity();
        float length = w.length();
        // Scales the whole vector, so the axis of the spin stays: a speed of 14 under a cap of 7
        // is halved.
        if (length > cap)
            entry.body->setAngularVelocity(w * (cap / length));
    }

    static void PreTick(btDynamicsWorld* dynamics, btScalar) {
        auto& self = *static_cast<BulletWorld*>(dynamics->getWorldUserInfo());
        for (auto& [id, entry] : self.bodies)
            entry.before = Moving(entry) ? FromBt(entry.body->getLinearVelocity()) : glm::vec3(0);
    }

    static void PostTick(btDynamicsWorld* dynamics, btScalar) {
        auto& self = *static_cast<BulletWorld*>(dynamics->getWorldUserInfo());
        // Done after the solver, since contacts and torques within the tick can push a spin over
        // its cap.
        for (auto& [id, entry] : self.bodies)
            if (Moving(entry))
                self.ClampSpin(entry);
        self.Gather();
    }

    // The pairs that touched in this substep: pushed apart by the solver, or overlapping a trigger.
    void Gather() {
        // A manifold may belong to a pair that is merely close, so its points are tested one by
        // one below.
        int count = dispatcher.getNumManifolds();
        for (int i = 0; i < count; ++i) {
            btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            auto* a = manifold->getBody0();
            auto* b = manifold->getBody1();
            bool trigger =
                (a->getCollisionFlags() | b->getCollisionFlags()) & btCollisionObject::CF_NO_CONTACT_RESPONSE;
            for (int p = 0; p < manifold->getNumContacts(); ++p) {
                const btManifoldPoint& point = manifold->getContactPoint(p);
                // The solver gives a trigger no impulse, so there the distance decides. Between
                // solid bodies a point counts once it has pushed, which leaves out points that are
                // near but idle.
                bool touches = trigger ? point.getDistance() <= 0 : point.getAppliedImpulse() > 0;
                if (!touches)
                    continue;
                BodyId ia = static_cast<BodyId>(a->getUserIndex()), ib = static_cast<BodyId>(b->getUserIndex());
                glm::vec3 normal = FromBt(point.m_normalWorldOnB); // from b towards a
                glm::vec3 at = FromBt(point.getPositionWorldOnB());
                // The lower id goes first, so a pair has one key whichever way round Bullet holds
                // it. The normal is turned with it and goes on pointing at the key's first body.
                if (ia > ib) {
                    std::swap(ia, ib);
                    normal = -normal;
                }
                Pair key{ia, ib};
                // The first tick that sees the pair wins, so the relative velocity kept is that of
                // the impact and not what a bounce left for a later tick.
                if (!stepTouching.count(key)) {
                    const Entry* ea = Find(ia);
                    const Entry* eb = Find(ib);
                    glm::vec3 relative = (ea ? ea->before : glm::vec3(0)) - (eb ? eb->before : glm::vec3(0));
                    stepTouching[key] = Touch{at, normal, relative, trigger};
                }
                // One touching point is enough for the pair; the rest of the manifold is not
                // looked at.
                break;
            }
        }
    }

    void Deliver() {
        std::vector<Contact> out;
        auto emit = [&](const Pair& key, const Touch& touch, ContactPhase phase) {
            const Entry* ea = Find(key.first);
            const Entry* eb = Find(key.second);
            if (!ea || !eb)
                return;
            // Each pair is told from both sides. The normal points at the contact's own body and
            // the velocity is that body's minus the other's, which is why the second contact
            // negates both.
            Contact first{phase,          key.first,     key.second,  ea->desc.tag, eb->desc.tag,
                          eb->desc.layer, touch.trigger, touch.point, touch.normal, touch.relative};
            Contact second{phase,          key.second,    key.first,   eb->desc.tag,  ea->desc.tag,
                           ea->desc.layer, touch.trigger, touch.point, -touch.normal, -touch.relative};
            out.push_back(first);
            out.push_back(second);
        };
        // A pair seen in this step and the last gives Stay, in this one alone Enter, in the last
        // one alone Exit. A touch shorter than a step is thus an Enter now and an Exit from the
        // next Step.
        for (auto& [key, touch] : stepTouching)
            emit(key, touch, touching.count(key) ? ContactPhase::Stay : ContactPhase::Enter);
        // An Exit carries the point, normal and velocity of the last step in which the pair
        // touched, as there are no newer ones.
        for (auto& [key, touch] : touching)
            if (!stepTouching.count(key))
                emit(key, touch, ContactPhase::Exit);
        // Replaced before the first call to the listener, which may destroy bodies or switch
        // colliders: those calls then clean up the new set, and the loop below runs over a
        // finished list.
        touching = stepTouching;
        if (contactListener)
            for (auto& contact : out)
                contactListener(contact);
    }

    std::optional<CastHit> Cast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                std::uint32_t mask, bool hitTriggers) const {
        float length = glm::length(direction);
        // The negated tests turn away NaN as well as a zero direction and a negative distance.
        if (!(length > 0) || !(maxDistance >= 0))
            return std::nullopt;
        direction /= length;
        std::optional<CastHit> best;
        for (auto& [id, entry] : bodies) {
            // The mask has one bit for each layer: a mask of 5 lets layers 0 and 2 through. A body
            // whose collider is off is not hit, although its entry is still here.
            if (!entry.colliderEnabled || !(mask >> entry.desc.layer & 1u) || (entry.desc.trigger && !hitTriggers))
                continue;
            // Read from the body as it stands, so a SetPose made since the last step already
            // counts.
            const btTransform& transform = entry.body->getWorldTransform();
            glm::vec3 centre = FromBt(transform.getOrigin());
            // The sweep reaches no further than the nearest hit so far. On a tie the lower id
            // stays, as the map runs in id order and the test below is strict.
            float reach = best ? best->distance : maxDistance;
            glm::quat turn = FromBt(transform.getRotation());
            std::optional<Sweep::Hit> hit;
            if (entry.desc.shape == BodyShape::Sphere)
                hit = Sweep::SphereVsSphere(origin, radius, direction, reach, centre, entry.desc.radius);
            else if (entry.desc.shape == BodyShape::Plane)
                hit = Sweep::SphereVsPlane(origin, radius, direction, reach, centre, turn * glm::vec3(0, 1, 0));
            else
                hit = Sweep::SphereVsBox(origin, radius, direction, reach, centre, turn, entry.desc.halfExtents);
            if (hit && (!best || hit->distance < best->distance))
                best = CastHit{id, entry.desc.tag, entry.desc.layer, hit->point, hit->normal, hit->distance};
        }
        return best;
    }

    // The order matters: the dispatcher is built from the configuration, and the world keeps
    // pointers to the four above it, so they must be made before it and destroyed after it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    SolverSettings settings;

    // Entries in a map do not move when others come or go, so a pointer from Find holds until that
    // body is destroyed.
    std::map<BodyId, Entry> bodies;
    BodyId nextId = 1;
    std::array<std::string, 32> layerNames{"Default"};
    std::array<std::uint32_t, 32> matrix{};
    // The pairs of the last finished step, against which the next one is compared; stepTouching
    // holds those of the step in progress.
    std::map<Pair, Touch> touching;
    std::map<Pair, Touch> stepTouching;
    std::vector<const Entry*> spheres;
};

} // namespace

std::unique_ptr<PhysicsWorld3D> CreateBulletWorld() {
    return std::make_unique<BulletWorld>();
}

std::unique_ptr<PhysicsWorld3D> BulletPhysics::CreateWorld() {
    return CreateBulletWorld();
}

} // namespace Vantoro
