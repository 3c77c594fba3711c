// The game's room client against the real room service of the local services, in this process.

#include "core/Player.h"
#include "engine/Engine.h"
#include "match/rooms/PhotonNetworkManager.h"
#include "match/rooms/ServiceRoomClient.h"
#include "platform/socket/QtSocket.h"
#include "server/Services.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace Vantoro {
namespace {

using NetworkManagement::ReceiverGroup;
using NetworkManagement::RoomCall;
using NetworkManagement::RoomContent;
using NetworkManagement::RoomEvent;
using NetworkManagement::RoomOptions;
using NetworkManagement::RoomPlayer;
using NetworkManagement::RpcTarget;
using NetworkManagement::ServiceRoomClient;
using LocalServices = Vantoro::Services::Services;

// One phone's client and everything it was told, in order.
struct Phone {
    // The handlers capture this, so a Phone has to stay where it was built. They are attached
    // before the caller connects, so the first callback is already recorded.
    Phone(SocketPort& sockets, const std::string& url, const std::string& id) : client(sockets, url) {
        client.SetUserId(id);
        kept += client.connected.Add([this] { heard.push_back("connected"); });
        kept += client.connectedToMaster.Add([this] { heard.push_back("master"); });
        kept += client.createdRoom.Add([this] { heard.push_back("created"); });
        kept += client.joinedRoom.Add([this] { heard.push_back("joined"); });
        kept += client.leftRoom.Add([this] { heard.push_back("left"); });
        kept += client.disconnected.Add([this](const std::string&) { heard.push_back("disconnected"); });
        // An arrival is logged by the PlayerServerId property and a departure by the actor number,
        // so tests wait for texts such as "entered ravi-id" and "playerLeft 2".
        kept += client.playerEntered.Add(
            [this](const RoomPlayer& player) { heard.push_back("entered " + player.Property("PlayerServerId")); });
        kept += client.playerLeft.Add(
            [this](const RoomPlayer& player) { heard.push_back("playerLeft " + std::to_string(player.actor)); });
        // With its number this entry differs from the plain "master" logged on reaching the master
        // server.
        kept += client.masterSwitched.Add([this](int actor) { heard.push_back("master " + std::to_string(actor)); });
        kept += client.eventReceived.Add([this](const RoomEvent& event) { events.push_back(event); });
        kept += client.callReceived.Add([this](const RoomCall& call) { calls.push_back(call); });
    }
    // Compares whole entries over the entire history and removes nothing, so something heard
    // before the wait began also counts.
    bool Heard(const std::string& what) const { return std::find(heard.begin(), heard.end(), what) != heard.end(); }

    ServiceRoomClient client;
    std::vector<std::string> heard;
    std::vector<RoomEvent> events;
    std::vector<RoomCall> calls;
    // Declared last and so destroyed first, before the client and the lists the handlers write to.
    Subscriptions kept;
};

// The service runs on a thread of its own, while the sockets, the engine and the clients are
// driven from the test's thread by RunUntil. Each test gets a fresh service, port and data folder.
class RoomClientTest : public ::testing::Test {
protected:
    // The process id and the test's name keep runs side by side out of each other's data. The
    // folder is initialised before the services, whose options read it.
    RoomClientTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("rooms-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          services(Vantoro::Services::Options{.address = "127.0.0.1", .port = 0, .dataDir = folder}) {
        // QCoreApplication keeps references to argc and argv, so they must outlive this
        // constructor. One instance may exist per process, so later fixtures find the first and
        // reuse it.
        static int argc = 1;
        static char name[] = "platform_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        // Port 0 lets the system pick a free port, and Listen returns the one it got. It is stored
        // before the thread starts, so Url() is right by the time a test body asks for it.
        port = services.Listen();
        thread = std::thread([this] { services.Run(); });
        // Tests that add a manager create its object in the active scene, so one is loaded and
        // given a frame here.
        engine.Scenes().Register({"Test", "", nullptr});
        engine.Scenes().Load("Test");
        engine.Frame(1.0 / 60);
    }
    // Stop comes before the join, which waits for Run to return. The folder is removed after that,
    // when the service thread has ended, and a thread still joinable at its destruction would
    // terminate the program.
    ~RoomClientTest() override {
        services.Stop();
        thread.join();
        std::filesystem::remove_all(folder);
    }

    std::string Url() const { return "ws://127.0.0.1:" + std::to_string(port) + "/rooms"; }

