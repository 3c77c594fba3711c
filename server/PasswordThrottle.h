#pragma once

// Wrong passwords cost the guesser time. A few are free; after them each sign-in waits before its password is
// checked, twice as long with each further failure, up to MAX_WAIT: per account, so that one account's password
// can't be guessed quickly from many addresses, and per address, so that one client can't guess at many accounts.
// The wait runs before the check, so an answer that comes quickly says nothing about the password.
//
// A sign-in that succeeds clears its account's count, not its address's: a guesser with an account of its own
// could otherwise clear it between guesses. A count is forgotten after FORGET without failures. The counts live in
// memory only; a restart forgets them.

#include <chrono>
#include <string>
#include <unordered_map>

namespace Vantoro::Services {

class PasswordThrottle {
public:
    using Clock = std::chrono::steady_clock;

    // A player who mistypes a few times waits for nothing.
    static constexpr int FREE_PER_ACCOUNT = 3;
    // The players of one home, or of one machine, share an address.
    static constexpr int FREE_PER_ADDRESS = 20;
    static constexpr std::chrono::milliseconds FIRST_WAIT{500};
    static constexpr std::chrono::milliseconds MAX_WAIT{30'000};
    static constexpr std::chrono::minutes FORGET{15};

    // How long a sign-in to this account from this address waits before its password is checked.
    std::chrono::milliseconds Wait(const std::string& account, const std::string& address,
                                   Clock::time_point now = Clock::now());
    void Failed(const std::string& account, const std::string& address, Clock::time_point now = Clock::now());
    void Succeeded(const std::string& account);

private:
    struct Count {
        int failures = 0;
        Clock::time_point last;
    };
    using Counts = std::unordered_map<std::string, Count>;

    static std::chrono::milliseconds WaitFor(Counts& counts, const std::string& key, int free, Clock::time_point now);
    static void Add(Counts& counts, const std::string& key, Clock::time_point now);

    Counts accounts;
    Counts addresses;
};

} // namespace Vantoro::Services
