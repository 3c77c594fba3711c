// What a crowd signing in costs everyone's requests: 200 players with e-mail accounts sign in over 60 s, each at a
// moment of its own drawn evenly from that minute (seeded, so every run draws the same), while one more client
// asks for a small record ten times a second throughout. A request's wait is from its first byte sent to its
// answer's last byte read, over loopback, each on a connection of its own as the game opens them.
//
// The figure is the 99th percentile of a sign-in's wait. A sign-in's password check alone takes its tenth of a
// second on a worker, so the target is what a few of them arriving together cost: at most 200 ms. The small
// record's wait says whether the thread that serves everyone was held up meanwhile.

#include "server/Services.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr int PLAYERS = 200;
constexpr auto SPREAD = std::chrono::seconds(60);
constexpr auto OBSERVER_PERIOD = std::chrono::milliseconds(100);
constexpr double TARGET_MS = 200;
constexpr unsigned SEED = 21;

struct Answer {
    int status = 0;
    std::string body;
    double ms = 0;
};

Answer Post(std::uint16_t port, const std::string& path, const std::string& body, bool post = true) {
    auto started = Clock::now();
    net::io_context io;
    tcp::socket socket(io);
    beast::error_code error;
    socket.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port), error);
    Answer answer;
    if (error)
        return answer;
    http::request<http::string_body> request(post ? http::verb::post : http::verb::get, path, 11);
    request.set(http::field::host, "127.0.0.1:" + std::to_string(port));
    request.set(http::field::content_type, "application/json");
    request.keep_alive(false);
    request.body() = body;
    request.prepare_payload();
    http::write(socket, request, error);
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    if (!error)
        http::read(socket, buffer, response, error);
    answer.ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    if (!error) {
        answer.status = int(response.result_int());
        answer.body = std::move(response.body());
    }
    return answer;
}

std::string Email(int player) {
    return "player" + std::to_string(player) + "@bench.example";
}

bool SignedIn(const Answer& answer) {
    Json reply = Json::parse(answer.body, nullptr, false);
    return answer.status == 200 && reply.is_object() && reply.value("status", false);
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(double(values.size()) * share))];
}

} // namespace

int main() {
    auto folder = std::filesystem::temp_directory_path() / ("bench-signins-" + std::to_string(getpid()));
    Vantoro::Services::Services services({.address = "127.0.0.1", .port = 0, .dataDir = folder});
    std::uint16_t port = services.Listen();
    std::thread serving([&] { services.Run(); });

    // The accounts, made beforehand a few at a time.
    std::atomic<int> next{0}, made{0};
    std::vector<std::thread> makers;
    for (int maker = 0; maker < 4; ++maker)
        makers.emplace_back([&] {
            for (int player; (player = next++) < PLAYERS;)
                made += SignedIn(
                    Post(port, "/v1/auth/register", Json{{"email", Email(player)}, {"password", "secret1"}}.dump()));
        });
    for (auto& maker : makers)
        maker.join();

    std::mt19937 chance(SEED);
    std::uniform_int_distribution<long long> moment(
        0, std::chrono::duration_cast<std::chrono::milliseconds>(SPREAD).count());
    std::mutex lock;
    std::vector<double> signIns, observed;
    int refused = 0;
    auto start = Clock::now();
    std::vector<std::thread> players;
    for (int player = 0; player < PLAYERS; ++player) {
        auto at = start + std::chrono::milliseconds(moment(chance));
        players.emplace_back([&, player, at] {
            std::this_thread::sleep_until(at);
            Answer answer =
                Post(port, "/v1/auth/login", Json{{"email", Email(player)}, {"password", "secret1"}}.dump());
            std::lock_guard guard(lock);
            signIns.push_back(answer.ms);
            refused += !SignedIn(answer);
        });
    }
    std::thread observer([&] {
        for (auto at = start; at < start + SPREAD; at += OBSERVER_PERIOD) {
            std::this_thread::sleep_until(at);
            Answer answer = Post(port, "/v1/tournament/hardAI", "", false);
            std::lock_guard guard(lock);
            observed.push_back(answer.ms);
        }
    });
    for (auto& player : players)
        player.join();
    observer.join();

    services.Stop();
    serving.join();
    std::filesystem::remove_all(folder);

    if (made != PLAYERS || refused > 0) {
        std::printf("sign-ins: %d of %d accounts made, %d sign-ins refused\n", made.load(), PLAYERS, refused);
        return 1;
    }
    std::printf(
        "sign-ins, %d players over %lld s: a sign-in's wait median %.0f ms, 99th %.0f ms, worst %.0f ms "
        "(target: 99th at most %.0f ms); another client's small request meanwhile 99th %.1f ms, worst %.1f ms\n",
        PLAYERS, static_cast<long long>(SPREAD.count()), Percentile(signIns, 0.5), Percentile(signIns, 0.99),
        Percentile(signIns, 1), TARGET_MS, Percentile(observed, 0.99), Percentile(observed, 1));
    return 0;
}
