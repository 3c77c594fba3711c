#pragma once
// An HTTP port for tests of the game's clients: it answers each address with a scripted reply, in a later
// frame's network step, as the real port does, and records what was asked.

#include "engine/Http.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Vantoro::Testing {

class ScriptedHttp : public HttpPort {
public:
    // A reply for every request to this address (query included); unscripted addresses get a transport error.
    void Answer(const std::string& url, HttpResponse response) { replies[url] = std::move(response); }
    // Holds replies back until Release: a slow server.
    void Hold(bool holding) { held = holding; }

    std::uint64_t Send(HttpRequest request, std::function<void(HttpResponse)> done) override {
        std::uint64_t id = nextId++;
        sent.push_back(request);
        pending.push_back({id, std::move(request), std::move(done)});
        return id;
    }
    void Cancel(std::uint64_t id) override {
        std::erase_if(pending, [id](const Pending& entry) { return entry.id == id; });
    }
    void Poll() override {
        if (held)
            return;
        auto due = std::move(pending);
        pending.clear();
        for (auto& entry : due) {
            auto found = replies.find(entry.request.url);
            HttpResponse response;
            if (found != replies.end())
                response = found->second;
            else
                response.error = "Couldn't connect to server";
            entry.done(response);
        }
    }

    std::vector<HttpRequest> sent;

private:
    struct Pending {
        std::uint64_t id;
        HttpRequest request;
        std::function<void(HttpResponse)> done;
    };
    std::map<std::string, HttpResponse> replies;
    std::vector<Pending> pending;
    std::uint64_t nextId = 1;
    bool held = false;
};

inline HttpResponse Ok(std::string body) {
    return {true, 200, std::move(body), {}};
}

} // namespace Vantoro::Testing
