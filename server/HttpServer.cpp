#include "server/HttpServer.h"

#include "server/Log.h"
#include "server/Reply.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <csignal>
#include <deque>
#include <list>
#include <map>
#include <optional>
#include <stdexcept>

namespace Vantoro::Services {

namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;

// A client sends its request header at once; one that has sent none this long after connecting, or after its last
// answer, is holding a place for nothing.
constexpr auto HEADER_TIMEOUT = std::chrono::seconds(5);
// The largest body, a picture, takes well under a second on a home network.
constexpr auto BODY_TIMEOUT = std::chrono::seconds(10);
// An answer the client doesn't read in this time is not wanted.
constexpr auto WRITE_TIMEOUT = std::chrono::seconds(30);
constexpr std::size_t HEADER_LIMIT = 16 * 1024;
constexpr std::size_t SOCKET_MESSAGE_LIMIT = 64 * 1024;
// What may wait to be written to one WebSocket client before it counts as gone.
constexpr std::size_t SOCKET_BACKLOG = 4 * 1024 * 1024;
// A home network's worth of players, with room for their reconnects.
constexpr int MAX_CONNECTIONS = 1024;
// What one address may hold: a quarter of the whole, so that no single client shuts the others out. The players of
// one machine all come from its loopback address, a few connections each.
constexpr int MAX_PER_ADDRESS = MAX_CONNECTIONS / 4;
constexpr auto ACCEPT_PAUSE = std::chrono::milliseconds(100);
// The threads that hash passwords. Each hash takes a tenth of a second and 64 MiB: two keep up with a few hundred
// sign-ins a minute, and a crowd of guessers waits its turn without holding up anyone else's requests.
constexpr int WORKERS = 2;

class HttpConnection;

struct Shared {
    const Router& router;
    net::thread_pool* workers = nullptr;
    int connections = 0;
    std::map<net::ip::address, int> byAddress;
    // The connections that have not yet sent a whole request header, the oldest first: the ones a newcomer takes
    // the place of when the services are full.
    std::list<std::weak_ptr<HttpConnection>> waiting;
};

// One connection's place in the counts, given back when the connection ends or is made to give it up.
class Place {
public:
    Place(Shared& shared, net::ip::address address) : shared(shared), address(std::move(address)) {
        ++shared.connections;
        ++shared.byAddress[this->address];
    }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place() { Release(); }

    void Release() {
        if (!held)
            return;
        held = false;
        --shared.connections;
        if (--shared.byAddress[address] <= 0)
            shared.byAddress.erase(address);
    }
    const net::ip::address& Address() const { return address; }

private:
    Shared& shared;
    net::ip::address address;
    bool held = true;
};

net::ip::address AddressOf(const tcp::socket& socket) {
    beast::error_code error;
    auto endpoint = socket.remote_endpoint(error);
    return error ? net::ip::address() : endpoint.address();
}

class WebSocketConnection : public SocketPeer, public std::enable_shared_from_this<WebSocketConnection> {
public:
    WebSocketConnection(tcp::socket socket, Shared& shared)
        : place(shared, AddressOf(socket)), ws(std::move(socket)), shared(shared) {}

    // The session is made before the handshake, so that a route can refuse the connection while the client still
    // speaks HTTP; what it sends at once waits for the handshake to end.
    void Accept(http::request<http::string_body> message, const Router::SocketOpener& opener, const Request& request) {
        upgrade = std::move(message);
        session = opener(request, weak_from_this());
        if (!session) {
            Refuse();
            return;
        }
        auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::server);
        timeouts.keep_alive_pings = true;
        ws.set_option(timeouts);
        ws.read_message_max(SOCKET_MESSAGE_LIMIT);
        ws.async_accept(upgrade, [self = shared_from_this()](beast::error_code error) {
            if (error) {
                self->outbox.clear();
                self->Closed();
                return;
            }
            self->accepted = true;
            if (!self->outbox.empty())
                self->Write();
            else if (self->closing)
                self->CloseNow();
            self->Read();
        });
    }

    void Send(std::string text) override {
        if (closed || closing)
            return;
        backlog += text.size();
        if (backlog > SOCKET_BACKLOG) {
            Log("dropping a WebSocket client that reads too slowly");
            beast::get_lowest_layer(ws).close();
            return;
        }
        outbox.push_back(std::move(text));
        if (outbox.size() == 1 && accepted)
            Write();
    }

