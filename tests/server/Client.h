#pragma once

// A small client of the services for the tests: one HTTP request a connection, as the game sends them, and
// WebSockets for push, rooms and socket.io. Every read gives up after a while, so a services that stopped answering
// fails the test instead of hanging it.

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantoro::Services::Testing {

using Json = nlohmann::ordered_json;

struct Reply {
    int status = 0;
    std::string contentType;
    std::string body;
    Json json; // null when the body is not JSON
};

// "authorization" is sent when the token is not empty.
Reply Send(std::uint16_t port, std::string_view method, std::string_view path, std::string_view body = "",
           std::string_view token = "", std::string_view host = "");

// Bytes as they are, for requests no well-behaved client sends.
std::string SendRaw(std::uint16_t port, std::string_view bytes);

// A WebSocket to one of the services' paths (a query may follow), one text a message.
class SocketClient {
public:
    SocketClient(std::uint16_t port, std::string_view target);
    ~SocketClient();

    void SendText(std::string_view text);
    void Send(const Json& message) { SendText(message.dump()); }
    // The next text; fails the test and gives "" when none comes in time.
    std::string NextText();
    // The next text as JSON; null when none came or it isn't JSON.
    Json Next();
    // Reads until the services close the connection; false when texts still came for a long while, or none and
    // no close.
    bool Closed();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

class PushClient : public SocketClient {
public:
    explicit PushClient(std::uint16_t port) : SocketClient(port, "/push") {}
    // Registers and returns the token the services gave.
    std::string Register(std::string_view token = "");
};

} // namespace Vantoro::Services::Testing
