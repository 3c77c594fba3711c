// Clients that open connections and send nothing, as many as they can, to keep the other players out.

#include "server/Fixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace Vantoro::Services::Testing {
namespace {

// More than the services hold in all.
constexpr int SILENT = 1025;
// What one address may hold.
constexpr int PER_ADDRESS = 256;

// A TCP connection from a loopback address of its own (all of 127/8 is this machine), sending nothing.
class Silent {
public:
    Silent(std::uint16_t port, const char* from) : fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &local.sin_addr);
        sockaddr_in remote{};
        remote.sin_family = AF_INET;
        remote.sin_port = htons(port);
        ::inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
            ::connect(fd, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0)
            ADD_FAILURE() << "cannot connect from " << from;
    }
    Silent(Silent&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    ~Silent() {
        if (fd >= 0)
            ::close(fd);
    }

    // Whether the services have ended it.
    bool Ended() const {
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, 0) <= 0)
            return false;
        char byte;
        return ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
    }

private:
    int fd;
};

std::vector<Silent> OpenSilent(std::uint16_t port, const char* from) {
    std::vector<Silent> opened;
    for (int n = 0; n < SILENT; ++n)
        opened.emplace_back(port, from);
    return opened;
}

long Open(const std::vector<Silent>& connections) {
    return std::count_if(connections.begin(), connections.end(), [](const Silent& each) { return !each.Ended(); });
}

// Waits, in real time, for the count of open connections to come down to at most `most`.
bool SettlesAt(const std::vector<Silent>& connections, long most, std::chrono::seconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (Open(connections) > most) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TEST_F(ServicesTest, SilentConnectionsFromOneAddressHoldAQuarterOfThePlacesAndAreClosedWithinSeconds) {
    std::vector<Silent> attacker = OpenSilent(services.port, "127.0.0.2");
    // Each one past the address's share took the place of its oldest.
    EXPECT_TRUE(SettlesAt(attacker, PER_ADDRESS, std::chrono::seconds(5))) << Open(attacker) << " are open";
    Reply answer = services.Get("/v1/tournament/hardAI");
    EXPECT_EQ(answer.status, 200) << "another address is served meanwhile";
    // None of them sent a request: all are gone a few seconds later.
    EXPECT_TRUE(SettlesAt(attacker, 0, std::chrono::seconds(15))) << Open(attacker) << " are still open";
}

TEST_F(ServicesTest, SilentConnectionsFromThePlayersOwnAddressGiveTheirPlacesToARealRequest) {
    std::vector<Silent> attacker = OpenSilent(services.port, "127.0.0.1");
    ASSERT_TRUE(SettlesAt(attacker, PER_ADDRESS, std::chrono::seconds(5)));
    for (int request = 0; request < 3; ++request)
        EXPECT_EQ(services.Get("/v1/tournament/hardAI").status, 200);
    EXPECT_LE(Open(attacker), PER_ADDRESS - 1) << "the first request took the place of a silent connection";
}

} // namespace
} // namespace Vantoro::Services::Testing