    void Close() override {
        if (closed || closing)
            return;
        closing = true;
        if (outbox.empty() && accepted)
            CloseNow();
    }

private:
    void Read() {
        ws.async_read(buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) {
                self->Closed();
                return;
            }
            std::string text = beast::buffers_to_string(self->buffer.data());
            self->buffer.consume(self->buffer.size());
            if (self->ws.got_text() && self->session) {
                try {
                    self->session->OnText(text);
                } catch (const std::exception& failure) {
                    Log(std::string("a WebSocket message failed: ") + failure.what());
                }
            }
            self->Read();
        });
    }

    void Write() {
        ws.text(true);
        ws.async_write(net::buffer(outbox.front()), [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) {
                self->outbox.clear();
                return;
            }
            self->backlog -= self->outbox.front().size();
            self->outbox.pop_front();
            if (!self->outbox.empty())
                self->Write();
            else if (self->closing)
                self->CloseNow();
        });
    }

    void CloseNow() {
        ws.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code) {});
    }

    void Refuse() {
        closed = true;
        auto reply = std::make_shared<http::response<http::string_body>>(http::status::bad_request, upgrade.version());
        reply->set(http::field::content_type, "application/json");
        reply->body() = R"({"statusCode":400,"message":"this socket can't be opened so","status":false,"type":""})";
        reply->keep_alive(false);
        reply->prepare_payload();
        http::async_write(ws.next_layer(), *reply, [self = shared_from_this(), reply](beast::error_code, std::size_t) {
            beast::error_code ignored;
            beast::get_lowest_layer(self->ws).socket().shutdown(tcp::socket::shutdown_send, ignored);
        });
    }

    void Closed() {
        closed = true;
        if (auto ended = std::exchange(session, nullptr)) {
            try {
                ended->OnClosed();
            } catch (const std::exception& failure) {
                Log(std::string("closing a WebSocket failed: ") + failure.what());
            }
        }
    }

    Place place;
    websocket::stream<beast::tcp_stream> ws;
    Shared& shared;
    http::request<http::string_body> upgrade;
    beast::flat_buffer buffer;
    std::shared_ptr<SocketSession> session;
    std::deque<std::string> outbox;
    std::size_t backlog = 0;
    bool accepted = false;
    bool closing = false;
    bool closed = false;
};

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(tcp::socket socket, Shared& shared)
        : place(shared, AddressOf(socket)), stream(std::move(socket)), shared(shared) {}
    ~HttpConnection() { StopWaiting(); }

    const net::ip::address& Address() const { return place.Address(); }

    // Ends the connection at once and gives its place to a newcomer.
    void Evict() {
        StopWaiting();
        place.Release();
        beast::error_code ignored;
        stream.socket().close(ignored);
    }

    void ReadHeader() {
        parser.emplace();
        parser->header_limit(HEADER_LIMIT);
        // The parser weighs a declared length against its limit as the header ends, before the route is known:
        // it gets the largest limit here, and the route's own is applied once the path is read.
        parser->body_limit(shared.router.LargestBodyLimit());
        StopWaiting();
        waitingAt = shared.waiting.insert(shared.waiting.end(), weak_from_this());
        stream.expires_after(HEADER_TIMEOUT);
        http::async_read_header(
            stream, buffer, *parser,
            [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnHeader(error); });
    }

