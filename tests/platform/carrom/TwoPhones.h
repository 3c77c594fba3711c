#pragma once
// Two phones of one online match in one process: each its own engine, Box2D world, hub, match controller and the
// game scene's board, wired to each other through a room that carries each phone's raised events to the other
// after a delay, in order, naming the sender, and hands a phone back what it sent to all. Both run frame for
// frame. The game keeps a few things app-wide (the hub's instance, the installed room, the local profile); a phone
// puts its own in place before each of its frames.

#include "BoardRig.h"
#include "core/FakeUi.h"
#include "core/Player.h"
#include "engine/Log.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/MultiplayerManager.h"
#include "match/PlayerCommands.h"
#include "match/rooms/RoomClient.h"
#include "screens/UiManager.h"
#include "support/ScriptedHttp.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace Vantoro::Testing {

class LinkedRoom : public NetworkManagement::RoomClient {
public:
    struct InFlight {
        Seconds at = 0;
        NetworkManagement::RoomEvent event;
    };

    LinkedRoom* other = nullptr;
    std::string playerId;
    // Seconds from sending to delivery, both ways.
    Seconds delay = 0.05;
    Seconds now = 0;
    std::deque<InFlight> inbox;
    int sent = 0;

    bool IsConnected() const override { return true; }
    bool IsConnectedAndReady() const override { return true; }
    bool InRoom() const override { return true; }
    int PlayerCount() const override { return 2; }
    void RaiseEvent(std::uint8_t code, NetworkManagement::RoomContent content,
                    NetworkManagement::ReceiverGroup receivers) override {
        ++sent;
        if (other)
            other->inbox.push_back({now + delay, {code, content, playerId, false}});
        if (receivers == NetworkManagement::ReceiverGroup::All)
            inbox.push_back({now + 2 * delay, {code, std::move(content), playerId, true}});
    }
    // Everything due by now, in order; the echo of one's own event is due after its round trip.
    void Deliver() {
        while (!inbox.empty() && inbox.front().at <= now) {
            auto event = std::move(inbox.front().event);
            inbox.pop_front();
            eventReceived.Raise(event);
        }
    }
};

// Inside the phone's own frame, where the game's code expects to run: hands the phone what the room has for it,
// then does what the test asks of it.
class Hands : public Component {
public:
    LinkedRoom* room = nullptr;
    std::vector<std::function<void()>> todo;
    void Update() override {
        room->now = Time().Now();
        room->Deliver();
        auto now = std::move(todo);
        todo.clear();
        for (auto& step : now)
            step();
    }
};

struct Phone {
    Phone(std::string name, std::string id) : name(std::move(name)), id(std::move(id)) {
        room.playerId = this->id;
        Enter();
        Carrom::GameManager::Instance = nullptr;
        engine.Scenes().Register({"Game", "", nullptr});
        engine.Scenes().Load("Game");
        engine.Frame(0);
        Scene& scene = *engine.Scenes().Active();
        for (const char* node : {"popup", "title", "body", "okButton", "cancelButton", "closeButton"})
            ui.Add(node);
        Object& root = scene.CreateObject("GameManager");
        hub = &root.AddComponent<Carrom::GameManager>();
        screens = &root.AddComponent<Carrom::UiManager>();
        screens->popup = Popup::Find(0, "popup");
        hub->uiManager = screens;
        controller = &root.AddComponent<Carrom::GamePlayHandler>();
        controller->keepLogDuringMatch = false;
        controller->botInfoTextAsset = R"({"infos":[]})";
        hub->gamePlayHandler = controller;
        hub->localPlayer = &root.AddComponent<Carrom::PlayerCommands>();
        hands = &root.AddComponent<Hands>();
        hands->room = &room;
        parts = Scenes::BuildBoard(scene, {});
        Scenes::ConnectBoard(*hub, parts);
        // The controller takes its board's handlers when it is enabled.
        controller->SetEnabled(false);
        controller->SetEnabled(true);
        Frame();
        Leave();
    }

    // This phone's app-wide things in place.
    void Enter() {
        Carrom::GameManager::Instance = hub;
        NetworkManagement::RoomClient::Install(&room);
        auto& profile = Carrom::Player::PlayerData();
        profile.uniqueID = id;
        profile.playerServerId = id;
        profile.playerName = name;
    }
    void Leave() { Carrom::GameManager::Instance = nullptr; }

    void Frame() {
        Enter();
        engine.Frame(1.0 / 60);
        Leave();
    }

    void Do(std::function<void()> step) { hands->todo.push_back(std::move(step)); }

    Carrom::PlayerNetworkInfo Info() const {
        Carrom::PlayerNetworkInfo info;
        info.localName = name;
        info.userID = id;
        info.playerID = id;
        return info;
    }

    Carrom::CarromMenHandler* Piece(const std::string& pieceName) const {
        for (auto& piece : parts.placement->carromMenList)
            if (piece && piece->GetObject().Name() == pieceName)
                return piece.Get();
        return nullptr;
    }
    Object* Striker() const { return parts.striker->striker.Get(); }

    std::string name;
    std::string id;
    FakeUi ui;
    ScriptedHttp http;
    BoardSurface surface;
    std::unique_ptr<Physics2DPort> port = Platform::CreateBox2DPhysics();
    Engine engine{Ports{.ui = &ui, .render = &surface, .http = &http, .physics2d = port.get()}};
    LinkedRoom room;
    Carrom::GameManager* hub = nullptr;
    Carrom::UiManager* screens = nullptr;
    Carrom::GamePlayHandler* controller = nullptr;
    Hands* hands = nullptr;
    Scenes::BoardParts parts;
};

} // namespace Vantoro::Testing
