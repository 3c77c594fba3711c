// The game's socket.io client against the real socket.io server from npm (tests/platform/socketio/peer.mjs).

#include "engine/Engine.h"
#include "platform/socket/QtSocket.h"
#include "services/social/SocketManager.h"

#include <QCoreApplication>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace Vantoro {
namespace {

// The node peer, with its standard output read line by line without blocking.
class Peer {
public:
    Peer() {
        const std::filesystem::path folder = VANTORO_SOCKETIO_SERVER_PEER;
        if (!std::filesystem::exists(folder / "node_modules" / "socket.io"))
            return;
        int out[2], in[2];
        if (pipe(out) != 0 || pipe(in) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            dup2(in[0], STDIN_FILENO);
            close(out[0]);
            close(in[1]);
            if (chdir(folder.c_str()) == 0)
                execlp("node", "node", "peer.mjs", nullptr);
            _exit(127);
        }
        close(out[1]);
        close(in[0]);
        output = out[0];
        input = in[1];
        fcntl(output, F_SETFL, O_NONBLOCK);
    }
    ~Peer() {
        if (pid <= 0)
            return;
        close(input);
        close(output);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    bool Running() const { return pid > 0; }

    // Reads what has come; the lines heard so far.
    const std::vector<std::string>& Lines() {
        char chunk[4096];
        for (ssize_t got = 0; (got = read(output, chunk, sizeof chunk)) > 0;)
            pending.append(chunk, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            lines.push_back(pending.substr(0, end));
        return lines;
    }
    // The first line that starts so, or empty.
    std::string Find(const std::string& start) {
        for (auto& line : Lines())
            if (line.rfind(start, 0) == 0)
                return line;
        return {};
    }
    int Count(const std::string& start) {
        int count = 0;
        for (auto& line : Lines())
            count += line.rfind(start, 0) == 0 ? 1 : 0;
        return count;
    }

private:
    pid_t pid = -1;
    int output = -1, input = -1;
    std::string pending;
    std::vector<std::string> lines;
};

class SocketIoClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "platform_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    // Runs frames of 1/60 s of game time at about real time until the condition holds; false after the limit.
    template <typename Condition>
    bool RunUntil(Engine& engine, Condition condition, double seconds = 10) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            QCoreApplication::processEvents();
            engine.Frame(1.0 / 60);
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
};

// The whole life of a login: online once the socket opens, the login again after the connection was cut (the
// server's pings answered in between), the server's events read in both of its forms, and the quick chat's own
// form on the way out. A second login neither doubles what is heard nor sends the first login's token again.
TEST_F(SocketIoClientTest, LogsInComesBackAfterACutAndReadsWhatTheServerSends) {
    Peer peer;
    ASSERT_TRUE(peer.Running()) << "the socket.io server is not installed: tools/node-packages.sh installs it";
    ASSERT_TRUE([&] {
        for (int i = 0; i < 500 && peer.Find("listening ").empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return !peer.Find("listening ").empty();
    }());
    std::string port = peer.Find("listening ").substr(10);

    auto sockets = Platform::CreateQtSockets();
    Engine engine(Ports{.sockets = sockets.get()});
    engine.Scenes().Register({"Test", "", nullptr});
    engine.Scenes().Load("Test");
    engine.Frame(1.0 / 60);
    Object& object = engine.Scenes().Active()->CreateObject("SocketManager");
    auto& socket = object.AddComponent<SocketIOComponent>();
    socket.url = "http://127.0.0.1:" + port;
    socket.reconnectDelay = 0.2;
    auto& manager = object.AddComponent<SocketManager>();

    std::vector<std::pair<int, bool>> chats;
    std::vector<int> unread;
    Subscriptions kept;
    kept += manager.onChatMessageReceived.Add(
        [&](const SocketChatMessage& chat) { chats.emplace_back(chat.index, chat.isText); });
    kept += manager.onReceivedUnreadCount.Add([&](int count) { unread.push_back(count); });

    manager.LoginPlayer("asha", "old-token");
    manager.LoginPlayer("asha", "token-1");
    ASSERT_TRUE(RunUntil(engine, [&] { return !peer.Find("heard makeOnline").empty(); }));
    EXPECT_EQ(peer.Find("heard makeOnline"), R"(heard makeOnline {"userId":"asha","token":"token-1"})");
    EXPECT_EQ(peer.Count("heard makeOnline"), 1) << "a login waiting for the socket is replaced by the next";

    ASSERT_TRUE(RunUntil(engine, [&] { return chats.size() >= 2 && !unread.empty(); }));
    EXPECT_EQ(peer.Find("heard updateSocketId"), R"(heard updateSocketId {"userId":"asha","token":"token-1"})");
    EXPECT_EQ(socket.Connections(), 2);
    EXPECT_EQ(chats, (std::vector<std::pair<int, bool>>{{4, false}, {7, true}}));
    EXPECT_EQ(unread, std::vector<int>{120});

    // Several of the server's pings go by: the connection stays.
    RunUntil(
        engine, [] { return false; }, 1.5);
    EXPECT_EQ(peer.Count("connected "), 2) << "the pings were answered";
    EXPECT_TRUE(socket.IsConnected());

    manager.SendChatToServer({"ravi", 4, false});
    ASSERT_TRUE(RunUntil(engine, [&] { return !peer.Find("heard sendChat").empty(); }));
    EXPECT_EQ(peer.Find("heard sendChat"), R"(heard sendChat {"to":"ravi","isText":"False","index":"4"})");

    manager.LoginPlayer("asha", "token-2");
    ASSERT_TRUE(RunUntil(engine, [&] { return peer.Count("heard makeOnline") == 2; }));
    EXPECT_NE(peer.Lines().back().find("token-2"), std::string::npos);
    // A reconnection now answers with the newest login, and every event is still heard once.
    EXPECT_EQ(chats.size(), 2u);
}

TEST(SocketIoAddress, OnlyWebAddressesBecomeSocketAddresses) {
    const std::pair<const char*, const char*> CASES[] = {
        {"http://127.0.0.1:7531", "ws://127.0.0.1:7531/socket.io/?EIO=4&transport=websocket"},
        {"https://example.org/", "wss://example.org/socket.io/?EIO=4&transport=websocket"},
        {"ws://host:1", "ws://host:1/socket.io/?EIO=4&transport=websocket"},
        {"file:///etc/passwd", ""},
        {"", ""},
    };
    for (auto [base, expected] : CASES)
        EXPECT_EQ(SocketIOComponent::SocketAddress(base), expected) << base;
}

TEST(SocketChat, AChatIsReadInEitherFormTheServerMaySendAndNothingElse) {
    struct Case {
        const char* payload;
        std::optional<std::pair<int, bool>> read;
    };
    const Case CASES[] = {
        {R"({"from":"b","to":"a","index":4,"isText":false})", std::pair{4, false}},
        {R"({"to":"a","index":"12","isText":"True"})", std::pair{12, true}},
        {R"({"to":"a","index":"4x","isText":"True"})", std::nullopt},
        {R"({"to":"a","index":2.5,"isText":true})", std::nullopt},
        {R"({"to":"a","index":3,"isText":"yes"})", std::nullopt},
        {R"([4,true])", std::nullopt},
    };
    for (const Case& c : CASES) {
        auto chat = SocketManager::ReadChat(*Json::Parse(c.payload));
        ASSERT_EQ(chat.has_value(), c.read.has_value()) << c.payload;
        if (chat) {
            EXPECT_EQ(std::pair(chat->index, chat->isText), *c.read) << c.payload;
        }
    }
    EXPECT_EQ(SocketManager::ReadChat(*Json::Parse(CASES[0].payload))->from, "b") << "the sender the chat is heard by";
}

} // namespace
} // namespace Vantoro