    // Each turn delivers Qt's socket events, runs one frame and then tests the condition, so even
    // a condition that already holds costs a turn. The limit is wall-clock time. A turn sleeps 2
    // ms but advances the game by about 16.7 ms, so game time may run up to some eight times
    // faster.
    template <typename Condition>
    bool RunUntil(Condition condition, double seconds = 10) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            QCoreApplication::processEvents();
            engine.Frame(1.0 / 60);
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // Puts both phones in room-1 with fixed roles: the first makes the room, the second finds it.
    // It returns void because ASSERT_TRUE leaves the function it stands in, which here is this
    // helper and not the calling test.
    void JoinBoth(Phone& first, Phone& second) {
        first.client.SetLocalPlayerProperties({{"PlayerServerId", "asha-id"}});
        second.client.SetLocalPlayerProperties({{"PlayerServerId", "ravi-id"}});
        for (Phone* phone : {&first, &second})
            phone->client.ConnectUsingSettings("1");
        ASSERT_TRUE(
            RunUntil([&] { return first.client.IsConnectedAndReady() && second.client.IsConnectedAndReady(); }));
        ASSERT_TRUE(first.client.JoinOrCreateRoom("room-1", RoomOptions{}));
        // Without this wait the two requests could race, and either phone might become creator and
        // master.
        ASSERT_TRUE(RunUntil([&] { return first.client.InRoom(); }));
        ASSERT_TRUE(second.client.JoinOrCreateRoom("room-1", RoomOptions{}));
        // Each side learns of the join by its own message, so both views are awaited.
        ASSERT_TRUE(RunUntil([&] { return second.client.InRoom() && first.client.PlayerCount() == 2; }));
    }

    // The order of these members matters: the services read the folder, and the engine holds a
    // plain pointer to the sockets, so it is declared after them and destroyed before them.
    std::filesystem::path folder;
    LocalServices services;
    std::uint16_t port = 0;
    std::thread thread;
    std::unique_ptr<SocketPort> sockets = Platform::CreateQtSockets();
    Engine engine{Ports{.sockets = sockets.get()}};
};

// Connected, then master; the creator is told it made the room and is its master, and the second phone sees it there
// with the properties it set before it was connected; a leave is told later, never inside the call, and hands the room
// over.
TEST_F(RoomClientTest, TwoPhonesMeetInOneRoomAndTheMasterHandsItOverWhenItLeaves) {
    Phone asha(*sockets, Url(), "asha-id"), ravi(*sockets, Url(), "ravi-id");
    JoinBoth(asha, ravi);
    // Compares the first four entries alone, since "entered ravi-id" may already follow them.
    EXPECT_EQ(std::vector<std::string>(asha.heard.begin(), asha.heard.begin() + 4),
              (std::vector<std::string>{"connected", "master", "created", "joined"}));
    EXPECT_FALSE(ravi.Heard("created")) << "the second phone joined a room that was there";
    EXPECT_TRUE(asha.client.IsMasterClient());
    EXPECT_FALSE(ravi.client.IsMasterClient());
    EXPECT_EQ(ravi.client.MasterActor(), asha.client.LocalActor());
    // JoinBoth waited for the player count, not for this callback, so it gets a wait of its own.
    ASSERT_TRUE(RunUntil([&] { return asha.Heard("entered ravi-id"); }));
    auto players = ravi.client.Players();
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].Property("PlayerServerId"), "asha-id");
    EXPECT_EQ(players[0].userId, "asha-id") << "the game's rooms publish user ids";

    asha.client.LeaveRoom(true);
    EXPECT_FALSE(asha.client.InRoom());
    EXPECT_FALSE(asha.Heard("left")) << "callbacks come at a later frame";
    // The number is ravi's own actor, so this waits until he hears that he himself is the new
    // master.
    ASSERT_TRUE(RunUntil(
        [&] { return asha.Heard("left") && ravi.Heard("master " + std::to_string(ravi.client.LocalActor())); }));
    EXPECT_TRUE(ravi.client.IsMasterClient());
    EXPECT_EQ(asha.heard.back(), "master") << "after a leave the phone is ready to join again";
    EXPECT_EQ(ravi.client.PlayerCount(), 1);
}

