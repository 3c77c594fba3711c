#include "platform/http/CurlHttp.h"

#include "engine/Log.h"
#include "engine/Text.h"

#include <curl/curl.h>

#include <algorithm>
#include <future>
#include <map>
#include <vector>

namespace Vantoro::Platform {

namespace {

// Bodies larger than this are cut off and the request fails: no reply the game reads comes near it.
constexpr std::size_t MAX_BODY = 32u << 20;
constexpr int MAX_REDIRECTS = 5;
// Seconds to open a connection, and seconds a transfer may go without a single byte before it fails. Every
// request of the game is small and answered at once, so a silence this long means nobody is answering.
constexpr long CONNECT_TIMEOUT_SECONDS = 10;
constexpr long STALL_TIMEOUT_SECONDS = 20;

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* context) {
    auto* body = static_cast<std::string*>(context);
    std::size_t length = size * count;
    if (body->size() + length > MAX_BODY)
        return 0;
    body->append(data, length);
    return length;
}

std::string HostOf(const std::string& url) {
    CURLU* parsed = curl_url();
    std::string host;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* part = nullptr;
        if (curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK && part) {
            host = ToLower(part);
            curl_free(part);
        }
        char* port = nullptr;
        if (curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK && port) {
            host += ":" + std::string(port);
            curl_free(port);
        }
    }
    curl_url_cleanup(parsed);
    return host;
}

// curl's global start, mostly the TLS library's, takes over a millisecond that the window's first frame need not
// wait for: it runs on another thread from the port's creation, and the port's first transfer waits for it.
std::shared_future<void> StartCurl() {
    static std::shared_future<void> started =
        std::async(std::launch::async, [] { curl_global_init(CURL_GLOBAL_DEFAULT); }).share();
    return started;
}

class CurlHttp : public HttpPort {
public:
    CurlHttp() : started(StartCurl()) {}

    ~CurlHttp() override {
        for (auto& [id, transfer] : transfers)
            Release(transfer);
        if (multi)
            curl_multi_cleanup(multi);
    }

    std::uint64_t Send(HttpRequest request, std::function<void(HttpResponse)> done) override {
        std::uint64_t id = nextId++;
        Transfer& transfer = transfers[id];
        transfer.request = std::move(request);
        transfer.done = std::move(done);
        Begin(transfer);
        return id;
    }

    void Cancel(std::uint64_t id) override {
        auto found = transfers.find(id);
        if (found == transfers.end())
            return;
        Release(found->second);
        transfers.erase(found);
    }

    void Poll() override {
        if (!multi)
            return;
        int running = 0;
        curl_multi_perform(multi, &running);
        std::vector<std::pair<std::uint64_t, HttpResponse>> finished;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            for (auto& [id, transfer] : transfers) {
                if (transfer.easy != message->easy_handle)
                    continue;
                HttpResponse response;
                if (message->data.result == CURLE_OK) {
                    long status = 0;
                    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
                    if (status >= 300 && status < 400 && FollowRedirect(transfer, status))
                        break;
                    response.transportOk = true;
                    response.status = status;
                    response.body = std::move(transfer.body);
                } else {
                    response.error = curl_easy_strerror(message->data.result);
                }
                Log::Info("{0} {1} -> {2}{3}", transfer.request.method, SafeAddress(transfer.request.url),
                          response.status, response.error.empty() ? "" : " " + response.error);
                finished.emplace_back(id, std::move(response));
                break;
            }
        }
        // Completions run last, after the bookkeeping: one may send or cancel other requests.
        for (auto& [id, response] : finished) {
            auto found = transfers.find(id);
            if (found == transfers.end())
                continue;
            auto done = std::move(found->second.done);
            Release(found->second);
            transfers.erase(found);
            if (done)
                done(std::move(response));
        }
    }

    float Progress(std::uint64_t id) const override {
        auto found = transfers.find(id);
        if (found == transfers.end() || !found->second.easy)
            return 0;
        curl_off_t length = -1;
        curl_easy_getinfo(found->second.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length <= 0)
            return 0;
        return std::min(1.0f, static_cast<float>(found->second.body.size()) / static_cast<float>(length));
    }

private:
    struct Transfer {
        HttpRequest request;
        std::function<void(HttpResponse)> done;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string body;
        int redirects = 0;
    };

    // The address without its query, which may carry ids the log has no need of.
    static std::string SafeAddress(const std::string& url) { return url.substr(0, url.find('?')); }

    void Begin(Transfer& transfer) {
        if (!multi) {
            started.wait();
            multi = curl_multi_init();
        }
        transfer.body.clear();
        transfer.easy = curl_easy_init();
        CURL* easy = transfer.easy;
        const HttpRequest& request = transfer.request;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // A server that stops answering (hung, or gone without closing the connection) ends the request as a
        // failure instead of keeping its caller, and the loader over the screen, waiting for ever.
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, STALL_TIMEOUT_SECONDS);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.body);
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        if (request.method == "GET" && request.body.empty()) {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        } else {
            // Any method may carry a body, GET included.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        if (request.method != "GET") {
            // A reused connection that the server closes makes curl send the request again: never for a change.
            curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
            curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        }
        for (auto& [name, value] : request.headers)
            transfer.headers = curl_slist_append(transfer.headers, (name + ": " + value).c_str());
        // No "Expect: 100-continue" pause before a body.
        transfer.headers = curl_slist_append(transfer.headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
        curl_multi_add_handle(multi, easy);
    }

    bool FollowRedirect(Transfer& transfer, long status) {
        char* location = nullptr;
        curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &location);
        if (!location || transfer.redirects >= MAX_REDIRECTS)
            return false;
        std::string next = location;
        std::string lower = ToLower(next);
        if (!StartsWith(lower, "http://") && !StartsWith(lower, "https://"))
            return false;
        bool sameHost = HostOf(next) == HostOf(transfer.request.url);
        HttpRequest request = transfer.request;
        request.url = next;
        if (!sameHost)
            std::erase_if(request.headers, [](auto& header) { return ToLower(header.first) == "authorization"; });
        if (status == 303 || ((status == 301 || status == 302) && request.method == "POST")) {
            request.method = "GET";
            request.body.clear();
        }
        int redirects = transfer.redirects + 1;
        auto done = std::move(transfer.done);
        Release(transfer);
        transfer = Transfer{};
        transfer.request = std::move(request);
        transfer.done = std::move(done);
        transfer.redirects = redirects;
        Begin(transfer);
        return true;
    }

    void Release(Transfer& transfer) {
        if (transfer.easy) {
            curl_multi_remove_handle(multi, transfer.easy);
            curl_easy_cleanup(transfer.easy);
            transfer.easy = nullptr;
        }
        if (transfer.headers) {
            curl_slist_free_all(transfer.headers);
            transfer.headers = nullptr;
        }
    }

    std::shared_future<void> started;
    CURLM* multi = nullptr;
    std::map<std::uint64_t, Transfer> transfers;
    std::uint64_t nextId = 1;
};

} // namespace

std::unique_ptr<HttpPort> CreateCurlHttp() {
    return std::make_unique<CurlHttp>();
}

} // namespace Vantoro::Platform
