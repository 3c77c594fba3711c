#pragma once

// What the services see of HTTP and WebSocket, without the library that speaks them. A request arrives whole, its
// body already bounded by the route's limit; a handler answers with one response. A WebSocket connection is a peer
// to send texts to and a session that hears the texts that arrive and the close.
//
// Everything here runs on the one thread of the services: handlers, sessions and sends alike.

#include <cstdint>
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
};

struct Response {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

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
