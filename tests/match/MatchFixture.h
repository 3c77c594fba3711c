/*
 * Sets up a board with six coins and runs it frame by frame, so a case can drive a match and then
 * read what happened. A case usually calls StartMatch, steps frames and looks at the shared
 * CallLog, at the widget nodes or at what FakeRoom recorded. Events come back in through the
 * room's eventReceived, from Deliver for this phone's own and from Receive for the other phone's.
 * The room client, the player data and the offline and connection flags are static, so the
 * constructor and destructor of MatchTest put them in a known state around each case. The log is
 * emptied after set-up and again after StartMatch, so it holds only what the case itself caused.
 */
#pragma once
// A match without a window or a room service: the hub, the match controller, the command relay and the screens as
// the game scene has them, over a widget tree of named nodes; doubles of the striker, the coin placement and the
// pieces that write what they were asked into one ordered log, with the navigation events the match sends; and a
// room that keeps what this phone sends and hands back what it sent to all.

#include "carrom/CarromMenHandler.h"
#include "carrom/CarromMenPlacement.h"
#include "carrom/StrikerControls.h"
#include "carrom/StrikerHandler.h"
#include "core/FakeUi.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Views.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/MultiplayerManager.h"
#include "match/PlayerCommands.h"
#include "match/ScreensMatchLink.h"
#include "match/rooms/PunCallbacks.h"
#include "match/rooms/RoomClient.h"
#include "screens/UiManager.h"
#include "support/Frames.h"
#include "support/ScriptedHttp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace Vantoro::Testing {

using namespace Carrom;
using NetworkManagement::ReceiverGroup;
using NetworkManagement::RoomContent;
using NetworkManagement::RpcTarget;

