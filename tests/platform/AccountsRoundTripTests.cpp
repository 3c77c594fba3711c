// The account and app services as the game scene adds them, over the real network ports (curl, Qt's WebSocket)
// against the real local services, served from a thread of this program on a free port and a folder of its own.

#include "core/Extensions.h"
#include "core/Player.h"
#include "core/TempFolder.h"
#include "core/WebService.h"
#include "engine/Codec.h"
#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "engine/Texture.h"
#include "match/GameManager.h"
#include "platform/http/CurlHttp.h"
#include "platform/socket/QtSocket.h"
#include "scenes/AccountsScene.h"
#include "scenes/Scenes.h"
#include "screens/UiManager.h"
#include "services/accounts/SignInManager.h"
#include "services/messaging/FirebaseHandler.h"
#include "services/messaging/RemoteValuesManager.h"
#include "services/social/MessageHandler.h"
#include "support/FakeVendors.h"
#include "support/LocalServices.h"
#include "support/TestDevice.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Vantoro {
namespace {

QCoreApplication& App() {
    // QCoreApplication keeps references to argc and argv, so they are static and outlive this
    // call. The object is made once, shared by the tests in this process, and reused if something
    // else already made it.
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app =
        QCoreApplication::instance() ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
    return *app;
}

using Testing::LocalServices;

// Holds a whole app for one test: local services, a test device, the real network ports and an
// engine whose "Game" scene adds the account services. A test calls Start, triggers something on
// signIn or firebase, then runs frames through Answered or Until, because replies are handled only
// while frames run.
class RoundTripTest : public ::testing::Test {
protected:
    RoundTripTest()
        : device(phone.Path()), http(Platform::CreateCurlHttp()), sockets(Platform::CreateQtSockets()),
          engine(Ports{.http = http.get(), .device = &device, .sockets = sockets.get(), .vendors = &vendors}) {
        App();
        // The engine was given the address of vendors, so a port filled in after its construction
        // is still seen.
        vendors.google = &google;
        // The settings are declared once per process, while the fixture is built anew for each
        // test.
        static bool declared = false;
        if (!declared)
            Scenes::DeclareSettings(Deployment());
        declared = true;
        // The services have a different address in each fixture, so the override has to be in
        // place before Start loads the scene.
        Deployment().Override("services", services.Url());
        engine.Scenes().Register({"Game", "", [this](Scene& scene) {
                                      auto added = Scenes::AddAccountServices(scene);
                                      // The raw pointers are refreshed at each load; those from
                                      // the previous scene must not be used after Start.
                                      signIn = &added.signInManager;
                                      firebase = &added.firebaseHandler;
                                  }});
        Reset();
    }
    ~RoundTripTest() override {
        // Runs before the members are destroyed, so the shared settings stop naming these services
        // before they shut down.
        Deployment().Override("services", "");
        Reset();
    }

    // These values are static and outlive both the scene and the engine. Clearing them between two
    // Starts imitates a new process: an account that returns afterwards must come from what was
    // stored, not from memory.
    static void Reset() {
        WebService::usetoken = false;
        WebService::sessionToken.clear();
        SignInManager::SetTempPlayer({});
        FirebaseHandler::deviceToken = "placehld";
        FirebaseHandler::hasToken = false;
    }

    // Loads the game scene's services afresh, as a new start of the app does.
    void Start() {
        // Drops the handlers on the old scene's services first, so that one answer is not counted
        // twice.
        kept.Clear();
        engine.Scenes().Load("Game");
        Frame();
        // Subscribed only after the load and a frame, once signIn points to the new scene's
        // object, and before the start's wait is over, so the first answer is not missed.
        kept += signIn->onSignInComplete.Add([this](bool ok, std::string type) {
            signedIn = ok;
            reason = type;
            // Sign-ins and session checks share this one counter, so Answered ends at whichever
            // comes first.
            answers++;
        });
        kept += signIn->onVerifySession.Add([this](bool ok) {
            verified = ok;
            answers++;
        });
    }

    // A frame as long as the wall clock says, as the game's window runs them: the start's one-second wait is then
    // a second here too, in which the push channel has time to open.
    void Frame() {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // Qt delivers its socket events only while its event loop is pumped; without this line the
        // push channel would stay silent.
        QCoreApplication::processEvents();
        auto now = std::chrono::steady_clock::now();
        engine.Frame(std::chrono::duration<double>(now - lastFrame).count());
        lastFrame = now;
    }

