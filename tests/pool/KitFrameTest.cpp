/*
 * Runs the kit's MenuController inside a real engine with nearly empty scenes, and checks scene
 * changes, the physics step, pausing and the small screen helpers. KitRig registers the scenes and
 * loads Pool, whose bootstrap makes the controller and leaves it in the static
 * MenuControllerGenerator::controller, where Kit() finds it. Time moves only when a test calls
 * Step, so each expectation depends on how many frames have run and how long they were.
 */
#include "engine/Engine.h"
#include "engine/Render3D.h"
#include "engine/Settings.h"
#include "pool/kit/KitObjects.h"
#include "pool/kit/MenuController.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vantoro {
namespace {

using Cuewright::MenuController;
using Cuewright::MenuControllerGenerator;

// An engine with the kit's scenes, each of them no more than its name: the first two carry the bootstrap, the
// loader scene its loader, the start scene its start action. Every activation is recorded.
struct KitRig {
    // Held by pointer so that the destructor can end the engine at a moment of its choosing; the
    // reference beside it is dead after that.
    std::unique_ptr<Engine> owner = std::make_unique<Engine>();
    Engine& engine = *owner;
    std::vector<std::string> activated;
    Subscription loads;
    // The places matter as well as the names: LoadLevel(0) has to lead to Splash.
    const std::vector<std::string> order = {"Splash", "Pool", "GameStart", "Loader"};

