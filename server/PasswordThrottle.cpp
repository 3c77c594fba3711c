/*
 * Keeps two maps of failure counts, one by account and one by address, and works out a wait from
 * them. The caller asks Wait before it checks a password and then reports Failed or Succeeded;
 * nothing sleeps here. The maps have no lock, so calls must not overlap.
 */
#include "server/PasswordThrottle.h"

#include <algorithm>

namespace Vantoro::Services {

namespace {

// Past this many counts, the forgotten ones are swept out as a failure is counted.
constexpr std::size_t SWEEP_ABOVE = 10'000;

} // namespace

std::chrono::milliseconds PasswordThrottle::WaitFor(Counts& counts, const std::string& key, int free,
                                                    Clock::time_point now) {
    auto found = counts.find(key);
    if (found == counts.end())
        return {};
    const Count& count = found->second;
    // A count past FORGET is dropped as it is looked up, so the next failure starts a new one.
    if (now - count.last >= FORGET) {
        counts.erase(found);
        return {};
    }
    int over = count.failures - free;
    if (over <= 0)
        return {};
    auto backoff = FIRST_WAIT;
    // With 3 free, 4 failures give 500 ms, 5 give 1 s and 6 give 2 s; 10 would give 32 s and are
    // cut to 30 s. Stopping at MAX_WAIT also keeps a huge count from overflowing the doubling.
    for (int doubling = 1; doubling < over && backoff < MAX_WAIT; ++doubling)
        backoff *= 2;
    backoff = std::min(backoff, MAX_WAIT);
    // The time since the last failure has been waited already.
    auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(now - count.last);
    return std::max(std::chrono::milliseconds(0), backoff - waited);
}

std::chrono::milliseconds PasswordThrottle::Wait(const std::string& account, const std::string& address,
                                                 Clock::time_point now) {
    return std::max(WaitFor(accounts, account, FREE_PER_ACCOUNT, now),
                    WaitFor(addresses, address, FREE_PER_ADDRESS, now));
}

void PasswordThrottle::Add(Counts& counts, const std::string& key, Clock::time_point now) {
    if (counts.size() > SWEEP_ABOVE)
        std::erase_if(counts, [now](const auto& entry) { return now - entry.second.last >= FORGET; });
    Count& count = counts[key];
    // The sweep above runs only on a large map, so a forgotten count can still be here; it
    // restarts at 1.
    if (count.failures > 0 && now - count.last >= FORGET)
        count.failures = 0;
    ++count.failures;
    count.last = now;
}

void PasswordThrottle::Failed(const std::string& account, const std::string& address, Clock::time_point now) {
    Add(accounts, account, now);
    Add(addresses, address, now);
}

void PasswordThrottle::Succeeded(const std::string& account) {
    accounts.erase(account);
}

} // namespace Vantoro::Services