    // Frames until the condition holds, for at most ten seconds of real time: replies come at the machine's pace.
    bool Until(const std::function<bool()>& condition, double seconds = 10) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition() && std::chrono::steady_clock::now() < deadline)
            Frame();
        return condition();
    }

    // Lets the start's one-second wait and its check run, and waits for the answer it leads to.
    void Answered() {
        // Counts from the moment of the call: an answer that arrived in earlier frames does not
        // satisfy it. Call it straight after the action, with no frames between. A failed ASSERT
        // here leaves only this helper, and the test carries on.
        int before = answers;
        ASSERT_TRUE(Until([&] { return answers > before; }));
    }

    // The order of the members matters. The services and the device use the folders, and the
    // engine holds plain pointers to the device, the ports and vendors, so all of these are
    // declared before it and destroyed after it.
    Testing::TempFolder servicesFolder, phone;
    LocalServices services{servicesFolder.Path()};
    Testing::TestDevice device;
    std::unique_ptr<HttpPort> http;
    std::unique_ptr<SocketPort> sockets;
    Testing::FakeSocialKit google;
    VendorPorts vendors;
    Engine engine;

    SignInManager* signIn = nullptr;
    FirebaseHandler* firebase = nullptr;
    // Declared after the engine, so the subscriptions go before the objects they listen to.
    Subscriptions kept;
    std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now();
    bool signedIn = false, verified = false;
    std::string reason;
    int answers = 0;
};

TEST_F(RoundTripTest, AGuestGetsItsPushTokenFirstAndIsTheSameAccountAtTheNextStart) {
    Start();
    // The order is tested by the pair of waits: if the session check answered during these frames,
    // the Answered below would find nothing new and time out.
    ASSERT_TRUE(Until([] { return FirebaseHandler::hasToken; })) << "the push token comes before the sign-in";
    Answered();
    EXPECT_FALSE(verified) << "no token is stored yet";
    signIn->SocialLogin(SignIn::GUEST);
    Answered();
    ASSERT_TRUE(signedIn) << reason;
    // Copied, because Reset replaces the player and the second start is compared with this id.
    std::string id = SignInManager::TempPlayer().playerServerId;
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(SignInManager::TempPlayer().CurrentGold(), 5000);
    std::string token = FirebaseHandler::deviceToken;

    // The phone folder is left alone, so whatever the device stored is all the second start has to
    // go on.
    Reset();
    Start();
    Answered();
    EXPECT_TRUE(verified);
    EXPECT_EQ(SignInManager::TempPlayer().playerServerId, id);
    // Reset cleared hasToken, so this waits for the token to be handed out again before comparing
    // it.
    ASSERT_TRUE(Until([] { return FirebaseHandler::hasToken; }));
    EXPECT_EQ(FirebaseHandler::deviceToken, token) << "the device keeps its push token";
}

TEST_F(RoundTripTest, EmailAccountsAnswerWithTheServersReasons) {
    Start();
    Answered();
    // The steps share one account and depend on their order: the second needs the first to have
    // registered the address, and the ban has to come last, as it also stops the right password.
    struct Step {
        const char* name;
        std::function<void()> act;
        bool ok;
        std::string reason;
    } steps[] = {
        {"registers", [&] { signIn->SignUpWithEmail("asha@example.com", "secret1", "Asha"); }, true, ""},
        {"the e-mail is taken", [&] { signIn->SignUpWithEmail("asha@example.com", "secret2", "Asha"); }, false, "-5"},
        {"a wrong password", [&] { signIn->LoginWithEmail("asha@example.com", "wrong1"); }, false, "-4"},
        {"the right one", [&] { signIn->LoginWithEmail("asha@example.com", "secret1"); }, true, ""},
        {"banned",
         [&] {
             // Returns from the lambda alone when it fails; Answered then reports the missing
             // answer too.
             ASSERT_TRUE(services.Command({"ban", "asha@example.com"}));
             signIn->LoginWithEmail("asha@example.com", "secret1");
         },
         false, "-2"},
    };
    for (auto& step : steps) {
        step.act();
        // Exactly one act runs before each wait, so signedIn and reason belong to this step.
        Answered();
        EXPECT_EQ(signedIn, step.ok) << step.name;
        EXPECT_EQ(reason, step.reason) << step.name;
    }
    // The last step was refused, yet the player from the earlier sign-in is still there.
    EXPECT_EQ(SignInManager::TempPlayer().playerName, "Asha");
}

