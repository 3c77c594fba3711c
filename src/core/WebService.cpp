/*
 * Runs each request as its own routine. SendRequest settles the token and logs the address without
 * its query, Request sends and waits, and Outcome turns the reply into the callback's two
 * arguments. Requests can run side by side, each with its own PendingTransfer, while the session
 * token, its switch and the 401 event are static and common to them.
 */
#include "core/WebService.h"

#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Log.h"

#include <map>
#include <memory>
#include <optional>

namespace Vantoro {

namespace {

// The status line a failed request reports, as the transport words it.
std::string StatusText(long status) {
    static const std::map<long, std::string> REASONS = {{402, "Payment Required"},
                                                        {403, "Forbidden"},
                                                        {404, "Not Found"},
                                                        {405, "Method Not Allowed"},
                                                        {408, "Request Timeout"},
                                                        {409, "Conflict"},
                                                        {410, "Gone"},
                                                        {413, "Payload Too Large"},
                                                        {422, "Unprocessable Entity"},
                                                        {429, "Too Many Requests"},
                                                        {501, "Not Implemented"},
                                                        {502, "Bad Gateway"},
                                                        {503, "Service Unavailable"},
                                                        {504, "Gateway Timeout"}};
    auto found = REASONS.find(status);
    // Codes outside the table give the number alone: 404 becomes "HTTP/1.1 404 Not Found", 418
    // just "HTTP/1.1 418".
    return "HTTP/1.1 " + ToText(status) + (found == REASONS.end() ? "" : " " + found->second);
}

// Cancels the transfer when its routine ends before the reply, so a stopped request never completes.
struct PendingTransfer {
    HttpPort* port = nullptr;
    std::uint64_t id = 0;
    // Shared with the send handler, so a reply that comes after the routine has gone still writes
    // to live memory. An empty optional means no reply yet.
    std::shared_ptr<std::optional<HttpResponse>> reply = std::make_shared<std::optional<HttpResponse>>();
    ~PendingTransfer() {
        if (port && id && !reply->has_value())
            port->Cancel(id);
    }
};

} // namespace

void WebService::Wake() {
    Instance = this;
}

void WebService::OnDestroy() {
    // Another instance may have taken over in Wake since; its registration must stay.
    if (Instance == this)
        Instance = nullptr;
}

RoutineHandle WebService::SendRequest(std::string url, std::string jsonMessage, Callback callback, std::string type,
                                      bool useSession, std::string token) {
    Log::Info("{0} {1}", type, url.substr(0, url.find('?')));
    const std::string& chosen = token.empty() ? sessionToken : token;
    // Both switches must be on for a token to go out: one passed by the caller replaces the
    // session's but doesn't override useSession.
    std::string authorization = usetoken && useSession ? chosen : std::string();
    // A line break would end the header and start another of the sender's choosing: such a token is none.
    if (authorization.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        Log::Warning("The token for {0} holds a line break; the request goes without it", url.substr(0, url.find('?')));
        authorization.clear();
    }
    callRequest = StartRoutine(
        Request(std::move(url), std::move(type), std::move(jsonMessage), authorization, std::move(callback)));
    return callRequest;
}

void WebService::StopRequest(RoutineHandle& handle) {
    StopRoutine(handle);
}

// Parameters are taken by value because the coroutine outlives the call in SendRequest; references
// to its locals would dangle.
Routine WebService::Request(std::string url, std::string method, std::string body, std::string authorization,
                            Callback callback) {
    HttpRequest request;
    request.method = method;
    // Copied, not moved: Outcome still needs the address after Send has taken the request.
    request.url = url;
    request.body = body;
    request.headers.emplace_back("Content-Type", "application/json");
    if (!authorization.empty())
        request.headers.emplace_back("authorization", authorization);

    // Lives in the coroutine's frame, so destroying the suspended routine runs its destructor and
    // cancels the transfer.
    PendingTransfer transfer;
    transfer.port = GetEngine().GetPorts().http;
    if (!transfer.port) {
        // No network at all: still one answer, and in a later frame.
        co_await NextFrame();
        if (callback)
            callback(false, "no network");
        co_return;
    }
    auto reply = transfer.reply;
    transfer.id =
        transfer.port->Send(std::move(request), [reply](HttpResponse response) { *reply = std::move(response); });
    auto arrived = [reply] { return reply->has_value(); };
    co_await Until(arrived);

    auto [ok, text] = Outcome(url, **reply);
    if (callback)
        callback(ok, std::move(text));
}

// Checks run from transport to status to body, since each matters only once the one before has
// passed. For example, 503 gives (false, "HTTP/1.1 503 Service Unavailable"), while 400 and a 200
// without a body both give (false, "").
std::pair<bool, std::string> WebService::Outcome(const std::string& url, const HttpResponse& response) {
    std::string address = url.substr(0, url.find('?'));
    if (!response.transportOk) {
        Log::Warning("<color=magenta>Url {0}</color> ::\n Error While Sending: {1}", address, response.error);
        return {false, response.error};
    }
    if (response.status >= 400) {
        Log::Warning("<color=magenta>Url {0}</color> ::\n Error While Sending: {1} Code Is {2}", address,
                     StatusText(response.status), response.status);
        // An error page that is not the envelope still ends the request; it only has no reason to give.
        ResponseBody reason = ReadRecord<ResponseBody>(response.body).value_or(ResponseBody{});
        if (response.status == 401) {
            // The type is empty when the body could not be read as a ResponseBody, so handlers
            // must accept an empty reason.
            onRequestInvalid.Raise(reason.type);
            return {false, ""};
        }
        if (response.status == 400 || response.status == 500)
            return {false, ""};
        return {false, StatusText(response.status)};
    }
    if (response.body.empty())
        return {false, ""};
    // Parsed for the log alone: a body that isn't an APIResponse is still passed on as a success.
    if (auto envelope = ReadRecord<APIResponse>(response.body))
        Log::Info("Status Code {0}", envelope->statusCode);
    Log::Info("{0} :: Callback", address);
    return {true, response.body};
}

std::optional<std::string> WebService::PathSegment(std::string_view id) {
    // Dots are unreserved, so encoding would leave "." and ".." intact, and URL resolution treats
    // them as path steps.
    if (id.empty() || id == "." || id == "..")
        return std::nullopt;
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string segment;
    for (char c : id) {
        // Unsigned, so that bytes from 0x80 up can't become negative indexes into HEX. "/" (0x2F)
        // becomes "%2F", and the UTF-8 bytes C3 A9 become "%C3%A9". "%" is encoded too, so an
        // already encoded id gets encoded twice.
        auto byte = static_cast<unsigned char>(c);
        bool unreserved = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                          (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (unreserved) {
            segment += c;
        } else {
            segment += '%';
            segment += HEX[byte >> 4];
            segment += HEX[byte & 0x0F];
        }
    }
    return segment;
}

} // namespace Vantoro