// Events and calls arrive in order, with the kinds they were sent with and the true sender; "all" includes the
// sender, and a call that was kept for later reaches a phone that joins after it.
TEST_F(RoomClientTest, EventsAndCallsKeepTheirKindsOrderAndSender) {
    // The phones join one by one here instead of through JoinBoth, because the buffered call must
    // be sent while asha is still alone in the room.
    Phone asha(*sockets, Url(), "asha-id"), ravi(*sockets, Url(), "ravi-id");
    asha.client.SetLocalPlayerProperties({{"PlayerServerId", "asha-id"}});
    asha.client.ConnectUsingSettings("1");
    ASSERT_TRUE(RunUntil([&] { return asha.client.IsConnectedAndReady(); }));
    ASSERT_TRUE(asha.client.JoinOrCreateRoom("room-2", RoomOptions{}));
    ASSERT_TRUE(RunUntil([&] { return asha.client.InRoom(); }));
    asha.client.Rpc(1, "OnOpponentReadyToPlay", RpcTarget::AllBuffered, {});

    ravi.client.SetLocalPlayerProperties({{"PlayerServerId", "ravi-id"}});
    ravi.client.ConnectUsingSettings("1");
    ASSERT_TRUE(RunUntil([&] { return ravi.client.IsConnectedAndReady(); }));
    ASSERT_TRUE(ravi.client.JoinOrCreateRoom("room-2", RoomOptions{}));
    ASSERT_TRUE(RunUntil([&] { return !ravi.calls.empty(); }));
    EXPECT_EQ(ravi.calls[0].method, "OnOpponentReadyToPlay");
    EXPECT_EQ(ravi.calls[0].sender, asha.client.LocalActor());
    EXPECT_TRUE(ravi.client.InRoom()) << "the room is joined before its kept calls are heard";
    ASSERT_EQ(asha.calls.size(), 1u) << "all, buffered, reaches the sender too";

    // One value of each kind: vector, float, integer, bool and string.
    const RoomContent sample = {Vec3(0.1f, -2.3f, 0), 1.0f, 3, false, std::string("Queen")};
    // Odd codes go to all and even ones to the others, so ravi hears all 20 and asha hears her own
    // 10 odd ones.
    for (int n = 0; n < 20; ++n)
        asha.client.RaiseEvent(static_cast<std::uint8_t>(n), sample,
                               n % 2 ? ReceiverGroup::All : ReceiverGroup::Others);
    ASSERT_TRUE(RunUntil([&] { return ravi.events.size() == 20 && asha.events.size() == 10; }));
    for (int n = 0; n < 20; ++n) {
        EXPECT_EQ(ravi.events[static_cast<std::size_t>(n)].code, n) << "in order";
        EXPECT_EQ(ravi.events[static_cast<std::size_t>(n)].content, sample) << "1.0 stays a float, 3 an integer";
        EXPECT_EQ(ravi.events[static_cast<std::size_t>(n)].senderId, "asha-id");
        EXPECT_FALSE(ravi.events[static_cast<std::size_t>(n)].fromThisPhone);
    }
    // Her first event is code 1, the first sent to all, come back to its sender.
    EXPECT_TRUE(asha.events[0].fromThisPhone);

    // A phone whose connection ends in a room hears that it left the room, then that it is disconnected.
    ravi.client.Disconnect();
    // No frame runs after Disconnect, so both entries must be written inside that call, unlike a
    // leave, whose callback comes later.
    EXPECT_EQ(std::vector<std::string>(ravi.heard.end() - 2, ravi.heard.end()),
              (std::vector<std::string>{"left", "disconnected"}));
    // Ravi was the second to join room-2, so his actor number is 2.
    ASSERT_TRUE(RunUntil([&] { return asha.Heard("playerLeft " + std::to_string(2)); }));
}

// The standalone room manager, on the installed client: connected, it publishes the player; at the master a random
// join finds nothing (the services have no random matchmaking), so it joins or makes the room "Carrom" of two, where
// another phone may wait, and a joined room loads the first scene.
TEST_F(RoomClientTest, TheStandaloneManagerGoesFromTheConnectionToTheRoomCarromAndTheFirstScene) {
    // Ravi makes the room first, so the manager has to find it and join as the second of two.
    Phone ravi(*sockets, Url(), "ravi-id");
    ravi.client.ConnectUsingSettings("1");
    ASSERT_TRUE(RunUntil([&] { return ravi.client.IsConnectedAndReady(); }));
    ASSERT_TRUE(ravi.client.JoinOrCreateRoom("Carrom", RoomOptions{.maxPlayers = 2}));
    ASSERT_TRUE(RunUntil([&] { return ravi.client.InRoom(); }));

    // The player data is shared by the whole process, which is why the test resets it at its end.
    Carrom::Player::PlayerData().playerServerId = "asha-id";
    Carrom::Player::PlayerData().playerName = "Asha";
    ServiceRoomClient client(*sockets, Url());
    client.SetUserId("asha-id");
    NetworkManagement::RoomClient::Install(&client);
    engine.Scenes().Register({"First", "", nullptr});
    using Manager = NetworkManagement::PhotonNetworkManager;
    // The object belongs to the active scene and goes with it when "First" loads, so this
    // reference must not be used after that.
    auto& manager = engine.Scenes().Active()->CreateObject("Rooms").AddComponent<Manager>();
    manager.firstScene = "First";
    std::vector<std::string> heard;
    Subscriptions kept;
    kept += Manager::onConnectedToPhoton.Add([&](bool up) { heard.push_back(up ? "photon up" : "photon down"); });
    kept += Manager::onConnectedToMaster.Add([&](bool up) { heard.push_back(up ? "master up" : "master down"); });
    engine.Frame(1.0 / 60);
    manager.Connect();
    // Services the installed client on each turn before testing the condition.
    auto served = [&](auto condition) {
        return RunUntil([&] {
            client.Service();
            return condition();
        });
    };
    EXPECT_TRUE(served([&] { return ravi.Heard("entered asha-id"); })) << "the player's properties go with the join";
    EXPECT_TRUE(served([&] { return engine.Scenes().Active()->Name() == "First"; }));
    EXPECT_EQ(client.RoomName(), "Carrom");
    EXPECT_EQ(client.PlayerCount(), 2);
    EXPECT_TRUE(Manager::IsConnectedAndReady());
    EXPECT_EQ(heard, (std::vector<std::string>{"photon up", "master up"}));

    // The scene it loaded has no manager: the load ended it, so only the room client is left to disconnect.
    client.Disconnect();
    // The installed pointer refers to a local client, so it is cleared before that client goes out
    // of scope.
    NetworkManagement::RoomClient::Install(nullptr);
    Carrom::Player::ResetPlayer();
}

