#pragma once

// The room service: the realtime rooms in which the phones of a match talk to each other. A phone keeps one
// WebSocket open on /rooms and speaks a small JSON protocol, one object a text, each with an "op"; docs/services.md
// gives every message. In short:
//
//     connect with a user id           "connected", then "master": ready to join rooms
//     join the lobby                   the list of visible rooms, again whenever it changes (at most once a second)
//     join or create a named room      "joined", the room's players and properties, then its buffered messages
//     remote calls by name, and raised events with a code, to all (the sender too), the others, the master client
//     or chosen players; "buffered" ones are also delivered to whoever joins later
//     leave                            "left", then "master" again
//
// Everything a room's players hear comes in the order the services took it, each with the actor number of its true
// sender, which the services set. The creator of a room is its master client; when the master leaves or goes
// inactive, the active player who joined first takes over, and everyone hears "masterChanged". Player properties
// set before a join travel with it, so the others hear them in the same "entered".
//
// A phone that says nothing for SILENCE_SECONDS is taken for gone. A phone that goes to the background says so, and
// then has BACKGROUND_SECONDS to come back before it is. A player who leaves, or whose connection ends, leaves its
// room at once, unless the room keeps players for a while (playerTtl): then it stays as inactive and may join
// again under its old actor number until that time runs out.
//
// What the services can't read (not JSON, an unknown op, a missing, mistyped or oversized field) is answered with
// "error" and the connection is closed; what can't be done now (a call outside a room, say) is answered with
// "error" and changes nothing. Rooms live only in memory.

#include "server/Clock.h"
#include "server/Reply.h"
#include "server/Router.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vantoro::Services {

class Rooms {
public:
    // A phone in the foreground pings every few seconds; ten seconds of silence is a phone gone.
    static constexpr double SILENCE_SECONDS = 10;
    // How long a phone in the background keeps its connection, as the game's room client does on a phone.
    static constexpr double BACKGROUND_SECONDS = 20;
    // How often a lobby member hears the room list when rooms come and go.
    static constexpr double ROOM_LIST_PERIOD = 1;

    // Bounds of what one message, player and room may hold.
    static constexpr std::size_t MAX_MESSAGE = 16 * 1024;
    static constexpr std::size_t MAX_USER_ID = 64;
    static constexpr std::size_t MAX_NICKNAME = 64;
    static constexpr std::size_t MAX_VERSION = 32;
    static constexpr std::size_t MAX_ROOM_NAME = 128;
    static constexpr std::size_t MAX_PROPERTY_KEY = 64;
    static constexpr std::size_t MAX_PROPERTIES = 32;
    static constexpr std::size_t MAX_PROPERTIES_BYTES = 4096;
    static constexpr std::size_t MAX_CALL_NAME = 64;
    static constexpr std::size_t MAX_PAYLOAD_BYTES = 8192;
    static constexpr int MAX_CODE = 255;
    // "No limit" for a room's players means this many: a match has two, and spectators are few.
    static constexpr int MAX_PLAYERS = 16;
    static constexpr int MAX_TTL_MS = 300'000;
    static constexpr std::size_t MAX_BUFFERED = 1000;
    static constexpr std::size_t MAX_BUFFERED_BYTES = 1024 * 1024;
    static constexpr std::size_t MAX_ROOMS = 10'000;

    explicit Rooms(const Clock& clock);
    ~Rooms();
    void Register(Router& router);

    // Drops the phones gone silent, ends the time of inactive players and empty rooms, and tells the lobby.
    void Tick();

    std::size_t RoomCount() const { return rooms.size(); }
    // Whether a room of that name is held, of any version: one with players, active or keeping a seat.
    bool Holds(const std::string& name) const;

private:
    class Connection;

    struct Options {
        bool visible = true;
        bool open = true;
        int maxPlayers = 0; // 0: MAX_PLAYERS
        double playerTtl = 0;
        double emptyRoomTtl = 0;
        bool cleanupCache = true;
        bool publishUserId = false;
        std::vector<std::string> lobbyProperties;
    };