TEST_F(RoundTripTest, PushMessagesReachTheDeviceByTopicAndByToken) {
    Start();
    ASSERT_TRUE(Until([] { return FirebaseHandler::hasToken; }));
    Answered();
    signIn->SocialLogin(SignIn::GUEST);
    Answered();
    ASSERT_TRUE(signedIn);

    std::vector<PushData> messages;
    // The handler writes to a local vector by reference. That holds because no frame runs once the
    // test body has ended.
    kept += FirebaseHandler::onMessageReceived.Add([&](const PushData& data, bool) { messages.push_back(data); });
    // The services ask every device to join "all". A topic message reaches the devices that have joined when it
    // is sent, so it is sent until the join has gone through.
    firebase->GetSubscriptionTopics();
    // Waits for a total, not for new arrivals, so the vector has to be cleared before counting
    // afresh.
    auto pushed = [&](std::size_t count, double seconds) {
        return Until([&] { return messages.size() >= count; }, seconds);
    };
    // Forty tries of a quarter second give the join about ten seconds. Several copies may be sent
    // before one arrives, so only the first message is looked at.
    for (int attempt = 0; attempt < 40 && messages.empty(); ++attempt) {
        services.Command({"push", "topic:all", "notificationType=0", "name=Ravi"});
        pushed(1, 0.25);
    }
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0].at("name"), "Ravi");

    messages.clear();
    // Addressed by token, so this one does not depend on the topic join.
    ASSERT_TRUE(services.Command({"push", "device:" + FirebaseHandler::deviceToken, "notificationType=2"}));
    ASSERT_TRUE(pushed(1, 10));
    EXPECT_EQ(messages[0].at("notificationType"), "2");
    // One more frame gives a repeated message the chance to show up before the count is checked.
    Frame();
    EXPECT_EQ(messages.size(), 1u) << "an acknowledged message is not sent again";
}

TEST_F(RoundTripTest, ASignInElsewhereIsPushedAndEndsThisSession) {
    Start();
    ASSERT_TRUE(Until([] { return FirebaseHandler::hasToken; }));
    Answered();
    signIn->SignUpWithEmail("meera@example.com", "secret1", "Meera");
    Answered();
    ASSERT_TRUE(signedIn);
    std::string id = SignInManager::TempPlayer().playerServerId;
    // Kept to show that the other phone's sign-in, sent below through this same WebService, does
    // not replace this app's session.
    std::string ownSession = WebService::sessionToken;

    std::vector<PushData> messages;
    kept += FirebaseHandler::onMessageReceived.Add([&](const PushData& data, bool) { messages.push_back(data); });
    std::vector<std::string> invalid;
    // Declared after the vector it fills, so it is destroyed first.
    auto reasons = WebService::onRequestInvalid.Add([&](std::string type) { invalid.push_back(type); });

    // The same account signs in on another phone.
    bool otherAnswered = false;
    // Sent straight through WebService and not through signIn, so none of this app's sign-in
    // handling runs. The different deviceToken makes it another phone to the services.
    WebService::Instance->SendRequest(
        services.Url() + "/v1/auth/login",
        R"({"email":"meera@example.com","password":"secret1","deviceToken":"another-phone-token","deviceType":1})",
        [&](bool, std::string) { otherAnswered = true; }, "POST", false);
    ASSERT_TRUE(Until([&] { return otherAnswered; }));
    ASSERT_TRUE(Until([&] { return !messages.empty(); }));
    EXPECT_EQ(messages[0].at("notificationType"), "5");
    // The push names the account that was signed in elsewhere, which is this test's own.
    EXPECT_EQ(messages[0].at("_id"), id);

    EXPECT_EQ(WebService::sessionToken, ownSession);
    std::optional<bool> uploaded;
    // The push alone changes nothing in sessionToken; the old session is found to be over only
    // when a request uses it. That request fails, and onRequestInvalid reports "-1" once.
    signIn->UpdateUser(R"({"name":"Meera"})", [&](bool ok, std::string) { uploaded = ok; });
    ASSERT_TRUE(Until([&] { return uploaded.has_value(); }));
    EXPECT_FALSE(*uploaded);
    EXPECT_EQ(invalid, (std::vector<std::string>{"-1"}));
}

