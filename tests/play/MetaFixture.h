#pragma once
// The game scene signed in as a guest on the real local services, served from a thread of the test program on a
// free port and a folder of its own, through the driver and the real widget tree. Requests may be made to fail:
// the fixture stands between the game and its network and fails the ones the test names.

#include "Driver.h"
#include "Tappable.h"
#include "core/Player.h"
#include "core/SignIn.h"
#include "core/WebService.h"
#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Views.h"
#include "match/GameManager.h"
#include "meta/DeviceTime.h"
#include "server/Operator.h"
#include "server/Services.h"
#include "services/accounts/SignInManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>
#include <thread>

namespace Vantoro::Testing {

// Passes requests on to the real network, except those the test marks: a request that fails before it leaves (it
// completes as a transport failure, having reached no server), or one whose reply is lost after the services took
// it. A mark may carry an action, run at that moment: the game's or the services' end, say.
class FaultyHttp : public HttpPort {
public:
    enum class Fault { BeforeSent, ReplyLost };

    explicit FaultyHttp(HttpPort& real) : real(real) {}

    // The next request whose method and address end match fails; the rest go through.
    void FailNext(std::string method, std::string pathEnd, Fault fault = Fault::BeforeSent,
                  std::function<void()> action = {}) {
        failing.push_back({std::move(method), std::move(pathEnd), fault, std::move(action)});
    }
    int Failed() const { return failed; }
    int InFlight() const { return inFlight; }
    // The game is dead: nothing more leaves, and no reply reaches it.
    void Die() { dead = true; }
    const std::vector<std::string>& Seen() const { return seen; }

    std::uint64_t Send(HttpRequest request, std::function<void(HttpResponse)> done) override {
        if (dead)
            return next++;
        seen.push_back(request.method + " " + request.url);
        for (auto rule = failing.begin(); rule != failing.end(); ++rule)
            if (rule->method == request.method && request.url.ends_with(rule->pathEnd)) {
                Rule fired = std::move(*rule);
                failing.erase(rule);
                ++failed;
                if (fired.fault == Fault::ReplyLost) {
                    ++inFlight;
                    return real.Send(std::move(request),
                                     [this, fired = std::move(fired), done = std::move(done)](HttpResponse) {
                                         --inFlight;
                                         if (fired.action)
                                             fired.action();
                                         if (!dead)
                                             done({false, 0, {}, "reply lost on purpose"});
                                     });
                }
                if (fired.action)
                    fired.action();
                std::uint64_t id = next++;
                ready.push_back({id, std::move(done)});
                return id;
            }
        ++inFlight;
        return real.Send(std::move(request), [this, done = std::move(done)](HttpResponse response) {
            --inFlight;
            done(std::move(response));
        });
    }
    void Cancel(std::uint64_t request) override {
        if (request >= FIRST)
            std::erase_if(ready, [&](auto& entry) { return entry.first == request; });
        else
            real.Cancel(request);
    }
    void Poll() override {
        auto due = std::move(ready);
        ready.clear();
        if (dead)
            return;
        for (auto& [id, done] : due)
            done({false, 0, {}, "failed on purpose"});
        real.Poll();
    }

private:
    struct Rule {
        std::string method;
        std::string pathEnd;
        Fault fault;
        std::function<void()> action;
    };
    static constexpr std::uint64_t FIRST = 1ull << 60;
    HttpPort& real;
    std::vector<Rule> failing;
    std::vector<std::pair<std::uint64_t, std::function<void(HttpResponse)>>> ready;
    std::vector<std::string> seen;
    std::uint64_t next = FIRST;
    int failed = 0;
    int inFlight = 0;
    bool dead = false;
};

class MetaTest : public ::testing::Test {
protected:
    // clockShift: how far the device's clock is off, in milliseconds, from the start.
    explicit MetaTest(std::int64_t clockShift = 0)
        : folder(std::filesystem::temp_directory_path() /
                 ("meta-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          services(std::make_unique<Services::Services>(
              Services::Options{.address = "127.0.0.1", .port = 0, .dataDir = Clean(folder / "services")})) {
        port = services->Listen();
        thread = std::thread([this] { services->Run(); });
        Carrom::DeviceTime::SetShift(clockShift);
        Deployment().Override("services", Url());
        StartGame();
    }
    ~MetaTest() override {
        Carrom::DeviceTime::SetShift(0);
        driver.reset();
        faulty.reset();
        Deployment().Override("services", "");
        StopServices();
        std::filesystem::remove_all(folder);
    }

    // The game on the data folder, at home.
    void StartGame() {
        Drive::Options options;
        options.scene = "Game";
        options.dataFolder = (folder / "game").string();
        options.services = Url();
        driver = std::make_unique<Drive::Driver>(options);
        // The one place the test reaches into the engine: between the game and its network.
        Ports& ports = const_cast<Ports&>(Engine::Get().GetPorts());
        faulty = std::make_unique<FaultyHttp>(*ports.http);
        ports.http = faulty.get();
        startSignInDone = false;
        Await("homeView");
    }
    // The game's end as a kill gives it: only what was on disk at that moment survives.
    void KeepDiskAsItIs() {
        std::filesystem::remove_all(folder / "disk");
        std::filesystem::copy(folder / "game", folder / "disk", std::filesystem::copy_options::recursive);
        killed = true;
        faulty->Die();
    }
    // Starts the game again on the disk that the kill left.
    void StartAfterKill() {
        driver.reset();
        faulty.reset();
        std::filesystem::remove_all(folder / "game");
        std::filesystem::rename(folder / "disk", folder / "game");
        killed = false;
        StartGame();
    }
    void StopServices() {
        if (!services)
            return;
        services->Stop();
        thread.join();
        services.reset();
    }
    // The services again, on the same port and folder.
    void StartServices() {
        services = std::make_unique<Services::Services>(
            Services::Options{.address = "127.0.0.1", .port = port, .dataDir = folder / "services"});
        services->Listen();
        thread = std::thread([this] { services->Run(); });
    }

