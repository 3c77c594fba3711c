/*
 * Holds the object trees of scenes and swaps the active scene in two stages. Load and LoadAsync
 * only record a request; Activate later carries out at most one, through Replace, which unloads
 * the old scene, builds the new one and then raises sceneLoaded. A plain Load wins over background
 * loads and drops them. The persistent scene stays until the manager itself is destroyed.
 */
#include "engine/Scene.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "engine/Views.h"

#include <algorithm>

namespace Vantoro {

Scene::Scene(Engine& engine, std::string name) : engine(engine), name(std::move(name)) {}

Scene::~Scene() = default;

Object& Scene::CreateObject(std::string objectName) {
    roots.push_back(std::make_unique<Object>(engine, this, std::move(objectName)));
    return *roots.back();
}

namespace {

Object* FindDepthFirst(Object& node, std::string_view name) {
    if (!node.Destroyed() && node.Name() == name)
        return &node;
    for (auto& child : node.Children())
        if (auto* found = FindDepthFirst(*child, name))
            return found;
    return nullptr;
}

} // namespace

// For "Table/Ball/Shadow" the first live root named Table looks up "Ball/Shadow". If that fails,
// no other root of the same name is tried.
Object* Scene::Find(std::string_view nameOrPath) const {
    std::size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view top = nameOrPath.substr(0, slash);
        for (auto& root : roots)
            if (!root->Destroyed() && root->Name() == top)
                return root->Find(nameOrPath.substr(slash + 1));
        return nullptr;
    }
    for (auto& root : roots)
        if (auto* found = FindDepthFirst(*root, nameOrPath))
            return found;
    return nullptr;
}

// Returns a separate list, so a caller may go through it while the scene's own roots change.
std::vector<Object*> Scene::Roots() const {
    std::vector<Object*> result;
    for (auto& root : roots)
        if (!root->Destroyed())
            result.push_back(root.get());
    return result;
}

SceneManager::SceneManager(Engine& engine)
    : engine(engine), persistent(std::make_unique<Scene>(engine, "Persistent")) {}

SceneManager::~SceneManager() {
    Unload(std::move(active));
    Unload(std::move(persistent));
}

void SceneManager::Register(SceneDefinition definition) {
    // Keeps names unique: a later registration replaces the earlier one.
    std::erase_if(definitions, [&](auto& known) { return known.name == definition.name; });
    definitions.push_back(std::move(definition));
}

bool SceneManager::Has(std::string_view name) const {
    return Definition(name) != nullptr;
}

// The result points into the vector, so it holds only until the next Register.
const SceneDefinition* SceneManager::Definition(std::string_view name) const {
    for (auto& definition : definitions)
        if (definition.name == name)
            return &definition;
    return nullptr;
}

void SceneManager::Load(std::string name) {
    if (!Has(name)) {
        Log::Error("No scene is named {0}", name);
        return;
    }
    // The last request before Activate wins; an unknown name leaves an earlier request standing.
    pendingName = std::move(name);
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string name) {
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    const SceneDefinition* definition = Definition(name);
    if (!definition) {
        Log::Error("No scene is named {0}", name);
        // The caller gets a valid load that is not queued, so it stays at progress 0 and is never
        // done.
        return load;
    }
    auto* ui = engine.GetPorts().ui;
    if (ui && !definition->view.empty())
        load->preparation = ui->Prepare(definition->view, true);
    // Shared with the caller: the load goes on if the caller lets go, and the caller can still
    // read it after it leaves the list.
    loads.push_back(load);
    return load;
}

void SceneManager::Step() {
    for (auto& load : loads) {
        float prepared = load->preparation ? load->preparation->Progress() : 1.0f;
        // Held activation stops the reported progress at 0.9, as the loaders expect.
        load->progress = std::min(prepared, 1.0f) * 0.9f;
    }
}

void SceneManager::Activate() {
    if (!pendingName.empty()) {
        std::string name = std::move(pendingName);
        // Cleared before Replace, so a Load called by the builder is kept for the next Activate.
        pendingName.clear();
        loads.clear();
        if (const SceneDefinition* definition = Definition(name)) {
            std::unique_ptr<UiPreparation> preparation;
            auto* ui = engine.GetPorts().ui;
            if (ui && !definition->view.empty())
                preparation = ui->Prepare(definition->view, false);
            Replace(*definition, std::move(preparation));
        }
        return;
    }
    for (std::size_t i = 0; i < loads.size(); ++i) {
        // This copy keeps the load alive once it is erased from the list.
        auto load = loads[i];
        bool prepared = !load->preparation || load->preparation->Progress() >= 1.0f;
        if (!prepared || !load->allowActivation)
            continue;
        loads.erase(loads.begin() + static_cast<long>(i));
        const SceneDefinition* definition = Definition(load->name);
        if (!definition)
            continue;
        Replace(*definition, std::move(load->preparation));
        // Reached only if Replace did not throw. Handlers of sceneLoaded have already run by then
        // and still saw done as false.
        load->progress = 1;
        load->done = true;
        return;
    }
}

void SceneManager::Replace(const SceneDefinition& definition, std::unique_ptr<UiPreparation> preparation) {
    auto* ui = engine.GetPorts().ui;
    engine.Views().Clear();
    // Has to happen before Unload, which takes the scene and leaves active null.
    if (active && ui && active->viewRoot)
        ui->Deactivate(active->viewRoot);
    Unload(std::move(active));

    // Set before the build, so code the builder calls already finds the new scene through Active.
    active = std::make_unique<Scene>(engine, definition.name);
    if (ui && preparation) {
        if (auto error = preparation->Error(); !error.empty())
            throw SceneBuildError{"the view of scene " + definition.name + " could not be loaded: " + error};
        active->viewRoot = ui->Activate(*preparation);
    }
    Log::Info("Building scene {0}", definition.name);
    {
        // The inner block ends the hold before sceneLoaded is raised.
        Engine::WakeHold hold(engine);
        try {
            if (definition.build)
                definition.build(*active);
        } catch (SceneBuildError& error) {
            hold.Cancel();
            error.message = "scene " + definition.name + ": " + error.message;
            Log::Error("The build stopped: {0}", error.message);
            // Passes on the same error object, so the caller sees the message with the scene name
            // in front.
            throw;
        }
    }
    sceneLoaded.Raise(*active);
}

void SceneManager::Unload(std::unique_ptr<Scene> scene) {
    if (!scene)
        return;
    // Objects are destroyed while the scene still exists; it is released only after DestroyPending
    // has returned.
    for (auto* root : scene->Roots())
        engine.ScheduleDestroy(*root);
    engine.DestroyPending();
}

} // namespace Vantoro
