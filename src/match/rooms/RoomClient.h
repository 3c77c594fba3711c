#pragma once
// The room service's client, as the game calls it: the connection, the room this phone is in, raised events and the
// remote calls of the shared network view. Everything a match sends between the two phones goes through it.
//
// A raised event is a one-byte code and an array of values, sent reliably and in order and not cached in the room,
// so a phone that joins later never hears earlier events. Sent to All, it reaches this phone too, through the same
// eventReceived as the other phone's events; sent to Others, only the other phone. Every event and call carries its
// sender as the service saw it: a phone cannot pass for another.
//
// Connecting goes in two steps: connected (the service knows this phone) and then connected to the master (ready
// to join rooms); after leaving a room the master connection is reported again. Every callback comes on the main
// thread at a frame's input step, never inside the call that caused it, in the order the service sent them: the
// joined room before any call the room kept for this phone.
//
// The client installed here is the one the game uses. Until one is installed the phone is never connected: it is in
// no room, nobody hears what it sends, and every match it plays is a match on this phone.

#include "engine/Event.h"
#include "engine/Object.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Vantoro::NetworkManagement {

// The kinds of value an event or a remote call carries.
using RoomValue = std::variant<int, float, bool, std::string, Vec3>;
using RoomContent = std::vector<RoomValue>;
// A room's own properties, by name.
using RoomProperties = std::vector<std::pair<std::string, RoomValue>>;

enum class ReceiverGroup { Others, All };
// Buffered calls are kept by the room for players who join later.
enum class RpcTarget { All, Others, AllBuffered, OthersBuffered };

struct RoomEvent {
    std::uint8_t code = 0;
    RoomContent content;
    // Who sent it, as the room knows: the sender's "PlayerServerId" player property (empty when the room does not
    // know it), and whether the sender is this phone, which hears what it sent to All. A match takes its events
    // only from the seat it can name.
    std::string senderId;
    bool fromThisPhone = false;
    // The sender's actor number as the room set it; 0 only from a room that numbers no actors.
    int sender = 0;
};

struct RoomCall {
    std::string method;
    RoomContent args;
    int sender = 0;
};

// A player of the room this phone is in, itself included.
struct RoomPlayer {
    int actor = 0;
    std::string userId;
    std::string nickname;
    // Text properties; others are not the game's and are left out.
    std::map<std::string, std::string> properties;
    bool active = true;

    std::string Property(const std::string& key) const {
        auto found = properties.find(key);
        return found == properties.end() ? std::string() : found->second;
    }
};

// How a room is made when a join creates it.
struct RoomOptions {
    bool isVisible = true;
    bool isOpen = true;
    // 0: as many as the service allows.
    int maxPlayers = 0;
    int playerTtlMs = 0;
    int emptyRoomTtlMs = 0;
    bool cleanupCacheOnLeave = true;
    bool publishUserId = true;
    RoomProperties customRoomProperties;
    std::vector<std::string> customRoomPropertiesForLobby;
};

class RoomClient {
public:
    virtual ~RoomClient() = default;

    // The installed client, or the one that is never connected.
    static RoomClient& Get();
    // Null puts the never-connected client back.
    static void Install(RoomClient* client);
    static bool Installed();

    virtual bool IsConnected() const { return false; }
    // Connected to the service and to its master server.
    virtual bool IsConnectedAndReady() const { return false; }
    virtual bool InRoom() const { return false; }
    virtual bool InLobby() const { return false; }
    virtual bool IsMasterClient() const { return false; }
    virtual int PlayerCount() const { return 0; }
    virtual std::string RoomName() const { return {}; }
    virtual int LocalActor() const { return 0; }
    virtual int MasterActor() const { return 0; }
    // The room's players in the order they joined; the local one too.
    virtual std::vector<RoomPlayer> Players() const { return {}; }
    // The round trip of the last ping, milliseconds.
    virtual int RoundTripTime() const { return 0; }

    // The user id the service knows this phone by; it must be set before connecting.
    virtual void SetUserId(const std::string& /*userId*/) {}
    virtual void ConnectUsingSettings(const std::string& /*gameVersion*/) {}
    virtual void Disconnect() {}
    virtual void JoinLobby() {}
    // Any open room with a free place; joinRandomFailed when there is none.
    virtual void JoinRandomRoom() {}
    // Any open room with these properties and at most this many players (0: any).
    virtual void JoinRandomRoom(const RoomProperties& /*expected*/, int /*maxPlayers*/) { JoinRandomRoom(); }
    // A new room of that name; joinRoomFailed when the name is taken. False when it cannot be asked at all.
    virtual bool CreateRoom(const std::string& /*name*/, const RoomOptions& /*options*/) { return false; }
    // False when the request cannot be sent at all (not connected, or already in a room).
    virtual bool JoinOrCreateRoom(const std::string& /*name*/, const RoomOptions& /*options*/) { return false; }
    // Joins a room that exists, never making one: joinRoomFailed when there is none. False as above.
    virtual bool JoinRoom(const std::string& /*name*/) { return false; }
    // A player who leaves as inactive keeps the place in the room.
    virtual void LeaveRoom(bool /*becomeInactive*/) {}
    virtual void SetNickname(const std::string& /*nickname*/) {}
    virtual void SetLocalPlayerProperties(const std::vector<std::pair<std::string, std::string>>& /*properties*/) {}
    // The app went to the background (the service then keeps it for a while) or came back.
    virtual void SetBackground(bool /*background*/) {}

    virtual void RaiseEvent(std::uint8_t /*code*/, RoomContent /*content*/, ReceiverGroup /*receivers*/) {}
    virtual void Rpc(int /*viewId*/, const std::string& /*method*/, RpcTarget /*target*/, RoomContent /*args*/) {}
    // A call to one player of the room, by actor number.
    virtual void RpcTo(int /*viewId*/, const std::string& /*method*/, int /*actor*/, RoomContent /*args*/) {}
    // Takes this phone's buffered calls out of the room, so that later joiners no longer hear them.
    virtual void RemoveOwnBufferedCalls() {}
    // Sends what is queued now instead of at the next send, so it leaves before the app stops.
    virtual void SendOutgoingCommands() {}
    // Once a frame: keeps the connection alive.
    virtual void Service() {}
    // Whether a scene the master client loads is loaded by the room's other players too.
    void SetAutomaticallySyncScene(bool sync) { syncScene = sync; }
    bool AutomaticallySyncScene() const { return syncScene; }
    // Loads a scene on this phone (and, where the room syncs scenes, on the others').
    virtual void LoadLevel(const std::string& scene);

    Event<const RoomEvent&> eventReceived;
    Event<const RoomCall&> callReceived;
    Event<> connected;
    Event<> connectedToMaster;
    // The connection ended, with the reason for the log.
    Event<const std::string&> disconnected;
    Event<> joinedLobby;
    Event<> leftLobby;
    // A join made the room: told just before joinedRoom.
    Event<> createdRoom;
    Event<> joinedRoom;
    Event<const std::string&, const std::string&> joinRoomFailed;
    // A random join found no room: the code and message of the service.
    Event<const std::string&, const std::string&> joinRandomFailed;
    Event<const RoomPlayer&> playerEntered;
    Event<const RoomPlayer&> playerLeft;
    Event<> leftRoom;
    Event<int> masterSwitched;

protected:
    bool syncScene = false;
};

} // namespace Vantoro::NetworkManagement