TEST_F(RoundTripTest, RemoteValuesArriveAsTextsAndFollowTheOperator) {
    Start();
    Answered();
    // The three handlers write into one list, so the comparisons below check the order of the
    // events as well as their values.
    std::vector<std::string> events;
    kept += RemoteValuesManager::onGameUpdateAvailable.Add(
        [&](bool newer, bool) { events.push_back(newer ? "update" : "current"); });
    kept += RemoteValuesManager::onFetchGameMode.Add(
        [&](bool only) { events.push_back(only ? "tournaments only" : "all modes"); });
    kept += RemoteValuesManager::onAdsConditionsCheck.Add(
        [&](const AdsConditions& rules) { events.push_back("reward " + std::to_string(rules.WatchvideoAmount())); });
    firebase->FetchRemoteValuesPeriodically(3600);
    // Waits for all three kinds of event, as one round of values raises each of them once.
    ASSERT_TRUE(Until([&] { return events.size() >= 3; }));
    EXPECT_EQ(events, (std::vector<std::string>{"current", "all modes", "reward 100"}));

    // The operator's values are plain texts: the switch is the word "True" and the version a JSON
    // record inside a string.
    ASSERT_TRUE(services.Command({"set-config", "isTournamentOnly", "True"}));
    ASSERT_TRUE(services.Command({"set-config", "carromVersionAndroid", R"({"version":"1.0.1","isMajor":false})"}));
    // Cleared before the second fetch, or the first round's three events would end the wait at
    // once.
    events.clear();
    firebase->FetchRemoteConfigValuesAsync();
    ASSERT_TRUE(Until([&] { return events.size() >= 3; }));
    // The reward was not changed, so it comes through again as 100 beside the two new values.
    EXPECT_EQ(events, (std::vector<std::string>{"update", "tournaments only", "reward 100"}));
}

TEST_F(RoundTripTest, AFreeIdentityLinksAtOnceAndOneWithItsOwnProfileAsksFirst) {
    Start();
    Answered();
    signIn->SocialLogin(SignIn::GUEST);
    Answered();
    ASSERT_TRUE(signedIn);
    std::string guest = SignInManager::TempPlayer().playerServerId;

    struct Answer {
        bool ok, linkable;
        int experience;
    };
    std::optional<Answer> answer;
    auto check = [&](std::string socialId) {
        // Emptied first, so the wait cannot end on the answer to an earlier check.
        answer.reset();
        signIn->CheckLinkWithSocial(
            LinkType::GOOGLE, socialId,
            [&](bool ok, bool linkable, const SignInCallBackData& reply) {
                answer = Answer{ok, linkable, reply.data};
            },
            "", "Ravi");
        ASSERT_TRUE(Until([&] { return answer.has_value(); }));
    };
    // No other account holds this identity, so one call both checks and links it; google_idToken
    // is filled without a second step.
    check("g-free");
    EXPECT_TRUE(answer->ok && answer->linkable);
    EXPECT_EQ(SignInManager::TempPlayer().playerServerId, guest) << "the same account, now linked";
    EXPECT_EQ(SignInManager::TempPlayer().google_idToken, "g-free");

    // An identity that signed in on its own has a profile of its own.
    google.results = {Testing::FakeSocialKit::Person("g-owned", "Ravi")};
    WebService::usetoken = false;
    signIn->SocialLogin(SignIn::GOOGLE);
    Answered();
    ASSERT_TRUE(signedIn);
    // Signing in as a guest again on the same device leads back to the first guest account, as the
    // ASSERT below confirms, so the link is tried from there.
    signIn->SocialLogin(SignIn::GUEST);
    Answered();
    ASSERT_EQ(SignInManager::TempPlayer().playerServerId, guest);
    // The flags are the same as for the free identity, so the caller has to tell the cases apart
    // by more than ok and linkable.
    check("g-owned");
    EXPECT_TRUE(answer->ok && answer->linkable) << "409: the screens ask whether to replace";
    EXPECT_EQ(SignInManager::TempPlayer().playerServerId, guest) << "nothing is linked yet";
}

