#pragma once
// The room service's client, as the game calls it: the connection, the room this phone is in, raised events and the
// remote calls of the shared network view. Everything a match sends between the two phones goes through it.
//
// A raised event is a one-byte code and an array of values, sent reliably and in order and not cached in the room,
// so a phone that joins later never hears earlier events. Sent to All, it reaches this phone too, through the same
// eventReceived as the other phone's events; sent to Others, only the other phone. Events arrive on the main thread,
// between frames.
//
// The client installed here is the one the game uses. Until one is installed the phone is never connected: it is in
// no room, nobody hears what it sends, and every match it plays is a match on this phone.

#include "engine/Event.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Vantoro::NetworkManagement {

// The kinds of value an event or a remote call carries.
using RoomValue = std::variant<int, float, bool, std::string, Vec3>;
using RoomContent = std::vector<RoomValue>;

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
};

class RoomClient {
public:
    virtual ~RoomClient() = default;

    // The installed client, or the one that is never connected.
    static RoomClient& Get();
    // Null puts the never-connected client back.
    static void Install(RoomClient* client);

    virtual bool IsConnected() const { return false; }
    // Connected to the service and to its master server.
    virtual bool IsConnectedAndReady() const { return false; }
    virtual bool InRoom() const { return false; }
    virtual bool IsMasterClient() const { return false; }
    virtual int PlayerCount() const { return 0; }

    virtual void ConnectUsingSettings(const std::string& /*gameVersion*/) {}
    virtual void JoinRandomRoom() {}
    // A player who leaves as inactive keeps the place in the room.
    virtual void LeaveRoom(bool /*becomeInactive*/) {}
    virtual void SetLocalPlayerProperties(const std::vector<std::pair<std::string, std::string>>& /*properties*/) {}

    virtual void RaiseEvent(std::uint8_t /*code*/, RoomContent /*content*/, ReceiverGroup /*receivers*/) {}
    virtual void Rpc(int /*viewId*/, const std::string& /*method*/, RpcTarget /*target*/, RoomContent /*args*/) {}
    // Sends what is queued now instead of at the next send, so it leaves before the app stops.
    virtual void SendOutgoingCommands() {}

    Event<const RoomEvent&> eventReceived;
};

} // namespace Vantoro::NetworkManagement