    KitRig() {
        // Runs again at every load of a scene that uses it. It captures the rig by pointer, so a
        // KitRig must stay where it was built.
        auto bootstrap = [this](Scene& scene) {
            auto& generator = scene.CreateObject("Bootstrap").AddComponent<MenuControllerGenerator>();
            generator.controllerPrefab = [this](MenuController& controller) {
                controller.buildScenes = order;
                controller.game = "Pool";
                controller.preloader = &controller.GetObject().AddComponent<Cuewright::Preloader>();
                controller.preloader->controller = &controller;
            };
        };
        // Splash stays empty; Pool and GameStart carry the bootstrap. GameStart copies the
        // bootstrap into its own function, because the local is gone by the time the scene is
        // loaded.
        engine.Scenes().Register({"Splash", "", [](Scene&) {}});
        engine.Scenes().Register({"Pool", "", bootstrap});
        engine.Scenes().Register({"GameStart", "", [bootstrap](Scene& scene) {
                                      bootstrap(scene);
                                      scene.CreateObject("Start").AddComponent<Cuewright::StartScene>();
                                  }});
        engine.Scenes().Register(
            {"Loader", "", [](Scene& scene) { scene.CreateObject("Loader").AddComponent<Cuewright::Loader>(); }});
        // Added before the first load, so Pool is already in the list when a test begins; tests
        // that compare the list clear it first.
        loads = engine.Scenes().sceneLoaded.Add([this](Scene& scene) { activated.push_back(scene.Name()); });
        engine.Scenes().Load("Pool");
        Step(3);
    }
    ~KitRig() {
        // The static pointer outlives the rig, so it is cleared once the engine is gone; otherwise
        // the next test would start with a dead controller.
        owner.reset();
        MenuControllerGenerator::controller = nullptr;
    }
    void Step(int frames = 1, double frame = 1.0 / 60) {
        for (int i = 0; i < frames; ++i)
            engine.Frame(frame);
    }
    MenuController& Kit() { return *MenuControllerGenerator::controller; }
};

TEST(KitFrame, OneControllerForTheRunAndTheFirstStartIsRememberedOnce) {
    KitRig rig;
    ASSERT_NE(MenuControllerGenerator::controller, nullptr);
    MenuController* first = &rig.Kit();
    EXPECT_TRUE(first->IsFirstTimeStarted);
    EXPECT_EQ(rig.engine.Prefs().GetInt("IsFirstTimeStarted", 0), 1);
    EXPECT_EQ(first->GetObject().Name(), "Controller");

    // Goes through the loader back to Pool, whose bootstrap then runs a second time while a
    // controller exists.
    rig.Kit().LoadLevel(std::string("Pool"));
    rig.Step(10);
    EXPECT_EQ(MenuControllerGenerator::controller, first) << "a second bootstrap makes no second controller";

    // A later run on the same device.
    MenuControllerGenerator::controller = nullptr;
    // The preferences belong to the engine and still hold the 1 written at the first start, so the
    // new controller no longer counts itself as the first.
    rig.engine.Scenes().Load("Pool");
    rig.Step(2);
    ASSERT_NE(MenuControllerGenerator::controller, nullptr);
    EXPECT_FALSE(rig.Kit().IsFirstTimeStarted);
}

TEST(KitFrame, EveryChangeOfScenePassesThroughTheLoaderBehindTheSplash) {
    KitRig rig;
    rig.activated.clear();
    int raised = 0;
    auto counting = rig.Kit().OnLoadLevel.Add([&](MenuController&) { ++raised; });
    rig.Kit().LoadLevel(std::string("GameStart"));
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(rig.Kit().preloader->isDone) << "the splash is on";
    rig.Step();
    EXPECT_FALSE(rig.Kit().loadIsComplite);
    // The start scene's own start action opens the game scene once it has arrived.
    for (int i = 0; i < 20 && rig.activated.size() < 4; ++i)
        rig.Step();
    // The first pair comes from the call above, the second from StartScene, which asks for the
    // game scene as soon as it starts. The loop gives up after 20 frames, so a broken chain fails
    // here and does not hang.
    std::vector<std::string> expected = {"Loader", "GameStart", "Loader", "Pool"};
    EXPECT_EQ(rig.activated, expected);
    // The loop ends on the frame that activates Pool; the flags of a finished load need a few
    // frames more.
    rig.Step(3);
    EXPECT_TRUE(rig.Kit().loadIsComplite);
    EXPECT_TRUE(rig.Kit().preloader->isDone) << "the splash is off";
    EXPECT_TRUE(rig.Kit().LoaderIsDoneUnload);

    // The scene listed first keeps its splash; asked by number, it is found by its place.
    rig.activated.clear();
    rig.Kit().LoadLevel(0);
    rig.Step(6);
    expected = {"Loader", "Splash"};
    EXPECT_EQ(rig.activated, expected);
    EXPECT_TRUE(rig.Kit().loadIsComplite);
    EXPECT_FALSE(rig.Kit().preloader->isDone);
}

TEST(KitFrame, ThePhysicsStepFollowsTheFrameRateAndIsSetOnlyOnAChange) {
    KitRig rig;
    auto& kit = rig.Kit();
    // Frames of 1/14 s give about 14 frames a second, below the limit of 15, and so a step of
    // 0.02. Frames of 1/15 s reach the limit and give 0.01.
    rig.Step(3, 1.0 / 14);
    EXPECT_LT(kit.fps, 15);
    EXPECT_DOUBLE_EQ(kit.fixedDeltaTime, 0.02);
    EXPECT_DOUBLE_EQ(rig.engine.Time().FixedDelta(), 0.02);
    // A value the controller would not choose itself, so that any further write by it would show.
    rig.engine.Time().SetFixedDelta(0.05);
    rig.Step(2, 1.0 / 14);
    EXPECT_DOUBLE_EQ(rig.engine.Time().FixedDelta(), 0.05) << "no change of rate, so nothing is set again";
    rig.Step(3, 1.0 / 15);
    EXPECT_DOUBLE_EQ(kit.fixedDeltaTime, 0.01);
    EXPECT_DOUBLE_EQ(rig.engine.Time().FixedDelta(), 0.01);
}

TEST(KitFrame, PausingStopsTheGameClock) {
    KitRig rig;
    rig.Kit().Pause(true);
    EXPECT_TRUE(rig.Kit().isPaused);
    EXPECT_EQ(rig.engine.Time().TimeScale(), 0);
    rig.Kit().Pause(false);
    EXPECT_EQ(rig.engine.Time().TimeScale(), 1);
}

TEST(KitFrame, WorldMenusStretchToTheScreenAndTheDebugTextOnlyGrows) {
    KitRig rig;
    Scene& scene = *rig.engine.Scenes().Active();
    Object& menus = scene.CreateObject("Menus");
    menus.AddChild("Left").SetLocalPosition({-3, 1, 2});
    auto& gui = menus.AddComponent<Cuewright::GuiObjects>();
    // The screen is 1280 / 640 = 2 wide for each unit of height against a base of 1.5, so x
    // becomes -3 * 2 / 1.5 = -4 while y stays at 1.
    gui.screenWidth = 1280;
    gui.screenHeight = 640;
    // Woken by hand: made by the test after the scene, it has woken before its size was set.
    gui.Wake();
    EXPECT_FLOAT_EQ(menus.Child(0).LocalPosition().x, -3 * 2 / 1.5f);
    EXPECT_FLOAT_EQ(menus.Child(0).LocalPosition().y, 1);

    // The text is static and shared by the whole test program, so it is cleared before and after.
    // Each call puts a line break ahead of its message, hence the leading one.
    Cuewright::Debuger::debugSTR.clear();
    Cuewright::Debuger::DebugOnScreen("CheckPlayers");
    Cuewright::Debuger::DebugOnScreen("StartGame");
    EXPECT_EQ(Cuewright::Debuger::debugSTR, "\nCheckPlayers\nStartGame");
    Cuewright::Debuger::debugSTR.clear();
}

} // namespace
} // namespace Vantoro
