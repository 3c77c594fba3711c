/*
 * Creates the kit's controller, keeps it across scenes and moves between scenes by way of a loader
 * scene. LoadLevel records a target and starts LoadingLevel, which opens the loader scene and
 * waits. Loader, running there, reads the target from the controller and loads it; LoadingLevel
 * sees it arrive and takes the splash down. levelName, levelNumber and LoaderIsDoneUnload link
 * these two routines, while loadIsComplite tells others that a load has ended. StartScene waits on
 * that before OnStart opens the lobby or the game.
 */
#include "pool/kit/MenuController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics3D.h"
#include "engine/Render3D.h"
#include "engine/Settings.h"

#include <algorithm>

namespace Cuewright {

using namespace Vantoro;

namespace {

// A machine that draws fewer frames a second than this steps the physics at the slow step.
constexpr float SLOW_FRAME_RATE = 15;
constexpr double STEP = 0.01, SLOW_STEP = 0.02;

} // namespace

// A layer numbered 0 or below counts as missing, and without a world the answer is no.
bool MenuControllerGenerator::LayersPresent(PhysicsWorld3D* world) {
    if (!world)
        return false;
    return std::all_of(std::begin(LAYERS), std::end(LAYERS),
                       [world](const char* name) { return world->Layer(name) > 0; });
}

void MenuControllerGenerator::Start() {
    // A generator in a later scene finds the kept controller and changes nothing.
    if (controller)
        return;
    bool layers = LayersPresent(world);
    // The physics settings belong to the world of each table; the one fixed step is the engine's.
    GetEngine().Time().SetFixedDelta(STEP);
    Object& object = GetObject().GetScene()->CreateObject("Controller");
    auto& made = object.AddComponent<MenuController>();
    if (controllerPrefab)
        controllerPrefab(made);
    controller = &made;
    made.isPaused = false;
    // The controller has to outlive its scene: LoadingLevel runs on it straight through the scene
    // changes it asks for.
    KeepAcrossScenes(object);
    if (onControllerInstantiated)
        onControllerInstantiated(made);
    Settings& prefs = GetEngine().Prefs();
    // The stored mark is set at once, while the controller remembers for this run that it was the
    // first; Button::Wake reads that to leave toggles at their presets.
    if (prefs.GetInt("IsFirstTimeStarted", 0) != 1) {
        prefs.SetInt("IsFirstTimeStarted", 1);
        made.IsFirstTimeStarted = true;
    } else {
        made.IsFirstTimeStarted = false;
    }
    if (layers) {
        if (made.layerHelp) {
            Destroy(*made.layerHelp);
            made.layerHelp = nullptr;
        }
        made.isTouchScreen = true;
    } else {
        Log::Error("The pool table needs the layers Ball, Canvas, Wall, MainBall, Graund and GUI");
    }
}

void MenuController::Wake() {
    avatarURL = GetEngine().Prefs().GetString("PoolGameAvatarURL", "");
    if (preloader)
        preloader->controller = this;
}

void MenuController::OnDestroy() {
    // Clearing the shared pointer keeps the null tests elsewhere valid and lets a later generator
    // make a new controller. Another controller's pointer is left alone.
    if (MenuControllerGenerator::controller == this)
        MenuControllerGenerator::controller = nullptr;
}

void MenuController::Update() {
    auto& input = GetEngine().GetInput();
    if (input.KeyDown(Key::Back))
        GetEngine().Quit();
    if (input.KeyDown(Key::P))
        Pause(!isPaused);
    double frame = GetEngine().Time().RealDelta();
    if (frame > 0)
        fps = static_cast<float>(1.0 / frame);
}

void MenuController::FixedUpdate() {
    // A longer step means fewer of them per frame: at 10 frames a second, a frame spans ten steps
    // of 0.01 s but five of 0.02 s.
    fixedDeltaTime = fps < SLOW_FRAME_RATE ? SLOW_STEP : STEP;
    if (fixedDeltaTime != oldFixedDeltaTime) {
        oldFixedDeltaTime = fixedDeltaTime;
        GetEngine().Time().SetFixedDelta(fixedDeltaTime);
    }
}

void MenuController::Pause(bool pause) {
    isPaused = pause;
    // Resuming sets the scale to 1, whatever it was before the pause.
    GetEngine().Time().SetTimeScale(pause ? 0 : 1);
}

int MenuController::BuildIndex(const std::string& scene) const {
    auto found = std::find(buildScenes.begin(), buildScenes.end(), scene);
    return found == buildScenes.end() ? -1 : static_cast<int>(found - buildScenes.begin());
}

std::string MenuController::ActiveScene() const {
    Scene* active = GetEngine().Scenes().Active();
    return active ? active->Name() : std::string();
}

void MenuController::LoadLevel(std::string name) {
    levelName = std::move(name);
    levelNumber = -1;
    StopRoutine(loading);
    loading = StartRoutine(LoadingLevel());
}

void MenuController::LoadLevel(int number) {
    // The name is tested before the number wherever the target is read, so a load by number has to
    // clear it.
    levelName.clear();
    levelNumber = number;
    // Without this stop, two routines would wait for different targets and both drive the splash
    // and the cameras.
    StopRoutine(loading);
    loading = StartRoutine(LoadingLevel());
}

Routine MenuController::LoadingLevel() {
    if (preloader)
        preloader->SetState(true);
    OnLoadLevel.Raise(*this);
    loadIsComplite = false;
    if (loaderCamera)
        loaderCamera->SetEnabled(true);
    if (guiCamera)
        guiCamera->SetEnabled(false);
    // Cleared before the loader scene opens: Loader sets it there, and a value left from the last
    // load would pass for its answer.
    LoaderIsDoneUnload = false;
    progress = 0;
    if (preloader)
        preloader->UpdateLoader(0);
    GetEngine().Scenes().Load(loader);

    auto inLoader = [this] { return ActiveScene() == loader; };
    // Reloading the level already on screen would satisfy atTarget at once, so the loader scene
    // has to be seen first.
    co_await Until(inLoader);
    // This test also moves the bar while it is being waited on: 0.2 comes from Loader, 0.8 from
    // here and 1 at the end.
    auto atTarget = [this] {
        if (LoaderIsDoneUnload) {
            progress = 0.8f;
            if (preloader)
                preloader->UpdateLoader(0.8f);
        }
        std::string active = ActiveScene();
        return levelName.empty() ? BuildIndex(active) == levelNumber : active == levelName;
    };
    co_await Until(atTarget);
    // The first scene of the build keeps the splash and the loader's camera as they are.
    if (BuildIndex(ActiveScene()) != 0) {
        if (guiCamera)
            guiCamera->SetEnabled(true);
        if (loaderCamera)
            loaderCamera->SetEnabled(false);
        if (preloader)
            preloader->SetState(false);
    }
    co_await NextFrame();
    if (preloader)
        preloader->UpdateLoader(1);
    co_await NextFrame();
    loadIsComplite = true;
}

void MenuController::OnGoBack() {
    MenuController* controller = MenuControllerGenerator::controller;
    if (!controller)
        return;
    controller->LoadLevel(std::string("GameStart"));
    controller->StartRoutine(controller->BringBackLobby());
}

Routine MenuController::BringBackLobby() {
    // The scene change clears the flag first thing, in this frame.
    co_await NextFrame();
    auto loaded = [this] { return loadIsComplite; };
    co_await Until(loaded);
    if (masterServerGUI)
        masterServerGUI->SetActive(true);
}

void MenuController::OnStart() {
    // Without the network the game scene opens directly and no lobby is made here.
    if (!useNetwork) {
        LoadLevel(game);
        return;
    }
    if (masterServerGUIPrefab)
        masterServerGUI = &masterServerGUIPrefab(GetObject());
}

void Preloader::SetState(bool state) {
    isDone = !state;
    if (state)
        splash.Show();
    else
        splash.Hide();
    if (controller && controller->loaderCamera)
        controller->loaderCamera->SetEnabled(state);
}

void StartScene::Start() {
    StartRoutine(StartWhenLoaded());
}

Routine StartScene::StartWhenLoaded() {
    co_await NextFrame();
    // Holds once a load has finished, or when no target is set, meaning an empty name and a
    // negative number. It is false while there is no controller, which is why the pointer can be
    // used right after the wait.
    auto settled = [] {
        MenuController* controller = MenuControllerGenerator::controller;
        return controller &&
               (controller->loadIsComplite || (controller->levelName.empty() && controller->levelNumber < 0));
    };
    co_await Until(settled);
    MenuControllerGenerator::controller->OnStart();
}

void Loader::Start() {
    StartRoutine(Run());
}

Routine Loader::Run() {
    MenuController* controller = MenuControllerGenerator::controller;
    if (!controller) {
        co_await NextFrame();
        co_return;
    }
    // Textures and sounds here are held by what uses them and go with it: by the time this scene is built the
    // last scene's have gone, so the release is complete at once.
    if (controller->preloader)
        controller->preloader->UpdateLoader(0.2f);
    // LoadingLevel polls this flag and answers it by moving the progress on to 0.8.
    controller->LoaderIsDoneUnload = true;
    controller->progress = 0.2f;
    co_await NextFrame();
    // A number has to be an index into buildScenes: with five scenes, 0 to 4 load and other
    // numbers load nothing.
    if (!controller->levelName.empty())
        GetEngine().Scenes().Load(controller->levelName);
    else if (controller->levelNumber >= 0 && controller->levelNumber < static_cast<int>(controller->buildScenes.size()))
        GetEngine().Scenes().Load(controller->buildScenes[static_cast<std::size_t>(controller->levelNumber)]);
}

} // namespace Cuewright
