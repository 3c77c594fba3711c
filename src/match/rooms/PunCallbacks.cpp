/*
 * Turns room callbacks into the course of a match: who is seated opposite, when play pauses for a
 * lost connection, and how the match ends when someone leaves. A fresh join clears the hub's seat
 * and counters; a joining phone then picks the opponent from the player list, while the master
 * picks him as he enters. The seat is the hub's opponentActor, with 0 for nobody, and the enter
 * and leave handlers compare against it to tell the opponent from strangers. Seating also starts
 * the lookup of his record, whose answer goes back to the hub.
 */
#include "match/rooms/PunCallbacks.h"

#include "core/Constants.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Views.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/GetPlayerInfo.h"
#include "match/rooms/NetworkEngine.h"
#include "match/rooms/NetworkManager.h"
#include "match/rooms/PunNetwork.h"
#include "match/rooms/RoomClient.h"
#include "screens/UiManager.h"

#include <algorithm>

namespace Vantoro::NetworkManagement {

using Carrom::GameManager;

namespace {

// Null without a hub or while the hub has no match handler; callers test for both at once.
Carrom::GamePlayHandler* Match() {
    return GameManager::Instance ? GameManager::Instance->gamePlayHandler : nullptr;
}

void LookUp(const std::string& playerServerId) {
    // The callback captures nothing and finds the hub again when the answer comes, so it doesn't
    // depend on the component that was enabled when the lookup began. A missing record becomes an
    // empty one, since the receiver takes a reference.
    if (auto* hub = GameManager::Instance)
        hub->GetUserDetails(playerServerId, [](bool ok, const Carrom::GetPlayerInfo* record) {
            PunCallbacks::OnOpponentLookup(ok, record ? *record : Carrom::GetPlayerInfo{});
        });
}

// Seats the opponent once: his actor is the only one the room's calls, events and notices are heeded from.
void Seat(GameManager& hub, const std::vector<RoomPlayer>& players, int actor) {
    for (const RoomPlayer& player : players)
        if (player.actor == actor) {
            std::string id = player.Property(std::string(Constants::PLAYER_SERVER_ID));
            Log::Info("opponent Found with Id: {0}", id);
            // The seat is filled before the lookup starts, so an answer that comes at once already
            // finds the opponent in place.
            hub.opponentActor = actor;
            hub.OpponentFound = true;
            LookUp(id);
        }
}

} // namespace

// Gives the actor of the first player fit to be the opponent, or 0 for none. With me "A" and
// roomUsers {"A", "B"}, player "C" is passed over and "B" is seated. With roomUsers empty or
// holding just "A", nobody is named and the first player who passes the checks is taken.
int PunCallbacks::OpponentToSeat(const std::vector<RoomPlayer>& players, int localActor, const std::string& me,
                                 const std::vector<std::string>& roomUsers) {
    bool named = std::any_of(roomUsers.begin(), roomUsers.end(), [&me](const std::string& id) { return id != me; });
    for (const RoomPlayer& player : players) {
        std::string id = player.Property(std::string(Constants::PLAYER_SERVER_ID));
        // Skips this phone, players no longer active, and anyone under this player's own id. The
        // id a player publishes must also equal his userId, so one whose properties haven't
        // arrived yet is not seated.
        if (player.actor == localActor || !player.active || id.empty() || id == me || id != player.userId)
            continue;
        if (!named || std::find(roomUsers.begin(), roomUsers.end(), id) != roomUsers.end())
            return player.actor;
    }
    return 0;
}

void PunCallbacks::OnOpponentLookup(bool success, const Carrom::GetPlayerInfo& record) {
    // The hub hears of a failure as well as a success; the popup comes after it and just for a
    // failure.
    if (auto* hub = GameManager::Instance)
        hub->OnOppoenetInfoRecieved(success, record);
    if (success)
        return;
    if (auto* screens = GameManager::Screens()) {
        screens->ToggleLoading(false);
        screens->popup.Show(Constants::LOCAL_OOPS_STRING, Constants::POPUP_SOMETHING_WENT_WRONG_MESSAGE);
    }
}

void PunCallbacks::Wake() {
    isConnectedToPhoton = false;
    isConnectedToPhotonMasterServer = false;
}

void PunCallbacks::OnEnable() {
    Log::Info("Pun Callbacks: {0}", GetObject().Name());
    RoomClient& client = RoomClient::Get();
    // The handlers capture this and are held in whileEnabled, which OnDisable clears, so a
    // disabled component hears nothing and enabling it again doesn't double them.
    whileEnabled += client.connected.Add([this] { OnConnected(); });
    whileEnabled += client.connectedToMaster.Add([this] { OnConnectedToMaster(); });
    whileEnabled += client.disconnected.Add([this](const std::string& cause) { OnDisconnected(cause); });
    whileEnabled += client.joinedRoom.Add([this] { OnJoinedRoom(); });
    whileEnabled += client.joinRoomFailed.Add(
        [this](const std::string& code, const std::string& message) { OnJoinRoomFailed(code, message); });
    whileEnabled += client.playerEntered.Add([this](const RoomPlayer& player) { OnPlayerEnteredRoom(player); });
    whileEnabled += client.playerLeft.Add([this](const RoomPlayer& player) { OnPlayerLeftRoom(player); });
    whileEnabled += client.leftRoom.Add([this] { OnLeftRoom(); });
    whileEnabled += client.masterSwitched.Add([this](int master) { OnMasterClientSwitched(master); });
    whileEnabled += client.joinedLobby.Add([this] { Log::Info("Lobby {0} - OnJoinedLobby", GetObject().Name()); });
}

void PunCallbacks::OnDisable() {
    whileEnabled.Clear();
}

void PunCallbacks::OnConnected() {
    Log::Info("Connected to the room service with player id {0}", Carrom::Player::PlayerData().playerServerId);
    isConnectedToPhoton = true;
    onConnectedToPhoton.Raise(true);
}

void PunCallbacks::OnConnectedToMaster() {
    Log::Info("Connected to the room service's master");
    isConnectedToPhotonMasterServer = true;
    onConnectedToMaster.Raise(true);
    RoomClient::Get().JoinLobby();
}

void PunCallbacks::OnDisconnected(const std::string& cause) {
    Log::Info("Disconnected from the room service: {0}", cause);
    // Both flags are down before either event is raised, so no listener sees one half still
    // connected.
    isConnectedToPhoton = false;
    isConnectedToPhotonMasterServer = false;
    onConnectedToMaster.Raise(false);
    onConnectedToPhoton.Raise(false);
}

// The order of the tests matters. A returning phone must leave before the reset below, which would
// wipe the seat and ready players of its running match. A phone playing locally hides the loading
// screen but leaves the room before any of the hub's match fields change.
void PunCallbacks::OnJoinedRoom() {
    RoomClient& client = RoomClient::Get();
    GameManager* hub = GameManager::Instance;
    // Back in the room of a match this phone lost: the match and its seats go on as they were.
    if (hub && hub->ComingBack()) {
        Log::Info("Joined Room : {0}, coming back as {1}", client.RoomName(), client.LocalActor());
        return;
    }
    if (auto* screens = GameManager::Screens())
        screens->ToggleLoading(false);
    Log::Info("Joined Room : {0}", client.RoomName());
    // A join that lands after this phone went on to play the computer is left at once: nobody may find it there.
    if (hub && hub->IsLocalGame()) {
        Log::Info("A room joined during a match on this phone is left");
        client.LeaveRoom(false);
        return;
    }
    if (hub) {
        hub->readyPlayers = 0;
        hub->readyActors.clear();
        // An empty seat is what lets OnPlayerEnteredRoom accept somebody; a number left from the
        // last room would turn the new opponent away.
        hub->opponentActor = 0;
        hub->matchRoom = client.RoomName();
        hub->myActor = client.LocalActor();
        hub->matchesInRoom = 0;
        if (hub->PunNetworkHandler)
            hub->PunNetworkHandler->NewMatchInRoom();
    }
    // The master doesn't search the list here: his opponent is seated when he enters. The engine
    // is tested first because asking for network() would create it.
    if (client.IsMasterClient()) {
        if (!NetworkManager::isNetworkEngineNull())
            NetworkManager::network().onPlayerJoinOrCreatedRoom.Raise();
        return;
    }
    Log::Info("Joined the room as NonMasterClient. {0}", client.PlayerCount());
    std::vector<RoomPlayer> players = client.Players();
    for (const RoomPlayer& player : players)
        Log::Info("{0} {1} {2} {3}", player.actor, player.userId, player.nickname, player.properties.size());
    const std::string& me = Carrom::Player::PlayerData().playerServerId;
    // Seat 0 means no fit player is in the room. The search screen below is sent all the same, so
    // the player isn't left without a screen.
    if (int seat = OpponentToSeat(players, client.LocalActor(), me, hub ? hub->roomUsers : std::vector<std::string>{});
        seat && hub)
        Seat(*hub, players, seat);
    GetEngine().Views().Send(hub && hub->isTournamentGame ? Constants::SHOW_TOURNAMENT_SEARCH_SCREEN_GE
                                                          : Constants::SHOW_SEARCH_SCREEN_GE);
}

void PunCallbacks::OnJoinRoomFailed(const std::string& code, const std::string& message) {
    Log::Info("Join Room failed!! {0}, {1}", code, message);
    // The handler is optional and is called just when the engine exists and one is set; a failed
    // join passes it no room.
    if (!NetworkManager::isNetworkEngineNull() && NetworkManager::network().onJoinRoom)
        NetworkManager::network().onJoinRoom(false, nullptr);
}

void PunCallbacks::OnPlayerEnteredRoom(const RoomPlayer& player) {
    Log::Info("Player Joined: {0} {1}", player.nickname, player.userId);
    GameManager* hub = GameManager::Instance;
    RoomClient& client = RoomClient::Get();
    // Actor 0 is ruled out first, since it would equal an empty seat and pass for a returning
    // opponent. A returning one keeps his actor number, and play resumes just while the match has
    // started and shows no result.
    if (hub && player.actor != 0 && player.actor == hub->opponentActor) {
        Log::Info("The opponent is back in the room");
        if (auto* match = Match(); match && match->hasGameStarted && !match->resultDisplayed)
            match->PauseGamePlay(false);
        return;
    }
    // Just the master seats somebody here, as the joining phone chose its opponent in
    // OnJoinedRoom. Once actor 2 is seated, actor 3 stops at this test.
    if (!hub || hub->opponentActor != 0 || !client.IsMasterClient()) {
        if (hub && player.actor != hub->opponentActor)
            Log::Info("A player who is not this match's opponent entered, and was left unseated");
        return;
    }
    // The newcomer goes through the same checks as a full list, in a list of one.
    if (int seat =
            OpponentToSeat({player}, client.LocalActor(), Carrom::Player::PlayerData().playerServerId, hub->roomUsers))
        Seat(*hub, {player}, seat);
    else
        Log::Info("A player who is not this match's opponent entered, and was left unseated");
}

// The opponent who leaves a running match gives it up; one who leaves before it started leaves no match at all.
void PunCallbacks::OnPlayerLeftRoom(const RoomPlayer& player) {
    Log::Info("Player Left: {0}", player.nickname);
    GameManager* hub = GameManager::Instance;
    if (!hub || player.actor == 0 || player.actor != hub->opponentActor) {
        Log::Info("A player who is not this match's opponent left: nothing changes");
        return;
    }
    auto* match = Match();
    if (!match)
        return;
    bool running = match->hasGameStarted && !match->resultDisplayed;
    // The room keeps the seat of an opponent whose connection ended: the match waits for him while it does.
    bool seatKept = false;
    for (const RoomPlayer& listed : RoomClient::Get().Players())
        seatKept = seatKept || listed.actor == player.actor;
    // A kept seat holds up a running match only. Before the start it changes nothing, and the
    // leaving is handled below like any other.
    if (seatKept && running) {
        Log::Info("The opponent's connection ended; the room keeps his seat for a while");
        match->PauseGamePlay(true);
        return;
    }
    if (auto* screens = GameManager::Screens())
        screens->ToggleLoading(false);
    // A started match ends with this phone's own index, the reverse of OnLeftRoom. One that hasn't
    // started is abandoned only if it is a room match still awaiting its start.
    if (match->hasGameStarted)
        match->DisplayGameOverScreen(match->MyIndex(), true);
    else if (!hub->IsLocalGame() && hub->AwaitingStart())
        hub->AbandonBeforeStart();
}

void PunCallbacks::OnLeftRoom() {
    GameManager* hub = GameManager::Instance;
    // A missing hub counts as a local game, so the test below returns before the hub is used.
    bool local = !hub || hub->IsLocalGame();
    Log::Info("Left Room!!!! Is Local Game ::{0}", local);
    RoomClient& client = RoomClient::Get();
    auto* match = Match();
    // Nothing ends if the phone is already in a room again, or if a return is under way: the match
    // is still open then.
    if (local || client.InRoom() || !match || hub->ComingBack())
        return;
    // The connection ended under a running match while the app was here: it tries to come back. An app that went
    // away, or a phone that left, has given the match up.
    bool running = match->hasGameStarted && !match->resultDisplayed;
    // All three must hold. A phone that left by choice is still connected, so it goes on to the
    // end of the match below instead of trying to return.
    if (running && !client.IsConnected() && !match->AppAway()) {
        hub->OnMatchConnectionLost();
        return;
    }
    // The index is the other seat's: with seats 0 and 1, a phone at 0 passes 1, so the opponent
    // gets the match.
    match->DisplayGameOverScreen(1 - match->MyIndex(), false);
}

void PunCallbacks::OnMasterClientSwitched(int newMaster) {
    // Both phones may hear of the switch, but the event is raised just where the new master is the
    // local actor.
    if (newMaster == RoomClient::Get().LocalActor())
        onMasterClientSwitched.Raise();
}

} // namespace Vantoro::NetworkManagement
