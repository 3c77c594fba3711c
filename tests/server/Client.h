#pragma once

// A small client of the services for the tests: one HTTP request a connection, as the game sends them, and a
// WebSocket for push. Every read gives up after a while, so a services that stopped answering fails the test
// instead of hanging it.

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

class PushClient {
public:
    explicit PushClient(std::uint16_t port);
    ~PushClient();

    void Send(const Json& message);
    // The next message; fails the test when none comes in time.
    Json Next();
    // Registers and returns the token the services gave.
    std::string Register(std::string_view token = "");

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace Vantoro::Services::Testing
