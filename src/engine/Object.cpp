/*
 * Implements the object tree: components with their routines and named operations, activation,
 * parenting, world transforms and destruction. Parents own their children and a scene owns its
 * roots, while world values are worked out on demand by walking up the parents. Changes to
 * activity or parentage end in RefreshActivation, which has the engine awaken, enliven or retire
 * components down the tree. Destroy only schedules; MarkDestroyed does the ending, and stops what
 * still runs.
 */
#include "engine/Object.h"

#include "engine/Engine.h"
#include "engine/RoutineScheduler.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Vantoro {

// Component

Component::~Component() = default;

Engine& Component::GetEngine() const {
    return owner->GetEngine();
}
const Clock& Component::Time() const {
    return owner->GetEngine().Time();
}

void Component::SetEnabled(bool value) {
    if (enabled == value || destroyed)
        return;
    enabled = value;
    // Before the first wake, or under an inactive object, just the flag changes; RefreshActivation
    // reads it once the object is active and the component woken.
    if (!woken || !owner->ActiveInHierarchy())
        return;
    if (value)
        owner->GetEngine().Enliven(*this);
    else
        owner->GetEngine().Retire(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyed && owner->ActiveInHierarchy();
}

// On a destroyed component or an inactive object the routine is not started and the handle comes
// back empty. Being disabled does not prevent a start.
RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed || !owner->ActiveInHierarchy())
        return {};
    return GetEngine().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) {
    // Through this component's own engine: a process may run more than one (two tables of a test).
    if (handle)
        GetEngine().Routines().Stop(handle.Id());
}

void Component::StopAllRoutines() {
    GetEngine().Routines().StopOwnedBy(this);
}

namespace {

// The function is taken by value so that it lives in the coroutine's frame; a reference would
// dangle once the caller returned during the wait.
Routine DelayedCall(std::function<void()> call, Seconds delay) {
    co_await Wait(delay);
    call();
}

Routine RepeatedCall(std::function<void()> call, Seconds delay, Seconds period) {
    co_await Wait(delay);
    for (;;) {
        call();
        // A period of zero or less means one call a frame.
        if (period > 0)
            co_await Wait(period);
        else
            co_await NextFrame();
    }
}

} // namespace

RoutineHandle Component::Invoke(std::function<void()> call, Seconds delay) {
    return StartRoutine(DelayedCall(std::move(call), delay));
}

RoutineHandle Component::InvokeRepeating(std::function<void()> call, Seconds delay, Seconds period) {
    return StartRoutine(RepeatedCall(std::move(call), delay, period));
}

void Component::Expose(const std::string& name, std::function<void()> operation) {
    operations[name] = std::move(operation);
}

bool Component::CallOperation(const std::string& name) {
    auto found = operations.find(name);
    if (found == operations.end())
        return false;
    // Called through a copy, because the operation may expose its own name again and replace the
    // stored function while it runs.
    auto operation = found->second;
    operation();
    return true;
}

void Component::Invoke(const std::string& name, Seconds delay) {
    Weak<Component> self(this);
    namedInvokes[name] = Invoke(
        [self, name] {
            // The entry is erased before the call, so an operation that invokes itself again by
            // name keeps its new handle. The weak reference covers a component that is gone by
            // then.
            if (auto* component = self.Get()) {
                component->namedInvokes.erase(name);
                component->CallOperation(name);
            }
        },
        delay);
}

bool Component::IsInvoking(const std::string& name) const {
    auto found = namedInvokes.find(name);
    return found != namedInvokes.end() && found->second.Running();
}

bool Component::IsInvoking() const {
    return std::any_of(namedInvokes.begin(), namedInvokes.end(), [](auto& entry) { return entry.second.Running(); });
}

void Component::CancelInvoke(const std::string& name) {
    auto found = namedInvokes.find(name);
    if (found != namedInvokes.end()) {
        found->second.Stop();
        namedInvokes.erase(found);
    }
}

