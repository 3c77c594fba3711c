#pragma once
// Scene objects and their components.
//
// An Object is a named node of a scene with a transform, a tag, a layer and an active switch; it owns its children
// and its components. A Component is a piece of behaviour attached to one object: the engine wakes it when its
// object first becomes active, enables and disables it with the object or its own switch, starts it before its
// first update, calls it every frame and every fixed step while it is enabled, and destroys it with the object.
// Waking goes in the order components were added; a scene states that order in its builder.
//
// Destroy is deferred to the end of the frame, but a destroyed object or component is gone at once for every Weak
// handle: a reply that arrives after its row or screen was destroyed finds nothing and does nothing.
//
// Positions are in the units of whatever the scene draws (board units for carrom, table units for pool); a
// rotation is a quaternion, with Z helpers for the flat scenes.

#include "engine/Routine.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Vantoro {

class Engine;
class Object;
class Scene;
class Component;
class Collider2D;
struct Collision2D;

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

// The alive token that Weak handles watch.
class Lifetime {
public:
    Lifetime() : alive(std::make_shared<bool>(true)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() { *alive = false; }

    bool Alive() const { return *alive; }
    std::weak_ptr<bool> Token() const { return alive; }

protected:
    void EndLife() { *alive = false; }

private:
    std::shared_ptr<bool> alive;
};

// A reference that does not keep its target and reads as empty once the target is destroyed.
template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : target(target), token(target ? target->Token() : std::weak_ptr<bool>{}) {}
    Weak(T& target) : Weak(&target) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Weak(const Weak<U>& other) : Weak(other.Get()) {}

    T* Get() const {
        auto flag = token.lock();
        return flag && *flag ? target : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Weak& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    std::weak_ptr<bool> token;
};

class Component : public Lifetime {
public:
    Component() = default;
    ~Component() override;

    Object& GetObject() const { return *owner; }
    Engine& GetEngine() const;
    const Clock& Time() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active with all its parents, and not destroyed.
    bool IsActiveAndEnabled() const;

    // Routines owned by this component; see Routine.h.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed calls, run on the game clock while the component lives.
    RoutineHandle Invoke(std::function<void()> call, Seconds delay);
    RoutineHandle InvokeRepeating(std::function<void()> call, Seconds delay, Seconds period);

    // Operations reachable by name: the menus' buttons and delayed calls by name address a component this way.
    void Expose(const std::string& name, std::function<void()> operation);
    bool CallOperation(const std::string& name);
    void Invoke(const std::string& name, Seconds delay);
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;
    void CancelInvoke(const std::string& name);
    void CancelInvoke();

    // The hooks. Each is called only where the engine says above.
    virtual void Wake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The app went to the background (true) or came back (false).
    virtual void OnPause(bool) {}
    // The app's window gained (true) or lost (false) the focus.
    virtual void OnFocus(bool) {}
    virtual void OnQuit() {}
    // Contacts and triggers of this object's 2D shapes, told after each physics step (see Physics2D.h).
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

private:
    friend class Object;
    friend class Engine;

    enum Hook : unsigned { UpdateHook = 1, FixedHook = 2, LateHook = 4 };

    Object* owner = nullptr;
    unsigned hooks = 0;
    bool enabled = true;
    bool woken = false;
    bool live = false; // between OnEnable and OnDisable
    bool started = false;
    bool destroyed = false;
    std::map<std::string, std::function<void()>> operations;
    std::map<std::string, RoutineHandle> namedInvokes;
};

class Object : public Lifetime {
public:
    Object(Engine& engine, Scene* scene, std::string name);
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool value);
    bool Destroyed() const { return destroyed; }

    Scene* GetScene() const { return scene; }
    Engine& GetEngine() const { return engine; }

    // Hierarchy. Children are owned by their parent; SetParent keeps the world placement when asked.
    Object* Parent() const { return parent; }
    void SetParent(Object* newParent, bool keepWorld = true);
    std::size_t ChildCount() const { return children.size(); }
    Object& Child(std::size_t index) const { return *children.at(index); }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
    // A child by name, or a path of names joined by '/'.
    Object* Find(std::string_view path) const;
    Object& AddChild(std::string childName);

    // Transform, local to the parent.
    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 value) { localPosition = value; }
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat value) { localRotation = value; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 value) { localScale = value; }

    // Transform in the world.
    Vec3 Position() const;
    void SetPosition(Vec3 value);
    Quat Rotation() const;
    void SetRotation(Quat value);
    Vec3 LossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    // The flat scenes' rotation about Z, in degrees.
    float AngleZ() const;
    void SetAngleZ(float degrees);
    void SetLocalAngleZ(float degrees);

    // Components. The new component is woken at once when this object is active (unless a scene is being built,
    // which wakes everything in order when the builder is done).
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        unsigned hooks = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
            hooks |= Component::UpdateHook;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
            hooks |= Component::FixedHook;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
            hooks |= Component::LateHook;
        Attach(std::move(component), hooks);
        return result;
    }

    template <typename T>
    T* GetComponent() const {
        for (auto& component : components)
            if (!component->destroyed)
                if (auto* typed = dynamic_cast<T*>(component.get()))
                    return typed;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (auto& component : components)
            if (!component->destroyed)
                if (auto* typed = dynamic_cast<T*>(component.get()))
                    result.push_back(typed);
        return result;
    }

    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || ActiveInHierarchy())
            if (auto* own = GetComponent<T>())
                return own;
        for (auto& child : children)
            if (auto* found = child->GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren<T>(result, includeInactive);
        return result;
    }

    // Calls the operation of that name on every component of this object that exposes it.
    void SendMessage(const std::string& operation);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Engine;
    friend class Scene;
    friend class Component;
    friend void KeepAcrossScenes(Object& object);

    template <typename T>
    void CollectInChildren(std::vector<T*>& result, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy())
            return;
        for (auto* component : GetComponents<T>())
            result.push_back(component);
        for (auto& child : children)
            child->CollectInChildren<T>(result, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component, unsigned hooks);
    void RefreshActivation();
    void MarkDestroyed();

    Engine& engine;
    Scene* scene;
    Object* parent = nullptr;
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool destroyed = false;
    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
};

// Destroys an object (with its children and components) or a component at the end of the frame.
void Destroy(Object& object);
void Destroy(Component& component);
// Moves a top-level object into the persistent scene, which no scene load replaces.
void KeepAcrossScenes(Object& object);

} // namespace Vantoro
