#pragma once
// The realtime engine on the "Network" object. When it wakes it sets the send rate and gives the object what the app
// reaches through it: the REST client, the room callbacks and the shared network view (view id 1). At the frame
// after it is enabled it hands the view and itself to the hub. Once a frame it lets the room client keep its
// connection alive.
//
// It is also where the remote calls of the other phone land: a call names one of the handlers below, and a name
// that is none of them is dropped. A call is taken only from the phone that may send it: the start only from the
// room's master client who is the seated opponent, once a match, with a turn and a table in range; the ready call
// once for each seated player; the pause, the leave and the rematch answer only from the
// seated opponent (the hub's opponentActor), the answer only while this phone waits for one.

#include "match/MultiplayerProtocol.h"
#include "match/rooms/NetworkEngine.h"
#include "match/rooms/RoomClient.h"

#include <memory>

namespace Vantoro::NetworkManagement {

class CarromNetworkMessenger;
class NetworkView;

class PunNetwork : public NetworkEngine {
public:
    // Sends and serializations a second.
    static constexpr int SEND_RATE = 10;
    // How long a phone that heard only one ready call waits before it plays the computer.
    static constexpr Seconds READY_WAIT = 10;
    // The room client's transport: 0 UDP, 1 TCP, 4 WebSocket, 5 secure WebSocket. The desktop client speaks WebSocket
    // whatever the settings say; the setting is kept so that a phone's choice is seen in the log.
    static inline int settingsProtocol = 4;
    // The room service's protocol version that keeps this game's players apart.
    static constexpr const char* GAME_VERSION = "1";

    // The services' rooms address (ws://HOST:PORT/rooms), set before the engine is made. With it, and when no room
    // client is installed yet, the engine makes the one that speaks to the services and installs it for its life.
    static inline std::string roomsUrl;

    NetworkView* photonView = nullptr;
    std::string gameVersion = "0.01";
    CarromNetworkMessenger* messenger = nullptr;

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // An engine that ends without destroying its objects one by one still takes the client down with it.
    ~PunNetwork() override;
    void Update() override;
    // A paused app tells the room service, which keeps it in its room for a while without pings.
    void OnPause(bool paused) override;
    // Gives the object its messenger.
    void Initialize() override;
    void LeftRoom() override;
    void Connect(int region) override;
    void Disconnect() override;
    void Resset() override;

    // The properties a room of this table is made with and looked for by, in the order the service lists them.
    static RoomProperties getRoomProperties(int themeIndex, bool isTounamentMatch, bool isPrivateMatch);
    void CreateRoom(int themeIndex, bool isTounamentMatch, bool isPrivateMatch) override;
    void RandomMatchmakingWithFilters(int themeIndex, int prize) override;
    void OnGoToPLayWithPlayer(const PlayerProfile& player) override;
    void RequestRematch(const PlayerProfile& player) override;
    void StartUpdatePlayers() override;
    // The room service lists no players: an empty list.
    bool LoadPlayers(std::vector<PlayerProfilePtr>& players) override;
    // What the room client tells of the connection and the room.
    void OnConnectedToPhoton();
    void OnFailedToConnectToPhoton();
    void OnDisconnectedFromPhoton();
    void OnConnectedToMaster();
    void OnMasterClientSwitched(int newMaster);
    void OnCreatedRoom();
    void OnLeftRoom();
    void OnJoinedLobby() {}
    void OnReceivedRoomListUpdate() {}
    void OnPhotonCreateRoomFailed() {}
    // A newcomer taken for the opponent, and the opponent's leaving, which takes this phone out of the room too.
    // The match's own seating and leaving are the room callbacks' (PunCallbacks.h), which check who it is; these
    // are for a game without seats.
    void OnPhotonPlayerConnected(const RoomPlayer& player);
    void OnPhotonPlayerDisconnected(const RoomPlayer& player);
    // Keeps the remote configuration's transport for the next start.
    void OnMultiplayerProtocolFetched(const Pool::MultiplayerProtocol& protocol);

    // The screens' in-match leave: the other phone is told before this one goes.
    void OtherPlayerHasLeaveTheGame();
    // Only logged: the rematch itself goes through the match service.
    void RematchRequest(const std::string& roomId, int bet);

    // Stops the waits that would start a match against the computer or give up on the master's start: the search
    // they belonged to is over.
    void StopWaits();
    // A rematch in the same room: its start is still to come.
    void NewMatchInRoom();

    // The remote-call entry: runs the handler the call names.
    void OnRemoteCall(const RoomCall& call);

private:
    // The transport the remote configuration chose last time, applied to the room client's settings.
    static void ApplyStoredProtocol();
    Routine SetPunValues();
    Routine UpdatePlayers();
    Routine HandlePlayerLeft();
    Routine WaitForStart(Seconds wait);
    void OnPLayerJoinOrCreatedRoom();

    void OnOpponentReadyToPlay(int sender);
    void OnOpponentStartToPlay(int turnId, int theme);

    Subscriptions whileEnabled;
    RoutineHandle readyWait;
    RoutineHandle startWait;
    // The start of the room's current match was sent (by the master) or heard: a later ready or start call changes
    // nothing until a rematch is agreed.
    bool startHeard = false;
    std::unique_ptr<RoomClient> ownClient;
};

} // namespace Vantoro::NetworkManagement
