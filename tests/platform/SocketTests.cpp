/*
 * Opens three sockets that cannot connect, closes one of them at once, then alternates Qt's event
 * loop with engine frames for a while. Counters filled by the handlers show which sockets reported
 * a close, and that no report came before the frames ran.
 */
#include "engine/Engine.h"
#include "platform/socket/QtSocket.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Vantoro {
namespace {

// Every way a socket can end is reported once, and never after the game closed it itself.
TEST(SocketTest, ASocketThatCannotOpenReportsOneCloseAndOneClosedHereReportsNothing) {
    // QCoreApplication refers to argc and argv for as long as it lives, so they are static and
    // outlast the test body.
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    auto sockets = Platform::CreateQtSockets();
    Engine engine(Ports{.sockets = sockets.get()});

    struct Heard {
        int opened = 0, closed = 0;
    };
    auto open = [&](const std::string& url, Heard& heard) {
        return sockets->Open(
            url, SocketHandlers{[&] { ++heard.opened; }, [](std::string) {}, [&](std::string) { ++heard.closed; }});
    };
    auto run = [&](double seconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            QCoreApplication::processEvents();
            engine.Frame(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    Heard refused, notWebSocket, closedHere;
    // Nobody listens on port 1.
    auto first = open("ws://127.0.0.1:1/push", refused);
    auto second = open("http://127.0.0.1:1/push", notWebSocket);
    auto third = open("ws://127.0.0.1:1/push", closedHere);
    third->Close();
    EXPECT_EQ(refused.closed + notWebSocket.closed, 0) << "nothing is reported inside the call";
    // Runs for the full time instead of stopping at the first close, so that a second report from
    // one socket, or a late one from the socket closed here, is still counted.
    run(1.5);
    EXPECT_EQ(refused.opened, 0);
    EXPECT_EQ(refused.closed, 1);
    EXPECT_EQ(notWebSocket.closed, 1);
    EXPECT_EQ(closedHere.closed, 0);
    EXPECT_FALSE(first->IsOpen());
}

} // namespace
} // namespace Vantoro
