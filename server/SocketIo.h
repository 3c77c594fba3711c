#pragma once

// socket.io as the game's socket client speaks it: Engine.IO 4 over a WebSocket on /socket.io/, with the
// socket.io packets of the one namespace "/" inside. Only the WebSocket transport is served; a long-polling
// request, or another protocol version, is refused with a 400.
//
// The conversation on one connection:
//
//     services   0{"sid":...,"upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":16384}
//     client     40                                  connect to "/" (an object after it is taken and not read)
//     services   40{"sid":...}
//     client     42["event",{...}]  or  42<n>["event",{...}]      an event, the second asking for an answer
//     services   43<n>[{...}]                        the answer
//     services   42["event",{...}]                   an event of the services
//     services   2        client  3                  every PING_INTERVAL; no answer within PING_TIMEOUT ends it
//
// A connection to another namespace is told 44/name,{"message":...} and stays open. A 41 leaves the namespace and
// keeps the connection, which may connect again. A connection that is in no namespace CONNECT_TIMEOUT after it
// opened or left one is closed, so that silent connections don't hold the services' places. What can't be read as
// Engine.IO or socket.io (binary attachments included), an event before the connect, and a text over MAX_TEXT,
// end the connection. What the events mean is the Handler's: SocketIo only frames them.

#include "server/Clock.h"
#include "server/Reply.h"
#include "server/Router.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Vantoro::Services {

class SocketIo {
public:
    // Engine.IO's own defaults, which the socket clients expect.
    static constexpr double PING_INTERVAL = 25;
    static constexpr double PING_TIMEOUT = 20;
    static constexpr std::size_t MAX_TEXT = 16 * 1024;
    // The game's client connects to "/" as soon as the socket opens; socket.io's own servers wait 45 s.
    static constexpr double CONNECT_TIMEOUT = 10;

    class Socket;

    class Handler {
    public:
        virtual ~Handler() = default;
        virtual void OnConnected(Socket& socket) = 0;
        // `args` are what followed the event's name; `ack` is set when the client waits for an answer, which the
        // handler gives with socket.Ack().
        virtual void OnEvent(Socket& socket, const std::string& event, const Json& args,
                             std::optional<std::int64_t> ack) = 0;
        // Only for sockets that were connected.
        virtual void OnDisconnected(Socket& socket) = 0;
    };

    SocketIo(const Clock& clock, Handler& handler);
    ~SocketIo();
    void Register(Router& router);

    // Pings, and ends the connections that stopped answering.
    void Tick();

private:
    void Closed(Socket& socket);

    const Clock& clock;
    Handler& handler;
    std::unordered_map<Socket*, std::weak_ptr<Socket>> sockets;
};

class SocketIo::Socket : public SocketSession, public std::enable_shared_from_this<Socket> {
public:
    Socket(SocketIo& server, std::weak_ptr<SocketPeer> peer);

    // The socket.io id the client was given.
    const std::string& Id() const { return id; }
    void Emit(std::string_view event, const Json& data);
    void Ack(std::int64_t ack, const Json& data);
    void Close();

    // Who signed in on this socket, as the handler keeps it: the account and the session it showed.
    std::string userId;
    std::string token;

private:
    friend class SocketIo;
    void OnText(std::string_view text) override;
    void OnClosed() override;
    void Packet(std::string_view packet);
    void Send(std::string text);

    SocketIo& server;
    std::weak_ptr<SocketPeer> peer;
    std::string id;
    bool connected = false;
    bool gone = false;
    double pingedAt = -1; // -1: not waiting for a pong
    double lastPing;
    // When the connection opened, or last left its namespace.
    double outsideSince;
};

} // namespace Vantoro::Services
