/*
 * Builds the scene once per test in MatchTest's constructor and moves time in frames of a sixtieth
 * of a second. The controller's calls end in the doubles, which share one CallLog, and its sends
 * end in FakeRoom, which hands them back when Deliver is called. A test usually calls StartMatch,
 * acts through the controller or room.Receive, steps the frames it needs and then reads the log,
 * the room's records or the controller's fields. The doubles hold plain pointers to the log, which
 * the constructor sets before it runs a frame with them.
 */
#pragma once
// A match without a window or a room service: the hub, the match controller and the command relay as the game
// scene has them, with doubles of the screens, the striker, the coin placement and the pieces that write what they
// were asked into one ordered log, and a room that keeps what this phone sends and hands back what it sent to all.

#include "carrom/CarromMenHandler.h"
#include "carrom/CarromMenPlacement.h"
#include "carrom/GamePlayHandler.h"
#include "carrom/PlayerCommands.h"
#include "carrom/StrikerControls.h"
#include "carrom/StrikerHandler.h"
#include "core/FakeUi.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "match/GameManager.h"
#include "match/MultiplayerManager.h"
#include "match/rooms/PunCallbacks.h"
#include "match/rooms/RoomClient.h"
#include "screens/UiManager.h"
#include "support/ScriptedHttp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace Vantoro::Testing {

using namespace Carrom;
using NetworkManagement::ReceiverGroup;
using NetworkManagement::RoomContent;
using NetworkManagement::RpcTarget;

// A case's name as a test name: letters and digits, the rest as underscores.
inline std::string TestName(std::string name) {
    // The cast matters because isalnum is undefined for negative values, which bytes outside ASCII
    // can be. Bytes are replaced singly, so "a-b 2" becomes "a_b_2" and a two-byte letter normally
    // becomes two underscores.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

struct CallLog {
    std::vector<std::string> calls;

    void Add(std::string call) { calls.push_back(std::move(call)); }
    // Counts whole entries, not beginnings: "striker.OnStrikerReset" doesn't count
    // "striker.OnStrikerReset delayed".
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
    bool Has(const std::string& call) const { return Count(call) > 0; }
};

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

    std::vector<Raised> raised;
    std::vector<Call> rpcs;
    std::vector<std::pair<std::string, std::string>> properties;
    std::vector<std::string> connects;
    // A test sets these states itself. Connecting and joining are merely recorded and change none
    // of them, though LeaveRoom clears inRoom.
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
    void LeaveRoom(bool) override {
        ++leaves;
        inRoom = false;
    }
    void RaiseEvent(std::uint8_t code, RoomContent content, ReceiverGroup receivers) override {
        // Copied here first, because the content may be moved into the echoes below. Events for
        // others are kept in this list but are not echoed.
        raised.push_back({code, content, receivers});
        if (receivers == ReceiverGroup::All)
            echoes.push_back({code, std::move(content)});
    }
    void Rpc(int, const std::string& method, RpcTarget target, RoomContent) override {
        rpcs.push_back({method, target});
    }

    // This phone hears what it sent to all, as the room hands it back between frames.
    void Deliver() {
        // The list is taken out before it is walked, since a handler may send to all again. Such
        // an event waits for the next Deliver instead of growing the vector under the loop.
        auto events = std::move(echoes);
        echoes.clear();
        for (auto& event : events)
            eventReceived.Raise(event);
    }
    // An event from the other phone.
    void Receive(std::uint8_t code, RoomContent content) { eventReceived.Raise({code, std::move(content)}); }

    // Copies the events of one code in the order they were sent, including those meant for others.
    std::vector<Raised> Sent(std::uint8_t code) const {
        std::vector<Raised> found;
        std::copy_if(raised.begin(), raised.end(), std::back_inserter(found),
                     [code](const Raised& event) { return event.code == code; });
        return found;
    }

private:
    std::vector<NetworkManagement::RoomEvent> echoes;
};

class TestScreens : public UiManager {
public:
    CallLog* log = nullptr;
    std::vector<float> fills;
    struct Bubble {
        int playerIndex = 0;
        bool isText = false;
        int index = 0;
        ChatBoxLocation location = ChatBoxLocation::HUD;
    };
    std::vector<Bubble> bubbles;
    std::vector<std::string> opponentNames;

