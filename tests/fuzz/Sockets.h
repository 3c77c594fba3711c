#pragma once
// A socket port for the fuzz targets: it keeps the handlers of the last socket opened, so that a target can say
// anything to the reader at once, without waiting for a frame; what the game sends is counted and dropped.

#include "engine/Socket.h"

#include <memory>
#include <string>

namespace Vantoro::Fuzz {

class CapturePort : public SocketPort {
public:
    struct Line {
        SocketHandlers handlers;
        bool open = true;
        std::size_t sent = 0;
    };

    std::unique_ptr<MessageSocket> Open(const std::string&, SocketHandlers handlers) override {
        last = std::make_shared<Line>(Line{std::move(handlers)});
        ++opened;
        return std::make_unique<Socket>(last);
    }

    // Whether the game's side still holds the last socket open.
    bool Live() const { return last && last->open; }
    // Each holds the line while its handler runs, since a handler may open the next socket.
    void Opened() {
        if (auto line = last; Live() && line->handlers.opened)
            line->handlers.opened();
    }
    void Say(std::string text) {
        if (auto line = last; Live() && line->handlers.received)
            line->handlers.received(std::move(text));
    }
    void Cut() {
        auto line = last;
        if (!Live())
            return;
        line->open = false;
        if (line->handlers.closed)
            line->handlers.closed("cut");
    }

    std::shared_ptr<Line> last;
    int opened = 0;

private:
    struct Socket : MessageSocket {
        std::shared_ptr<Line> line;
        explicit Socket(std::shared_ptr<Line> line) : line(std::move(line)) {}
        ~Socket() override { line->open = false; }
        void Send(const std::string&) override { ++line->sent; }
        bool IsOpen() override { return line->open; }
        void Close() override { line->open = false; }
    };
};

} // namespace Vantoro::Fuzz
