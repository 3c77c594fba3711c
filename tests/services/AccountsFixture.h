#pragma once
// The account and app services of the game scene on an engine whose network, sockets, device and vendor kits are
// the test's: requests wait for the test's answers, kits answer what the test scripted, and the data folder is a
// fresh one. The components are built as the game scene builds them, with the services at SERVER.

#include "core/Player.h"
#include "core/TempFolder.h"
#include "core/WebService.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "services/accounts/AppleSignInHandler.h"
#include "services/accounts/LeaderBoardSignInHandler.h"
#include "services/accounts/SignInManager.h"
#include "services/ads/AdsManager.h"
#include "services/connectivity/InternetReachability.h"
#include "services/messaging/FirebaseHandler.h"
#include "services/messaging/RemoteValuesManager.h"
#include "support/FakeSockets.h"
#include "support/FakeVendors.h"
#include "support/Frames.h"
#include "support/ScriptedHttp.h"
#include "support/TestDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantoro::Testing {

inline const std::string SERVER = "http://services.test";

// A sign-in reply of the back end for a user record given as JSON members.
inline std::string SignInReply(const std::string& userMembers, const std::string& token = "token-1") {
    return R"({"statusCode":200,"message":"ok","status":true,"type":"","data":{"user":{)" + userMembers +
           R"(},"sessionToken":")" + token + R"("}})";
}
inline std::string Refusal(const std::string& type) {
    return R"({"statusCode":200,"message":"refused","status":false,"type":")" + type + R"("})";
}

class AccountsTest : public ::testing::Test {
protected:
    AccountsTest()
        : device(folder.Path()),
          engine(Ports{.http = &http, .device = &device, .sockets = &sockets, .vendors = &vendors}) {
        vendors.google = &google;
        vendors.facebook = &facebook;
        vendors.playGames = &playGames;
        vendors.ads = &ads;
        engine.Scenes().Register({"Test", "", nullptr});
        engine.Scenes().Load("Test");
        Step();
        ResetStatics();
    }
    ~AccountsTest() override { ResetStatics(); }

    static void ResetStatics() {
        WebService::usetoken = false;
        WebService::sessionToken.clear();
        SignInManager::SetTempPlayer({});
        Carrom::Player::ResetPlayer();
        FirebaseHandler::deviceToken = "placehld";
        FirebaseHandler::hasToken = false;
    }

    // The services as the game scene adds them, woken at the next frame.
    void Build(bool automated = false) {
        // As a scene builder does: the fields are set before anything wakes.
        Engine::WakeHold hold(engine);
        Scene& scene = *engine.Scenes().Active();
        scene.CreateObject("WebService").AddComponent<WebService>();
        reachability = &scene.CreateObject("InternetReachability").AddComponent<InternetReachability>();
        Object& messaging = scene.CreateObject("FirebaseHandler");
        firebase = &messaging.AddComponent<FirebaseHandler>();
        firebase->serverUrl = SERVER;
        remoteValues = &messaging.AddComponent<RemoteValuesManager>();
        Object& accounts = scene.CreateObject("SignInManager");
        leaderBoard = &accounts.AddComponent<LeaderBoardSignInHandler>();
        signIn = &accounts.AddComponent<SignInManager>();
        signIn->leaderBoardSignInHandler = leaderBoard;
        signIn->serverUrl = SERVER;
        signIn->facebookPictureHost = "http://pictures.test";
        signIn->isAutomatedTestingEnabled = automated;
        Record(*signIn);
    }

    // Every event of the sign-in manager, in order, as a line of text.
    void Record(SignInManager& manager) {
        kept += manager.onSignInComplete.Add([this](bool ok, std::string type) { Note("complete", ok, type); });
        kept += manager.onStartVerifySession.Add([this] { events.push_back("startVerify"); });
        kept += manager.onTryVerify.Add([this](bool online) { Note("tryVerify", online); });
        kept += manager.onVerifySession.Add([this](bool ok) { Note("verify", ok); });
        kept += manager.onForgotPassword.Add([this](bool ok, std::string text) { Note("forgot", ok, text); });
        kept += manager.onGetSocialDetails.Add(
            [this](bool ok, const PlayerProfileData& profile) { Note("details", ok, profile.socialID); });
        kept += manager.onTempPlayerFilled.Add(
            [this](const SignInCallBack& reply) { Note("filled", reply.data.user._id); });
        kept += manager.forSocketLogin.Add([this](std::string id, std::string token) { Note("socket", id, token); });
    }

    template <typename... Parts>
    void Note(const char* name, const Parts&... parts) {
        std::string line = name;
        ((line += " " + ToText(parts)), ...);
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        events.push_back(line);
    }

    void Step(int frames = 1) { Testing::RunFrames(engine, frames); }
    void StepFor(Seconds seconds) { Testing::RunFor(engine, seconds); }
    // Past the sign-in manager's start: its one-second wait and the connectivity check.
    void Started() { StepFor(1.1); }

    // Answers the oldest open request for the address, and lets the answer arrive.
    void Answer(const std::string& path, HttpResponse response) {
        ASSERT_TRUE(http.Answer(SERVER + path, std::move(response))) << "no request for " << path;
        Step(2);
    }
    void Answer(const std::string& path, const std::string& body) { Answer(path, ScriptedHttp::Ok(body)); }

    // The body of the last request for the address.
    std::string BodyOf(const std::string& path) const {
        for (auto it = http.Requests().rbegin(); it != http.Requests().rend(); ++it)
            if (it->request.url == SERVER + path)
                return it->request.body;
        return "(none)";
    }

    Settings& Prefs() { return engine.Prefs(); }

    TempFolder folder;
    ScriptedHttp http;
    TestDevice device;
    FakeSockets sockets;
    FakeSocialKit google, facebook, playGames;
    FakeAdsKit ads;
    VendorPorts vendors;
    Engine engine;

    InternetReachability* reachability = nullptr;
    FirebaseHandler* firebase = nullptr;
    RemoteValuesManager* remoteValues = nullptr;
    LeaderBoardSignInHandler* leaderBoard = nullptr;
    SignInManager* signIn = nullptr;
    std::vector<std::string> events;
    Subscriptions kept;
};

} // namespace Vantoro::Testing
