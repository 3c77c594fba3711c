// The pool game's accounts as its scene adds them, over curl against the real local services on a free port:
// what the pool screens make of each answer of the pool sign-in manager.

#include "core/TempFolder.h"
#include "core/WebService.h"
#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "engine/Views.h"
#include "platform/http/CurlHttp.h"
#include "pool/shell/GameManager.h"
#include "pool/shell/PlayerData.h"
#include "pool/shell/PoolSignInManager.h"
#include "pool/shell/UIManager.h"
#include "scenes/PoolTable.h"
#include "scenes/Scenes.h"
#include "server/Services.h"
#include "services/connectivity/InternetReachability.h"
#include "support/FakeVendors.h"
#include "support/TestDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Vantoro {
namespace {

// Drives the pool sign-in against a service thread answering real requests while the test's own
// thread steps the engine. Tests load the Pool scene with Start, act through Manager(), then wait
// with Until, since answers arrive over later frames. Outcomes are read from the last view event,
// the UI's last popup and the static player. That player, the web session and the deployment
// settings outlive a fixture, so Reset and the destructor put them back.
class PoolAccounts : public ::testing::Test {
protected:
    PoolAccounts()
        : device(phone.Path()), http(Platform::CreateCurlHttp()),
          engine(Ports{.http = http.get(), .device = &device, .vendors = &vendors}) {
        vendors.google = &google;
        // A fixture is built for each test, but the deployment settings are shared by the process,
        // so only the first one declares them.
        static bool declared = false;
        if (!declared)
            Scenes::DeclareSettings(Deployment());
        declared = true;
        // Listen gives back the port actually obtained for the requested 0; the address put into
        // "services" below depends on it.
        port = services.Listen();
        thread = std::thread([this] { services.Run(); });
        Deployment().Override("services", "http://127.0.0.1:" + std::to_string(port));
        engine.Scenes().Register(
            {"Pool", "", [this](Scene& scene) {
                 // The shell is kept across loads, so a second load in the same run finds
                 // signInStarted still set. The UIManager is made anew each time, and ui points at
                 // the latest.
                 if (!Pool::GameManager::Instance) {
                     Object& shell = scene.CreateObject("PoolShell");
                     Pool::GameManager::Instance = &shell.AddComponent<Pool::GameManager>();
                     KeepAcrossScenes(shell);
                 }
                 ui = &scene.CreateObject("Match").AddComponent<Pool::UIManager>();
                 Scenes::AddPoolAccounts(scene, *ui);
                 // The pool screens' events, with no views to move.
                 std::vector<Route> routes;
                 for (const char* event : {"ShowLoginScreen", "ShowHomeScreen", "ShowHUD", "ResetGameUI"})
                     routes.push_back({event, {}, {}});
                 engine.Views().SetGraph(routes);
             }});
        engine.Scenes().Register({"Empty", "", [](Scene&) {}});
        Reset();
    }
    // Stop comes before join, which would otherwise wait on a Run still serving. The overrides are
    // emptied so the next test does not inherit these addresses.
    ~PoolAccounts() override {
        engine.Scenes().Load("Empty");
        Deployment().Override("services", "");
        Deployment().Override("pool.apiBaseUrl", "");
        services.Stop();
        thread.join();
        Reset();
    }
    // As a new run of the app: the shell forgets that the sign-in has run.
    static void Reset() {
        // The constructor calls this before its Pool scene has loaded, so there may be no shell
        // yet. The engine's stored preferences are not touched, only state held in memory.
        if (Pool::GameManager::Instance)
            Pool::GameManager::Instance->signInStarted = false;
        WebService::usetoken = false;
        WebService::sessionToken.clear();
        SignInManager::SetTempPlayer({});
        Pool::Player::ResetPlayer();
    }

    void Start() {
        engine.Scenes().Load("Pool");
        Frame();
    }
    // Passes the real time since the last frame, at least the 2 ms slept, which also leaves the
    // service thread room to answer.
    void Frame() {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        auto now = std::chrono::steady_clock::now();
        engine.Frame(std::chrono::duration<double>(now - lastFrame).count());
        lastFrame = now;
    }
    // A condition that already holds costs no frame, and it is checked once more after the
    // deadline so the last frame's effect counts.
    bool Until(const std::function<bool()>& condition, double seconds = 10) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition() && std::chrono::steady_clock::now() < deadline)
            Frame();
        return condition();
    }
    const std::string& Navigation() { return engine.Views().LastEvent(); }
    // Needs a Start first: ui is null until the Pool scene has loaded.
    Pool::PoolSignInManager& Manager() { return *ui->signInManager; }

    // Declaration order matters: services reads servicesFolder's path, and engine, declared after
    // the ports it points to, is destroyed before them.
    Testing::TempFolder servicesFolder, phone;
    Services::Services services{Services::Options{.address = "127.0.0.1", .port = 0, .dataDir = servicesFolder.Path()}};
    std::uint16_t port = 0;
    std::thread thread;
    Testing::TestDevice device;
    std::unique_ptr<HttpPort> http;
    Testing::FakeSocialKit google;
    VendorPorts vendors;
    Engine engine;
    Pool::UIManager* ui = nullptr;
    std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now();
};