// A case's name as a test name: letters and digits, the rest as underscores.
inline std::string TestName(std::string name) {
    // Different names can end up the same: "two coins" and "two-coins" both give "two_coins".
    // Names used side by side must differ in a letter or digit.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// Entries are whole strings in call order, shared by the doubles. Cases that care about order read
// calls directly.
struct CallLog {
    std::vector<std::string> calls;

    void Add(std::string call) { calls.push_back(std::move(call)); }
    // Matches the full entry, arguments included: "striker.Shoot" does not count "striker.Shoot 0
    // 12".
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
    bool Has(const std::string& call) const { return Count(call) > 0; }
};

// Records what is asked of the room and changes almost no state by itself. Connecting and joining
// are only noted, so a case sets connected, ready, inRoom and players by hand.
class FakeRoom : public NetworkManagement::RoomClient {
public:
    struct Raised {
        std::uint8_t code = 0;
        RoomContent content;
        ReceiverGroup receivers = ReceiverGroup::Others;
    };
    struct Call {
        std::string method;
        RpcTarget target = RpcTarget::All;
    };

    struct CallTo {
        std::string method;
        int actor = 0;
        RoomContent args;
    };

    std::vector<Raised> raised;
    std::vector<Call> rpcs;
    std::vector<CallTo> rpcsToOne;
    // Holds only the last set given, since each call replaces the whole list.
    std::vector<std::pair<std::string, std::string>> properties;
    std::vector<std::string> connects;
    bool connected = false;
    bool ready = false;
    int players = 0;
    bool inRoom = false;
    int joins = 0;
    int leaves = 0;

    bool IsConnected() const override { return connected; }
    bool IsConnectedAndReady() const override { return ready; }
    bool InRoom() const override { return inRoom; }
    void ConnectUsingSettings(const std::string& gameVersion) override { connects.push_back(gameVersion); }
    void JoinRandomRoom() override { ++joins; }
    void SetLocalPlayerProperties(const std::vector<std::pair<std::string, std::string>>& set) override {
        properties = set;
    }
    int PlayerCount() const override { return players; }
    // Leaving clears inRoom but keeps the connection flags and the player count as the case set
    // them.
    void LeaveRoom(bool) override {
        ++leaves;
        inRoom = false;
    }
    void RaiseEvent(std::uint8_t code, RoomContent content, ReceiverGroup receivers) override {
        // The content is copied here because the echo below moves it away; the other order would
        // record an emptied content.
        raised.push_back({code, content, receivers});
        // Only events for All are queued to come back. One sent to Others is found in raised but
        // is never handed out by Deliver.
        if (receivers == ReceiverGroup::All)
            echoes.push_back({code, std::move(content)});
    }
    // The arguments are dropped here; only RpcTo keeps them.
    void Rpc(int, const std::string& method, RpcTarget target, RoomContent) override {
        rpcs.push_back({method, target});
    }
    void RpcTo(int, const std::string& method, int actor, RoomContent args) override {
        rpcsToOne.push_back({method, actor, std::move(args)});
    }

    // This phone hears what it sent to all, as the room hands it back between frames.
    void Deliver() {
        // The queue is taken out before any handler runs. A handler that raises another event to
        // All then adds to the fresh queue, which waits for the next Deliver, and the loop's
        // vector does not change under it.
        auto events = std::move(echoes);
        echoes.clear();
        for (auto& event : events) {
            event.fromThisPhone = true;
            eventReceived.Raise(event);
        }
    }
    // An event from the other phone, whose player the room names as the sender.
    void Receive(std::uint8_t code, RoomContent content) { ReceiveFrom(opponentId(), code, std::move(content)); }
    void ReceiveFrom(std::string sender, std::uint8_t code, RoomContent content) {
        eventReceived.Raise({code, std::move(content), std::move(sender), false});
    }
    // The server id of the other phone's player.
    std::function<std::string()> opponentId = [] { return std::string("ravi"); };

    // Returns copies in the order sent, or an empty list when nothing with that code was raised.
    std::vector<Raised> Sent(std::uint8_t code) const {
        std::vector<Raised> found;
        std::copy_if(raised.begin(), raised.end(), std::back_inserter(found),
                     [code](const Raised& event) { return event.code == code; });
        return found;
    }

private:
    std::vector<NetworkManagement::RoomEvent> echoes;
};

// Stands in for sending the striker's position: it logs the state and ends without waiting.
class TestStrikerHandler : public StrikerHandler {
public:
    CallLog* log = nullptr;

    Routine SendStrikerPosition(int state) override {
        log->Add("striker.SendStrikerPosition " + std::to_string(state));
        co_return;
    }
};

// Logs the striker calls in place of moving anything. Shots are written as index and the x force
// cut to a whole number, so index 1 with x 12.7 gives "striker.Shoot 1 12".
class TestStriker : public StrikerControls {
public:
    CallLog* log = nullptr;

    void SetUpStriker() override { log->Add("striker.SetUpStriker"); }
    void OnStrikerReset(bool addDelay, bool) override {
        log->Add(addDelay ? "striker.OnStrikerReset delayed" : "striker.OnStrikerReset");
    }
    void StopStrikerAim() override { log->Add("striker.StopStrikerAim"); }
    Routine StopGame(bool) override { return StopLater(log); }
    void Shoot(Vec3, glm::vec2 force, int index, bool) override {
        log->Add("striker.Shoot " + std::to_string(index) + " " + std::to_string(static_cast<int>(force.x)));
    }

private:
    // The entry is written after the wait, so it shows that the routine was carried through to its
    // end, not merely requested. The log is passed in because a static routine has no object to
    // read it from.
    static Routine StopLater(CallLog* log) {
        co_await Wait(2);
        log->Add("striker.StopGame ran");
    }
};

// A coin whose movement is set by the case: its body is woken or put to sleep directly, and a
// replay only counts through samples without placing the coin.
class TestCoin : public CarromMenHandler {
public:
    CallLog* log = nullptr;

    // The body moves until it is put to sleep.
    void SetMoving(bool moving) {
        if (moving)
            carromBody->WakeUp();
        else
            carromBody->Sleep();
    }
    Routine StartPositionSimulation(bool) override { return Replay(this); }
    void StopCoinMovement() override {
        log->Add("coin.StopCoinMovement " + GetObject().Name());
        // The base method still runs after the entry is logged, so the coin's real stopping
        // behaviour stays under test.
        CarromMenHandler::StopCoinMovement();
    }
    void SetPuckGFX(int viewer) override { log->Add("coin.SetPuckGFX " + std::to_string(viewer)); }

private:
    // One sample a frame.
    static Routine Replay(TestCoin* coin) {
        coin->movingCoin = true;
        // The size is read again on each pass, so samples that arrive during the replay extend it.
        // With startIndex 0 and three samples it takes three frames; with none left it ends
        // without waiting for a frame.
        while (coin->startIndex < static_cast<int>(coin->coinPositionUpdates.size())) {
            co_await NextFrame();
            ++coin->startIndex;
        }
        coin->movingCoin = false;
    }
};

// Places no pieces: it reports the call and goes straight to the controller's coin set-up, so
// controller must be set before PlaceObjects is called.
class TestPlacement : public CarromMenPlacement {
public:
    CallLog* log = nullptr;
    GamePlayHandler* controller = nullptr;

    void PlaceObjects(int) override {
        log->Add("placement.PlaceObjects");
        controller->InitializeCoins();
    }
    void ResetCarromMen() override { log->Add("placement.ResetCarromMen"); }
    Routine StopGame() override { return StopLater(log); }

private:
    static Routine StopLater(CallLog* log) {
        co_await Wait(2);
        log->Add("placement.StopGame ran");
    }
};

// The base for match cases. Objects belong to the engine's scene; the raw pointers kept here are
// only for reaching them.
class MatchTest : public ::testing::Test {
protected:
    static constexpr int COIN_COUNT = 6;

    MatchTest() : engine(Ports{.ui = &ui, .http = &http}) {
        // Installed before any game object exists, so components created below find the fake room.
        NetworkManagement::RoomClient::Install(&room);
        Player::ResetPlayer();
        for (const char* name : {"popup", "title", "body", "okButton", "cancelButton", "closeButton"})
            ui.Add(name);
        engine.Scenes().Register({"Test", "", nullptr});
        engine.Scenes().Load("Test");
        // A frame runs between Load and the first use of scene(), which dereferences the active
        // scene without a check.
        Step();
        std::vector<Route> graph;
        for (const char* event : {"ShowHomeScreen", "ShowHUD", "ShowWinningScreen", "ShowSearchScreen"})
            graph.push_back({event, {}, {}});
        engine.Views().SetGraph(graph);
        // Navigation goes into the same log as the doubles' calls, as "view ShowHUD" for instance,
        // so its order against them can be checked.
        views = engine.Views().eventSent.Add([this](const std::string& event) { log.Add("view " + event); });

        Object& board = scene().CreateObject("Board");
        Object& pieces = board.AddChild("Pieces");
        // Ids 0 to 5 give one red, three white (1, 3, 5) and two black (2, 4). Colour comes from
        // the id and not from the node name: id 1 is "BlackCoin01" and white.
        for (int id = 0; id < COIN_COUNT; ++id) {
            auto& coin =
                pieces.AddChild(id == 0 ? "Queen" : "BlackCoin0" + std::to_string(id)).AddComponent<TestCoin>();
            coin.log = &log;
            // As the start pattern lays them out: odd ids white, even ids black.
            coin.carromMen = {id, id == 0  ? CarromMenColor::RED
                                  : id % 2 ? CarromMenColor::WHITE
                                           : CarromMenColor::BLACK};
            coin.carromBody = coin.GetObject().AddComponent<Rigidbody2D>();
            // Must follow the line that adds the body, which SetMoving dereferences. Coins start
            // at rest.
            coin.SetMoving(false);
            coins.push_back(&coin);
        }
        Object& strikerObject = board.AddChild("Striker");
        strikerHandler = &strikerObject.AddComponent<TestStrikerHandler>();
        strikerHandler->log = &log;
        striker = &board.AddComponent<TestStriker>();
        striker->log = &log;
        striker->strikerHandler = strikerHandler;
        striker->strikerRigidBody = strikerObject.AddComponent<Rigidbody2D>();
        striker->strikerRigidBody->Sleep();
        placement = &board.AddComponent<TestPlacement>();
        placement->log = &log;
        for (auto* coin : coins)
            placement->carromMenList.emplace_back(coin);

        Object& root = scene().CreateObject("GameManager");
        hub = &root.AddComponent<GameManager>();
        screens = &root.AddComponent<UiManager>();
        screens->popup = Popup::Find(0, "popup");
        for (std::size_t slot = 0; slot < 2; ++slot) {
            std::string number = std::to_string(slot);
            PlayerHudInfoUI& box = screens->hUDScreenUI.playerHudInfoUIs[slot];
            box.playerTimer = Node<Image>("ring" + number);
            box.playerName = Node<Label>("name" + number);
            auto text = Node<Label>("chatText" + number);
            auto emoji = Node<Label>("chatEmoji" + number);
            // The bubble places share one text and one emoji node per seat, so a case reads
            // "chatText0" whichever place is in use.
            for (ChatBubbleGroup& place : screens->chatBubbles) {
                place.bothPlayerChatBubbles[slot].textBubble.chatText = text;
                place.bothPlayerChatBubbles[slot].emojiBubble.chatImage = emoji;
            }
        }
        screens->chatEmojiImages = {"a", "b", "c", "d", "e", "f"};
        hub->uiManager = screens;
        auto& link = root.AddComponent<ScreensMatchLink>();
        link.hub = hub;
        screens->match = &link;
        controller = &root.AddComponent<GamePlayHandler>();
        controller->strikerControls = striker;
        controller->carromMenPlacement = placement;
        controller->carromMenParent = pieces;
        controller->keepLogDuringMatch = true;
        controller->botInfoTextAsset =
            R"({"infos":[{"botId":1,"userName":"arjun_k","localName":"Arjun","flag":"IN"},
                         {"botId":2,"userName":"ines_m","localName":"Inês","flag":"PT"}]})";
        placement->controller = controller;
        hub->gamePlayHandler = controller;
        hub->localPlayer = &root.AddComponent<PlayerCommands>();
        // The controller took its handlers when it woke; the striker and the placement are its from the start.
        controller->SetEnabled(false);
        controller->SetEnabled(true);
        // The other seat is 1 minus this phone's own: 0 gives 1 and 1 gives 0. Without exactly two
        // seats the sender is empty.
        room.opponentId = [this] {
            return controller->playerInfo.size() == 2
                       ? controller->playerInfo[1 - controller->MyIndex()].playerData.playerID
                       : std::string();
        };
        Step();
        // Drops whatever the set-up logged.
        log.calls.clear();
    }

    // This body runs before the members are destroyed, so the room is uninstalled while it still
    // exists. The static flags are put back so the next case does not inherit them.
    ~MatchTest() override {
        NetworkManagement::RoomClient::Install(nullptr);
        MultiplayerManager::isOffline = false;
        NetworkManagement::PunCallbacks::isConnectedToPhoton = false;
        NetworkManagement::PunCallbacks::isConnectedToPhotonMasterServer = false;
        Player::ResetPlayer();
        Log::SetEnabled(true);
    }

    void Step(int frames = 1) { Testing::RunFrames(engine, frames); }
    void StepFor(Seconds seconds) { Testing::RunFor(engine, seconds); }
    Scene& scene() { return *engine.Scenes().Active(); }

    // A node of the widget tree for one handle of the screens.
    template <typename Handle>
    Handle Node(const std::string& name) {
        // Adds a node rather than looking one up, so it belongs to set-up; Text and Fill find
        // existing nodes by name.
        return Handle(ui.Add(name), name);
    }
    std::string Text(const std::string& name) { return ui.Text(ui.Find(0, name)); }
    float Fill(const std::string& name) {
        return static_cast<float>(AsNumber(ui.Properties(ui.Find(0, name))["fill"]));
    }

    static PlayerNetworkInfo Person(std::string name, std::string userID, int puck = 0) {
        PlayerNetworkInfo player;
        player.localName = std::move(name);
        // playerID takes its copy before userID is moved from on the next line. Both ids are
        // equal, so the sender the room names matches either.
        player.playerID = userID;
        player.userID = std::move(userID);
        player.currentSelectedPuck = puck;
        return player;
    }

    // Two seats and a board started on seat 0's turn, with the coin list known.
    void StartMatch(bool local) {
        MultiplayerManager::isOffline = local;
        controller->connectedPlayers = {{0, "", Person("Asha", "asha")}, {0, "", Person("Ravi", "ravi")}};
        controller->playerInfo = {PlayerInfo(Person("Asha", "asha"), 0, PlayerInfo::ColorType::BLACK, "", {}, false),
                                  PlayerInfo(Person("Ravi", "ravi"), 1, PlayerInfo::ColorType::WHITE, "", {}, false)};
        controller->StartGame(0);
        // Runs 0.1 past the coin list wait, so whatever is due at that moment has happened before
        // the log is emptied.
        StepFor(GamePlayHandler::COIN_LIST_WAIT + 0.1);
        log.calls.clear();
    }

    // Replaces the seat's pocketed coins, and a count of 0 empties them. Ids step by two from seat
    // + 1: seat 0 with 3 gets 1, 3, 5 and seat 1 with 2 gets 2, 4. The seat is not checked, so
    // playerInfo must be filled first, as StartMatch does.
    void GiveCoins(int seat, int count) {
        auto& pocketed = controller->playerInfo[static_cast<std::size_t>(seat)].pocketedCarromMen;
        pocketed.clear();
        for (int coin = 0; coin < count; ++coin)
            pocketed.push_back({2 * coin + 1 + seat, seat});
    }

    // The order of the members matters: ui and http come before engine, which is built with their
    // addresses, so they outlive it.
    FakeUi ui;
    ScriptedHttp http;
    FakeRoom room;
    Engine engine;
    CallLog log;
    GameManager* hub = nullptr;
    UiManager* screens = nullptr;
    // Declared after log and engine, so it is destroyed before both; its handler writes into log.
    Subscription views;
    GamePlayHandler* controller = nullptr;
    TestStriker* striker = nullptr;
    TestStrikerHandler* strikerHandler = nullptr;
    TestPlacement* placement = nullptr;
    std::vector<TestCoin*> coins;
};

} // namespace Vantoro::Testing