private:
    void StopWaiting() {
        if (waitingAt) {
            shared.waiting.erase(*waitingAt);
            waitingAt.reset();
        }
    }

    void OnHeader(beast::error_code error) {
        StopWaiting();
        if (error) {
            Dropped(error);
            return;
        }
        stream.expires_after(BODY_TIMEOUT);
        auto& header = parser->get();
        std::string_view target = header.target();
        std::size_t limit = shared.router.BodyLimit(header.method_string(), target.substr(0, target.find('?')));
        if (parser->content_length().value_or(0) > limit) {
            Dropped(http::error::body_limit);
            return;
        }
        parser->body_limit(limit);
        // A client that asks before it sends a large body is told to go on, rather than left waiting.
        if (beast::iequals(header[http::field::expect], "100-continue")) {
            auto goOn = std::make_shared<http::response<http::empty_body>>(http::status::continue_, header.version());
            http::async_write(stream, *goOn, [self = shared_from_this(), goOn](beast::error_code error, std::size_t) {
                if (error)
                    return;
                self->ReadBody();
            });
            return;
        }
        ReadBody();
    }

    void ReadBody() {
        http::async_read(stream, buffer, *parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRequest(error); });
    }

    void OnRequest(beast::error_code error) {
        if (error) {
            Dropped(error);
            return;
        }
        http::request<http::string_body> message = parser->release();
        std::string_view target = message.target();
        auto question = target.find('?');
        Request request;
        request.method = std::string(message.method_string());
        request.path = std::string(target.substr(0, question));
        request.query = question == std::string_view::npos ? "" : std::string(target.substr(question + 1));
        request.host = std::string(message[http::field::host]);
        request.authorization = std::string(message[http::field::authorization]);
        request.body = std::move(message.body());
        request.address = place.Address().to_string();

        if (websocket::is_upgrade(message)) {
            if (const auto* opener = shared.router.Socket(request.path)) {
                stream.expires_never();
                auto socket = std::make_shared<WebSocketConnection>(stream.release_socket(), shared);
                socket->Accept(std::move(message), *opener, request);
                return;
            }
            Answer(Failed(404, "no such socket"), message.version(), true);
            return;
        }

        Pending pending{request.method + ' ' + request.path, message.version(), !message.keep_alive(),
                        std::chrono::steady_clock::now()};
        Respond(shared.router.Handle(request), std::move(pending));
    }

    // A request being answered: what the log names it by, and how the answer goes.
    struct Pending {
        std::string what;
        unsigned version;
        bool close;
        std::chrono::steady_clock::time_point started;
    };

    void Respond(Response response, Pending pending) {
        if (response.deferred) {
            Continue(std::move(response.deferred), std::move(pending));
            return;
        }
        auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - pending.started);
        Log(pending.what + ' ' + std::to_string(response.status) + ' ' + std::to_string(took.count()) + " ms");
        Answer(response, pending.version, pending.close);
    }

    // The deferred work runs on a worker after its delay, and its answer is made back on this thread.
    void Continue(std::shared_ptr<Deferred> deferred, Pending pending) {
        auto self = shared_from_this();
        auto run = [self, deferred, pending] {
            net::post(*self->shared.workers, [self, deferred, pending] {
                bool failed = false;
                try {
                    if (deferred->work)
                        deferred->work();
                } catch (const std::exception& failure) {
                    failed = true;
                    Log(pending.what + " failed in its deferred work: " + failure.what());
                }
                net::post(self->stream.get_executor(), [self, deferred, pending, failed] {
                    self->Respond(failed ? Failed(500, "the services failed to answer") : deferred->then(), pending);
                });
            });
        };
        if (deferred->delay.count() <= 0) {
            run();
            return;
        }
        auto timer = std::make_shared<net::steady_timer>(stream.get_executor(), deferred->delay);
        timer->async_wait([run, timer](beast::error_code) { run(); });
    }

    // A request that could not be read: answered when the client can still hear it, then the connection ends.
    void Dropped(beast::error_code error) {
        if (error == http::error::end_of_stream || error == http::error::partial_message)
            Shutdown();
        else if (error == http::error::body_limit)
            Answer(Failed(413, "the request body is too large"), parser->get().version(), true);
        else if (error == http::error::header_limit)
            Answer(Failed(431, "the request header is too large"), 11, true);
        else if (error.category() == http::make_error_code(http::error::bad_method).category())
            Answer(Failed(400, "this is not an HTTP request"), 11, true);
        else
            Shutdown();
    }

    void Answer(const Response& response, unsigned version, bool close) {
        auto reply = std::make_shared<http::response<http::string_body>>(http::status::ok, version);
        reply->result(unsigned(response.status));
        reply->set(http::field::content_type, response.contentType);
        for (const auto& [name, value] : response.headers)
            reply->set(name, value);
        reply->keep_alive(!close);
        reply->body() = response.body;
        reply->prepare_payload();
        stream.expires_after(WRITE_TIMEOUT);
        http::async_write(stream, *reply,
                          [self = shared_from_this(), reply, close](beast::error_code error, std::size_t) {
                              if (error || close)
                                  self->Shutdown();
                              else
                                  self->ReadHeader();
                          });
    }

    void Shutdown() {
        beast::error_code ignored;
        stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
    }

    Place place;
    beast::tcp_stream stream;
    Shared& shared;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    std::optional<std::list<std::weak_ptr<HttpConnection>>::iterator> waitingAt;
};

} // namespace

