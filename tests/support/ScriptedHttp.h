#pragma once
// An HTTP port for tests of the game's downloads. It records every request and completes it when the test answers
// it, at the next network step, the way a real transfer completes in a later frame; a route set with On answers
// every request for its address by itself. A cancelled request never completes.

#include "engine/Http.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Vantoro::Testing {

class ScriptedHttp : public HttpPort {
public:
    struct Sent {
        std::uint64_t id = 0;
        HttpRequest request;
        bool answered = false;
        bool cancelled = false;
    };

    static HttpResponse Ok(std::string body) { return {true, 200, std::move(body), {}}; }
    static HttpResponse Status(long status) { return {true, status, "<html>error page</html>", {}}; }
    static HttpResponse Unreachable() { return {false, 0, {}, "Couldn't connect to server"}; }

    // Every request for this address is answered so, at the network step after it was sent.
    void On(const std::string& url, HttpResponse response) { routes[url] = std::move(response); }

    // Answers the oldest open request for the address; false when there is none.
    bool Answer(const std::string& url, HttpResponse response) {
        for (auto& sent : requests)
            if (!sent.answered && !sent.cancelled && sent.request.url == url) {
                sent.answered = true;
                ready.emplace_back(sent.id, std::move(response));
                return true;
            }
        return false;
    }

    // The addresses of the requests still waiting for an answer, oldest first.
    std::vector<std::string> Open() const {
        std::vector<std::string> urls;
        for (auto& sent : requests)
            if (!sent.answered && !sent.cancelled)
                urls.push_back(sent.request.url);
        return urls;
    }

    const std::vector<Sent>& Requests() const { return requests; }
    std::size_t Count(const std::string& url) const {
        return std::count_if(requests.begin(), requests.end(), [&](auto& sent) { return sent.request.url == url; });
    }

    std::uint64_t Send(HttpRequest request, std::function<void(HttpResponse)> done) override {
        std::uint64_t id = nextId++;
        auto route = routes.find(request.url);
        requests.push_back({id, std::move(request)});
        callbacks[id] = std::move(done);
        if (route != routes.end()) {
            requests.back().answered = true;
            ready.emplace_back(id, route->second);
        }
        return id;
    }

    void Cancel(std::uint64_t id) override {
        for (auto& sent : requests)
            if (sent.id == id)
                sent.cancelled = true;
        callbacks.erase(id);
        std::erase_if(ready, [&](auto& entry) { return entry.first == id; });
    }

    void Poll() override {
        auto delivering = std::move(ready);
        ready.clear();
        for (auto& [id, response] : delivering) {
            auto callback = callbacks.find(id);
            if (callback == callbacks.end())
                continue;
            auto done = std::move(callback->second);
            callbacks.erase(callback);
            done(std::move(response));
        }
    }

private:
    std::uint64_t nextId = 1;
    std::vector<Sent> requests;
    std::map<std::uint64_t, std::function<void(HttpResponse)>> callbacks;
    std::vector<std::pair<std::uint64_t, HttpResponse>> ready;
    std::map<std::string, HttpResponse> routes;
};

} // namespace Vantoro::Testing
