/*
 * Open makes a Connection shared by the test's list and the game's Socket, so what was sent stays
 * readable after the game drops the socket. Accept and Cut change open at once, while the handlers
 * run later from the engine's queue. Each queued report checks on delivery that the connection has
 * not ended, so closing or destroying the socket also silences reports already waiting.
 */
#pragma once
// Message sockets for tests: the test opens, feeds and cuts each connection the game asked for, and reads what the
// game sent. Reports reach the game at the next frame's input step, as a real socket's do.

#include "engine/Engine.h"
#include "engine/Socket.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantoro::Testing {

class FakeSockets : public SocketPort {
public:
    struct Connection {
        std::string url;
        SocketHandlers handlers;
        std::vector<std::string> sent;
        bool open = false;
        bool closedByGame = false;
        bool ended = false;
    };

    std::vector<std::shared_ptr<Connection>> connections;

    std::unique_ptr<MessageSocket> Open(const std::string& url, SocketHandlers handlers) override {
        auto connection = std::make_shared<Connection>(Connection{url, std::move(handlers)});
        connections.push_back(connection);
        return std::make_unique<Socket>(connection);
    }

    Connection& Last() { return *connections.back(); }

    void Accept(Connection& connection) {
        connection.open = true;
        Tell(connection, [](SocketHandlers& to) { to.opened(); });
    }
    void Receive(Connection& connection, std::string text) {
        Tell(connection, [text](SocketHandlers& to) { to.received(text); });
    }
    // Sends stop at once, but ended waits for delivery, so texts queued before the cut still
    // arrive. A second Cut then finds ended set, and closed is told once.
    void Cut(Connection& connection) {
        connection.open = false;
        Engine::Get().Post([watch = WeakOf(connection)] {
            if (auto target = watch.lock(); target && !target->ended) {
                target->ended = true;
                target->handlers.closed("cut");
            }
        });
    }

private:
    struct Socket : MessageSocket {
        std::shared_ptr<Connection> connection;
        explicit Socket(std::shared_ptr<Connection> connection) : connection(std::move(connection)) {}
        ~Socket() override { connection->ended = true; }
        void Send(const std::string& text) override {
            if (connection->open && !connection->ended)
                connection->sent.push_back(text);
        }
        bool IsOpen() override { return connection->open && !connection->ended; }
        // Ending here means the game gets no closed report for its own close; closedByGame tells
        // it apart from a cut.
        void Close() override {
            connection->closedByGame = true;
            connection->ended = true;
        }
    };

    // A connection that is not in the list gives an empty pointer, and its reports are dropped.
    std::weak_ptr<Connection> WeakOf(Connection& connection) {
        for (auto& each : connections)
            if (each.get() == &connection)
                return each;
        return {};
    }

    template <typename Call>
    void Tell(Connection& connection, Call call) {
        Engine::Get().Post([watch = WeakOf(connection), call] {
            if (auto target = watch.lock(); target && !target->ended)
                call(target->handlers);
        });
    }
};

} // namespace Vantoro::Testing
