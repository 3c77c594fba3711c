/*
 * Speaks the server side of Engine.IO 4 and socket.io over a WebSocket, for the default namespace.
 * Register installs the opener that checks the query, creates a Socket and sends the handshake.
 * Incoming text goes through OnText, which handles the Engine.IO layer, and then Packet, which
 * handles socket.io and calls the handler. Tick sends pings and drops clients that stay silent or
 * outside the namespace too long. Whichever side ends a connection, OnClosed tells the handler and
 * removes the socket from the table.
 */
#include "server/SocketIo.h"

#include "server/Crypto.h"
#include "server/Log.h"

#include <cctype>
#include <vector>

namespace Vantoro::Services {

namespace {

// Engine.IO packet types, the first character of every text.
constexpr char OPEN = '0';
constexpr char CLOSE = '1';
constexpr char PING = '2';
constexpr char PONG = '3';
constexpr char MESSAGE = '4';
constexpr char NOOP = '6';

// socket.io packet types, the first character of an Engine.IO message.
constexpr char CONNECT = '0';
constexpr char DISCONNECT = '1';
constexpr char EVENT = '2';
constexpr char ACK = '3';
constexpr char CONNECT_ERROR = '4';
constexpr char BINARY_EVENT = '5';
constexpr char BINARY_ACK = '6';

// Fifteen digits stay well inside 64 bits, so the std::stoll in Packet cannot overflow.
constexpr std::size_t MAX_ACK_DIGITS = 15;

// Thrown while a client's text is being read and caught in OnText, which logs the reason and
// closes the connection.
struct Unreadable {
    std::string what;
};

// "EIO=4&transport=websocket" and the like, without decoding: the values looked at are plain words.
std::string QueryValue(std::string_view query, std::string_view key) {
    // The first pair with the key wins. In "EIO=4&sid", "EIO" gives "4" and "sid" gives an empty
    // string, the same as a key that is absent.
    while (!query.empty()) {
        auto end = query.find('&');
        std::string_view pair = query.substr(0, end);
        auto equals = pair.find('=');
        if (pair.substr(0, equals) == key)
            return std::string(equals == std::string_view::npos ? "" : pair.substr(equals + 1));
        if (end == std::string_view::npos)
            break;
        query.remove_prefix(end + 1);
    }
    return "";
}

} // namespace

SocketIo::SocketIo(const Clock& clock, Handler& handler) : clock(clock), handler(handler) {}

SocketIo::~SocketIo() = default;

void SocketIo::Register(Router& router) {
    auto open = [this](const Request& request, std::weak_ptr<SocketPeer> peer) -> std::shared_ptr<SocketSession> {
        // A sid would mean carrying on an existing Engine.IO session, which is refused: a
        // connection here starts as a WebSocket with a fresh session.
        if (QueryValue(request.query, "EIO") != "4" || QueryValue(request.query, "transport") != "websocket" ||
            !QueryValue(request.query, "sid").empty())
            return nullptr;
        auto socket = std::make_shared<Socket>(*this, std::move(peer));
        // The table holds a weak pointer under the socket's address, so it does not keep the
        // session alive; the returned shared pointer does that.
        sockets[socket.get()] = socket;
        Json handshake;
        handshake["sid"] = Crypto::NewId();
        handshake["upgrades"] = Json::array();
        // The client times these in real time, while Tick measures the same constants on the
        // services' clock, so they are converted to match its speed.
        handshake["pingInterval"] = clock.Real(PING_INTERVAL).count();
        handshake["pingTimeout"] = clock.Real(PING_TIMEOUT).count();
        handshake["maxPayload"] = MAX_TEXT;
        socket->Send(OPEN + handshake.dump());
        return socket;
    };
    // The client's library adds the slash; a client told the path without it asks for that.
    for (const char* path : {"/socket.io/", "/socket.io"}) {
        router.AddSocket(path, open);
        // Plain HTTP requests on the same paths, such as a client trying long polling, get the
        // refusal in the JSON form that Engine.IO uses.
        for (const char* method : {"GET", "POST"})
            router.Add(
                method, path,
                [](const Request&, std::string_view) {
                    Response refusal;
                    refusal.status = 400;
                    refusal.body = R"({"code":0,"message":"Transport unknown"})";
                    return refusal;
                },
                SMALL_BODY);
    }
}

void SocketIo::Tick() {
    double now = clock.Now();
    // Sockets to drop are collected first, because Close removes them from the table and would
    // upset the loop still walking it. The strong pointers also keep them alive until they are
    // closed.
    std::vector<std::shared_ptr<Socket>> late;
    for (auto& [pointer, weak] : sockets) {
        auto socket = weak.lock();
        if (!socket)
            continue;
        // A negative pingedAt means that no ping is waiting for its answer. While one is waiting,
        // no second ping is sent, and once PING_TIMEOUT has passed the socket is dropped.
        if (socket->pingedAt >= 0 && now - socket->pingedAt >= PING_TIMEOUT)
            late.push_back(std::move(socket));
        else if (!socket->connected && now - socket->outsideSince >= CONNECT_TIMEOUT)
            late.push_back(std::move(socket));
        else if (socket->pingedAt < 0 && now - socket->lastPing >= PING_INTERVAL) {
            // The interval runs from one ping to the next, not from the client's answer.
            socket->pingedAt = socket->lastPing = now;
            socket->Send(std::string(1, PING));
        }
    }
    for (auto& socket : late) {
        Log(socket->connected ? "dropping a socket.io client that stopped answering pings"
                              : "dropping a socket.io client that connects to no namespace");
        socket->Close();
    }
}

void SocketIo::Closed(Socket& socket) {
    sockets.erase(&socket);
}

// Both times start at creation, so the first ping is due one interval later and the time allowed
// for joining the namespace starts at once.
SocketIo::Socket::Socket(SocketIo& server, std::weak_ptr<SocketPeer> peer)
    : server(server), peer(std::move(peer)), id(Crypto::NewId()), lastPing(server.clock.Now()), outsideSince(lastPing) {
}

void SocketIo::Socket::Send(std::string text) {
    if (gone)
        return;
    if (auto open = peer.lock())
        open->Send(std::move(text));
}

void SocketIo::Socket::Emit(std::string_view event, const Json& data) {
    // The two characters form the prefix "42": an event "hi" with the data 5 goes out as
    // 42["hi",5].
    Send(std::string{MESSAGE, EVENT} + Json::array({event, data}).dump());
}

void SocketIo::Socket::Ack(std::int64_t ack, const Json& data) {
    // The client's number stands between the prefix and the array, so answering 7 with true gives
    // 437[true].
    Send(std::string{MESSAGE, ACK} + std::to_string(ack) + Json::array({data}).dump());
}

void SocketIo::Socket::Close() {
    if (gone)
        return;
    // The handler hears of it now, not when the client, which may be gone, answers the close.
    OnClosed();
    if (auto open = peer.lock())
        open->Close();
}

// Reached from Close and when the connection itself ends; the flag lets the first call through and
// makes later ones do nothing.
void SocketIo::Socket::OnClosed() {
    if (gone)
        return;
    // Set before the handler is called, so that a Send or Close from inside OnDisconnected has no
    // effect. The pointer taken next keeps the object alive until this method returns, even if the
    // handler lets go of it.
    gone = true;
    auto keep = shared_from_this();
    if (connected)
        server.handler.OnDisconnected(*this);
    server.Closed(*this);
}

void SocketIo::Socket::OnText(std::string_view text) {
    if (gone)
        return;
    try {
        if (text.empty() || text.size() > MAX_TEXT)
            throw Unreadable{"an empty or oversized text"};
        switch (text.front()) {
        case CLOSE: Close(); return;
        // A client that pings first is answered; one that answers gets the next ping in an interval.
        case PING: Send(PONG + std::string(text.substr(1))); return;
        // Marks the ping as answered, which stops the timeout in Tick and lets the next ping go
        // out.
        case PONG: pingedAt = -1; return;
        case MESSAGE: Packet(text.substr(1)); return;
        case NOOP: return;
        default: throw Unreadable{"not an Engine.IO packet"};
        }
    } catch (const Unreadable& unreadable) {
        Log("closing a socket.io client that sent " + unreadable.what);
        Close();
    }
}

// Reads a packet from left to right: type, optional namespace up to a comma, optional answer
// number, then JSON. In 2/a,12["move",3] the type is an event, the namespace "/a", the number 12
// and the payload ["move",3]; this one is then refused because the namespace is not "/".
void SocketIo::Socket::Packet(std::string_view packet) {
    if (packet.empty())
        throw Unreadable{"an empty socket.io packet"};
    char type = packet.front();
    packet.remove_prefix(1);
    if (type == BINARY_EVENT || type == BINARY_ACK)
        throw Unreadable{"binary attachments"};
    std::string_view space = "/";
    if (!packet.empty() && packet.front() == '/') {
        auto comma = packet.find(',');
        space = packet.substr(0, comma);
        packet = comma == std::string_view::npos ? std::string_view() : packet.substr(comma + 1);
    }
    std::optional<std::int64_t> ack;
    std::size_t digits = 0;
    while (digits < packet.size() && std::isdigit((unsigned char)packet[digits]))
        ++digits;
    if (digits > MAX_ACK_DIGITS)
        throw Unreadable{"an answer number too long"};
    if (digits > 0) {
        ack = std::stoll(std::string(packet.substr(0, digits)));
        packet.remove_prefix(digits);
    }
    // Stays null when nothing follows, which the event branch refuses because null is not an
    // array.
    Json payload;
    if (!packet.empty()) {
        try {
            payload = ParseValue(packet);
        } catch (const BadInput&) {
            throw Unreadable{"a packet that is not JSON"};
        }
    }

    if (type == CONNECT) {
        // An unknown namespace is refused without closing the connection, so the client may still
        // join "/". For "/chat" the reply starts with 44/chat, and the time allowed for joining
        // keeps running.
        if (space != "/") {
            Send(std::string{MESSAGE, CONNECT_ERROR} + std::string(space) + "," +
                 Json{{"message", "Invalid namespace"}}.dump());
            return;
        }
        if (connected)
            throw Unreadable{"a second connect"};
        connected = true;
        // Confirms the connection before the handler hears of it, so that events sent from
        // OnConnected reach the client after the confirmation. The id is separate from the sid in
        // the handshake.
        Send(std::string{MESSAGE, CONNECT} + Json{{"sid", id}}.dump());
        server.handler.OnConnected(*this);
        return;
    }
    if (space != "/")
        throw Unreadable{"a packet for a namespace it is not in"};
    if (type == DISCONNECT) {
        // The namespace only: the Engine.IO connection stays, and may connect again.
        if (!connected)
            return;
        // Cleared before the handler is told, so that a later OnClosed does not report the same
        // departure twice. The time allowed for joining starts afresh.
        connected = false;
        outsideSince = server.clock.Now();
        server.handler.OnDisconnected(*this);
    } else if (type == EVENT) {
        if (!connected)
            throw Unreadable{"an event before connecting"};
        if (!payload.is_array() || payload.empty() || !payload[0].is_string())
            throw Unreadable{"an event without a name"};
        // The name is copied out before its element is erased; the handler then gets the arguments
        // alone, so ["move",1,2] arrives as "move" with [1,2].
        std::string event = payload[0];
        payload.erase(payload.begin());
        server.handler.OnEvent(*this, event, payload, ack);
    } else if (type == ACK) {
        // The services ask for no answers.
    } else {
        throw Unreadable{"a packet of a kind the services don't take"};
    }
}

} // namespace Vantoro::Services