TEST_F(PoolAccounts, ANewAccountLandsHomeAndItsSessionLetsItInAtTheNextStart) {
    Start();
    // No session is stored: the start leads to the sign-in form.
    ASSERT_TRUE(Until([&] { return Navigation() == "ShowLoginScreen"; }));
    Manager().SignUpWithEmail("cue@example.com", "secret-1", "Cue Master");
    ASSERT_TRUE(Until([&] { return Navigation() == "ShowHomeScreen"; }));
    EXPECT_FALSE(ui->isOfflineMode);
    ASSERT_NE(Pool::Player::gameUser, nullptr);
    EXPECT_TRUE(Pool::Player::gameUser->isLoggedIn);
    EXPECT_EQ(Pool::Player::gameUser->playerName, "Cue Master");
    EXPECT_EQ(engine.Prefs().GetString("PoolLobbyPlayerName", ""), "Cue Master") << "its matches go by its name";

    // A new run: the stored session is verified, and the player is let in without the form.
    Reset();
    Start();
    ASSERT_TRUE(Until([&] { return Pool::Player::gameUser && Pool::Player::gameUser->isLoggedIn; }));
    EXPECT_EQ(Navigation(), "ShowHomeScreen");
    EXPECT_EQ(Pool::Player::GetPlayerData().email, "cue@example.com");

    // Back from a match in the same run, the sign-in does not run again.
    engine.Scenes().Load("Pool");
    Frame();
    // Serves as a marker: a sign-in running again would send another event over it. The 90 frames
    // give it at least 180 ms to do so.
    engine.Views().Send("ShowHUD");
    for (int i = 0; i < 90; ++i)
        Frame();
    EXPECT_EQ(Navigation(), "ShowHUD");

    ui->LogoutGame();
    EXPECT_EQ(Navigation(), "ResetGameUI");
    EXPECT_TRUE(Pool::Player::GetPlayerData().playerName.starts_with("Guest_"));
}

TEST_F(PoolAccounts, ARefusedSignInSaysSoWhateverTheReason) {
    Start();
    ASSERT_TRUE(Until([&] { return Navigation() == "ShowLoginScreen"; }));
    Manager().SignUpWithEmail("eight@example.com", "secret-1", "Eight");
    ASSERT_TRUE(Until([&] { return Navigation() == "ShowHomeScreen"; }));
    // The account exists, so only the password is wrong, yet the popup gives no hint of which part
    // failed.
    Manager().LoginWithEmail("eight@example.com", "not-the-password");
    ASSERT_TRUE(Until([&] { return !ui->lastPopup.first.empty(); }));
    EXPECT_EQ(ui->lastPopup, std::make_pair(std::string("Server Error!"), std::string("Could not sign-in user.")));
}

TEST_F(PoolAccounts, AnAddressInTheClearBeyondThisMachineSendsNoPassword) {
    Deployment().Override("pool.apiBaseUrl", "http://example.com");
    Start();
    EXPECT_EQ(Manager().SERVER_URL(), "");
    Manager().LoginWithEmail("eight@example.com", "secret-1");
    ASSERT_TRUE(Until([&] { return !ui->lastPopup.first.empty(); }));
    EXPECT_EQ(ui->lastPopup.second, "Could not sign-in user.");
    // With https the same kind of host is accepted, and the trailing slash is dropped.
    Deployment().Override("pool.apiBaseUrl", "https://pool.example.com/");
    Start();
    EXPECT_EQ(Manager().SERVER_URL(), "https://pool.example.com");
}

TEST_F(PoolAccounts, AnOfflineStartOffersRetryAndPlayOffline) {
    // The local services still run; only the device reports no connection, and it must do so
    // before Start.
    device.reachable = false;
    Start();
    ASSERT_TRUE(Until([&] { return !ui->lastPopup.first.empty(); }));
    EXPECT_EQ(ui->lastPopup,
              std::make_pair(std::string("Oops!"), std::string("You are not connected to the internet.")));
    EXPECT_TRUE(ui->isOfflineMode);
}

} // namespace
} // namespace Vantoro
