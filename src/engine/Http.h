#pragma once
// HTTP. A request goes out at once and its one completion comes back at a later frame's network step, whatever the
// server does: a body, nothing, a cut connection. A cancelled request never completes, even when its reply is
// already in. POST, PUT and DELETE use a fresh connection each, so a server that hangs up never receives them
// twice; only http and https are allowed, and certificates are verified. Redirects are followed within one host
// with all headers; one that leaves the host loses the authorization header.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Vantoro {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

struct HttpResponse {
    // The server answered with a status line.
    bool transportOk = false;
    long status = 0;
    std::string body;
    // What went wrong in transport, for the log; never holds the request.
    std::string error;
};

class HttpPort {
public:
    virtual ~HttpPort() = default;
    virtual std::uint64_t Send(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
    virtual void Cancel(std::uint64_t request) = 0;
    // The share of a running request's reply body received so far, from 0 to 1; 0 while the reply's length is not
    // known, and for a port that learns of a transfer only when it ends.
    virtual float Progress(std::uint64_t) const { return 0; }
    // Moves finished transfers along and delivers their completions; the engine calls it at the network step.
    virtual void Poll() = 0;
};

} // namespace Vantoro
