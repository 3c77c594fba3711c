/*
 * Tests the hub that joins the services to the match: which events it listens to, what it keeps
 * from their reports, and when it connects, joins a room, logs the socket in or picks a mode.
 * HubTest gives the fixture's hub a sign-in manager and a remote-values manager, then the tests
 * raise those services' events directly and read the hub's fields and the recorded room and web
 * requests. Handlers come with enabling and go with disabling, so switching the hub off and on is
 * the usual way to make it look at its surroundings again. The last test builds an engine of its
 * own to watch the start order.
 */
#include "core/Constants.h"
#include "core/WebService.h"
#include "engine/Settings.h"
#include "match/MatchFixture.h"
#include "match/rooms/NetworkView.h"
#include "match/rooms/PunNetwork.h"
#include "services/accounts/SignInManager.h"
#include "services/messaging/FirebaseHandler.h"
#include "services/messaging/RemoteValuesManager.h"
#include "services/social/SocketManager.h"

namespace Vantoro::Testing {
namespace {

using NetworkManagement::PunCallbacks;

class HubTest : public MatchTest {
protected:
    HubTest() {
        Object& services = scene().CreateObject("Services");
        signIn = &services.AddComponent<SignInManager>();
        remoteValues = &services.AddComponent<RemoteValuesManager>();
        hub->signInManager = signIn;
        hub->remoteValuesManager = remoteValues;
        // The hub subscribes when it is enabled, so it is switched off and on after the services
        // are assigned. Without this, the events raised in the tests would not reach it.
        hub->SetEnabled(false);
        hub->SetEnabled(true);
    }

    // The order is fixed, so the position of a wrong count tells which source it belongs to. The
    // last two events are static and outlive a hub: a handler left on them would still be there
    // for the next one. A source added here also changes the 9 used in the test of re-enabling.
    std::vector<std::size_t> HandlerCounts() const {
        return {signIn->onSignInComplete.HandlerCount(),
                signIn->onVerifySession.HandlerCount(),
                signIn->onTempPlayerFilled.HandlerCount(),
                signIn->forSocketLogin.HandlerCount(),
                remoteValues->onAdFrequencyFetched.HandlerCount(),
                remoteValues->onAdsConditionsCheck.HandlerCount(),
                remoteValues->onStrikerPropertiesRecieved.HandlerCount(),
                PunCallbacks::onConnectedToMaster.HandlerCount(),
                PunCallbacks::onConnectedToPhoton.HandlerCount()};
    }

