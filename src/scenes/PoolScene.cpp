#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Render3D.h"
#include "engine/Settings.h"
#include "pool/kit/KitObjects.h"
#include "pool/kit/MenuController.h"
#include "pool/session/GameManager.h"
#include "pool/session/ServerController.h"
#include "pool/shell/GameManager.h"
#include "pool/shell/PoolHud.h"
#include "pool/shell/UIManager.h"
#include "pool/table/CueController.h"
#include "pool/table/CueControls.h"
#include "pool/table/TablePhysics.h"
#include "scenes/PoolTable.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenes.h"

namespace Vantoro::Scenes {

namespace {

// The kit's bootstrap: the first scene of the pool game to start makes the one kit controller, whose game scene
// is the pool table's own and whose splash is the loader scene.
void AddKitBootstrap(Scene& scene, PhysicsWorld3D* world) {
    auto& generator = scene.CreateObject("MenuControllerGenerator").AddComponent<Cuewright::MenuControllerGenerator>();
    generator.world = world;
    generator.controllerPrefab = [](Cuewright::MenuController& controller) {
        controller.buildScenes = BuildOrder();
        controller.game = POOL;
        controller.loader = POOL_LOADER;
        controller.preloader = &controller.GetObject().AddComponent<Cuewright::Preloader>();
        controller.preloader->controller = &controller;
    };
}

} // namespace

void BuildPoolStart(Scene& scene) {
    AddKitBootstrap(scene, nullptr);
    scene.CreateObject("GameStart").AddComponent<Cuewright::StartScene>();
}

void BuildPoolLoader(Scene& scene) {
    scene.CreateObject("Loader").AddComponent<Cuewright::Loader>();
}

void BuildPool(Scene& scene) {
    Physics3DPort* physics = GetPhysics3D();
    if (!physics)
        throw SceneBuildError{"the pool table needs the platform's 3D physics"};
    Engine& engine = scene.GetEngine();
    UiNode root = scene.ViewRoot();
    auto& views = engine.Views();
    views.Require(root, "loginView");
    views.Require(root, "homeView");
    views.Require(root, "hudView");
    views.Require(root, "winningView", true);

    PoolTable table = BuildPoolTable(scene, physics->CreateWorld());
    scene.CreateObject("Drawing").AddComponent<Drawing3D>();
    AddKitBootstrap(scene, &table.physics->World());
    scene.CreateObject("Debuger").AddComponent<Cuewright::Debuger>().text = Widget::Require<Label>(root, "debugText");

    auto& ui = *table.ui;
    ui.gameInfoUI.infoView = views.Require(root, "infoView", true);
    ui.gameInfoUI.infoText = Widget::Require<Label>(root, "infoText");
    ui.gameErrorInfoUI.infoView = views.Require(root, "errorView", true);
    ui.gameErrorInfoUI.infoText = Widget::Require<Label>(root, "errorText");
    ui.profilesAndChatButtons = Widget::Require<Widget>(root, "profilesAndChatButtons");

    Object& hudObject = scene.CreateObject("Hud");
    hudObject.AddComponent<AudioSource>();
    auto& hud = hudObject.AddComponent<Pool::PoolHud>();
    hud.shell = table.shell;
    hud.ui = &ui;
    hud.cue = table.cue;
    hud.referee = table.referee;
    hud.relay = table.relay;
    for (auto* force : table.table->GetComponentsInChildren<Cuewright::CueForce>(true))
        if (force->disableIfNotTouchScreen)
            hud.power = force;
    hud.orbit = table.table->GetComponentInChildren<Cuewright::Camera3DController>(true);
    auto button = [&](const char* name) { return Widget::Require<Button>(root, name); };
    auto widget = [&](const char* name) { return Widget::Require<Widget>(root, name); };
    auto label = [&](const char* name) { return Widget::Require<Label>(root, name); };
    hud.trainingButton = button("trainingButton");
    hud.playWithAIButton = button("playWithAIButton");
    hud.hotseatButton = button("hotseatButton");
    hud.loginButton = button("loginButton");
    hud.playOfflineButton = button("playOfflineButton");
    hud.playAgainButton = button("playAgainButton");
    hud.menuButton = button("menuButton");
    hud.leaveButton = button("leaveButton");
    hud.chatButton = button("chatButton");
    hud.cameraToggle = button("cameraToggle");
    for (int i = 0; i < 6; ++i)
        hud.chatPhrases.push_back(button(("chatPhrase" + std::to_string(i)).c_str()));
    hud.powerBar = widget("powerBar");
    hud.spinPad = widget("spinPad");
    hud.elevationSlider = widget("elevationSlider");
    hud.orbitPad = widget("orbitPad");
    hud.chatList = widget("chatList");
    hud.myPanel = widget("myPanel");
    hud.otherPanel = widget("otherPanel");
    hud.myBubble = widget("myBubble");
    hud.otherBubble = widget("otherBubble");
    hud.homeCoins = label("homeCoins");
    hud.homePlayerName = label("homePlayerName");
    hud.prizeLabel = label("prizeLabel");
    hud.emailField = Widget::Require<InputField>(root, "emailField");
    hud.passwordField = Widget::Require<InputField>(root, "passwordField");
    hud.popup = Popup::Find(root, "popup");
    hud.winnerTitle = label("winnerTitle");
    hud.winnerCoins = label("winnerCoins");
    hud.Wire();

    std::string name = engine.Prefs().GetString("PoolLobbyPlayerName", "Player Name");
    int coins = engine.Prefs().GetInt(name + "_Coins", 0);
    hud.homeCoins.SetText(std::to_string(coins > 0 ? coins : table.relay->coins));
    hud.homePlayerName.SetText(name);

    views.SetGraph({
        {"ShowLoginScreen", {"loginView"}, {"*"}},
        {"ResetGameUI", {"loginView"}, {"*"}},
        {"ShowHomeScreen", {"homeView"}, {"*"}},
        {"ShowHUD", {"hudView"}, {"*"}},
        {"ShowWinningScreen", {"winningView"}, {}},
    });
    // A new rack from Play again goes straight to the table; otherwise the guest's way in is the sign-in form,
    // and after the first visit the home screen.
    bool replay = table.shell->replayMode != Pool::GameManager::Mode::None;
    if (!replay) {
        bool visited = engine.Prefs().GetInt("IsFirstTimeStarted", 0) == 1;
        engine.Prefs().SetInt("IsFirstTimeStarted", 1);
        views.Send(visited ? "ShowHomeScreen" : "ShowLoginScreen");
    }
    StartPoolTable(table);
}

} // namespace Vantoro::Scenes