    struct Player {
        int actor = 0;
        std::string userId;
        std::string nickname;
        Json properties = Json::object();
        std::shared_ptr<Connection> connection; // none while inactive
        double inactiveSince = 0;
    };

    // A call or event kept for later joiners, as it was sent.
    struct Buffered {
        int sender;
        bool toOthers;
        std::string text;
    };

    struct Room {
        std::string key; // the version and the name: phones of different versions never meet
        std::string name;
        std::string version;
        Options options;
        Json properties = Json::object();
        std::map<int, Player> players; // by actor number, so in the order they joined
        int nextActor = 1;
        int master = 0;
        std::deque<Buffered> buffered;
        std::size_t bufferedBytes = 0;
        double emptySince = -1;
    };

    enum class Joining { Create, Join, JoinOrCreate };

    void Opened(const std::shared_ptr<Connection>& connection);
    void Closed(Connection& connection);

    // The room operations; each tells the players what changed.
    void Join(Connection& connection, Joining how, const std::string& name, const Options& options,
              const Json& properties);
    void Leave(Connection& connection, bool inactive, bool answer);
    void Remove(Room& room, int actor);
    void ChooseMaster(Room& room);
    void Deliver(Connection& connection, const Json& request, Json message);
    void ToAll(Room& room, const std::string& text);
    void Forget(Room& room);
    bool IsEmpty(const Room& room) const;
    Json PlayerRecord(const Room& room, const Player& player, const Player* reader) const;
    Json RoomList(const std::string& version) const;

    const Clock& clock;
    std::unordered_map<std::string, std::unique_ptr<Room>> rooms;
    std::unordered_map<Connection*, std::weak_ptr<Connection>> connections;
    bool roomListChanged = false;
    double roomListSent = 0;
};

// One phone's connection: who it said it is, and where it is.
class Rooms::Connection : public SocketSession, public std::enable_shared_from_this<Connection> {
public:
    Connection(Rooms& rooms, std::weak_ptr<SocketPeer> peer, double now);

    void OnText(std::string_view text) override;
    void OnClosed() override;

    void Send(const std::string& text);
    void Send(const Json& message) { Send(message.dump()); }
    void Error(std::string_view request, std::string_view message);
    // Takes the phone out of its room at once, and ends the connection.
    void Drop();
    // Whether the phone is to be taken for gone by now.
    bool Silent(double now) const;

    bool connected = false;
    std::string userId;
    std::string nickname;
    std::string version;
    // Set outside a room, they travel with the next join.
    Json properties = Json::object();
    bool inLobby = false;
    Room* room = nullptr;
    int actor = 0;

private:
    struct Op {
        std::string_view name;
        void (Connection::*handle)(const Json& request, const std::string& op);
        bool connectedOnly;
    };
    static const Op OPS[];

    void Connect(const Json& request, const std::string& op);
    void Ping(const Json& request, const std::string& op);
    void Background(const Json& request, const std::string& op);
    void Foreground(const Json& request, const std::string& op);
    void JoinLobby(const Json& request, const std::string& op);
    void LeaveLobby(const Json& request, const std::string& op);
    void SetPlayer(const Json& request, const std::string& op);
    // create, join and joinOrCreate.
    void Enter(const Json& request, const std::string& op);
    void LeaveRoom(const Json& request, const std::string& op);
    void SetRoom(const Json& request, const std::string& op);
    void Call(const Json& request, const std::string& op);
    void Raise(const Json& request, const std::string& op);
    void RemoveBuffered(const Json& request, const std::string& op);
    void SetMaster(const Json& request, const std::string& op);
    void Players(const Json& request, const std::string& op);

    Rooms& rooms;
    std::weak_ptr<SocketPeer> peer;
    double heard;
    double backgroundSince = -1;
    bool gone = false;
};

} // namespace Vantoro::Services