    SignInManager* signIn = nullptr;
    RemoteValuesManager* remoteValues = nullptr;
};

TEST_F(HubTest, ASecondHubDestroysItsOwnObjectAndLeavesTheFirst) {
    Object& second = scene().CreateObject("SecondHub");
    second.AddComponent<GameManager>();
    // The second hub gives itself up while it is being added, before any frame runs. The step
    // after this lets the removal run, and Instance must still be the first hub.
    EXPECT_TRUE(second.Destroyed());
    Step();
    EXPECT_EQ(GameManager::Instance, hub);
}

TEST_F(HubTest, EveryReEnablingLeavesExactlyOneHandlerOnEachSource) {
    const std::vector<std::size_t> ONE_EACH(9, 1);
    EXPECT_EQ(HandlerCounts(), ONE_EACH);
    hub->SetEnabled(false);
    EXPECT_EQ(HandlerCounts(), std::vector<std::size_t>(9, 0));
    // On, off and on again: a handler that was not taken off, or was added twice, would show as a
    // 2.
    hub->SetEnabled(true);
    hub->SetEnabled(false);
    hub->SetEnabled(true);
    EXPECT_EQ(HandlerCounts(), ONE_EACH);
}

TEST_F(HubTest, ItKeepsWhatTheSignInTheRemoteValuesAndTheRoomServiceReport) {
    SignInCallBack reply;
    reply.data.user.name = "Asha";
    signIn->onTempPlayerFilled.Raise(reply);
    remoteValues->onAdFrequencyFetched.Raise(3);
    AdsConditions rules;
    rules.watchvideoAmount = 50;
    remoteValues->onAdsConditionsCheck.Raise(rules);
    StrikerAccuracyInfo accuracy;
    accuracy.data = {{AccuracyType::EPIC, 0.2f, 0.15f}};
    remoteValues->onStrikerPropertiesRecieved.Raise(accuracy);
    EXPECT_EQ(hub->TempUser.name, "Asha");
    EXPECT_EQ(hub->AdFrequency, 3);
    ASSERT_TRUE(hub->AdsConditionsData);
    EXPECT_EQ(hub->AdsConditionsData->WatchvideoAmount(), 50);
    ASSERT_TRUE(hub->strikerAccuracyInfo);
    EXPECT_FLOAT_EQ(hub->strikerAccuracyInfo->data[0].directionDeflectionPercentage, 0.2f);

    auto& profile = Carrom::Player::PlayerData();
    profile.playerServerId = "5f00";
    profile.playerName = "Asha";
    // Reaching the room service is not enough to be ready. IsConnectedAndReady turns true only
    // with the master's report further down.
    PunCallbacks::onConnectedToPhoton.Raise(true);
    EXPECT_FALSE(hub->IsConnectedAndReady());
    // A lost master connection republishes too: every report does.
    for (bool connected : {true, false, true}) {
        // The properties are emptied and the table is set to -1, which is out of range, so what is
        // found after the report can only have come from that report.
        room.properties.clear();
        screens->currentTournamentTheme = -1;
        PunCallbacks::onConnectedToMaster.Raise(connected);
        EXPECT_EQ(hub->isConnectedToPhotonMasterServer, connected);
        EXPECT_EQ(room.properties, (std::vector<std::pair<std::string, std::string>>{{"PlayerServerId", "5f00"},
                                                                                     {"PlayerName", "Asha"}}));
        EXPECT_GE(screens->currentTournamentTheme, 0);
        EXPECT_LT(screens->currentTournamentTheme, GameManager::ROOM_TABLES);
    }
    EXPECT_TRUE(hub->IsConnectedAndReady());
}

class TestSocket : public SocketManager {
public:
    std::vector<std::pair<std::string, std::string>> logins;
    // Notes the login instead of passing it on, so a test sees the id and token the hub handed
    // over.
    void LoginPlayer(std::string userId, std::string token) override { logins.emplace_back(userId, token); }
};

TEST_F(HubTest, ASignInLogsTheSocketInWithThePushTopicsAndStartsTheRemoteValues) {
    Object& services = *scene().Find("Services");
    auto& firebase = services.AddComponent<FirebaseHandler>();
    firebase.serverUrl = "http://services.test";
    hub->firebaseHandler = &firebase;
    const std::string TOPICS = "http://services.test/v1/admin/getTopic";
    signIn->forSocketLogin.Raise("5f00", "token");
    EXPECT_EQ(http.Count(TOPICS), 0u) << "without the socket client, no topics either";

    auto& socket = scene().CreateObject("Socket").AddComponent<TestSocket>();
    hub->socketManager = &socket;
    // The same sign-in as before, now with a socket manager: one login is made and the topics are
    // asked for once.
    signIn->forSocketLogin.Raise("5f00", "token");
    EXPECT_EQ(socket.logins, (std::vector<std::pair<std::string, std::string>>{{"5f00", "token"}}));
    EXPECT_EQ(http.Count(TOPICS), 1u);

    int periods = 0;
    auto started = FirebaseHandler::onRemoteFetchPeriodStarted.Add([&] { ++periods; });
    hub->OnSignInUser();
    EXPECT_EQ(periods, 1);
}

TEST_F(HubTest, EnablingConnectsOrJoinsARandomRoomAsTheRoomServiceStands) {
    struct Case {
        const char* name;
        bool connected, ready, inRoom;
        int joins;
        std::vector<std::string> connects;
    };
    // The two flags are separate because a connection can stand without being ready. In that state
    // neither call is made, and a later chance has to do the joining.
    const Case CASES[] = {
        {"not connected: connect as game version 1", false, false, false, 0, {"1"}},
        {"connected and ready outside a room: join a random one", true, true, false, 1, {}},
        {"already in a room: nothing", true, true, true, 0, {}},
        {"connected but not ready: wait", true, false, false, 0, {}},
    };
    for (const Case& c : CASES) {
        room.connected = c.connected;
        room.ready = c.ready;
        room.inRoom = c.inRoom;
        room.joins = 0;
        room.connects.clear();
        // The hub looks at the room service as it is enabled, so the case's state must be in place
        // first and the counts of the case before must be cleared.
        hub->SetEnabled(false);
        hub->SetEnabled(true);
        EXPECT_EQ(room.joins, c.joins) << c.name;
        EXPECT_EQ(room.connects, c.connects) << c.name;
    }
}

TEST_F(HubTest, TheTournamentModeFollowsTheFlagOrTheStoredRoadOfTheMenu) {
    struct Case {
        bool tournament;
        int storedMode; // -1: none stored
        TournamentMode mode;
    };
    // The flag wins over the stored mode: 3 gives MATCH_WITH_FRIEND without it and TOURNAMENT_PRO
    // with it. Without the flag, a stored 0 and nothing stored both lead to TOURNAMENT_ONE_VS_ONE.
    const Case CASES[] = {
        {false, -1, TournamentMode::TOURNAMENT_ONE_VS_ONE}, {false, 0, TournamentMode::TOURNAMENT_ONE_VS_ONE},
        {false, 3, TournamentMode::MATCH_WITH_FRIEND},      {true, 3, TournamentMode::TOURNAMENT_PRO},
        {true, -1, TournamentMode::TOURNAMENT_PRO},
    };
    std::vector<bool> told;
    auto listener = hub->onIsTournamentSet.Add([&](bool value) { told.push_back(value); });
    const std::string key(Constants::CURRENT_GAME_MODE_PREF);
    for (const Case& c : CASES) {
        // The key is removed rather than set to -1, so the case covers a preference that was never
        // written.
        if (c.storedMode < 0)
            engine.Prefs().DeleteKey(key);
        else
            engine.Prefs().SetInt(key, c.storedMode);
        hub->SetIsTournamentGame(c.tournament);
        EXPECT_EQ(hub->isTournamentGame, c.tournament);
        EXPECT_EQ(hub->TournamentCurrentMode, c.mode) << c.tournament << " " << c.storedMode;
    }
    // Five calls give five notices. Listeners are told even when the value stays the same, as with
    // the three falses in a row.
    EXPECT_EQ(told, (std::vector<bool>{false, false, false, true, true}));
}

TEST_F(HubTest, AnyMatchOnThisPhoneIsLocal) {
    struct Case {
        const char* name;
        bool offline, practice, withComputer, local;
    };
    const Case CASES[] = {
        {"online", false, false, false, false},
        {"the offline flag alone", true, false, false, true},
        {"practice from the menu", false, true, false, true},
        {"a match against the computer", false, false, true, true},
    };
    for (const Case& c : CASES) {
        // All three switches are written for each case, so none carries over from the case before.
        // Any one of them is enough to make the match local.
        MultiplayerManager::isOffline = c.offline;
        hub->isLocal = c.practice;
        controller->SetPracticeWithAI(c.withComputer);
        EXPECT_EQ(hub->IsLocalGame(), c.local) << c.name;
    }
}

TEST_F(HubTest, TheOtherPhonesClockSilencesTheTickOnlyWhenItIsNotOurTurn) {
    for (int turn : {0, 1}) {
        controller->currentTurnIndex = turn;
        // Set before each call, so a change can only come from SetTime. The sound survives when
        // the turn is this phone's own seat and is cut when it is the other's.
        screens->IsSoundPlaying = true;
        hub->SetTime(0.8f, false);
        EXPECT_EQ(screens->IsSoundPlaying, turn == controller->MyIndex()) << turn;
    }
}

TEST_F(HubTest, SeatOneSeesTheBoardTurnedToItsSide) {
    Object& camera = scene().CreateObject("Camera");
    hub->playerCamera = camera;
    hub->SetPlayerCamera(1);
    EXPECT_FLOAT_EQ(camera.AngleZ(), 180);
    // Going back to seat 0 shows that the angle is set and not added to: a turn added to the last
    // one would leave 180 here.
    hub->SetPlayerCamera(0);
    EXPECT_FLOAT_EQ(camera.AngleZ(), 0);
}

// A ready call sent through the hub before the view reached it would be lost, and the match would never start.
TEST(HubStartUp, TheNetworkObjectComesFirstAndItsViewReachesTheHubAtTheNextFrame) {
    ScriptedHttp http;
    Engine engine(Ports{.http = &http});
    engine.Scenes().Register({"Test", "", nullptr});
    engine.Scenes().Load("Test");
    engine.Frame(1.0 / 60);
    Scene& scene = *engine.Scenes().Active();
    // The socket has to exist before the hub, because the hub picks it up while it is being added:
    // no frame runs between that and the check.
    auto& socket = scene.CreateObject("Socket").AddComponent<SocketManager>();
    auto& hub = scene.CreateObject("GameManager").AddComponent<GameManager>();
    EXPECT_EQ(hub.socketManager, &socket) << "the screens read it as soon as they are enabled";

    // The network object is looked for among the persistent objects and not in the test's own
    // scene, which is where the hub puts it.
    Object* network = engine.Scenes().Persistent().Find("Network");
    ASSERT_NE(network, nullptr);
    auto* view = network->GetComponent<NetworkManagement::NetworkView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->viewId, 1);
    EXPECT_NE(network->GetComponent<WebService>(), nullptr);
    EXPECT_NE(network->GetComponent<PunCallbacks>(), nullptr);
    EXPECT_EQ(network->GetComponent<NetworkManagement::PunNetwork>()->SendRate(), 10);

    EXPECT_EQ(hub.photonView, nullptr) << "the hub is not the instance yet while it makes the engine";
    engine.Frame(1.0 / 60);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(hub.photonView, view);
    EXPECT_NE(hub.PunNetworkHandler, nullptr);
}

} // namespace
} // namespace Vantoro::Testing
