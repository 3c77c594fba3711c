/*
 * Runs the services as a child process, with the command line, signals and exit statuses an
 * operator would meet, and checks the command line parser directly. A Program executes the binary
 * with its output on a pipe; Started reads the first line to learn the port, and requests are then
 * sent there. Processes share state through a temporary data folder, so one can be killed and
 * another started on what it left, or a command can act beside running services. A child is reaped
 * by Wait or else by the destructor.
 */
#include "server/CommandLine.h"
#include "server/Fixture.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>

namespace Vantoro::Services::Testing {
namespace {

// The program as a child process, its standard output read line by line.
class Program {
public:
    // The pipe has to exist before fork, since both processes inherit its ends: the child writes
    // to one and the parent reads from the other.
    explicit Program(const std::vector<std::string>& arguments) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            throw std::runtime_error("no pipe");
        pid = fork();
        if (pid == 0) {
            // Standard output becomes its own copy of the write end, so both original descriptors
            // can be closed; the executed program would otherwise inherit them.
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
            // execv wants mutable char pointers with a null at the end. They point into the
            // caller's strings, which live until execv replaces the process.
            std::vector<char*> argv = {const_cast<char*>(VANTORO_SERVICES_PROGRAM)};
            for (const auto& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only when execv fails. _exit skips the exit handlers and stdio buffers
            // copied from the test process, which exit would run and flush a second time. Wait
            // then returns 127.
            _exit(127);
        }
        // If the parent kept a write end too, read would never report the end of output after the
        // child died.
        close(pipeEnds[1]);
        output = pipeEnds[0];
    }

    ~Program() {
        // Skipped after Wait. Otherwise the child may still be running, as when a failed assertion
        // leaves the test early.
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        close(output);
    }

