#pragma once
// The socket.io client: one connection to the socket server, spoken as socket.io over Engine.IO 4 on a WebSocket
// (…/socket.io/?EIO=4&transport=websocket). Named events come in with one JSON payload each and go to the handlers
// registered for that name; Emit sends one.
//
// The connection keeps itself: the server's pings are answered, and a server that falls silent for longer than its
// ping interval and timeout counts as gone. The server pings by the wall clock, so the silence is measured by it
// too, whatever speed the game's clock runs at. Whenever the connection ends, it is made again after reconnectDelay,
// doubling up to reconnectDelayMax, for as long as the component is enabled. Emits while it is down are dropped.
// A handler registered again under the same name replaces nothing: both run, so a caller registers once.

#include "engine/Event.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Socket.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantoro {

class SocketIOComponent : public Component {
public:
    using Handler = std::function<void(const Json& payload)>;

    // The server: an http(s) or ws(s) base address; the socket.io path is added.
    std::string url;
    bool autoConnect = true;
    // Seconds of game time.
    Seconds reconnectDelay = 1;
    Seconds reconnectDelayMax = 5;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void Connect();
    void Close();
    bool IsConnected() const { return connected; }
    const std::string& SocketId() const { return socketId; }
    // How many times the connection was made.
    int Connections() const { return connections; }

    Subscription On(const std::string& event, Handler handler);
    void Emit(const std::string& event, const Json& payload);

    // The WebSocket address of a server's base address; empty when it is neither http(s) nor ws(s).
    static std::string SocketAddress(const std::string& base);
    static double WallNow();

private:
    void OnText(const std::string& text);
    void OnClosed(const std::string& reason);
    void Dispatch(const std::string& packet);
    void Send(const std::string& text);

    std::unique_ptr<MessageSocket> socket;
    std::map<std::string, std::shared_ptr<Event<const Json&>>, std::less<>> handlers;
    bool connected = false;
    bool wanted = false;
    std::string socketId;
    int connections = 0;
    Seconds pingInterval = 25;
    Seconds pingTimeout = 20;
    // Wall-clock seconds.
    double lastHeard = 0;
    Seconds retryAt = -1;
    Seconds currentDelay = 1;
};

} // namespace Vantoro