    void UpdatePlayerTimer(int, float fill) override { fills.push_back(fill); }
    void OnTurnEnd() override { log->Add("screens.OnTurnEnd"); }
    void OnOpponentFound(const std::vector<PlayerInfo>& seats, int bet) override {
        log->Add("screens.OnOpponentFound");
        // The real screen code runs after the entry is logged; the other overrides here replace it
        // altogether.
        UiManager::OnOpponentFound(seats, bet);
    }
    void UpdateOpponentUIDetails(const std::string& name, std::shared_ptr<Texture>) override {
        opponentNames.push_back(name);
    }
    void ShowGameWin(const std::vector<PlayerInfo>&, int winIndex, int) override {
        log->Add("screens.ShowGameWin " + std::to_string(winIndex));
    }
    void OnExitGame() override { log->Add("screens.OnExitGame"); }
    void ShowChatbox(int playerIndex, bool isText, int index, ChatBoxLocation location) override {
        bubbles.push_back({playerIndex, isText, index, location});
    }
};

class TestStrikerHandler : public StrikerHandler {
public:
    CallLog* log = nullptr;
    // IsAwake answers with this, so a test decides when the striker rests, without any physics.
    bool awake = false;

    Routine SendStrikerPosition(int state) override {
        log->Add("striker.SendStrikerPosition " + std::to_string(state));
        co_return;
    }
    bool IsAwake() const override { return awake; }
};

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
        // The force is cut to a whole number to keep the entry easy to compare: index 1 with a
        // force of 12.7 across gives "striker.Shoot 1 12".
        log->Add("striker.Shoot " + std::to_string(index) + " " + std::to_string(static_cast<int>(force.x)));
    }

private:
    // The entry is written after two seconds, so it proves that the routine was run to its end and
    // not just created or stopped early. Being static, the routine keeps the log pointer and
    // doesn't touch the striker.
    static Routine StopLater(CallLog* log) {
        co_await Wait(2);
        log->Add("striker.StopGame ran");
    }
};

class TestCoin : public CarromMenHandler {
public:
    CallLog* log = nullptr;
    bool awake = false;

    bool IsAwake() const override { return awake; }
    Routine StartPositionSimulation(bool) override { return Replay(this); }
    void StopCoinMovement() override {
        log->Add("coin.StopCoinMovement " + GetObject().Name());
        // The real stop still runs, so the coin's own state changes as in a match.
        CarromMenHandler::StopCoinMovement();
    }
    void SetPuckGFX(int viewer) override { log->Add("coin.SetPuckGFX " + std::to_string(viewer)); }

private:
    // One sample a frame.
    static Routine Replay(TestCoin* coin) {
        coin->movingCoin = true;
        // The size is read again in every round, so samples that arrive during the replay are
        // played too. Three samples from index 0 take three frames, and movingCoin stays true
        // until the last is done.
        while (coin->startIndex < static_cast<int>(coin->coinPositionUpdates.size())) {
            co_await NextFrame();
            ++coin->startIndex;
        }
        coin->movingCoin = false;
    }
};

class TestPlacement : public CarromMenPlacement {
public:
    CallLog* log = nullptr;
    GamePlayHandler* controller = nullptr;

