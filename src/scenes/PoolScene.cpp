/*
 * Puts together the pool game's start, loader and table scenes. The table scene carries most of
 * the work: BuildPoolTable returns a set of pointers to the objects it made, and BuildPool copies
 * them into the hud and fills the UIManager's fields with views and widgets found under the
 * scene's root. The order matters, because the screens, cue, referee and relay all come from that
 * result, and the hud is wired only after its fields are set. Control passes to the game shell
 * last, through StartPoolTable.
 */
#include "core/WebService.h"
#include "engine/Audio.h"
#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/Render3D.h"
#include "engine/Settings.h"
#include "pool/kit/KitObjects.h"
#include "pool/kit/MenuController.h"
#include "pool/session/GameManager.h"
#include "pool/session/GameMenu.h"
#include "pool/session/ServerController.h"
#include "pool/shell/GameManager.h"
#include "pool/shell/PoolHud.h"
#include "pool/shell/PoolSignInManager.h"
#include "pool/shell/UIManager.h"
#include "pool/table/CueController.h"
#include "pool/table/CueControls.h"
#include "pool/table/TablePhysics.h"
#include "scenes/PoolTable.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenes.h"
#include "services/connectivity/InternetReachability.h"

namespace Vantoro::Scenes {

namespace {

// The kit's bootstrap: the first scene of the pool game to start makes the one kit controller, whose game scene
// is the pool table's own and whose splash is the loader scene.
void AddKitBootstrap(Scene& scene, PhysicsWorld3D* world) {
    auto& generator = scene.CreateObject("MenuControllerGenerator").AddComponent<Cuewright::MenuControllerGenerator>();
    generator.world = world;
    // The recipe is only stored here and fills in whichever controller it is later given. It
    // captures nothing, so it holds no reference to this scene or its world.
    generator.controllerPrefab = [](Cuewright::MenuController& controller) {
        controller.buildScenes = BuildOrder();
        controller.game = POOL;
        controller.loader = POOL_LOADER;
        // The preloader sits on the controller's own object, and the two point at each other, so
        // both links have to be set.
        controller.preloader = &controller.GetObject().AddComponent<Cuewright::Preloader>();
        controller.preloader->controller = &controller;
    };
}

} // namespace

void AddPoolAccounts(Scene& scene, Pool::UIManager& ui) {
    const Config& config = Deployment();
    // An existing WebService is reused, so building the table scene again does not add a second
    // one. The objects below have no such check and are made on each call.
    if (!WebService::Instance)
        scene.CreateObject("WebService").AddComponent<WebService>();
    scene.CreateObject("InternetReachability").AddComponent<InternetReachability>();
    scene.CreateObject("InternetCheker").AddComponent<InternetCheker>();
    Object& accounts = scene.CreateObject("SignInManager");
    auto& signIn = accounts.AddComponent<Pool::PoolSignInManager>();
    std::string address = config.Text("pool.apiBaseUrl");
    // The pool's own address wins when it is set; an empty one falls back to the general
    // "services" entry.
    signIn.POOL_API_BASE_URL = address.empty() ? config.Text("services") : address;
    signIn.isAutomatedTestingEnabled = config.Flag("automatedTesting");
    accounts.AddComponent<Pool::MultiplayerManager>();
    ui.signInManager = &signIn;
}

void BuildPoolStart(Scene& scene) {
    // This scene has no table and so no physics world; BuildPool passes the table's world instead.
    AddKitBootstrap(scene, nullptr);
    scene.CreateObject("GameStart").AddComponent<Cuewright::StartScene>();
}

void BuildPoolLoader(Scene& scene) {
    scene.CreateObject("Loader").AddComponent<Cuewright::Loader>();
}

void BuildPool(Scene& scene) {
    Physics3DPort* physics = GetPhysics3D();
    // Checked before anything is added to the scene, so a platform without 3D physics leaves no
    // half-built table behind.
    if (!physics)
        throw SceneBuildError{"the pool table needs the platform's 3D physics"};
    Engine& engine = scene.GetEngine();
    UiNode root = scene.ViewRoot();
    auto& views = engine.Views();
    views.Require(root, "loginView");
    views.Require(root, "homeView");
    views.Require(root, "hudView");
    views.Require(root, "winningView", true);
    views.Require(root, "signUpView");

    // The new world is moved into the table's TablePhysics component, which owns it from then on.
    // That is why the bootstrap below borrows its address from table.physics.
    PoolTable table = BuildPoolTable(scene, physics->CreateWorld());
    scene.CreateObject("Drawing").AddComponent<Drawing3D>();
    AddKitBootstrap(scene, &table.physics->World());
    scene.CreateObject("Debuger").AddComponent<Cuewright::Debuger>().text = Widget::Require<Label>(root, "debugText");

    auto& ui = *table.ui;
    AddPoolAccounts(scene, ui);
    ui.loaderScreen = views.Require(root, "loaderScreen", true);
    ui.loaderScreenTransparent = views.Require(root, "loaderScreenTransparent", true);
    ui.popup = Popup::Find(root, "popup");
    ui.loginEmailField = Widget::Require<InputField>(root, "emailField");
    ui.loginPasswordField = Widget::Require<InputField>(root, "passwordField");
    ui.signUpNameField = Widget::Require<InputField>(root, "signUpNameField");
    ui.signUpEmailField = Widget::Require<InputField>(root, "signUpEmailField");
    ui.signUpPasswordField = Widget::Require<InputField>(root, "signUpPasswordField");
    ui.signUpConfirmPasswordField = Widget::Require<InputField>(root, "signUpConfirmPasswordField");
    // The hud looks up the same "powerBar" name further down, so renaming the widget means
    // changing both places.
    ui.cueSlider = Widget::Require<Widget>(root, "powerBar");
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
    hud.menu = &hudObject.AddComponent<Cuewright::GameMenu>();
    // The table is still inactive here, so this search and the one for the orbit control ask for
    // inactive children too. BuildPoolTable clears disableIfNotTouchScreen on the elevation's
    // CueForce, which keeps the loop from taking it for the power bar. With several matches the
    // last one would win.
    for (auto* force : table.table->GetComponentsInChildren<Cuewright::CueForce>(true))
        if (force->disableIfNotTouchScreen)
            hud.power = force;
    hud.orbit = table.table->GetComponentInChildren<Cuewright::Camera3DController>(true);
    // These helpers capture root by reference, so they must not be kept beyond this function.
    auto button = [&](const char* name) { return Widget::Require<Button>(root, name); };
    auto widget = [&](const char* name) { return Widget::Require<Widget>(root, name); };
    auto label = [&](const char* name) { return Widget::Require<Label>(root, name); };
    hud.trainingButton = button("trainingButton");
    hud.playWithAIButton = button("playWithAIButton");
    hud.hotseatButton = button("hotseatButton");
    hud.loginButton = button("loginButton");
    hud.forgotPasswordButton = button("forgotPasswordButton");
    hud.createAccountButton = button("createAccountButton");
    hud.signUpButton = button("signUpButton");
    hud.signUpBackButton = button("signUpBackButton");
    hud.logoutButton = button("logoutButton");
    hud.playOfflineButton = button("playOfflineButton");
    hud.playAgainButton = button("playAgainButton");
    hud.menuButton = button("menuButton");
    hud.leaveButton = button("leaveButton");
    hud.powerBar = widget("powerBar");
    hud.spinPad = widget("spinPad");
    hud.pausedBanner = widget("pausedBanner");
    // Dereferences hud.menu, so the GameMenu component has to be added before this call.
    PoolControls controls = BuildPoolControls(scene, table, *hud.menu);
    hud.cameraToggle = controls.cameraToggle;
    hud.orbitPad = controls.orbit;
    hud.elevationSlider = controls.elevation;
    hud.bubbles = controls.bubbles;
    hud.chat = controls.chat;
    hud.myPanel = widget("myPanel");
    hud.otherPanel = widget("otherPanel");
    hud.myBubble = widget("myBubble");
    hud.otherBubble = widget("otherBubble");
    hud.homeCoins = label("homeCoins");
    hud.homePlayerName = label("homePlayerName");
    hud.prizeLabel = label("prizeLabel");
    hud.winnerTitle = label("winnerTitle");
    hud.winnerCoins = label("winnerCoins");
    // A new hud field belongs above this call, so that it is already set when Wire runs.
    hud.Wire();

    // The event names must match those sent below: ShowHomeScreen leads to homeView,
    // ShowLoginScreen to loginView. The graph is set before the first Send.
    views.SetGraph({
        {"ShowLoginScreen", {"loginView"}, {"*"}},
        {"ShowSignUpScreen", {"signUpView"}, {"*"}},
        {"ResetGameUI", {"loginView"}, {"*"}},
        {"ShowHomeScreen", {"homeView"}, {"*"}},
        {"ShowHUD", {"hudView"}, {"*"}},
        {"ShowWinningScreen", {"winningView"}, {}},
    });
    // A new rack from Play again goes straight to the table. The run's first visit opens on the sign-in form, and
    // the sign-in's answers lead on from there; once that has run, a visit opens on the home screen.
    bool replay = table.shell->replayMode != Pool::GameManager::Mode::None;
    // The shell is kept across scenes, so replayMode can carry a choice made in an earlier copy of
    // this scene. With any mode but None no event is sent here.
    if (!replay)
        views.Send(Pool::PoolSignInManager::StartedThisRun() ? "ShowHomeScreen" : "ShowLoginScreen");
    // A shell kept from an earlier scene receives this scene's table, cue, screens, rules and
    // relay only in this call. It comes last, when the screens' fields and the hud are already
    // filled in.
    StartPoolTable(table);
}

} // namespace Vantoro::Scenes