struct HttpServer::Impl {
    explicit Impl(const Router& router) : shared{router} {}

    void Accept() {
        acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (error == net::error::operation_aborted)
                return;
            if (error) {
                // Out of file descriptors, most likely: give the open connections a moment to end.
                Log("cannot accept a connection: " + error.message());
                pause.expires_after(ACCEPT_PAUSE);
                pause.async_wait([this](beast::error_code waited) {
                    if (!waited)
                        Accept();
                });
                return;
            }
            if (MakeRoom(AddressOf(socket))) {
                // Room traffic is many small messages that must not wait for the one before them to be acknowledged.
                beast::error_code ignored;
                socket.set_option(tcp::no_delay(true), ignored);
                std::make_shared<HttpConnection>(std::move(socket), shared)->ReadHeader();
            }
            Accept();
        });
    }

    // Whether a newcomer from this address may have a place. When its address, or the services, hold all they may,
    // the oldest connection (of that address, or of any) that has not sent a request yet gives up its place; when
    // none is waiting, the newcomer is refused. So connections that send nothing can't keep the others out.
    bool MakeRoom(const net::ip::address& address) {
        auto held = shared.byAddress.find(address);
        bool addressFull = held != shared.byAddress.end() && held->second >= MAX_PER_ADDRESS;
        if (!addressFull && shared.connections < MAX_CONNECTIONS)
            return true;
        for (auto entry = shared.waiting.begin(); entry != shared.waiting.end(); ++entry) {
            auto connection = entry->lock();
            if (connection && (!addressFull || connection->Address() == address)) {
                connection->Evict();
                return true;
            }
        }
        Log("refusing a connection: the services hold all they may");
        return false;
    }

    void Repeat(std::shared_ptr<net::steady_timer> timer, std::chrono::milliseconds period,
                std::shared_ptr<std::function<void()>> work) {
        timer->expires_after(period);
        timer->async_wait([this, timer, period, work](beast::error_code error) {
            if (error)
                return;
            try {
                (*work)();
            } catch (const std::exception& failure) {
                Log(std::string("a timed task failed: ") + failure.what());
            }
            Repeat(timer, period, work);
        });
    }

    // Declared first, so that it outlives the connections that the context still holds when it goes.
    Shared shared;
    net::io_context io{1};
    tcp::acceptor acceptor{io};
    net::steady_timer pause{io};
    net::signal_set signals{io};
    // Last, so that it is joined first: no worker is left to post an answer to the context as it goes.
    net::thread_pool workers{WORKERS};
};

HttpServer::HttpServer(const Router& router) : impl(std::make_unique<Impl>(router)) {
    impl->shared.workers = &impl->workers;
}

HttpServer::~HttpServer() = default;

std::uint16_t HttpServer::Listen(const std::string& address, std::uint16_t port) {
    beast::error_code error;
    auto ip = net::ip::make_address(address, error);
    if (error)
        throw std::runtime_error(address + " is not an IP address");
    tcp::endpoint endpoint{ip, port};
    impl->acceptor.open(endpoint.protocol(), error);
    if (!error)
        impl->acceptor.set_option(net::socket_base::reuse_address(true), error);
    if (!error)
        impl->acceptor.bind(endpoint, error);
    if (!error)
        impl->acceptor.listen(net::socket_base::max_listen_connections, error);
    if (error)
        throw std::runtime_error("cannot listen on " + address + " port " + std::to_string(port) + ": " +
                                 error.message());
    impl->Accept();
    return impl->acceptor.local_endpoint().port();
}

void HttpServer::Every(std::chrono::milliseconds period, std::function<void()> work) {
    impl->Repeat(std::make_shared<net::steady_timer>(impl->io), period,
                 std::make_shared<std::function<void()>>(std::move(work)));
}

void HttpServer::StopOnSignals() {
    impl->signals.add(SIGINT);
    impl->signals.add(SIGTERM);
    impl->signals.async_wait([this](beast::error_code error, int) {
        if (!error)
            impl->io.stop();
    });
}

void HttpServer::Run() {
    // A handler that throws costs its own request, never the others.
    for (;;) {
        try {
            impl->io.run();
            return;
        } catch (const std::exception& failure) {
            Log(std::string("a handler failed: ") + failure.what());
        }
    }
}

void HttpServer::Stop() {
    impl->io.stop();
}

} // namespace Vantoro::Services
