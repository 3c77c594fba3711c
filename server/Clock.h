#pragma once

// The services' own time, for what waits on a clock: a match search that expires, a room player that stops
// answering, a socket that misses its pings. It runs `speed` times faster than real time, so that a test can see
// twenty seconds pass in two. Times are seconds since the services started, in their own time.
//
// Anything a client is told in real units (the socket ping interval, say) goes through Real() first.

#include <chrono>

namespace Vantoro::Services {

class Clock {
public:
    explicit Clock(double speed = 1) : speed(speed), start(std::chrono::steady_clock::now()) {}

    double Now() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * speed;
    }

    // How long `seconds` of the services' time last in real time.
    std::chrono::milliseconds Real(double seconds) const {
        return std::chrono::milliseconds(static_cast<long long>(seconds * 1000 / speed));
    }

    double Speed() const { return speed; }

private:
    double speed;
    std::chrono::steady_clock::time_point start;
};

} // namespace Vantoro::Services
