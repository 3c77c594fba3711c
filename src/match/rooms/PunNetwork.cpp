/*
 * Keeps this phone connected to the room service and brings two seated players to one common start
 * of a match. Waking installs a room client if none is there and equips the object; enabling
 * subscribes to the client's events and, a frame later, hands the view and the engine to the hub.
 * Remote calls go through one table of handlers that lead to the match or the hub. Ready calls are
 * counted on the hub: at two, the master draws the turn and sends the start, while the other phone
 * waits for it. Two timed waits and startHeard decide between a start, a computer game and giving
 * up.
 */
#include "match/rooms/PunNetwork.h"

#include "core/Constants.h"
#include "core/Player.h"
#include "core/WebService.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/GetPlayerInfo.h"
#include "match/rooms/NetworkManager.h"
#include "match/rooms/NetworkView.h"
#include "match/rooms/PunCallbacks.h"
#include "match/rooms/RoomClient.h"
#include "match/rooms/ServiceRoomClient.h"
#include "screens/UiManager.h"
#include "services/connectivity/InternetReachability.h"
#include "services/social/FriendSystem.h"
#include "services/social/FriendUiManager.h"

#include <algorithm>
#include <functional>
#include <map>

namespace Vantoro::NetworkManagement {

using Carrom::GameManager;

namespace {

// The name is both the key in the handler table and what the sender puts in its RPC, so one
// constant keeps the two sides the same.
constexpr const char* START_CALL = "OnOpponentStartToPlay";
constexpr const char* LEAVE_CALL = "OnOtherPlayerPressedLeaveGame";

// The elements of a call's arguments, in order and of exactly these kinds.
template <typename... Kinds, std::size_t... At>
std::optional<std::tuple<Kinds...>> ArgsAt(const RoomContent& args, std::index_sequence<At...>) {
    // The size test has to come first: it stops a short call before args[At] reads past its end.
    // With two ints wanted and one sent, the result is empty and args[1] is never touched.
    // Elements beyond the wanted ones are ignored.
    if (args.size() < sizeof...(Kinds) || !(std::holds_alternative<Kinds>(args[At]) && ...))
        return std::nullopt;
    return std::tuple<Kinds...>{std::get<Kinds>(args[At])...};
}

template <typename... Kinds>
std::optional<std::tuple<Kinds...>> Args(const RoomContent& args) {
    return ArgsAt<Kinds...>(args, std::index_sequence_for<Kinds...>{});
}

// Null while there is no hub or the hub has no match, so callers test the result before they use
// it.
Carrom::GamePlayHandler* Match() {
    return GameManager::Instance ? GameManager::Instance->gamePlayHandler : nullptr;
}

// The seated opponent of the room, by the actor the room names as the sender: nobody else is heard.
bool FromOpponent(const RoomCall& call) {
    GameManager* hub = GameManager::Instance;
    // An opponentActor of 0 means that nobody is seated yet, and is tested apart so that a call
    // with sender 0 cannot pass as the opponent's.
    return hub && hub->opponentActor != 0 && call.sender == hub->opponentActor &&
           call.sender != RoomClient::Get().LocalActor();
}

// The seated opponent of the room, whose published server id is the one given.
bool FromSeatedOpponent(const RoomCall& call, const std::string& playerServerId) {
    // An empty id is refused before the comparison, or it would match a player whose property
    // reads as empty.
    if (!FromOpponent(call) || playerServerId.empty())
        return false;
    for (const RoomPlayer& player : RoomClient::Get().Players())
        if (player.actor == call.sender)
            return player.Property(std::string(Constants::PLAYER_SERVER_ID)) == playerServerId;
    return false;
}

bool IsFriendChallenge() {
    return GameManager::Instance && GameManager::Instance->curGameMode == Carrom::GAME_MODE::PLAY_WITH_FRIENDS;
}

} // namespace

// Any earlier loop is stopped first, so at most one runs however often this is called. With false
// the retries end, but a connection that is already up stays.
void NetworkEngine::TryConnect(bool connect) {
    reconnect.Stop();
    if (connect)
        reconnect = StartRoutine(TryConnectRoutine());
}

// Without a watcher the network counts as reachable, so a missing monitor does not block
// connecting.
bool NetworkEngine::Reachable() const {
    auto* watcher = InternetReachability::Instance();
    return !watcher || watcher->IsConnected();
}

// Tries at once, then looks again after each RECONNECT_INTERVAL. The loop has no end of its own;
// TryConnect stops it through the reconnect handle.
Routine NetworkEngine::TryConnectRoutine() {
    if (Reachable())
        Connect(cloudRegion);
    while (true) {
        co_await Wait(RECONNECT_INTERVAL);
        // Only these three states call for a new attempt; in any other, such as Connected or
        // JoinedToRoom, the loop just waits for the next round.
        bool down = state == NetworkState::Disconnected || state == NetworkState::FailedToConnect ||
                    state == NetworkState::LostConnection;
        if (down && Reachable())
            Connect(cloudRegion);
    }
}

void PunNetwork::Wake() {
    NetworkEngine::Wake();
    if (SocketPort* sockets = GetEngine().GetPorts().sockets;
        sockets && !roomsUrl.empty() && !RoomClient::Installed()) {
        // Install gets a plain pointer and ownClient keeps the ownership, which is why OnDestroy
        // has to take the client out again before freeing it.
        ownClient = std::make_unique<ServiceRoomClient>(*sockets, roomsUrl);
        RoomClient::Install(ownClient.get());
    }
    sendRate = SEND_RATE;
    ApplyStoredProtocol();
    Object& network = GetObject();
    network.AddComponent<WebService>();
    if (!network.GetComponent<PunCallbacks>())
        network.AddComponent<PunCallbacks>();
    photonView = network.GetComponent<NetworkView>();
    // A view already on the object is used with the id it has; just the one made here is given
    // SHARED_VIEW_ID.
    if (!photonView) {
        photonView = &network.AddComponent<NetworkView>();
        photonView->viewId = SHARED_VIEW_ID;
    }
}

void PunNetwork::OnEnable() {
    NetworkEngine::OnEnable();
    RoomClient& client = RoomClient::Get();
    // These subscriptions live in whileEnabled and are dropped together in OnDisable. Without
    // that, enabling again would handle every remote call twice.
    whileEnabled += client.callReceived.Add([this](const RoomCall& call) { OnRemoteCall(call); });
    whileEnabled += onPlayerJoinOrCreatedRoom.Add([this] { OnPLayerJoinOrCreatedRoom(); });
    whileEnabled += client.connected.Add([this] { OnConnectedToPhoton(); });
    whileEnabled += client.disconnected.Add([this](const std::string&) {
        // One event serves two cases: if the state is still Disconnected, the connection never
        // came up and the attempt failed; otherwise an existing one was lost. Both lead to states
        // that TryConnectRoutine retries from.
        if (state == NetworkState::Disconnected)
            OnFailedToConnectToPhoton();
        else
            OnDisconnectedFromPhoton();
    });
    whileEnabled += client.connectedToMaster.Add([this] { OnConnectedToMaster(); });
    whileEnabled += client.masterSwitched.Add([this](int master) { OnMasterClientSwitched(master); });
    whileEnabled += client.createdRoom.Add([this] { OnCreatedRoom(); });
    whileEnabled += client.leftRoom.Add([this] { OnLeftRoom(); });
    // Reports the state and nothing more; this phone does not leave the room here.
    whileEnabled +=
        client.playerLeft.Add([this](const RoomPlayer&) { CallNetworkState(NetworkState::OtherPlayerLeftRoom); });
    StartRoutine(SetPunValues());
}

void PunNetwork::OnDisable() {
    NetworkEngine::OnDisable();
    whileEnabled.Clear();
}

void PunNetwork::OnDestroy() {
    // The client is uninstalled only if it is still the installed one, so a client put in by
    // somebody else stays. This comes before the reset, or the installed pointer would outlive its
    // object.
    if (ownClient && &RoomClient::Get() == ownClient.get())
        RoomClient::Install(nullptr);
    ownClient.reset();
}

// Running the clean-up a second time does no harm: after the first, ownClient is null and both
// steps do nothing.
PunNetwork::~PunNetwork() {
    PunNetwork::OnDestroy();
}

void PunNetwork::Update() {
    RoomClient::Get().Service();
}

// The hub becomes the instance right after it made this engine, so the view is handed over at the next frame: a
// ready call sent through the hub before the hand-over would be lost, and the match would never start.
void PunNetwork::OnPause(bool paused) {
    // The background notice is set first and then flushed at once, since a paused app may get no
    // further frame in which Update would serve the client.
    RoomClient::Get().SetBackground(paused);
    RoomClient::Get().SendOutgoingCommands();
}

Routine PunNetwork::SetPunValues() {
    co_await NextFrame();
    auto* hub = GameManager::Instance;
    // Without a hub at this frame the hand-over is given up; it is tried again when the engine is
    // next enabled.
    if (!hub) {
        Log::Info("GameManager Instance is Null!!");
        co_return;
    }
    hub->photonView = photonView;
    hub->PunNetworkHandler = this;
}

void PunNetwork::OnPLayerJoinOrCreatedRoom() {
    CallNetworkState(NetworkState::JoinedToRoom);
    RoomClient& client = RoomClient::Get();
    // Whoever is not the master came second, so the master is the opponent. The master itself has
    // nobody to name yet.
    if (!client.IsMasterClient()) {
        opponentPlayer = client.MasterActor();
        Log::Info("Joined the room of {0}", NetworkManager::mainPlayer ? NetworkManager::mainPlayer->imageURL : "");
    }
}

// The region is ignored. A call while connected or offline does nothing, so the retry loop may
// call it freely.
void PunNetwork::Connect(int) {
    RoomClient& client = RoomClient::Get();
    if (client.IsConnected() || !Reachable())
        return;
    const std::string& id = Carrom::Player::PlayerData().playerServerId;
    Log::Info("Player unique id : {0}", id);
    // The id has to be set before connecting, because the seating test compares the user id the
    // room vouches for with the player's published server id. An empty id is not set.
    if (!id.empty())
        client.SetUserId(id);
    client.ConnectUsingSettings(GAME_VERSION);
}

void PunNetwork::Disconnect() {
    RoomClient::Get().Disconnect();
}

void PunNetwork::LeftRoom() {
    Log::Info("{0} Left Room!", Carrom::Player::PlayerData().playerName);
    // This only asks to leave; the state and the opponent are cleared in OnLeftRoom when the
    // client reports it.
    if (RoomClient::Get().InRoom())
        RoomClient::Get().LeaveRoom(true);
}

void PunNetwork::OtherPlayerHasLeaveTheGame() {
    if (photonView)
        photonView->RPC(LEAVE_CALL, RpcTarget::Others);
    // Flushed at once, since this phone leaves next and a call still in the queue could be lost.
    RoomClient::Get().SendOutgoingCommands();
}

void PunNetwork::RematchRequest(const std::string& roomId, int bet) {
    Log::Info("Received RPC for rematch request with room Id: {0} and bet amount: {1}", roomId, bet);
}

void PunNetwork::OnRemoteCall(const RoomCall& call) {
    using Handler = std::function<void(PunNetwork&, const RoomCall&)>;
    // The table is built once and shared by all engines, so handlers get the engine as self;
    // capturing this would tie them to the first engine.
    static const std::map<std::string, Handler, std::less<>> HANDLERS = {
        {"OnOpponentReadyToPlay",
         [](PunNetwork& self, const RoomCall& call) { self.OnOpponentReadyToPlay(call.sender); }},
        {START_CALL,
         [](PunNetwork& self, const RoomCall& call) {
             auto args = Args<int, int>(call.args);
             // The sender must be both the master and the seated opponent: a master who is not
             // seated cannot start the match, nor can an opponent who is not the master.
             bool fromMaster = call.sender == RoomClient::Get().MasterActor() && FromOpponent(call);
             if (!args || !fromMaster) {
                 Log::Info("A start call not from the room's master was dropped");
                 return;
             }
             if (self.startHeard) {
                 Log::Info("A second start call for the same match was dropped");
                 return;
             }
             auto [turnId, theme] = *args;
             // Turns are 0 or 1 and tables 0 to ROOM_TABLES - 1. A start dropped here leaves
             // startHeard false and the wait running, so a good one may still follow.
             if (turnId < 0 || turnId > 1 || theme < 0 || theme >= GameManager::ROOM_TABLES) {
                 Log::Info("A start call with a turn or table out of range was dropped");
                 return;
             }
             self.OnOpponentStartToPlay(turnId, theme);
         }},
        {"OnOpponentPausedGame",
         [](PunNetwork& self, const RoomCall& call) {
             if (!FromOpponent(call))
                 return;
             Log::Info("Opponent Paused game at {0}", self.Time().Now());
             if (auto* match = Match())
                 match->PauseGamePlay(true);
         }},
        {"OnOpponentUnPausedGame",
         [](PunNetwork& self, const RoomCall& call) {
             if (!FromOpponent(call))
                 return;
             Log::Info("Opponent UnPaused game at {0}", self.Time().Now());
             if (auto* match = Match())
                 match->PauseGamePlay(false);
         }},
        {LEAVE_CALL,
         [](PunNetwork&, const RoomCall& call) {
             if (!FromOpponent(call))
                 return;
             Log::Info("ON OTHER PLAYER PRESSED LEAVE GAME");
             if (auto* hub = GameManager::Instance; hub && hub->uiManager)
                 hub->uiManager->ToggleLoading(false);
             if (auto* match = Match())
                 match->DisplayGameOverScreen(match->MyIndex(), true);
         }},
        {"OnRematchResponse",
         [](PunNetwork&, const RoomCall& call) {
             auto args = Args<bool, std::string, std::string>(call.args);
             GameManager* hub = GameManager::Instance;
             // An answer nobody waits for is dropped, so a late or repeated one cannot start
             // another lookup.
             if (!args || !hub || !hub->waitForRematchReply)
                 return;
             auto [accepted, opponentId, opponentName] = *args;
             // Only the one who was asked answers, from his seat in this room.
             if (opponentId != hub->rematchOpponentId || !FromSeatedOpponent(call, opponentId)) {
                 Log::Info("A rematch answer not from the seated opponent was dropped");
                 return;
             }
             if (!accepted) {
                 Log::Info("Received RPC for rematch request. Opponent declined the rematch request");
                 hub->RematchRequestDeclined();
                 return;
             }
             Log::Info("Received RPC for rematch response. Opponent accepted the rematch request");
             // The lookup may bring no record, and OnOpponentLookup takes a reference, so an empty
             // record stands in for null.
             hub->GetUserDetails(opponentId, [](bool ok, const Carrom::GetPlayerInfo* record) {
                 PunCallbacks::OnOpponentLookup(ok, record ? *record : Carrom::GetPlayerInfo{});
             });
             hub->RematchRequestAccepted();
         }},
        {"OnSendTime",
         [](PunNetwork&, const RoomCall& call) {
             auto args = Args<float, bool>(call.args);
             // The finite test is needed before the clamp, which would let a NaN through. In
             // range, 0.4 stays; 1.7 becomes 1 and -0.2 becomes 0.
             if (args && FromOpponent(call) && GameManager::Instance && std::isfinite(std::get<0>(*args)))
                 GameManager::Instance->SetTime(std::clamp(std::get<0>(*args), 0.0f, 1.0f), std::get<1>(*args));
         }},
        {"RematchRequest",
         [](PunNetwork& self, const RoomCall& call) {
             if (auto args = Args<std::string, int>(call.args))
                 self.RematchRequest(std::get<0>(*args), std::get<1>(*args));
         }},
        {"OnRequestRematch", [](PunNetwork& self, const RoomCall&) { self.CallNetworkState(NetworkState::Rematch); }},
        {"OnOpponenWaitingForYourTurn", [](PunNetwork& self, const RoomCall&) { self.OnOpponenWaitingForYourTurn(); }},
        {"OnOpponentForceGoHome", [](PunNetwork&, const RoomCall&) {}},
        {"WaitAndStopMoveFromNetwork", [](PunNetwork&, const RoomCall&) {}},
        {"SendMessageToOpponent", [](PunNetwork&, const RoomCall&) {}},
    };
    auto handler = HANDLERS.find(call.method);
    if (handler == HANDLERS.end()) {
        Log::Info("No handler for the remote call {0}", call.method);
        return;
    }
    handler->second(*this, call);
}

// Each seated player's ready call counts once in a room, however often it comes; a ready call of anybody else is
// not counted. The match starts once per match: the master sends the start when both are ready, and the other
// phone then waits for it, for a while.
void PunNetwork::OnOpponentReadyToPlay(int sender) {
    GameManager* hub = GameManager::Instance;
    if (!hub)
        return;
    RoomClient& client = RoomClient::Get();
    // This phone's own ready call counts as well as the opponent's, so two means both are ready.
    // Sender 0 is ruled out because opponentActor is 0 while nobody is seated.
    bool seated = sender == client.LocalActor() || (sender != 0 && sender == hub->opponentActor);
    if (!seated) {
        Log::Info("A ready call from a player who is not seated was dropped");
        return;
    }
    // Actors are listed rather than counted up: calls from 1, 1 and 2 give {1, 2}, so readyPlayers
    // is 2 and not 3.
    bool counted = std::find(hub->readyActors.begin(), hub->readyActors.end(), sender) != hub->readyActors.end();
    if (!counted)
        hub->readyActors.push_back(sender);
    hub->readyPlayers = static_cast<int>(hub->readyActors.size());
    Log::Info("Received OnOpponentReadyToPlay() RPC: {0}/{1}", hub->readyPlayers, client.PlayerCount());
    // A ready call counted already starts nothing more, unless it is the ready of a rematch in the same room.
    if (startHeard || (counted && (startWait.Running() || readyWait.Running())))
        return;
    // The first ready call starts the READY_WAIT countdown. Repeats return above while it runs, so
    // they cannot push its end back.
    if (hub->readyPlayers < 2) {
        readyWait.Stop();
        readyWait = StartRoutine(HandlePlayerLeft());
        return;
    }
    Log::Info("Calling Start One Vs One Game: {0}", client.IsMasterClient());
    readyWait.Stop();
    if (!client.IsMasterClient()) {
        startWait = StartRoutine(WaitForStart(hub->startCallWaitTime));
        return;
    }
    // Set before the start is made, so a further ready call returns early and cannot draw a second
    // turn.
    startHeard = true;
    // The turn must be 0 or 1, or the other phone drops the start. It is drawn here alone and sent
    // with the table, so both phones begin with the same values.
    int turnId = Chance().Range(0, 2);
    int theme = hub->uiManager ? hub->uiManager->currentTournamentTheme : 0;
    if (hub->uiManager)
        hub->uiManager->LoadGamePlayTheme(theme, Carrom::UserType::PLAYER);
    if (auto* match = Match())
        match->StartOneVsOneGame(turnId);
    if (photonView)
        photonView->RPC(START_CALL, RpcTarget::OthersBuffered, {turnId, theme});
}

void PunNetwork::OnOpponentStartToPlay(int turnId, int theme) {
    Log::Info("OnOpponentStartToPlay RPC: {0}", turnId);
    GameManager* hub = GameManager::Instance;
    if (!hub)
        return;
    // Marks the start as heard and ends the wait for it; otherwise WaitForStart would abandon a
    // match that has begun.
    startHeard = true;
    startWait.Stop();
    Log::Info("Master Client: {0}, Selected Theme: {1}", RoomClient::Get().MasterActor(), theme);
    if (hub->uiManager) {
        // The master's table replaces this phone's own choice, so both play on the same one.
        hub->uiManager->currentTournamentTheme = theme;
        hub->uiManager->LoadGamePlayTheme(theme, Carrom::UserType::PLAYER);
    }
    if (auto* match = Match())
        match->StartOneVsOneGame(turnId);
}

// Without clearing startHeard, the ready and start calls of the rematch would be dropped as
// repeats.
void PunNetwork::NewMatchInRoom() {
    startHeard = false;
    startWait.Stop();
}

void PunNetwork::StopWaits() {
    readyWait.Stop();
    startWait.Stop();
}

// Only one ready call came: the computer plays instead, on this phone alone; a friend's challenge is never played
// against it, and is declined instead.
Routine PunNetwork::HandlePlayerLeft() {
    co_await Wait(READY_WAIT);
    Log::Info("HandlePlayerLeft");
    GameManager* hub = GameManager::Instance;
    auto* match = Match();
    // Hub and match are read after the wait, as either may be gone by then. The count matters when
    // the start comes before the second ready call: that call raises it to 2 but returns before
    // stopping this wait, which then ends here.
    if (!hub || hub->readyPlayers > 1 || !match)
        co_return;
    if (IsFriendChallenge()) {
        hub->ExitSearchScreen();
        if (FriendSystem::Instance && FriendSystem::Instance->friendUiManager)
            FriendSystem::Instance->friendUiManager->RejectFriendChallenge("Opponent", nullptr);
        co_return;
    }
    match->StartBotGame();
}

Routine PunNetwork::WaitForStart(Seconds wait) {
    co_await Wait(wait);
    // Gives up only if no start was heard during the wait.
    if (startHeard)
        co_return;
    Log::Info("The master's start did not come");
    if (GameManager* hub = GameManager::Instance)
        hub->AbandonBeforeStart();
}

} // namespace Vantoro::NetworkManagement
