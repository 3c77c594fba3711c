/*
 * Tests the socket.io endpoint from two sides. RunPeer starts a node process with the real client,
 * hands it a scenario, an address and a JSON input, and returns its exit status and parsed output.
 * Wire exchanges raw frames over a WebSocket, for malformed packets and for silence. What the
 * sockets caused is then checked in the replies, in the database or through an operator command.
 * The tests of pings and timeouts run the services at a speed of 50, so that waits set in seconds
 * pass quickly.
 */
#include "server/SocketIo.h"

#include "server/Database.h"
#include "server/Fixture.h"
#include "server/LoadTestLogs.h"
#include "server/Operator.h"
#include "server/Support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <thread>

namespace Vantoro::Services::Testing {
namespace {

// The real socket.io client, driven by a small script: see socketio/peer.mjs for what each scenario does and checks.
struct PeerRun {
    // Stays -1 when the client isn't installed, and is -1 again when a signal ended the process,
    // so only a normal exit can give 0.
    int status = -1;
    Json result;
};

// Runs one scenario to its end and blocks until then. The child's standard output goes through a
// pipe into result, and its exit code becomes status.
PeerRun RunPeer(const std::string& scenario, std::uint16_t port, const Json& input) {
    const std::string folder = VANTORO_SOCKETIO_PEER;
    if (!std::filesystem::exists(folder + "/node_modules/socket.io-client")) {
        ADD_FAILURE() << "the socket.io client is not installed: tools/node-packages.sh installs it (./check does)";
        return {};
    }
    // Both texts are built before the fork, so the child needn't allocate for them: if another
    // thread held the allocator's lock at the fork, it would never be released in the child.
    std::string url = "http://127.0.0.1:" + std::to_string(port);
    std::string inputText = input.dump();
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("no pipe");
    pid_t pid = fork();
    if (pid == 0) {
        // Standard output becomes a copy of the pipe's write end. The copy stays open across exec,
        // so both original descriptors can be closed.
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        close(ends[1]);
        // The script is named without a path, so its folder has to be entered first.
        if (chdir(folder.c_str()) == 0)
            execlp("node", "node", "peer.mjs", scenario.c_str(), url.c_str(), inputText.c_str(), nullptr);
        // Reached only when chdir or exec failed. _exit skips the exit handlers and buffered
        // streams copied from the parent, and 127 is the shell's usual code for a command it can't
        // find.
        _exit(127);
    }
    // The parent's own write end has to go, or the loop below would never see the end of the
    // output: a pipe ends only once every writer has closed it.
    close(ends[1]);
    std::string output;
    char chunk[4096];
    // Read before waitpid, because a child with more output than the pipe holds blocks until
    // someone reads; waiting first would leave both stuck.
    for (ssize_t read = 0; (read = ::read(ends[0], chunk, sizeof chunk)) > 0;)
        output.append(chunk, std::size_t(read));
    close(ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    PeerRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Parsed without exceptions: output that isn't JSON gives a discarded value, so a test should
    // check status before it uses result.
    run.result = Json::parse(output, nullptr, false);
    return run;
}

struct Player {
    std::string id, token;
};

Player Guest(const Running& services, const std::string& device) {
    Json data = services.Guest(device);
    return {IdOf(data), TokenOf(data)};
}

Json PeerInput(const Player& player) {
    return {{"id", player.id}, {"token", player.token}};
}

TEST_F(ServicesTest, TheRealClientSignsInAndChatsAndSaysAgainWhoItIsAfterAReconnect) {
    Player a = Guest(services, "device-a"), b = Guest(services, "device-b"), c = Guest(services, "device-c");
    // a and b play a match; c waits alone at another table.
    for (const Player* player : {&a, &b, &c})
        ASSERT_TRUE(services.Get(player == &c ? "/v2/game/find_match/1/2" : "/v2/game/find_match/1/1", player->token)
                        .json["status"]);
    // The script does the checking and reports through its exit code, so this test has only the
    // status to look at.
    PeerRun run = RunPeer("chat", services.port, {{"a", PeerInput(a)}, {"b", PeerInput(b)}, {"c", PeerInput(c)}});
    EXPECT_EQ(run.status, 0);
}

TEST_F(ServicesTest, TheSupportChatDeliversWhatWaitedAndKeepsWhatThePlayerSends) {
    Player a = Guest(services, "device-a");
    const std::string OPERATOR(Support::OPERATOR_ID);
    std::vector<std::string> waiting;
    std::string welcome;
    {
        // As the operators' side leaves them, from another process. The welcome every account starts with was in
        // the history from the start, so it waits for no socket; here it has been read.
        Database database(folder.Path() / "services.sqlite");
        // A new account already has one message, the welcome. Its id is kept for the rows expected
        // at the end.
        auto first = database.Select("SELECT id FROM support_messages WHERE player = ?", a.id);
        ASSERT_TRUE(first.Next());
        welcome = first.Text(0);
        ASSERT_TRUE(Support::MarkRead(database, a.id, welcome));
        for (const char* text : {"Hello!", "How can we help?"})
            waiting.push_back(Support::Store(database, a.id, OPERATOR, a.id, text, Support::TEXT)["_id"]);
    }
    // They wait for the socket; a player offline is told nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    PeerRun run = RunPeer("support", services.port, {{"a", PeerInput(a)}, {"waiting", waiting}, {"admin", OPERATOR}});
    ASSERT_EQ(run.status, 0);

    // A new connection, since the first one closed with its block before the peer ran.
    Database database(folder.Path() / "services.sqlite");
    // Read and delivered are separate: one message is still unread after the run, though all four
    // rows below are marked as delivered.
    EXPECT_EQ(Support::Unread(database, a.id), 1);
    auto rows = database.Select("SELECT id, from_user, to_user, value, delivered FROM support_messages ORDER BY seq");
    std::vector<std::vector<std::string>> kept;
    while (rows.Next())
        kept.push_back({rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3), std::to_string(rows.Int(4))});
    // The order is that of seq: the welcome, the two that waited, then the player's own. The id of
    // the last was given during the run, so it comes from what the peer reports as sent.
    const std::vector<std::vector<std::string>> EXPECTED = {
        {welcome, OPERATOR, a.id, std::string(Support::WELCOME), "1"},
        {waiting[0], OPERATOR, a.id, "Hello!", "1"},
        {waiting[1], OPERATOR, a.id, "How can we help?", "1"},
        {run.result.value("sent", ""), a.id, OPERATOR, "My coins are gone", "1"},
    };
    EXPECT_EQ(kept, EXPECTED);
}

TEST(SocketIoClockTest, TheServicesPingAndTheRealClientAnswers) {
    TempFolder folder;
    constexpr double SPEED = 50;
    Running services(folder.Path(), SPEED);
    // The interval is in seconds and the peer wants milliseconds: at speed 50, each second becomes
    // 1000 / 50 = 20 ms.
    PeerRun run = RunPeer("ping", services.port, {{"intervalMs", SocketIo::PING_INTERVAL * 1000 / SPEED}});
    EXPECT_EQ(run.status, 0);
}

// What the protocol looks like on the wire, for what no well-behaved client sends.
class Wire {
public:
    explicit Wire(std::uint16_t port) : socket(port, "/socket.io/?EIO=4&transport=websocket") {
        // The first frame has to be the engine.io open packet, a 0 followed by the handshake as
        // JSON. Taking it here leaves the queue empty for Connect.
        std::string open = socket.NextText();
        EXPECT_EQ(open.substr(0, 1), "0");
        handshake = Json::parse(open.substr(1), nullptr, false);
    }

