#pragma once
// Scenes. A scene is built by a C++ builder over a view file: the builder creates the scene's objects and
// components, wires them, and finds their widgets in the view tree by name. While a builder runs, waking is held
// back; when it returns, every new component wakes and is enabled in the order it was added, so a builder states
// the waking order of its scene and can set every field before anything wakes.
//
// Loading replaces the active scene at the end of the frame. A background load first prepares the view tree over
// several frames (its progress stops at 0.9 while activation is held, as the splash screen expects), then
// activates when allowed. Objects kept across scenes live in the persistent scene, which no load replaces.

#include "engine/Event.h"
#include "engine/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantoro {

class UiPreparation;

struct SceneDefinition {
    std::string name;
    // The view file of the scene's widget tree, relative to the ui folder; empty for a scene without views.
    std::string view;
    std::function<void(Scene&)> build;
};

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();

    const std::string& Name() const { return name; }
    Engine& GetEngine() const { return engine; }

    Object& CreateObject(std::string objectName);
    // The first object of that name, searched depth-first through the top-level objects; a path with '/' starts
    // at a top-level object.
    Object* Find(std::string_view nameOrPath) const;
    std::vector<Object*> Roots() const;

    // The root node of the scene's widget tree (0 when the scene has none).
    std::uint64_t ViewRoot() const { return viewRoot; }

private:
    friend class Engine;
    friend class Object;
    friend class SceneManager;
    friend void KeepAcrossScenes(Object&);

    Engine& engine;
    std::string name;
    std::uint64_t viewRoot = 0;
    std::vector<std::unique_ptr<Object>> roots;
};

// A background load, polled by the splash loader.
class SceneLoad {
public:
    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    bool allowActivation = true;

private:
    friend class SceneManager;
    std::string name;
    std::unique_ptr<UiPreparation> preparation;
    float progress = 0;
    bool done = false;
};

// Raised when a scene build finds something missing (a view name, an art file); the build stops there.
struct SceneBuildError {
    std::string message;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(SceneDefinition definition);
    bool Has(std::string_view name) const;

    // Replaces the active scene with a fresh copy of the named one at the end of this frame.
    void Load(std::string name);
    std::shared_ptr<SceneLoad> LoadAsync(std::string name);

    Scene* Active() const { return active.get(); }
    Scene& Persistent() { return *persistent; }

    // Raised after a new scene has been built and woken.
    Event<Scene&> sceneLoaded;

private:
    friend class Engine;

    const SceneDefinition* Definition(std::string_view name) const;
    void Step();     // advances background loads; called once a frame
    void Activate(); // performs a pending replacement; called at the end of a frame
    void Replace(const SceneDefinition& definition, std::unique_ptr<UiPreparation> preparation);
    void Unload(std::unique_ptr<Scene> scene);

    Engine& engine;
    std::vector<SceneDefinition> definitions;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::string pendingName;
    std::vector<std::shared_ptr<SceneLoad>> loads;
};

} // namespace Vantoro
