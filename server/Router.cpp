/*
 * Keeps two tables, HTTP routes tried in the order they were added and WebSocket openers looked up
 * by exact path, and turns a request into an answer. Find is the shared matcher: BodyLimit uses it
 * to size a request's body, and Handle uses it to pick the handler or the refusal. The chosen
 * handler runs inside Guarded, which turns exceptions into replies and wraps deferred steps so
 * that they get the same treatment later.
 */
#include "server/Router.h"

#include "server/Log.h"
#include "server/Reply.h"

#include <algorithm>

namespace Vantoro::Services {

void Router::Add(std::string method, std::string pattern, Handler handler, std::size_t bodyLimit) {
    int segments = 0;
    // Trailing "/{}" pieces become a count, and one slash is put back so that the prefix ends at a
    // segment border. "/v1/a/{}/{}" is stored as "/v1/a/" with 2 segments.
    while (pattern.ends_with("/{}")) {
        pattern.resize(pattern.size() - 3);
        ++segments;
    }
    if (segments > 0)
        pattern += '/';
    routes.push_back({std::move(method), std::move(pattern), segments, std::move(handler), bodyLimit});
}

void Router::AddSocket(std::string path, SocketOpener opener) {
    sockets[std::move(path)] = std::move(opener);
}

const Router::Route* Router::Find(std::string_view method, std::string_view path, std::string_view& argument,
                                  bool& pathKnown) const {
    pathKnown = false;
    for (const Route& route : routes) {
        bool matches = false;
        if (route.segments == 0) {
            matches = path == route.prefix;
        } else if (path.starts_with(route.prefix)) {
            std::string_view rest = path.substr(route.prefix.size());
            auto segments = Segments(rest);
            // The count must match exactly and no segment may be empty. With the prefix "/v1/a/"
            // and one segment, "/v1/a/7" matches, while "/v1/a/" and "/v1/a/7/" do not.
            matches = int(segments.size()) == route.segments &&
                      std::none_of(segments.begin(), segments.end(), [](std::string_view s) { return s.empty(); });
            if (matches)
                argument = rest;
        }
        if (!matches)
            continue;
        // Set before the method is compared, and the loop goes on after a mismatch, because a
        // later route may have the same path with the wanted method.
        pathKnown = true;
        if (route.method == method)
            return &route;
    }
    return nullptr;
}

std::size_t Router::BodyLimit(std::string_view method, std::string_view path) const {
    std::string_view argument;
    bool pathKnown = false;
    const Route* route = Find(method, path, argument, pathKnown);
    return route ? route->bodyLimit : SMALL_BODY;
}

std::size_t Router::LargestBodyLimit() const {
    std::size_t largest = SMALL_BODY;
    for (const Route& route : routes)
        largest = std::max(largest, route.bodyLimit);
    return largest;
}

Response Router::Handle(const Request& request) const {
    std::string_view argument;
    bool pathKnown = false;
    const Route* route = Find(request.method, request.path, argument, pathKnown);
    if (!route)
        return pathKnown ? Failed(405, "this path takes another method") : Failed(404, "no such endpoint");
    return Guarded(request.method + ' ' + request.path, [&] { return route->handler(request, argument); });
}

// What a handler throws becomes its answer, in the deferred steps of its answer too.
Response Router::Guarded(const std::string& what, const std::function<Response()>& step) {
    Response response;
    try {
        response = step();
    } catch (const BadInput& bad) {
        return Failed(400, bad.what());
    } catch (const std::exception& failure) {
        Log(what + " failed: " + failure.what());
        return Failed(500, "the services failed to answer");
    }
    if (response.deferred) {
        // The old step is moved out first, so the new lambda owns it together with a copy of the
        // text. Both must outlive this call, and passing through Guarded again wraps a further
        // deferred step too.
        auto then = std::move(response.deferred->then);
        response.deferred->then = [what, then = std::move(then)] { return Guarded(what, then); };
    }
    return response;
}

const Router::SocketOpener* Router::Socket(std::string_view path) const {
    auto found = sockets.find(path);
    return found == sockets.end() ? nullptr : &found->second;
}

std::vector<std::string_view> Segments(std::string_view argument) {
    std::vector<std::string_view> segments;
    for (;;) {
        // Without a slash the rest becomes the last segment, so "a/b" gives two, "a/" gives "a"
        // and an empty one, and an empty argument gives one empty segment. The views point into
        // the caller's text.
        auto slash = argument.find('/');
        segments.push_back(argument.substr(0, slash));
        if (slash == std::string_view::npos)
            return segments;
        argument.remove_prefix(slash + 1);
    }
}

} // namespace Vantoro::Services