    // Joins the default namespace. In "40" the 4 is an engine.io message and the 0 a socket.io
    // connect; "42" is an event. The services answer the connect and then send two events unasked,
    // which must be read here, or a test's next NextText would return one of them.
    void Connect() {
        socket.SendText("40");
        EXPECT_EQ(socket.NextText().substr(0, 9), R"(40{"sid":)");
        EXPECT_EQ(socket.NextText().substr(0, 10), R"(42["open",)");
        EXPECT_EQ(socket.NextText(), R"(42["updateSocketIdNotify",{}])");
    }

    SocketClient socket;
    Json handshake;
};

TEST(SocketIoClockTest, OnlyEngineIoFourOverAWebSocketIsServedAndASilentClientIsDropped) {
    TempFolder folder;
    constexpr double SPEED = 50;
    Running services(folder.Path(), SPEED);
    Reply polling = Send(services.port, "GET", "/socket.io/?EIO=4&transport=polling");
    EXPECT_EQ(polling.status, 400);
    EXPECT_EQ(polling.json, (Json{{"code", 0}, {"message", "Transport unknown"}}));
    // The refusal comes during the opening, so the constructor is what throws.
    EXPECT_THROW(SocketClient(services.port, "/socket.io/?EIO=3&transport=websocket"), std::exception);

    Wire wire(services.port);
    // The handshake announces times already divided by the speed, so a client that follows it
    // keeps pace with the services.
    EXPECT_EQ(wire.handshake["pingInterval"], SocketIo::PING_INTERVAL * 1000 / SPEED);
    EXPECT_EQ(wire.handshake["pingTimeout"], SocketIo::PING_TIMEOUT * 1000 / SPEED);
    EXPECT_EQ(wire.handshake["upgrades"], Json::array());
    EXPECT_EQ(wire.handshake["maxPayload"], SocketIo::MAX_TEXT);
    wire.Connect();
    // A 41 leaves the namespace only; the connection may connect again.
    wire.socket.SendText("41");
    wire.Connect();
    // Taken before the ping is read, so the time measured can't come out shorter than the span
    // from ping to close.
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(wire.socket.NextText(), "2");
    // It doesn't answer, so it is gone a timeout later.
    EXPECT_TRUE(wire.socket.Closed());
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::duration<double>(SocketIo::PING_TIMEOUT / SPEED));
}

// Connections that hold a place and never join: one that never connects, and one that leaves its namespace and
// stays, are both closed a connect timeout later.
TEST(SocketIoClockTest, AConnectionInNoNamespaceIsClosed) {
    TempFolder folder;
    constexpr double SPEED = 50;
    Running services(folder.Path(), SPEED);
    Wire silent(services.port), left(services.port);
    // The lower bound rests on the second socket: its timeout starts with the 41, after this
    // moment, while the silent one has been waiting since it opened.
    auto start = std::chrono::steady_clock::now();
    left.Connect();
    left.socket.SendText("41");
    EXPECT_TRUE(silent.socket.Closed());
    EXPECT_TRUE(left.socket.Closed());
    EXPECT_GE(std::chrono::steady_clock::now() - start,
              std::chrono::duration<double>(SocketIo::CONNECT_TIMEOUT / SPEED));
}

TEST_F(ServicesTest, APacketThatIsNotSocketIoEndsTheConnection) {
    // Each text breaks the framing in its own way: an unknown packet type, a missing or unknown
    // socket.io type, an event without data, with an object for an array, without a name or cut
    // short, a binary event, a namespace never joined, and a second connect. In the last, the x's
    // alone fill MAX_TEXT, so the frame around them takes it over the bound.
    const std::string UNREADABLE[] = {
        "9",
        "4",
        "49[]",
        "42",
        "42{}",
        "42[1]",
        "42[\"testEmit\"",
        "451-[\"testEmit\",{\"_placeholder\":true,\"num\":0}]",
        "42/admin,[\"testEmit\"]",
        "40",
        std::string("42[\"sendLogs\",\"") + std::string(SocketIo::MAX_TEXT, 'x') + "\"]",
    };
    for (const auto& text : UNREADABLE) {
        Wire wire(services.port);
        wire.Connect();
        wire.socket.SendText(text);
        EXPECT_TRUE(wire.socket.Closed()) << text.substr(0, 40);
    }
    Wire early(services.port);
    early.socket.SendText(R"(42["testEmit",{}])");
    EXPECT_TRUE(early.socket.Closed()) << "an event before the connect";

    // What is well framed but asks what can't be done is refused in its answer, and the socket stays.
    Wire wire(services.port);
    // 44 is a connect error. It refuses this namespace only, so the same socket can join the
    // default one next.
    wire.socket.SendText("40/admin,");
    EXPECT_EQ(wire.socket.NextText(), R"(44/admin,{"message":"Invalid namespace"})");
    wire.Connect();
    // The digit after 42 is the acknowledgement id, which the answer repeats after 43: 421 is
    // answered by 431. The third case fails on its field although nobody has signed in, so fields
    // are checked before the sign-in; "True" passes that check and gets as far as "sign in first".
    const std::pair<std::string, std::string> REFUSED[] = {
        {R"(421["makeOnline","not an object"])", "the event carries no object"},
        {R"(422["makeOnline",{"userId":"x"}])", "token is missing"},
        {R"(423["sendChat",{"to":"5db2874df7f9420ad8612baf","isText":"maybe","index":"1"}])",
         "isText is not true or false"},
        {R"(424["sendChat",{"to":"5db2874df7f9420ad8612baf","isText":"True","index":"1"}])", "sign in first"},
        {R"(425["fly",{}])", R"(there is no event \"fly\")"},
    };
    for (const auto& [text, reason] : REFUSED) {
        wire.socket.SendText(text);
        EXPECT_EQ(wire.socket.NextText(),
                  "43" + text.substr(2, 1) + R"([{"status":false,"message":")" + reason + R"("}])");
    }
    wire.socket.SendText(R"(426["testEmit",{"socketId":"x"}])");
    EXPECT_EQ(wire.socket.NextText(), R"(436[{"status":true}])");
}

TEST_F(ServicesTest, ALoadTestRecordIsKeptForTheOperatorAndABadOneIsRefusedWithItsStatus) {
    const Json RECORD = {{"message", "LOGINDONE"},
                         {"email", "4fzxf_lt@loadtest.example"},
                         {"apiUrl", "-"},
                         {"requestTime", "-"},
                         {"responseTime", "0.35"}};
    // Copies the good record with one field replaced, or removed when the value is null, so each
    // case has a single fault.
    auto with = [&](const char* key, Json value) {
        Json record = RECORD;
        if (value.is_null())
            record.erase(key);
        else
            record[key] = std::move(value);
        return record;
    };
    // One character over the bound: size is refused with 413, while the other faults get 400.
    const std::string LONG(LoadTestLogs::MAX_FIELD + 1, 'x');
    const struct {
        const char* what;
        Json record;
        int status;
    } REFUSED[] = {
        {"a field missing", with("responseTime", nullptr), 400},
        {"a number for a text", with("requestTime", 1.5), 400},
        {"no step named", with("message", ""), 400},
        {"a control character", with("email", "a\nb"), 400},
        {"a field over the bound", with("apiUrl", LONG), 413},
    };
    Wire wire(services.port);
    wire.Connect();
    int ack = 0;
    for (const auto& refused : REFUSED) {
        wire.socket.SendText("42" + std::to_string(++ack) + Json::array({"sendLogs", refused.record}).dump());
        // Cuts off "43" and the id's digits, 2 + 1 = 3 characters for ids 1 to 9, which leaves the
        // array.
        Json answer = Json::parse(wire.socket.NextText().substr(2 + std::to_string(ack).size()));
        EXPECT_EQ(answer[0]["status"], false) << refused.what;
        EXPECT_EQ(answer[0]["statusCode"], refused.status) << refused.what;
    }
    wire.socket.SendText("42" + std::to_string(++ack) + Json::array({"sendLogs", RECORD}).dump());
    // The sender gets its own record back as an event before the acknowledgement, so the two reads
    // must stay in this order.
    EXPECT_EQ(wire.socket.NextText(), "42" + Json::array({"receiveLogs", RECORD}).dump());
    EXPECT_EQ(wire.socket.NextText(), "43" + std::to_string(ack) + R"([{"status":true}])");

    // Only the good record was kept, with the socket that sent it.
    std::ostringstream out, err;
    ASSERT_EQ(RunCommand(services.dataDir, {"load-logs", "0"}, out, err), 0) << err.str();
    // Parsing throws if a second record follows the first, and a seq of 1 shows that the five
    // refused ones used up no number.
    Json kept = Json::parse(out.str());
    EXPECT_EQ(kept["seq"], 1);
    EXPECT_FALSE(kept["socket"].get<std::string>().empty());
    for (const auto& [key, value] : RECORD.items())
        EXPECT_EQ(kept[key], value) << key;
    // Emptied because the stream still holds the first answer. The argument is the seq to start
    // after: 0 gave record 1, 1 gives nothing yet succeeds, and "x" is refused with 1.
    out.str("");
    EXPECT_EQ(RunCommand(services.dataDir, {"load-logs", "1"}, out, err), 0);
    EXPECT_EQ(out.str(), "") << "the records after the first";
    EXPECT_EQ(RunCommand(services.dataDir, {"load-logs", "x"}, out, err), 1);
}

} // namespace
} // namespace Vantoro::Services::Testing