    // The next line of output, without its end; empty when the program ends or says nothing for a long while.
    std::string Line() {
        std::string line;
        char c = 0;
        pollfd ready{output, POLLIN, 0};
        // Reading single bytes leaves what follows the line break in the pipe for the next call.
        // The 20 seconds apply to each byte, and a line cut off by the end of output is returned
        // as far as it came.
        while (poll(&ready, 1, 20'000) > 0 && read(output, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }

    // Waits for the program to end; its exit status, or the negated signal that ended it.
    int Wait() {
        int status = 0;
        waitpid(pid, &status, 0);
        // The system may reuse the id once the child is reaped, so the destructor must not signal
        // it.
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

    // Has to come before Wait: afterwards pid is -1, which kill takes as every process the caller
    // may signal.
    void Kill(int signal) { kill(pid, signal); }

private:
    pid_t pid = -1;
    int output = -1;
};

// Returns the port from the first line of output, or 0 when that line doesn't match. The tests
// pass --port 0, which lets the system pick a free port, so this is how they learn it. The line
// stays a named variable because match keeps iterators into it.
std::uint16_t Started(Program& program) {
    std::smatch match;
    std::string line = program.Line();
    EXPECT_TRUE(std::regex_match(line, match, std::regex(R"(listening on http://127\.0\.0\.1:(\d+))"))) << line;
    return match.empty() ? 0 : std::uint16_t(std::stoi(match[1]));
}

TEST(Program, LosesNothingItAcknowledgedWhenKilled) {
    TempFolder folder;
    std::string id;
    {
        Program services({"--port", "0", "--data-dir", folder.Path().string()});
        std::uint16_t port = Started(services);
        ASSERT_NE(port, 0);
        Reply registered = Send(port, "POST", "/v1/auth/register",
                                R"({"email":"asha@example.com","password":"secret1","name":"Asha"})");
        ASSERT_TRUE(registered.json["status"]) << registered.body;
        id = registered.json["data"]["user"]["_id"];
        Reply spent = Send(port, "PUT", "/v1/auth/update_user", R"({"currentGold":1234})",
                           registered.json["data"]["sessionToken"].get<std::string>());
        ASSERT_TRUE(spent.json["status"]);
        // SIGKILL can't be caught, so nothing is written on the way out: the balance must have
        // left the process before its reply was sent.
        services.Kill(SIGKILL);
        EXPECT_EQ(services.Wait(), -SIGKILL);
    }
    Program again({"--port", "0", "--data-dir", folder.Path().string()});
    std::uint16_t port = Started(again);
    Reply login = Send(port, "POST", "/v1/auth/login", R"({"email":"asha@example.com","password":"secret1"})");
    ASSERT_TRUE(login.json["status"]) << login.body;
    EXPECT_EQ(login.json["data"]["user"]["_id"], id);
    EXPECT_EQ(login.json["data"]["user"]["currentGold"], 1234);
    again.Kill(SIGTERM);
    EXPECT_EQ(again.Wait(), 0) << "a signal to stop ends the services cleanly";
}

TEST(Program, OperatorCommandsReachTheRunningServices) {
    TempFolder folder;
    Program services({"--port", "0", "--data-dir", folder.Path().string()});
    std::uint16_t port = Started(services);
    Reply guest = Send(port, "POST", "/v1/auth/socialLogin", R"({"socialId":"device-a","loginType":3})");
    std::string token = guest.json["data"]["sessionToken"];

    std::string userName = guest.json["data"]["user"]["userName"], id = guest.json["data"]["user"]["_id"];
    // Another process makes the ban on the same folder. It has ended before the next request, so
    // the running services are asked, with the token from before, when the ban already stands.
    Program ban({"--data-dir", folder.Path().string(), "ban", userName});
    EXPECT_EQ(ban.Line(), userName + " (" + id + ") is banned");
    EXPECT_EQ(ban.Wait(), 0);
    EXPECT_EQ(Send(port, "GET", "/v1/admin/getTopic", "", token).json["type"], "-2");

    // A port that is no number, an unknown command and a command without its operand all end with
    // status 2.
    for (std::vector<std::string> misuse : {std::vector<std::string>{"--port", "seventy"},
                                            {"--data-dir", folder.Path().string(), "frobnicate"},
                                            {"--data-dir", folder.Path().string(), "ban"}}) {
        Program wrong(misuse);
        EXPECT_EQ(wrong.Wait(), 2) << misuse[0] << " " << misuse[1];
    }
}

TEST(Program, RefusesAFolderThatOtherServicesUse) {
    TempFolder folder;
    Running first(folder.Path());
    // Port 0 rules out a clash of ports, so it is the folder in use that makes the constructor
    // throw.
    EXPECT_THROW(Services(Options{.port = 0, .dataDir = folder.Path()}), std::runtime_error);
    // The operator's commands work beside them all the same.
    EXPECT_EQ(first.Command({"users"}), 0);
}

// One command line and what it parses to. The defaults are those of an empty command line, so a
// row names only what differs.
struct LineCase {
    std::vector<std::string> arguments;
    std::string problem; // empty: parses
    std::uint16_t port = DEFAULT_PORT;
    std::string address = "127.0.0.1";
    std::vector<std::string> command = {};
};

TEST(Program, ReadsItsCommandLine) {
    // The first word that is no option starts the command, and what follows belongs to it even
    // when it begins with dashes. 65536 is one above the highest port.
    const LineCase CASES[] = {
        {{}, ""},
        {{"--port", "0", "--bind", "0.0.0.0"}, "", 0, "0.0.0.0"},
        {{"--data-dir", "/tmp/x", "set-billboard", "--not-an-option"},
         "",
         DEFAULT_PORT,
         "127.0.0.1",
         {"set-billboard", "--not-an-option"}},
        {{"--port", "65536"}, "--port takes a port number, 0 to 65535"},
        {{"--port", "80.5"}, "--port takes a port number, 0 to 65535"},
        {{"--speed", "0"}, "--speed takes a number above 0"},
        {{"--speed"}, "--speed needs a value"},
        {{"--verbose"}, "unknown option --verbose"},
    };
    for (const auto& c : CASES) {
        auto parsed = ParseCommandLine(c.arguments);
        if (!c.problem.empty()) {
            // Checked before std::get, which would throw on the other alternative.
            ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.problem;
            EXPECT_EQ(std::get<std::string>(parsed), c.problem);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << std::get<std::string>(parsed);
        const auto& line = std::get<CommandLine>(parsed);
        EXPECT_EQ(line.options.port, c.port);
        EXPECT_EQ(line.options.address, c.address);
        EXPECT_EQ(line.command, c.command);
    }
}

} // namespace
} // namespace Vantoro::Services::Testing
