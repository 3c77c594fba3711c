/*
 * Opens a WebSocket through Qt and turns its signals into calls of the game's handlers. Signals
 * pass through Deliver, which posts an action to the engine, and that action checks a shared flag
 * before it calls a handler. Failures, refused addresses and disconnections meet in End, which
 * reports a close at most once. Close and the destructor clear the flag, so actions still queued
 * then do nothing.
 */
#include "platform/socket/QtSocket.h"

#include "engine/Engine.h"
#include "engine/Text.h"

#include <QUrl>
#include <QWebSocket>

namespace Vantoro::Platform {

namespace {

class QtMessageSocket : public MessageSocket {
public:
    QtMessageSocket(const std::string& url, SocketHandlers handlers)
        : handlers(std::make_shared<SocketHandlers>(std::move(handlers))), alive(std::make_shared<bool>(true)) {
        std::string lower = ToLower(url);
        if (!StartsWith(lower, "ws://") && !StartsWith(lower, "wss://")) {
            End("only ws and wss addresses are allowed");
            return;
        }
        QObject::connect(&socket, &QWebSocket::connected, [this] {
            Deliver([](SocketHandlers& to) {
                if (to.opened)
                    to.opened();
            });
        });
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
            Deliver([text = text.toStdString()](SocketHandlers& to) {
                if (to.received)
                    to.received(text);
            });
        });
        QObject::connect(&socket, &QWebSocket::disconnected, [this] {
            End(socket.closeReason().isEmpty() ? socket.errorString().toStdString()
                                               : socket.closeReason().toStdString());
        });
        // A connection that never opens reports an error, and not always a disconnection after it.
        QObject::connect(&socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                         [this](QAbstractSocket::SocketError) {
                             // An error on an open connection is left to the disconnected signal.
                             // A refused connection ends here, and a disconnection after it finds
                             // ended set.
                             if (socket.state() != QAbstractSocket::ConnectedState)
                                 End(socket.errorString().toStdString());
                         });
        socket.open(QUrl(QString::fromStdString(url)));
    }

    ~QtMessageSocket() override {
        *alive = false;
        QObject::disconnect(&socket, nullptr, nullptr, nullptr);
        socket.abort();
    }

    void Send(const std::string& text) override {
        if (IsOpen())
            socket.sendTextMessage(QString::fromStdString(text));
    }

    bool IsOpen() override { return !ended && socket.state() == QAbstractSocket::ConnectedState; }

    void Close() override {
        *alive = false;
        ended = true;
        // Disconnected before closing, so the game hears no closed report for a close it asked for
        // itself.
        QObject::disconnect(&socket, nullptr, nullptr, nullptr);
        socket.close();
    }

private:
    template <typename Call>
    void Deliver(Call call) {
        if (!*alive || !Engine::Exists())
            return;
        // The flag is held weakly and the handlers strongly: a socket destroyed before the step
        // cancels the call, while a handler that destroys the socket does not free the function it
        // is running in.
        std::weak_ptr<bool> watch = alive;
        auto to = handlers;
        Engine::Get().Post([watch, to, call] {
            if (auto flag = watch.lock(); flag && *flag)
                call(*to);
        });
    }

    // The one closed report: after it, nothing more is heard of this socket.
    void End(std::string reason) {
        if (ended)
            return;
        Deliver([reason](SocketHandlers& to) {
            if (to.closed)
                to.closed(reason);
        });
        ended = true;
    }

    std::shared_ptr<SocketHandlers> handlers;
    std::shared_ptr<bool> alive;
    QWebSocket socket;
    bool ended = false;
};

class QtSockets : public SocketPort {
public:
    std::unique_ptr<MessageSocket> Open(const std::string& url, SocketHandlers handlers) override {
        return std::make_unique<QtMessageSocket>(url, std::move(handlers));
    }
};

} // namespace

std::unique_ptr<SocketPort> CreateQtSockets() {
    return std::make_unique<QtSockets>();
}

} // namespace Vantoro::Platform