// With the manager still there, a lost connection clears both flags, master first.
TEST_F(RoomClientTest, TheStandaloneManagerForgetsBothConnectionsWhenTheClientDisconnects) {
    // No other phone waits here, so the manager ends up making the room itself.
    ServiceRoomClient client(*sockets, Url());
    client.SetUserId("asha-id");
    NetworkManagement::RoomClient::Install(&client);
    using Manager = NetworkManagement::PhotonNetworkManager;
    auto& manager = engine.Scenes().Active()->CreateObject("Rooms").AddComponent<Manager>();
    engine.Frame(1.0 / 60);
    std::vector<std::string> heard;
    Subscriptions kept;
    kept += Manager::onConnectedToPhoton.Add([&](bool up) { heard.push_back(up ? "photon up" : "photon down"); });
    kept += Manager::onConnectedToMaster.Add([&](bool up) { heard.push_back(up ? "master up" : "master down"); });
    manager.Connect();
    EXPECT_TRUE(RunUntil([&] {
        client.Service();
        return client.InRoom();
    })) << "the room Carrom, made by it";
    client.Disconnect();
    // Checked straight after Disconnect with no frame between, so the flags must be cleared within
    // the call. Two belong to the class and the third to this manager.
    EXPECT_FALSE(Manager::isConnectedToPhoton);
    EXPECT_FALSE(Manager::isConnectedToMaster);
    EXPECT_FALSE(manager.isConnectedToPhotonMasterServer);
    EXPECT_EQ(heard, (std::vector<std::string>{"photon up", "master up", "master down", "photon down"}));
    NetworkManagement::RoomClient::Install(nullptr);
}

// Decode accepts or refuses a content as a whole: an empty array is valid and gives empty content,
// while one unreadable element gives nullopt.
TEST(RoomValues, OnlyTheKindsTheGameSendsAreRead) {
    struct Case {
        const char* wire;
        std::optional<RoomContent> read;
    };
    // 1 is read as an integer and 1.0 as a float, and an array of exactly three numbers as a
    // vector. 1e40 is beyond a float's largest value of about 3.4e38, and 2147483648 is one more
    // than a 32-bit int holds.
    const Case CASES[] = {
        {"[1, 1.0, true, \"a\", [1, 2, 3]]", RoomContent{1, 1.0f, true, std::string("a"), Vec3(1, 2, 3)}},
        {"[]", RoomContent{}},
        {"[null]", std::nullopt},
        {"[1e40]", std::nullopt},
        {"[2147483648]", std::nullopt},
        {"[[1, 2]]", std::nullopt},
        {"[[1, \"2\", 3]]", std::nullopt},
        {"[{\"x\": 1}]", std::nullopt},
        {"{\"0\": 1}", std::nullopt},
    };
    for (const Case& c : CASES)
        EXPECT_EQ(ServiceRoomClient::Decode(*Json::Parse(c.wire)), c.read) << c.wire;
    // The round trip goes through text. -3.1f has no exact binary form, so equality holds only if
    // the text carries enough digits to give back the same float.
    RoomContent round = {Vec3(0.25f, -3.1f, 0), 0.5f, -7, true, std::string("x")};
    EXPECT_EQ(ServiceRoomClient::Decode(*Json::Parse(ServiceRoomClient::Encode(round).Dump())), round);
}

} // namespace
} // namespace Vantoro
