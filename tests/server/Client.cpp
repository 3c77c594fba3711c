#include "server/Client.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <gtest/gtest.h>
#include <sys/socket.h>

namespace Vantoro::Services::Testing {

namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;

// Long enough for a loaded machine hashing passwords, short enough that a hang is a quick failure.
constexpr int GIVE_UP_SECONDS = 20;

tcp::socket Connect(net::io_context& io, std::uint16_t port) {
    tcp::socket socket(io);
    socket.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
    timeval limit{GIVE_UP_SECONDS, 0};
    setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(socket.native_handle(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    return socket;
}

} // namespace

Reply Send(std::uint16_t port, std::string_view method, std::string_view path, std::string_view body,
           std::string_view token, std::string_view host) {
    net::io_context io;
    tcp::socket socket = Connect(io, port);
    http::request<http::string_body> request(http::string_to_verb(method), path, 11);
    request.set(http::field::host, host.empty() ? "127.0.0.1:" + std::to_string(port) : std::string(host));
    request.set(http::field::content_type, "application/json");
    if (!token.empty())
        request.set(http::field::authorization, token);
    request.body() = std::string(body);
    request.keep_alive(false);
    request.prepare_payload();
    http::write(socket, request);

    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    parser.body_limit(64 * 1024 * 1024);
    http::read(socket, buffer, parser);
    auto& response = parser.get();
    Reply reply;
    reply.status = int(response.result_int());
    reply.contentType = std::string(response[http::field::content_type]);
    reply.body = response.body();
    reply.json = Json::parse(reply.body, nullptr, false);
    if (reply.json.is_discarded())
        reply.json = nullptr;
    return reply;
}

std::string SendRaw(std::uint16_t port, std::string_view bytes) {
    net::io_context io;
    tcp::socket socket = Connect(io, port);
    net::write(socket, net::buffer(bytes));
    std::string answer;
    beast::error_code error;
    char chunk[4096];
    for (;;) {
        std::size_t read = socket.read_some(net::buffer(chunk), error);
        answer.append(chunk, read);
        if (error)
            return answer;
    }
}

struct SocketClient::Impl {
    net::io_context io;
    websocket::stream<tcp::socket> ws{io};
    beast::flat_buffer buffer;
};

SocketClient::SocketClient(std::uint16_t port, std::string_view target) : impl(std::make_unique<Impl>()) {
    impl->ws.next_layer() = Connect(impl->io, port);
    impl->ws.handshake("127.0.0.1:" + std::to_string(port), target);
}

SocketClient::~SocketClient() {
    beast::error_code ignored;
    impl->ws.close(websocket::close_code::normal, ignored);
}

void SocketClient::SendText(std::string_view text) {
    beast::error_code ignored;
    impl->ws.write(net::buffer(text), ignored);
}

std::string SocketClient::NextText() {
    beast::error_code error;
    impl->buffer.clear();
    impl->ws.read(impl->buffer, error);
    if (error) {
        ADD_FAILURE() << "no message came: " << error.message();
        return "";
    }
    return beast::buffers_to_string(impl->buffer.data());
}

Json SocketClient::Next() {
    std::string text = NextText();
    Json message = Json::parse(text, nullptr, false);
    return message.is_discarded() ? Json() : message;
}

bool SocketClient::Closed() {
    for (int texts = 0; texts < 1000; ++texts) {
        beast::error_code error;
        impl->buffer.clear();
        impl->ws.read(impl->buffer, error);
        if (error == websocket::error::closed || error == net::error::eof || error == net::error::connection_reset)
            return true;
        if (error)
            return false;
    }
    return false;
}

std::string PushClient::Register(std::string_view token) {
    Send({{"op", "register"}, {"token", token}});
    Json reply = Next();
    EXPECT_EQ(reply.value("op", ""), "token");
    return reply.value("token", "");
}

} // namespace Vantoro::Services::Testing