void Component::CancelInvoke() {
    for (auto& [name, handle] : namedInvokes)
        handle.Stop();
    namedInvokes.clear();
}

// Object

Object::Object(Engine& engine, Scene* scene, std::string name) : engine(engine), scene(scene), name(std::move(name)) {}

Object::~Object() = default;

// One inactive or destroyed ancestor is enough to make the whole branch below it inactive.
bool Object::ActiveInHierarchy() const {
    for (const Object* node = this; node; node = node->parent)
        if (!node->activeSelf || node->destroyed)
            return false;
    return true;
}

void Object::SetActive(bool value) {
    if (activeSelf == value || destroyed)
        return;
    activeSelf = value;
    RefreshActivation();
}

// Brings each component in line with the object's present activity, then does the same for the
// children. It acts on differences, so a repeated call does not enliven a live component again.
void Object::RefreshActivation() {
    bool active = ActiveInHierarchy();
    // Index loops: a hook may add components or children.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.destroyed)
            continue;
        if (active) {
            if (!component.woken) {
                if (!engine.HoldingWake())
                    engine.Awaken(component);
            } else if (component.enabled && !component.live) {
                engine.Enliven(component);
            }
        } else if (component.live) {
            engine.Retire(component);
        }
        // Done for components that are not live too, since a disabled one may have routines
        // running.
        if (!active)
            engine.Routines().StopOwnedBy(&component);
    }
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->RefreshActivation();
}

void Object::Attach(std::unique_ptr<Component> component, unsigned hooks) {
    // The reference is taken before the pointer is moved away, and the owner is set before the
    // wake, which may already need it.
    Component& attached = *component;
    attached.owner = this;
    attached.hooks = hooks;
    components.push_back(std::move(component));
    // While a scene is being built the engine queues the wake and decides when the hold ends.
    if (engine.HoldingWake() || ActiveInHierarchy())
        engine.Awaken(attached);
}

// A null parent makes the object a root of its current scene. Without keepWorld the local values
// stay, so the object shifts with its new parent.
void Object::SetParent(Object* newParent, bool keepWorld) {
    if (newParent == parent || newParent == this)
        return;
    for (Object* node = newParent; node; node = node->parent)
        if (node == this)
            return; // would make a loop
    // Read while the old parent is still in place, since these values are computed through it.
    Vec3 worldPosition = Position();
    Quat worldRotation = Rotation();
    Vec3 worldScale = LossyScale();

    auto& source = parent ? parent->children : scene->roots;
    auto found = std::find_if(source.begin(), source.end(), [this](auto& entry) { return entry.get() == this; });
    if (found == source.end())
        return;
    // Ownership is taken out first; erasing the entry while it still held the object would delete
    // it.
    std::unique_ptr<Object> self = std::move(*found);
    source.erase(found);

    parent = newParent;
    if (newParent) {
        scene = newParent->scene;
        newParent->children.push_back(std::move(self));
    } else {
        scene->roots.push_back(std::move(self));
    }
    if (keepWorld) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1);
        // Scales divide axis by axis: a world scale of 2 under a parent scale of 4 becomes 0.5.
        localScale = worldScale / parentScale;
    }
    // The new ancestors may be inactive where the old ones were active, or the other way round.
    RefreshActivation();
}

