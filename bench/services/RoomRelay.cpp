// What the room service adds to the road of a packet: 200 rooms of two phones, each phone raising an event for the
// other ten times a second, as a match's samples go, for ten seconds. A packet's time is from the moment its
// sender writes it to the moment the other phone has read it, over loopback, so it is almost all the services' own.
// Phones are not in step with each other: each starts its ticks at its own moment of the period, spread evenly.
// (All 400 ticking at the same instant measures the bench's own burst instead: 400 packets queued at once.)
// Target: at most 5 ms at the 99th percentile.

#include "server/Services.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr int ROOMS = 200;
constexpr auto PERIOD = std::chrono::milliseconds(100);
constexpr auto WARM_UP = std::chrono::seconds(2);
constexpr auto MEASURED = std::chrono::seconds(10);

// The clock's zero point is arbitrary, so only the difference of two values means anything; both
// phones of a room read the same clock in this one process.
double Micros(Clock::time_point time) {
    return std::chrono::duration<double, std::micro>(time.time_since_epoch()).count();
}

// Shared by the phones and main without a lock: the handlers that touch it run inside io.run() on
// the main thread, and main reads it after that call returns.
struct Results {
    std::vector<double> latencies; // milliseconds
    bool measuring = false;
    int joined = 0;
};

// Pending handlers hold a shared_ptr to their phone, so a phone must be made with make_shared
// before Start is called. Start sends the join, the answer in Read starts Tick, and from then on
// reading and ticking each renew themselves.
class Phone : public std::enable_shared_from_this<Phone> {
public:
    Phone(net::io_context& io, Results& results, std::string room, int index, Clock::duration phase)
        : ws(io), timer(io), results(results), room(std::move(room)), index(index), phase(phase) {}

    void Start(std::uint16_t port) {
        ws.next_layer().connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
        // Otherwise the kernel may hold a small packet back until an earlier one is acknowledged,
        // and that delay would be counted as latency.
        ws.next_layer().set_option(tcp::no_delay(true));
        ws.handshake("127.0.0.1:" + std::to_string(port), "/rooms");
        Write(Json{{"op", "connect"}, {"userId", room + "-" + std::to_string(index)}}.dump());
        Write(Json{{"op", "joinOrCreate"}, {"room", room}}.dump());
        Read();
    }

private:
    // Asks for the next message only when the last is handled, as the stream allows one read at a
    // time. An error ends the chain without a report, and the phone adds no more samples.
    void Read() {
        ws.async_read(buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error)
                return;
            Json message = Json::parse(beast::buffers_to_string(self->buffer.data()), nullptr, false);
            self->buffer.consume(self->buffer.size());
            if (message.is_object()) {
                if (message["op"] == "joined") {
                    ++self->results.joined;
                    self->Tick(self->phase);
                } else if (message["op"] == "event" && self->results.measuring) {
                    // Both times are in microseconds: sent at 5,000,000 and read at 5,001,500
                    // gives 1.5 ms.
                    double sent = message["data"][0];
                    self->results.latencies.push_back((Micros(Clock::now()) - sent) / 1000);
                }
            }
            self->Read();
        });
    }

    void Tick(Clock::duration wait = PERIOD) {
        timer.expires_after(wait);
        timer.async_wait([self = shared_from_this()](beast::error_code error) {
            if (error)
                return;
            // The time is taken before the text is built and queued, so a wait in the outbox
            // counts as latency. The braces after "data" become a JSON array, which puts the time
            // at index 0, where Read looks.
            self->Write(Json{
                {"op", "raise"},
                {"code", 1},
                {"data", {Micros(Clock::now()), {0.12, -2.3, 0}, 3, false, ""}},
                {"to",
                 "others"}}.dump());
            self->Tick();
        });
    }

    // The stream takes one write at a time. A size of 1 after the push means none is under way;
    // otherwise the running write's handler gets to this text in its turn.
    void Write(std::string text) {
        outbox.push_back(std::move(text));
        if (outbox.size() == 1)
            WriteNext();
    }

    void WriteNext() {
        ws.async_write(net::buffer(outbox.front()), [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error)
                return;
            // Removed only now because the write reads straight from the front string; adding to
            // the back of a deque leaves that string in place.
            self->outbox.pop_front();
            if (!self->outbox.empty())
                self->WriteNext();
        });
    }

    websocket::stream<tcp::socket> ws;
    net::steady_timer timer;
    beast::flat_buffer buffer;
    std::deque<std::string> outbox;
    Results& results;
    std::string room;
    int index;
    Clock::duration phase;
};

} // namespace

int main() {
    auto folder = std::filesystem::temp_directory_path() / ("bench-rooms-" + std::to_string(getpid()));
    Vantoro::Services::Services services({.address = "127.0.0.1", .port = 0, .dataDir = folder});
    std::uint16_t port = services.Listen();
    std::thread serving([&] { services.Run(); });

    net::io_context io;
    Results results;
    std::vector<std::shared_ptr<Phone>> phones;
    for (int room = 0; room < ROOMS; ++room)
        for (int index = 0; index < 2; ++index) {
            // The division is in whole milliseconds: phones 0 to 3 get 100 * n / 400 = 0 ms, 4 to
            // 7 get 1 ms, and the last, 399, gets 99 ms.
            Clock::duration phase = PERIOD * (2 * room + index) / (2 * ROOMS);
            phones.push_back(std::make_shared<Phone>(io, results, "room-" + std::to_string(room), index, phase));
            phones.back()->Start(port);
        }
    net::steady_timer start(io), stop(io);
    start.expires_after(WARM_UP);
    stop.expires_after(WARM_UP + MEASURED);
    // The CPU clock of the services' thread alone. It needs that thread to be alive, so both
    // readings are taken before join.
    clockid_t serverClock;
    pthread_getcpuclockid(serving.native_handle(), &serverClock);
    auto busy = [&] {
        timespec spent{};
        clock_gettime(serverClock, &spent);
        return double(spent.tv_sec) + double(spent.tv_nsec) / 1e9;
    };
    double busyBefore = 0, busyAfter = 0;
    start.async_wait([&](beast::error_code) {
        results.measuring = true;
        busyBefore = busy();
    });
    stop.async_wait([&](beast::error_code) {
        busyAfter = busy();
        // Connected phones keep a read pending, so run() would not return by itself.
        io.stop();
    });
    io.run();

    services.Stop();
    serving.join();
    std::filesystem::remove_all(folder);

    auto& latencies = results.latencies;
    std::sort(latencies.begin(), latencies.end());
    // 400 phones times 10 s / 100 ms = 100 ticks makes 40,000 packets. Each tick is timed from the
    // one before, so small delays add up and fewer may arrive.
    double expected = double(ROOMS) * 2 * (std::chrono::duration<double>(MEASURED) / PERIOD);
    if (latencies.empty() || results.joined != ROOMS * 2) {
        std::printf("room relay: %d of %d phones joined, %zu packets arrived\n", results.joined, ROOMS * 2,
                    latencies.size());
        return 1;
    }
    std::printf("room relay, %d rooms of two phones, each raising 10 events a second: %zu of about %.0f packets, "
                "median %.2f ms, 99th %.2f ms, worst %.2f ms (target: 99th at most 5 ms); the services' thread busy "
                "%.0f%% of the time\n",
                ROOMS, latencies.size(), expected, latencies[latencies.size() / 2],
                latencies[latencies.size() * 99 / 100], latencies.back(),
                100 * (busyAfter - busyBefore) / std::chrono::duration<double>(MEASURED).count());
    return 0;
}
