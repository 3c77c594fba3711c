#pragma once

// The table of what the services answer. A route is a method and a path pattern: an exact path, or one whose last
// segments are "{}", each of which matches one non-empty segment; the handler gets them as they stand in the path,
// "/"-separated (an account id, say, or a game mode and a table). Each route bounds its request body; the server
// reads no more than that before it gives up with a 413.
//
// WebSocket routes are exact paths; the opener makes the session that hears the connection, or refuses it with
// nullptr, which the client hears as a 400 instead of the upgrade.

#include "server/Http.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantoro::Services {

class Router {
public:
    using Handler = std::function<Response(const Request& request, std::string_view argument)>;
    using SocketOpener = std::function<std::shared_ptr<SocketSession>(const Request&, std::weak_ptr<SocketPeer>)>;

    void Add(std::string method, std::string pattern, Handler handler, std::size_t bodyLimit);
    void AddSocket(std::string path, SocketOpener opener);

    // The body limit of the route a request goes to; unknown routes get the smallest.
    std::size_t BodyLimit(std::string_view method, std::string_view path) const;
    std::size_t LargestBodyLimit() const;

    // 404 for an unknown path, 405 for a known path with another method, 400 when the handler finds bad input,
    // 500 when it fails. A deferred answer's later steps are answered the same way.
    Response Handle(const Request& request) const;

    const SocketOpener* Socket(std::string_view path) const;

private:
    struct Route {
        std::string method;
        std::string prefix; // the whole path, or the part before "{}"
        int segments;       // how many "{}" end the pattern
        Handler handler;
        std::size_t bodyLimit;
    };

    const Route* Find(std::string_view method, std::string_view path, std::string_view& argument,
                      bool& pathKnown) const;
    static Response Guarded(const std::string& what, const std::function<Response()>& step);

    std::vector<Route> routes;
    std::map<std::string, SocketOpener, std::less<>> sockets;
};

// The "/"-separated segments of a handler's argument.
std::vector<std::string_view> Segments(std::string_view argument);

} // namespace Vantoro::Services