// Each part of the path names a direct child of the one before. The first match is taken with no
// going back: if two children share a name, only the first one's children are searched. Inactive
// children are found, destroyed ones are not.
Object* Object::Find(std::string_view path) const {
    const Object* node = this;
    std::size_t start = 0;
    while (node && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        const Object* next = nullptr;
        for (auto& child : node->children)
            if (!child->destroyed && child->name == part) {
                next = child.get();
                break;
            }
        node = next;
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return const_cast<Object*>(node == this ? nullptr : node);
}

Object& Object::AddChild(std::string childName) {
    auto child = std::make_unique<Object>(engine, scene, std::move(childName));
    child->parent = this;
    Object& result = *child;
    children.push_back(std::move(child));
    return result;
}

Vec3 Object::Position() const {
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Object::SetPosition(Vec3 value) {
    localPosition = parent ? parent->InverseTransformPoint(value) : value;
}

Quat Object::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Object::SetRotation(Quat value) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    localRotation = parent ? glm::inverse(parent->Rotation()) * value : value;
}

Vec3 Object::LossyScale() const {
    return parent ? parent->LossyScale() * localScale : localScale;
}

Vec3 Object::TransformPoint(Vec3 local) const {
    // Scale, then rotation, then translation; InverseTransformPoint undoes them in reverse.
    // Unrotated at x 10 with scale 2, local 3 becomes 16, and (16 - 10) / 2 gives 3 again.
    return Position() + Rotation() * (LossyScale() * local);
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    Vec3 scale = LossyScale();
    Vec3 unrotated = glm::inverse(Rotation()) * (world - Position());
    // An axis scaled to zero has no inverse, so it gives 0 instead of dividing by zero.
    return {scale.x != 0 ? unrotated.x / scale.x : 0, scale.y != 0 ? unrotated.y / scale.y : 0,
            scale.z != 0 ? unrotated.z / scale.z : 0};
}

namespace {

float ZDegrees(Quat rotation) {
    // Doubling the arc tangent can reach 360 degrees either way, so the result is folded into one
    // positive turn: a quarter turn clockwise, -90, reads as 270.
    float degrees = glm::degrees(2.0f * std::atan2(rotation.z, rotation.w));
    degrees = std::fmod(degrees, 360.0f);
    return degrees < 0 ? degrees + 360.0f : degrees;
}

Quat AboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1));
}

} // namespace

float Object::AngleZ() const {
    return ZDegrees(Rotation());
}
// Replaces the whole world rotation, so any tilt about x or y is lost.
void Object::SetAngleZ(float degrees) {
    SetRotation(AboutZ(degrees));
}
void Object::SetLocalAngleZ(float degrees) {
    localRotation = AboutZ(degrees);
}

void Object::SendMessage(const std::string& operation) {
    // Goes by index because an operation may attach components; those are reached too.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (!components[i]->destroyed)
            components[i]->CallOperation(operation);
}

// Ends the children first, then the components, then the object, and frees nothing itself. The
// flags make a second call harmless and skip components that ended earlier.
void Object::MarkDestroyed() {
    if (destroyed)
        return;
    for (auto& child : children)
        child->MarkDestroyed();
    for (auto& component : components) {
        if (component->destroyed)
            continue;
        // Retired while its destroyed flag is still unset, and only if live.
        if (component->live)
            engine.Retire(*component);
        engine.Routines().StopOwnedBy(component.get());
        component->destroyed = true;
        component->EndLife();
    }
    destroyed = true;
    EndLife();
}

void Destroy(Object& object) {
    object.GetEngine().ScheduleDestroy(object);
}

void Destroy(Component& component) {
    component.GetEngine().ScheduleDestroy(component);
}

// Moves the whole tree from its topmost ancestor, as a child cannot leave its parent's ownership
// alone.
void KeepAcrossScenes(Object& object) {
    Object* top = &object;
    while (top->Parent())
        top = top->Parent();
    Scene& persistent = top->GetEngine().Scenes().Persistent();
    Scene* from = top->GetScene();
    if (from == &persistent || !from)
        return;
    auto found =
        std::find_if(from->roots.begin(), from->roots.end(), [top](auto& entry) { return entry.get() == top; });
    if (found == from->roots.end())
        return;
    std::unique_ptr<Object> moved = std::move(*found);
    from->roots.erase(found);
    // Every descendant has its own scene pointer, so all of them are updated, with a stack in
    // place of recursion.
    std::vector<Object*> stack{moved.get()};
    while (!stack.empty()) {
        Object* node = stack.back();
        stack.pop_back();
        node->scene = &persistent;
        for (auto& child : node->children)
            stack.push_back(child.get());
    }
    persistent.roots.push_back(std::move(moved));
}

} // namespace Vantoro
