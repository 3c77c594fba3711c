#pragma once

// What the services see of HTTP and WebSocket, without the library that speaks them. A request arrives whole, its
// body already bounded by the route's limit; a handler answers with one response. A WebSocket connection is a peer
// to send texts to and a session that hears the texts that arrive and the close.
//
// Everything here runs on the one thread of the services: handlers, sessions and sends alike, but for the work a
// handler defers: a password's hash, which would hold up every other client for its tenth of a second, runs on a
// worker thread, and what the handler does with its result runs on the services' thread again.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantoro::Services {

struct Request {
    std::string method; // "GET", "POST", "PUT", "DELETE"
    std::string path;   // without the query
    std::string query;  // after the "?", still encoded
    std::string host;   // the Host header: how this client reaches the services
    std::string authorization;
    std::string body;
    std::string address; // the client's IP address, as text
};

struct Deferred;

struct Response {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // Set when the answer waits for deferred work; the rest is then empty.
    std::shared_ptr<Deferred> deferred;
};

// Work a handler hands to a worker thread, after `delay` has passed: `work` touches nothing of the services but
// what it was given. `then` runs on the services' thread once the work is done and gives the answer, which may
// defer again; when the work throws, the answer is a 500 instead.
struct Deferred {
    std::chrono::milliseconds delay{0};
    std::function<void()> work;
    std::function<Response()> then;
};

inline Response Defer(std::chrono::milliseconds delay, std::function<void()> work, std::function<Response()> then) {
    Response response;
    response.deferred = std::make_shared<Deferred>(Deferred{delay, std::move(work), std::move(then)});
    return response;
}

// Runs deferred work here and now, without its delay, for callers with no worker threads (the fuzzer, say).
inline Response Settled(Response response) {
    while (auto deferred = std::move(response.deferred)) {
        if (deferred->work)
            deferred->work();
        response = deferred->then();
    }
    return response;
}

// The sending side of one WebSocket connection. Sends are queued and written in order; a peer that has closed
// ignores them.
class SocketPeer {
public:
    virtual ~SocketPeer() = default;
    virtual void Send(std::string text) = 0;
    virtual void Close() = 0;
};

// The receiving side, made by the route when the connection opens. OnClosed comes once, after the last OnText.
class SocketSession {
public:
    virtual ~SocketSession() = default;
    virtual void OnText(std::string_view text) = 0;
    virtual void OnClosed() = 0;
};

} // namespace Vantoro::Services
