#pragma once
// The pool kit's frame round the table: one kit controller for the whole run, made by the first bootstrap that
// starts and kept across scene loads. Every change of scene it makes passes through the loader scene behind the
// splash: the splash goes on, the loader scene lets go of what nothing uses any more, then the scene asked for is
// built and the splash goes off (except for the scene listed first, which keeps its own). It also follows the
// frame rate with the physics step, quits on the back key and holds the pause, which the P key toggles.
//
// Scenes are asked for by name, or by their place in `buildScenes` (the order the game registers them in).

#include "core/Constants.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Views.h"

#include <functional>
#include <string>
#include <vector>

namespace Vantoro {
class Camera3D;
class PhysicsWorld3D;
class Texture;
} // namespace Vantoro

namespace Cuewright {

class MenuController;
class Preloader;

class MenuController : public Vantoro::Component {
public:
    // The start action opens the lobby instead of the game.
    bool useNetwork = false;
    // Seconds a shot is granted by the serving side.
    float shotTime = 30;
    bool playWithAI = false, hotseat = false;
    int AISkill = 1;
    bool canRotateCue = true;
    Vantoro::Event<MenuController&> OnLoadLevel;
    Vantoro::Object* masterServerGUI = nullptr;
    // Makes the lobby under the kit controller.
    std::function<Vantoro::Object&(Vantoro::Object& parent)> masterServerGUIPrefab;
    Preloader* preloader = nullptr;
    std::string loader = "Loader";
    std::string game = "Game";
    Vantoro::Camera3D* loaderCamera = nullptr;
    // The camera of the world-space menus; it goes with its scene.
    Vantoro::Weak<Vantoro::Camera3D> guiCamera;
    bool IsFirstTimeStarted = false;
    bool isPaused = false;
    std::string levelName;
    int levelNumber = -1;
    bool LoaderIsDoneUnload = false;
    float progress = 0;
    bool canControlCue = true, loadIsComplite = false, isTouchScreen = true;
    Vantoro::Object* layerHelp = nullptr;
    float fps = 25;
    double fixedDeltaTime = 0.01, oldFixedDeltaTime = 0.01;
    std::string avatarURL, otherAvatarURL;
    std::shared_ptr<Vantoro::Texture> avatarTexture, otherAvatarTexture;

    // The scenes in their build order; a scene's place in it is its build index.
    std::vector<std::string> buildScenes;
    int BuildIndex(const std::string& scene) const;
    std::string ActiveScene() const;

    void LoadLevel(std::string name);
    void LoadLevel(int number);
    void OnGoBack();
    void OnStart();
    void Pause(bool pause);

    void Wake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Vantoro::Routine LoadingLevel();
    Vantoro::Routine BringBackLobby();
    Vantoro::RoutineHandle loading;
};

// The bootstrap placed in the kit's scenes: the first one to start makes the kit controller.
class MenuControllerGenerator : public Vantoro::Component {
public:
    static inline MenuController* controller = nullptr;
    // Fills in the new controller's scene data (its buildScenes, its game, its lobby template).
    std::function<void(MenuController&)> controllerPrefab;
    std::function<void(MenuController&)> onControllerInstantiated;
    // Where the named layers are looked up.
    Vantoro::PhysicsWorld3D* world = nullptr;

    static constexpr const char* LAYERS[] = {
        Vantoro::Constants::BALL_LAYER.data(),  Vantoro::Constants::CANVAS_LAYER.data(),
        Vantoro::Constants::WALL_LAYER.data(),  Vantoro::Constants::MAIN_BALL_LAYER.data(),
        Vantoro::Constants::CLOTH_LAYER.data(), Vantoro::Constants::GUI_LAYER.data()};
    // Each of the six with a number above 0.
    static bool LayersPresent(Vantoro::PhysicsWorld3D* world);

    void Start() override;
};

// The splash over a change of scene.
class Preloader : public Vantoro::Component {
public:
    bool isDone = true;
    Vantoro::View splash;
    MenuController* controller = nullptr;

    void SetState(bool state);
    // A progress hook that draws nothing.
    void UpdateLoader(float) {}
};

// The kit's start scene: once the change of scene that led here is complete, its start action runs, which on a
// table without a network opens the game scene.
class StartScene : public Vantoro::Component {
public:
    void Start() override;

private:
    Vantoro::Routine StartWhenLoaded();
};

// The loader scene's one component: it lets go of what nothing holds, then builds the scene asked for.
class Loader : public Vantoro::Component {
public:
    void Start() override;

private:
    Vantoro::Routine Run();
};

} // namespace Cuewright