    static std::filesystem::path Clean(std::filesystem::path path) {
        std::filesystem::remove_all(path.parent_path());
        return path;
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

    Json Run(const std::string& command) { return driver->Execute(command); }
    void Do(const std::string& command) {
        Json answer = Run(command);
        ASSERT_TRUE(answer["ok"].GetBool().value_or(false)) << command << ": " << answer.Dump();
    }
    // A step of a play-through: the command, and then a screen that still offers a control to press.
    void Step(const std::string& command) {
        Do(command);
        std::string deadEnd = DeadEnd(*driver);
        ASSERT_TRUE(deadEnd.empty()) << "after " << command << ": " << deadEnd;
    }
    // Lets game time pass until the condition holds; false after `seconds` of real time, since the services
    // answer in real time however fast the frames go.
    bool Until(double seconds, const std::function<bool()>& condition) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline && !killed) {
            if (condition())
                return true;
            driver->Advance(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }
    // The driver's "until", with a real-time deadline.
    void Await(const std::string& what, double seconds = 10) {
        bool seen = Until(seconds, [&] { return Run("until 0.02 " + what)["ok"].GetBool().value_or(false); });
        ASSERT_TRUE(seen) << "gave up waiting for " << what;
    }
    bool Shown(const std::string& text) {
        std::string state = Run("state").Dump();
        return state.find(text) != std::string::npos;
    }

    Carrom::GameManager& Hub() { return *Carrom::GameManager::Instance; }
    const Carrom::PlayerData& Profile() { return Carrom::Player::PlayerData(); }

    // A guest sign-in of this device, as the sign-in screen makes it; waits for the profile. The game's own sign-in
    // at start is let finish first, so that the two don't cross.
    void SignIn() {
        if (!startSignInDone) {
            ASSERT_TRUE(Until(10, [] { return WebService::usetoken; })) << "the sign-in at start did not come back";
            startSignInDone = true;
        }
        std::string before = Carrom::Player::HasPlayerData() ? Profile().playerServerId : "";
        bool done = false;
        Subscription heard = Hub().signInManager->onSignInComplete.Add([&](bool, std::string) { done = true; });
        Hub().signInManager->SocialLogin(SignIn::GUEST);
        ASSERT_TRUE(Until(10, [&] { return done; })) << "no sign-in answer";
        driver->Advance(0.2);
        ASSERT_FALSE(Profile().playerServerId.empty());
    }

    // A sign-in, and the day's reward that greets it put away unclaimed.
    void SignInPastTheReward() {
        SignIn();
        if (Until(2, [] { return Engine::Get().Views().IsActiveView("dailyRewardView"); })) {
            // The sign-in's loader may still be over the popup while the services answer.
            Await("dailyRewardView");
            Do("wait 0.5");
            Do("tap dailyRewardClose");
        }
        Do("wait 0.6");
    }

    void OpenStore() {
        Do("tap storeButton");
        Do("wait 0.5");
        Await("Royal");
        Await("storeView");
    }
    // Buys a priced item by its tile, answering the question.
    void Buy(const std::string& tile) {
        Do("tap buy" + tile);
        Await("Do you want to get this item?");
        Do("tap Yes");
        Do("wait 0.3");
        Do("wait 0.3");
    }

    // What the services hold for the player.
    Json Record() {
        std::optional<Json> parsed;
        bool done = false;
        WebService::Instance->SendRequest(
            Url() + "/v1/game/get_user_data/" + Profile().playerServerId, "",
            [&](bool ok, std::string text) {
                done = true;
                if (ok)
                    parsed = Json::Parse(text);
            },
            "GET", true);
        EXPECT_TRUE(Until(5, [&] { return done; }));
        return parsed.value_or(Json());
    }
    static bool Owns(const std::vector<int>& owned, int item) {
        return std::find(owned.begin(), owned.end(), item) != owned.end();
    }
    static bool Holds(const Json& list, int item) {
        if (const Json::Array* items = list.GetArray())
            for (const Json& entry : *items)
                if (entry.GetInteger() == item)
                    return true;
        return false;
    }

    // Logs out from home through the settings screen.
    void Logout() {
        Do("tap settingsButton");
        Await("settingsScreenView");
        Do("wait 0.5");
        Do("tap logoutButton");
        Await("Yes");
        Do("wait 0.5");
        Do("tap Yes");
        Do("wait 0.5");
        ASSERT_TRUE(WebService::sessionToken.empty()) << "signed out";
    }

    // An operator's command on the services' folder.
    bool Command(const std::vector<std::string>& words) {
        std::ostringstream out, err;
        return Services::RunCommand(folder / "services", words, out, err) == 0;
    }

    bool startSignInDone = false;
    bool killed = false;
    std::filesystem::path folder;
    std::unique_ptr<Services::Services> services;
    std::uint16_t port = 0;
    std::thread thread;
    std::unique_ptr<Drive::Driver> driver;
    std::unique_ptr<FaultyHttp> faulty;
};

} // namespace Vantoro::Testing
