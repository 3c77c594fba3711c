#pragma once
// One GET of a link, for a routine to wait on. The fetch goes out when it is made and is done at a later frame,
// when the server has answered or the transfer has failed. A fetch that goes away before then cancels its
// transfer, so a routine that is stopped, or whose owner is destroyed, leaves no reply behind to arrive.
//
// Only http and https links go out. Any other link (a file, a script, an empty text) and a machine without the
// network port fail without a request, at the same later frame as any other failure.
//
//     WebFetch fetch(url);
//     co_await Until([&] { return fetch.IsDone(); });
//     if (fetch.Error().empty())
//         Use(fetch.Body());

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Vantoro {

class HttpPort;

class WebFetch {
public:
    explicit WebFetch(std::string url);
    ~WebFetch();
    WebFetch(const WebFetch&) = delete;
    WebFetch& operator=(const WebFetch&) = delete;

    static bool IsWebLink(std::string_view url);

    bool IsDone() const { return state->done; }
    // The share of the reply received, 1 once done; while the port does not know the reply's length, 0.
    float Progress() const;
    // Empty when the server answered with a status below 400; otherwise what went wrong, never empty.
    const std::string& Error() const { return state->error; }
    // The reply's body; empty after an error.
    const std::string& Body() const { return state->body; }
    std::string TakeBody() { return std::move(state->body); }

private:
    struct State {
        bool done = false;
        std::string error;
        std::string body;
    };

    HttpPort* port = nullptr;
    std::uint64_t id = 0;
    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace Vantoro