// The gallery answers with the file the test made.
class OnePicture : public GalleryPort {
public:
    std::string path;
    void PickImage(std::function<void(VendorOutcome, std::string)> done) override {
        // Answers through the engine's queue and not inside this call, so the caller has returned
        // before done runs. The path is copied, so changing it later does not affect a pick under
        // way.
        Engine::Get().Post([done, file = path] { done(VendorOutcome::Success, file); });
    }
};

TEST_F(RoundTripTest, APickedPictureAndTheBillboardTravelAsTheServicesExpect) {
    OnePicture gallery;
    vendors.gallery = &gallery;
    Start();
    Answered();
    signIn->SocialLogin(SignIn::GUEST);
    Answered();
    ASSERT_TRUE(signedIn) << reason;
    // Hands the signed-in account to the game's own player data, where the new picture is looked
    // for below.
    Carrom::Player::FetchUser(SignInManager::TempPlayer());
    std::string id = SignInManager::TempPlayer().playerServerId;

    Scene& scene = *engine.Scenes().Active();
    // The scene's set-up adds only the account services, so the objects the picture's path goes
    // through are made and joined by hand here.
    auto& hub = scene.CreateObject("GameManager").AddComponent<Carrom::GameManager>();
    hub.signInManager = signIn;
    auto& screens = scene.CreateObject("UiManager").AddComponent<Carrom::UiManager>();
    hub.uiManager = &screens;
    auto& messages = scene.CreateObject("MessageHandler").AddComponent<MessageHandler>();
    messages.serverUrl = services.Url();
    Frame();

    // The space, %, & and colon are characters that URL encoding changes, so the text matches only
    // if it is encoded and decoded the same number of times.
    const std::string notice = "Double coins today: 50% off & more!";
    ASSERT_TRUE(services.Command({"set-billboard", notice}));
    std::optional<std::string> billboard;
    messages.GetBillboardMessage([&](bool ok, std::string text) {
        auto reply = ok ? ReadRecord<BillboardMessageInfo>(text) : std::nullopt;
        // A failure also fills the optional, so the wait ends at once and the comparison shows
        // "failed" in place of a timeout.
        billboard = reply ? Extensions::UrlDecode(reply->data.message) : "failed";
    });
    ASSERT_TRUE(Until([&] { return billboard.has_value(); }));
    EXPECT_EQ(*billboard, notice);

    Texture photo(400, 400);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            photo.SetPixel(x, y, 0x3080c0ff);
    std::vector<std::uint8_t> png = photo.EncodeToPng();
    // The file has to be on disk before the profile click, which makes the gallery hand out this
    // path.
    gallery.path = phone / "photo.png";
    ASSERT_TRUE(Files::WriteAtomically(gallery.path,
                                       std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), false));
    screens.OnProfileClicked();
    // "local" and an empty text both mean the picture is not there yet; what is awaited is its
    // Base64 text, decoded next.
    ASSERT_TRUE(Until([] {
        return Carrom::Player::PlayerData().imageString != "local" && !Carrom::Player::PlayerData().imageString.empty();
    }));
    auto shown = Codec::Base64Decode(Carrom::Player::PlayerData().imageString);
    ASSERT_TRUE(shown);

    // The services keep the picture and serve it under the account's id, byte for byte.
    std::optional<std::string> served;
    // Each call sends a new request and waits for its reply. A refusal becomes an empty text,
    // which ends the wait but does not match. The bytes are compared with the picture in the
    // player data and not with the file, so they need not equal the PNG written above.
    auto ask = [&] {
        served.reset();
        WebService::Instance->SendRequest(
            services.Url() + "/v1/avatar/" + id, "", [&](bool ok, std::string text) { served = ok ? text : ""; }, "GET",
            false);
        return Until([&] { return served.has_value(); }) && *served == std::string(shown->begin(), shown->end());
    };
    // Asked repeatedly, because the player data can show the picture before the services are ready
    // to serve it.
    EXPECT_TRUE(Until(ask, 10));
}

} // namespace
} // namespace Vantoro
