#pragma once
// The realtime engine: the component on the persistent "Network" object that holds the room connection for
// the whole app. PunNetwork is the one engine there is; the game reaches it through NetworkManager::network.
//
// The engine reports what it last saw as a NetworkState (OnNetwork hears each), keeps the reconnect routine that
// tries the room service every few seconds while the device is online and the connection is down, and holds the
// handlers of the remote calls between the two phones.

#include "engine/Event.h"
#include "engine/Object.h"
#include "match/rooms/PlayerProfile.h"
#include "match/rooms/RoomClient.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vantoro::Carrom {
class UiManager;
}

namespace Vantoro::NetworkManagement {

enum class NetworkState {
    Disconnected = 0,
    Connected = 1,
    FailedToConnect = 2,
    LostConnection = 3,
    CreatedRoom = 4,
    JoinedToRoom = 5,
    LeftRoom = 6,
    RoomCreateFailed = 7,
    JoinRoomFailed = 8,
    OpponentReadToPlay = 9,
    Rematch = 10,
    OtherPlayerLeftRoom = 11
};

// The room a room listener is told of: its players, the first of them the main one, each told the room's id.
class Room {
public:
    Room(std::int32_t roomId, std::int32_t roomPrize, std::vector<PlayerProfilePtr> roomPlayers);

    std::int32_t id = 0;
    std::int32_t prize = 0;
    PlayerProfilePtr mainPlayer;
    std::vector<PlayerProfilePtr> players;
};

// What a game built over the engine would answer for it: its menu, the turn, the players and the replays. The carrom
// match talks to the engine directly, so nothing implements it; an engine holds one only when it is given one.
class NetworkGameAdapter {
public:
    virtual ~NetworkGameAdapter() = default;
    virtual Carrom::UiManager* homeMenuManager() = 0;
    virtual void SetTurn(int turnId) = 0;
    virtual void OnMainPlayerLoaded(int playerId, const std::string& name, int coins, const Texture* avatar,
                                    const std::string& avatarURL, int prize, int cue, int xplevel, int theme) = 0;
    virtual void OnUpdateMainPlayerName(const std::string& name) = 0;
    virtual void OnUpdatePrize(int prize) = 0;
    virtual void GoToReplay() = 0;
    virtual void GoToReplayFromSharedData() = 0;
    virtual void OnGoToPlayWithAI(int playerId, const std::string& name, int coins, const Texture* avatar,
                                  const std::string& avatarURL, int cue, int xplevel, int theme) = 0;
    virtual void OnGoToPlayHotSeatMode(int playerId, const std::string& name, int coins, const Texture* avatar,
                                       const std::string& avatarURL, int cue, int xplevel, int theme) = 0;
    virtual void OnGoToPLayWithPlayer(const PlayerProfile& player) = 0;
    virtual void OnGoToPlayWithAI(const PlayerProfile& player) = 0;
    virtual void RequestForRematch() = 0;
};

// What the engine reports to its listeners.
using NetworkHandler = std::function<void(NetworkState)>;

class NetworkEngine : public Component {
public:
    // The service's region code that lets the service choose the region.
    static constexpr int CLOUD_REGION_NONE = 4;
    // Between two tries of the reconnect routine.
    static constexpr Seconds RECONNECT_INTERVAL = 3;
    // The id of the one network view every remote call travels through.
    static constexpr int SHARED_VIEW_ID = 1;

    Event<NetworkState> OnNetwork;
    // A failed join is told with no room.
    std::function<void(bool success, const Room* room)> onJoinRoom;
    // This phone, as the room's master client, is in a room.
    Event<> onPlayerJoinOrCreatedRoom;
    int curPrize = 0;
    // Kept for a game that numbers its rooms or watches the network itself; nothing sets or reads them.
    int room_id = 0;
    bool oldReachable = false;
    int cloudRegion = CLOUD_REGION_NONE;
    // The room's player recorded as the opponent, by actor number. Nothing records one on the road of a match, so a
    // message for it goes nowhere.
    std::optional<int> opponentPlayer;

    NetworkGameAdapter* adapter() const { return gameAdapter; }
    void SetAdapter(NetworkGameAdapter* value) { gameAdapter = value; }

    NetworkState State() const { return state; }
    int SendRate() const { return sendRate; }
    bool OpponenWaitingForYourTurn() const { return opponenWaitingForYourTurn; }
    bool isConnectRoutineStopped() const { return !reconnect.Running(); }

    // An engine's own start connects; PunNetwork's leaves the connection to the hub.
    virtual void Initialize() {
        opponenWaitingForYourTurn = false;
        Connect(CLOUD_REGION_NONE);
    }
    // Leaves the room when this phone is in one, staying an inactive member of it.
    virtual void LeftRoom() = 0;
    virtual void Connect(int region) = 0;
    virtual void Disconnect() = 0;
    virtual void OnOpponenWaitingForYourTurn() { opponenWaitingForYourTurn = true; }
    virtual void Resset() { LeftRoom(); }
    // Whether a player id is a friend's; the room service knows no friends.
    virtual bool ChackIsFriend(const std::string& /*id*/) { return false; }
    // A room of this table made here, named by the local player's profile text.
    virtual void CreateRoom(int themeIndex, bool isTounamentMatch, bool isPrivateMatch) = 0;
    // Any room of this table, of at most two players.
    virtual void RandomMatchmakingWithFilters(int themeIndex, int prize) = 0;
    // As the room's master: tells the player he is ready to play; otherwise takes him for the opponent.
    virtual void OnGoToPLayWithPlayer(const PlayerProfile& player) = 0;
    virtual void RequestRematch(const PlayerProfile& player) = 0;
    // Refreshes the directory's player lists.
    virtual void StartUpdatePlayers() = 0;
    // The players the service lists; false when it gives no list at all.
    virtual bool LoadPlayers(std::vector<PlayerProfilePtr>& players) = 0;
    // The connectivity watcher's news: an unreachable device has lost the room service too.
    void OnInternetStateChange(const std::string& status);
    // The named remote call, to opponentPlayer alone.
    void SendRemoteMessage(const std::string& message, RoomContent args) const {
        if (opponentPlayer && RoomClient::Installed())
            RoomClient::Get().RpcTo(SHARED_VIEW_ID, message, *opponentPlayer, std::move(args));
    }

    void Wake() override { state = NetworkState::Disconnected; }
    void OnEnable() override;
    void OnDisable() override;
    void Disable() { OnNetwork = {}; }

    // Starts (or, with false, stops) the routine that connects again while the connection is down.
    void TryConnect(bool connect);

protected:
    void CallNetworkState(NetworkState value) {
        state = value;
        OnNetwork.Raise(value);
    }
    bool Reachable() const;

    NetworkState state = NetworkState::Disconnected;
    int sendRate = 0;
    bool opponenWaitingForYourTurn = false;

private:
    Routine TryConnectRoutine();

    RoutineHandle reconnect;
    NetworkGameAdapter* gameAdapter = nullptr;
    Subscription connectivity;
};

} // namespace Vantoro::NetworkManagement
