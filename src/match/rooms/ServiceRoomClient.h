#pragma once
// The room client that speaks the services' room protocol over one message socket: a JSON object a text, each with
// its "op". It keeps what the service told it about the room, so the game's questions (in a room? master? who is
// there?) are answered at once from here.
//
// Requests made before the service has acknowledged the connection wait for it, in order. A ping every
// PING_INTERVAL seconds keeps a phone that has nothing else to say in its room; the service counts the silence by
// the wall clock, so the pings keep it too, whatever speed the game's clock runs at. When the socket ends, a phone in a
// room is told it left it, then that it is disconnected; nothing reconnects by itself.
//
// The service has no random matchmaking: a random join always fails, at the next frame, with the code a random join
// that finds no room has. Scenes are never synced across a room, whatever the flag says.
//
// What comes from the service is read with care: an unreadable message, or an event or call with a value of a kind
// the game does not send, is dropped and logged, never raised.

#include "engine/Json.h"
#include "engine/Socket.h"
#include "match/rooms/RoomClient.h"

#include <deque>
#include <memory>
#include <optional>

namespace Vantoro::NetworkManagement {

class ServiceRoomClient : public RoomClient {
public:
    // Seconds between pings; the service drops a phone that has been silent for 10.
    static constexpr double PING_INTERVAL = 2;

    // url: the services' rooms address, ws://HOST:PORT/rooms.
    ServiceRoomClient(SocketPort& sockets, std::string url);
    ~ServiceRoomClient() override;

    bool IsConnected() const override { return isConnected; }
    bool IsConnectedAndReady() const override { return isConnected && isReady; }
    bool InRoom() const override { return room.has_value() && !leaving; }
    bool InLobby() const override { return inLobby; }
    bool IsMasterClient() const override { return InRoom() && room->master == room->actor; }
    int PlayerCount() const override;
    std::string RoomName() const override { return room ? room->name : std::string(); }
    int LocalActor() const override { return room ? room->actor : 0; }
    int MasterActor() const override { return room ? room->master : 0; }
    std::vector<RoomPlayer> Players() const override;
    int RoundTripTime() const override { return roundTripMs; }

    void SetUserId(const std::string& id) override { userId = id; }
    void ConnectUsingSettings(const std::string& gameVersion) override;
    void Disconnect() override;
    void JoinLobby() override;
    static constexpr const char* NO_RANDOM_ROOM_CODE = "32760";
    void JoinRandomRoom() override;
    bool JoinOrCreateRoom(const std::string& name, const RoomOptions& options) override;
    bool JoinRoom(const std::string& name) override;
    bool CreateRoom(const std::string& name, const RoomOptions& options) override;
    void RemoveOwnBufferedCalls() override;
    void LeaveRoom(bool becomeInactive) override;
    void SetNickname(const std::string& nickname) override;
    void SetLocalPlayerProperties(const std::vector<std::pair<std::string, std::string>>& properties) override;
    void SetBackground(bool background) override;

    void RaiseEvent(std::uint8_t code, RoomContent content, ReceiverGroup receivers) override;
    void Rpc(int viewId, const std::string& method, RpcTarget target, RoomContent args) override;
    void RpcTo(int viewId, const std::string& method, int actor, RoomContent args) override;
    void Service() override;

    // Bytes sent and received on the socket since it was made, for the bandwidth figures.
    std::size_t BytesSent() const { return bytesSent; }
    std::size_t BytesReceived() const { return bytesReceived; }

    // The wire form of a value list, and back; nullopt when any element is of a kind the game never sends.
    static Json Encode(const RoomContent& content);
    static Json EncodeValue(const RoomValue& value);
    static std::optional<RoomContent> Decode(const Json& values);
    // Seconds of the wall clock.
    static double WallNow();

private:
    struct Room {
        std::string name;
        int actor = 0;
        int master = 0;
        std::vector<RoomPlayer> players;
    };

    void Send(Json message, bool beforeConnect = false);
    void OnOpened();
    void OnText(const std::string& text);
    void OnClosed(const std::string& reason);
    void Handle(const std::string& op, const Json& message);
    static std::optional<RoomPlayer> ReadPlayer(const Json& record);
    // Sends a join or create request ("joinOrCreate", "create") for the named room.
    bool AskForRoom(const char* op, const std::string& name, const RoomOptions& options);
    RoomPlayer* FindPlayer(int actor);

    SocketPort& sockets;
    std::string url;
    std::unique_ptr<MessageSocket> socket;
    std::string userId;
    std::string version;
    std::string nickname;
    Json pendingProperties = Json::Object();
    bool isConnected = false;
    bool isReady = false;
    bool inLobby = false;
    bool leaving = false;
    std::optional<Room> room;
    // Requests waiting for the service to acknowledge the connection.
    std::deque<std::string> waiting;
    // A random join asked for since the last frame, whose failure the next frame reports.
    bool randomJoinAsked = false;
    double lastPing = -1e9;
    int pingId = 0;
    double pingSentAt = 0;
    int roundTripMs = 0;
    std::size_t bytesSent = 0;
    std::size_t bytesReceived = 0;
};

} // namespace Vantoro::NetworkManagement
