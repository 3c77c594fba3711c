#pragma once

// HTTP/1.1 and WebSocket on one port, for the routes of a Router. One thread runs everything: Run() serves, and
// handlers, WebSocket sessions and timers all run inside it, one at a time, until Stop().
//
// A request is read whole before it is handled, its header up to 16 KiB and its body up to the route's limit. A
// client has a few seconds to send each request header and a few more for its body, or it is dropped. An address
// holds at most a quarter of the connections; when it, or the whole, is full, the oldest connection that has not
// sent its request gives its place to the newcomer. A WebSocket connection pings a quiet client and drops one that
// stops answering.

#include "server/Router.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vantoro::Services {

class HttpServer {
public:
    explicit HttpServer(const Router& router);
    ~HttpServer();

    // Binds and listens; returns the port, the one the system picked when port is 0. Throws, with the reason,
    // when it can't.
    std::uint16_t Listen(const std::string& address, std::uint16_t port);

    // Runs work every period on the server's thread while Run() serves.
    void Every(std::chrono::milliseconds period, std::function<void()> work);

    // SIGINT and SIGTERM end Run().
    void StopOnSignals();

    void Run();
    // From any thread.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace Vantoro::Services
