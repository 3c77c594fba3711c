/*
 * Turns a server's base address into a WebSocket address, holds one socket on it and sorts
 * incoming text by its leading digits: OnText reads the Engine.IO type, Dispatch the socket.io
 * type behind it, and an event goes to the handlers of its name. Three members steer this: wanted
 * says whether a lost connection is made again, socket whether a transport exists, connected
 * whether the server has accepted the namespace, which Emit requires. Update runs both the silence
 * check and the retry, so neither happens without frames.
 */
#include "services/social/SocketIO.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Text.h"

#include <algorithm>
#include <chrono>

namespace Vantoro {

namespace {

constexpr const char* SOCKET_IO_PATH = "/socket.io/?EIO=4&transport=websocket";

} // namespace

std::string SocketIOComponent::SocketAddress(const std::string& base) {
    std::string address = base;
    // The added path begins with a slash, so the slashes at the end go first.
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    std::string lower = ToLower(address);
    if (StartsWith(lower, "https://"))
        address = "wss://" + address.substr(8);
    else if (StartsWith(lower, "http://"))
        address = "ws://" + address.substr(7);
    else if (!StartsWith(lower, "ws://") && !StartsWith(lower, "wss://"))
        return {};
    return address + SOCKET_IO_PATH;
}

double SocketIOComponent::WallNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SocketIOComponent::Start() {
    if (autoConnect)
        Connect();
}

void SocketIOComponent::OnDisable() {
    Close();
}

void SocketIOComponent::OnDestroy() {
    // The socket's handlers capture this, so the socket is let go before the component is gone.
    Close();
}

void SocketIOComponent::Connect() {
    wanted = true;
    if (socket)
        return;
    SocketPort* sockets = GetEngine().GetPorts().sockets;
    std::string address = SocketAddress(url);
    if (!sockets || address.empty())
        return;
    retryAt = -1;
    // Silence is counted from the opening; the stamp of the former connection could end this one
    // at the next Update.
    lastHeard = WallNow();
    SocketHandlers events;
    events.received = [this](const std::string& text) { OnText(text); };
    events.closed = [this](const std::string& reason) { OnClosed(reason); };
    socket = sockets->Open(address, std::move(events));
}

void SocketIOComponent::Close() {
    // Cleared before the socket closes, so that an OnClosed coming from the closing plans no
    // retry.
    wanted = false;
    retryAt = -1;
    connected = false;
    if (socket) {
        socket->Close();
        socket.reset();
    }
}

void SocketIOComponent::Update() {
    Seconds now = Time().Now();
    // With the defaults, 25 + 20, more than 45 seconds of silence end the connection; the
    // handshake can replace both numbers.
    if (socket && WallNow() - lastHeard > pingInterval + pingTimeout) {
        Log::Info("The socket server went silent");
        socket->Close();
        OnClosed("ping timeout");
        return;
    }
    if (!socket && wanted && retryAt >= 0 && now >= retryAt)
        Connect();
}

Subscription SocketIOComponent::On(const std::string& event, Handler handler) {
    auto& slot = handlers[event];
    if (!slot)
        slot = std::make_shared<Event<const Json&>>();
    return slot->Add(std::move(handler));
}

void SocketIOComponent::Emit(const std::string& event, const Json& payload) {
    if (!connected)
        return;
    // 4 marks an Engine.IO message and 2 a socket.io event, so the text sent looks like
    // 42["markRead",{...}].
    Json packet(Json::Array{Json(event), payload});
    Send("42" + packet.Dump());
}

void SocketIOComponent::Send(const std::string& text) {
    if (socket)
        socket->Send(text);
}

void SocketIOComponent::OnClosed(const std::string& reason) {
    // Read before connected is cleared, because it picks the wait: with the defaults, losing a
    // working connection waits 1 second, and failures after it wait 2, 4, 5 and 5.
    bool was = connected;
    socket.reset();
    connected = false;
    Log::Info("The socket connection ended: {0}", reason);
    if (!wanted)
        return;
    // A connection that worked starts the wait afresh; failures in a row wait longer each time.
    currentDelay = was ? reconnectDelay : std::min(reconnectDelayMax, std::max(reconnectDelay, currentDelay * 2));
    retryAt = Time().Now() + currentDelay;
}

void SocketIOComponent::OnText(const std::string& text) {
    lastHeard = WallNow();
    if (text.empty())
        return;
    switch (text[0]) {
    case '0': {
        // The handshake: the server's timing, then the connect to the default namespace.
        auto open = Json::Parse(std::string_view(text).substr(1));
        if (open) {
            // The server gives milliseconds, so 25000 becomes 25 seconds; a missing number leaves
            // the present value.
            if (auto interval = (*open)["pingInterval"].GetNumber())
                pingInterval = *interval / 1000.0;
            if (auto timeout = (*open)["pingTimeout"].GetNumber())
                pingTimeout = *timeout / 1000.0;
        }
        Send("40");
        break;
    }
    case '2': Send("3"); break;
    case '4': Dispatch(text.substr(1)); break;
    case '1': OnClosed("closed by the server"); break;
    default: break;
    }
}

void SocketIOComponent::Dispatch(const std::string& packet) {
    if (packet.empty())
        return;
    char kind = packet[0];
    std::string_view rest = std::string_view(packet).substr(1);
    // Joining the namespace is confirmed here and not when the socket opens, so an Emit between
    // the two is dropped.
    if (kind == '0') {
        auto answer = Json::Parse(rest);
        socketId = answer ? answer->Text("sid") : std::string();
        connected = true;
        currentDelay = reconnectDelay;
        ++connections;
        return;
    }
    if (kind == '4') {
        Log::Info("The socket server refused the connection: {0}", std::string(rest));
        return;
    }
    if (kind != '2')
        return;
    // An event may carry an answer id before its array; this client answers none, so it is skipped.
    std::size_t start = rest.find('[');
    if (start == std::string_view::npos)
        return;
    auto list = Json::Parse(rest.substr(start));
    const Json::Array* items = list ? list->GetArray() : nullptr;
    if (!items || items->empty() || !(*items)[0].GetString())
        return;
    std::string name = *(*items)[0].GetString();
    auto found = handlers.find(name);
    if (found == handlers.end() || !found->second)
        return;
    Json payload = items->size() > 1 ? (*items)[1] : Json();
    // This copy of the pointer keeps the event alive while its handlers run, even if one of them
    // destroys the component and its map.
    auto event = found->second;
    event->Raise(payload);
}

} // namespace Vantoro
