/*
 * One worker thread takes connections in turn: it reads a request, records it, looks up the route
 * by path, sends the reply and closes. The test's thread sets routes and holds and reads the
 * record meanwhile, so these and the released flag are shared under one mutex. A held reply keeps
 * the worker waiting, and later connections are not served until Release.
 */
#pragma once
// A small HTTP server on a free loopback port, for tests of the clients that talk to servers. Each route answers
// with a scripted reply, or misbehaves on purpose (hangs up, sends nothing). It records every request it read.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Vantoro::Testing {

struct SeenRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers; // names in lower case
    std::string body;
};

class LoopbackServer {
public:
    // What a route does: a reply text to send as it stands (status line included), or empty to hang up unanswered.
    using Route = std::function<std::string(const SeenRequest&)>;

    LoopbackServer() {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, which getsockname reads back below.
        address.sin_port = 0;
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener, 16);
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Started last, as the thread uses the listening socket and every member at once.
        worker = std::thread([this] { Serve(); });
    }

    ~LoopbackServer() {
        // Set before the socket is shut down, so that the worker sees it when accept fails and
        // leaves its loop. Release frees a worker still waiting in a held reply, which join would
        // otherwise wait on for good.
        stopping = true;
        Release();
        ::shutdown(listener, SHUT_RDWR);
        ::close(listener);
        worker.join();
    }

    void On(const std::string& path, Route route) {
        std::lock_guard lock(mutex);
        routes[path] = std::move(route);
    }

    // The route's reply stops after its first bytes until Release, as a slow network's would.
    void HoldAfter(const std::string& path, std::size_t bytes) {
        std::lock_guard lock(mutex);
        held[path] = bytes;
    }
    void Release() {
        {
            std::lock_guard lock(mutex);
            // Stays set: a hold added later still splits its reply in two but no longer waits
            // between the parts.
            released = true;
        }
        wake.notify_all();
    }

    std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const {
        return "http://" + host + ":" + std::to_string(port) + path;
    }

    std::vector<SeenRequest> Seen() {
        std::lock_guard lock(mutex);
        return seen;
    }

    // Each extra header must bring its own line end, since the blank line that closes the headers
    // follows directly.
    static std::string Reply(int status, const std::string& body, const std::string& extraHeaders = {}) {
        return "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
    }

    int port = 0;

private:
    void Serve() {
        while (!stopping) {
            int client = ::accept(listener, nullptr, nullptr);
            if (client < 0)
                continue;
            SeenRequest request;
            if (Read(client, request)) {
                Route route;
                {
                    std::lock_guard lock(mutex);
                    // Recorded before the route runs, so a client that has its reply can already
                    // be found in Seen.
                    seen.push_back(request);
                    auto found = routes.find(request.path);
                    if (found != routes.end())
                        route = found->second;
                }
                // Called on the worker's thread with the mutex free, so a route may itself call On
                // or Seen. A path without a route gets 404.
                std::string reply = route ? route(request) : Reply(404, "");
                std::size_t first = reply.size();
                {
                    std::lock_guard lock(mutex);
                    if (auto found = held.find(request.path); found != held.end())
                        first = std::min(first, found->second);
                }
                ::send(client, reply.data(), first, MSG_NOSIGNAL);
                // A 100-byte reply held after 40 sends 40 bytes, waits, then sends the other 60. A
                // hold as long as the reply or longer has no effect.
                if (first < reply.size()) {
                    std::unique_lock lock(mutex);
                    wake.wait(lock, [this] { return released; });
                    lock.unlock();
                    ::send(client, reply.data() + first, reply.size() - first, MSG_NOSIGNAL);
                }
            }
            ::close(client);
        }
    }

    // False when the connection ends before the blank line after the headers; such a request is
    // neither recorded nor answered.
    static bool Read(int client, SeenRequest& request) {
        std::string data;
        char buffer[4096];
        std::size_t headerEnd = std::string::npos;
        while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
            ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                return false;
            data.append(buffer, static_cast<std::size_t>(got));
        }
        std::size_t lineEnd = data.find("\r\n");
        std::string line = data.substr(0, lineEnd);
        request.method = line.substr(0, line.find(' '));
        // The text between the first and last space: "GET /a?x=1 HTTP/1.1" gives "/a?x=1", so a
        // query is part of the path that routes are matched by.
        request.path = line.substr(line.find(' ') + 1, line.rfind(' ') - line.find(' ') - 1);
        std::size_t at = lineEnd + 2;
        while (at < headerEnd) {
            std::size_t end = data.find("\r\n", at);
            std::string header = data.substr(at, end - at);
            std::size_t colon = header.find(':');
            std::string name = header.substr(0, colon);
            for (auto& c : name)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            std::string value = header.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            request.headers[name] = value;
            at = end + 2;
        }
        std::size_t length =
            request.headers.count("content-length") ? std::stoul(request.headers["content-length"]) : 0;
        // The reads above may have taken in some of the body along with the headers, so only the
        // remainder is still to come. If the client stops early, the request is kept with the body
        // it has.
        request.body = data.substr(headerEnd + 4);
        while (request.body.size() < length) {
            ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            request.body.append(buffer, static_cast<std::size_t>(got));
        }
        return true;
    }

    int listener = -1;
    std::atomic<bool> stopping{false};
    std::thread worker;
    std::mutex mutex;
    std::map<std::string, Route> routes;
    std::vector<SeenRequest> seen;
    std::map<std::string, std::size_t> held;
    bool released = false;
    std::condition_variable wake;
};

} // namespace Vantoro::Testing