    void PlaceObjects(int) override {
        log->Add("placement.PlaceObjects");
        // Nothing is placed, but the controller is still told to take up its coins, so the start
        // of a match can go on.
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

class MatchTest : public ::testing::Test {
protected:
    static constexpr int COIN_COUNT = 6;

    MatchTest() : engine(Ports{.ui = &ui, .http = &http}) {
        // Installed before the scene's objects exist, so a component that looks for the room
        // client as it wakes gets this one.
        NetworkManagement::RoomClient::Install(&room);
        Player::ResetPlayer();
        for (const char* name : {"popup", "title", "body", "okButton", "cancelButton", "closeButton"})
            ui.Add(name);
        engine.Scenes().Register({"Test", "", nullptr});
        engine.Scenes().Load("Test");
        Step();

        Object& board = scene().CreateObject("Board");
        Object& pieces = board.AddChild("Pieces");
        // Id 0 is the red queen and ids 1 to 5 are BlackCoin01 to BlackCoin05, so coins[1] is
        // BlackCoin01. The name has room for one digit: an id of 10 would give BlackCoin010.
        for (int id = 0; id < COIN_COUNT; ++id) {
            auto& coin =
                pieces.AddChild(id == 0 ? "Queen" : "BlackCoin0" + std::to_string(id)).AddComponent<TestCoin>();
            coin.log = &log;
            coin.carromMen = {id, id == 0 ? CarromMenColor::RED : CarromMenColor::BLACK};
            coins.push_back(&coin);
        }
        strikerHandler = &board.AddChild("Striker").AddComponent<TestStrikerHandler>();
        strikerHandler->log = &log;
        striker = &board.AddComponent<TestStriker>();
        striker->log = &log;
        striker->strikerHandler = strikerHandler;
        placement = &board.AddComponent<TestPlacement>();
        placement->log = &log;

        Object& root = scene().CreateObject("GameManager");
        hub = &root.AddComponent<GameManager>();
        screens = &root.AddComponent<TestScreens>();
        screens->log = &log;
        screens->popup = Popup::Find(0, "popup");
        hub->uiManager = screens;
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
        Step();
        // The set-up has made calls of its own; a test's log starts empty.
        log.calls.clear();
    }

    ~MatchTest() override {
        // These settings are shared by the whole process and would carry over into the next test,
        // and the client pointer would be left on a destroyed room. The body runs before the
        // members are destroyed, so the room is withdrawn while it still exists.
        NetworkManagement::RoomClient::Install(nullptr);
        MultiplayerManager::isOffline = false;
        NetworkManagement::PunCallbacks::isConnectedToPhoton = false;
        NetworkManagement::PunCallbacks::isConnectedToPhotonMasterServer = false;
        Player::ResetPlayer();
        Log::SetEnabled(true);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Frame(1.0 / 60);
    }
    // Runs whole frames until the game clock reaches the end, so it can overshoot by part of a
    // frame. It relies on that clock moving: if it stood still, the loop would not return.
    void StepFor(Seconds seconds) {
        Seconds end = engine.Time().Now() + seconds;
        while (engine.Time().Now() < end)
            Step();
    }
    Scene& scene() { return *engine.Scenes().Active(); }

    static PlayerNetworkInfo Person(std::string name, std::string userID, int puck = 0) {
        PlayerNetworkInfo player;
        player.localName = std::move(name);
        player.userID = std::move(userID);
        player.currentSelectedPuck = puck;
        return player;
    }

    // Two seats and a board started on seat 0's turn, with the coin list known.
    void StartMatch(bool local) {
        // Set before StartGame, so the match begins as a local or a networked one.
        MultiplayerManager::isOffline = local;
        // Both lists are in seat order, Asha at 0 and Ravi at 1, because the seat number is used
        // as the index, as in GiveCoins.
        controller->connectedPlayers = {{0, "", Person("Asha", "asha")}, {0, "", Person("Ravi", "ravi")}};
        controller->playerInfo = {PlayerInfo(Person("Asha", "asha"), 0, PlayerInfo::ColorType::BLACK, "", {}, false),
                                  PlayerInfo(Person("Ravi", "ravi"), 1, PlayerInfo::ColorType::WHITE, "", {}, false)};
        controller->StartGame(0);
        // Waits just past COIN_LIST_WAIT, since coin samples that come before the controller has
        // its coin list are dropped.
        StepFor(GamePlayHandler::COIN_LIST_WAIT + 0.1);
        log.calls.clear();
    }

    // Sets the seat's pocketed coins rather than adding to them: GiveCoins(0, 9) leaves exactly
    // nine equal entries, whatever was there. playerInfo has to be filled first, which StartMatch
    // does, or the index is out of range.
    void GiveCoins(int seat, int count) {
        controller->playerInfo[static_cast<std::size_t>(seat)].pocketedCarromMen.assign(static_cast<std::size_t>(count),
                                                                                        PocketedCarromMenData{1, seat});
    }

    // The doubles stand before the engine because it is given the addresses of the first two: they
    // are built before it and destroyed after it.
    FakeUi ui;
    ScriptedHttp http;
    FakeRoom room;
    Engine engine;
    CallLog log;
    GameManager* hub = nullptr;
    TestScreens* screens = nullptr;
    GamePlayHandler* controller = nullptr;
    TestStriker* striker = nullptr;
    TestStrikerHandler* strikerHandler = nullptr;
    TestPlacement* placement = nullptr;
    // The scene's objects own these coins, so the pointers hold no longer than the scene does; the
    // place in the vector is the coin's id.
    std::vector<TestCoin*> coins;
};

} // namespace Vantoro::Testing
