#pragma once
// Message sockets: a WebSocket that carries whole texts both ways. Open starts connecting at once; the handlers run
// at a later frame's input step, in the order things happened: opened once when the connection is up, received for
// every text, and closed once at the end, with the reason for the log, whether the connection failed to open, was
// cut, or was closed by the other side. Close ends the socket from this side and nothing more is reported; so does
// destroying it. Only ws and wss addresses are allowed.

#include <functional>
#include <memory>
#include <string>

namespace Vantoro {

struct SocketHandlers {
    std::function<void()> opened;
    std::function<void(std::string text)> received;
    std::function<void(std::string reason)> closed;
};

class MessageSocket {
public:
    virtual ~MessageSocket() = default;
    // Texts sent before the socket is open are dropped.
    virtual void Send(const std::string& text) = 0;
    virtual bool IsOpen() = 0;
    virtual void Close() = 0;
};

class SocketPort {
public:
    virtual ~SocketPort() = default;
    virtual std::unique_ptr<MessageSocket> Open(const std::string& url, SocketHandlers handlers) = 0;
};

} // namespace Vantoro
