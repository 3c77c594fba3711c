#pragma once
// The one REST client. A caller hands it an absolute address, the JSON text of its request record, the method and
// whether the session may go with it, and gets exactly one answer in a later frame: (true, reply text) when the
// server answered with a body, (false, text) otherwise. Whether the back end accepted the request is the reply
// envelope's `status`, which the caller reads: a refusal sent with a 2xx status arrives as ok with status false.
// A stopped request never calls back. The client knows no endpoint; the callers build their addresses.
//
// The session token goes in the "authorization" header as it is, with no scheme word, and only while `usetoken`
// is set. A token holding a line break (CR, LF) or a NUL, from a reply or an override, is sent as no token. Nothing
// here logs a token or a body: the log gets addresses, methods and status codes.

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Record.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Vantoro {

struct HttpResponse;

// Which game's back end a request belongs to.
enum class ApiUrlType { CARROM = 0, POOL = 1 };

// Read from every successful reply, for the log.
struct APIResponse {
    int statusCode = 0;
    std::string message;
    VANTORO_RECORD(APIResponse, statusCode, message)
};

// Read from every reply with an HTTP error status; its type is the reason a 401 carries.
struct ResponseBody {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    VANTORO_RECORD(ResponseBody, statusCode, message, status, type)
};

class WebService : public Component {
public:
    using Callback = std::function<void(bool ok, std::string text)>;

    static inline WebService* Instance = nullptr;
    static inline std::string sessionToken;
    static inline bool usetoken = false;
    // Raised with the reply's reason code when a request ends with HTTP 401, before that request's callback.
    static inline Event<std::string> onRequestInvalid;

    // The most recently started request.
    RoutineHandle callRequest;

    void Wake() override;
    void OnDestroy() override;

    RoutineHandle SendRequest(std::string url, std::string jsonMessage, Callback callback, std::string type,
                              bool useSession, std::string token = {});
    void StopRequest(RoutineHandle& handle);

    // An id as one segment of an address: every byte but the unreserved ones (letters, digits, "-._~") is
    // percent-encoded, so "/", "?" and "#" stay inside it. Empty, "." and ".." name no segment: nothing.
    static std::optional<std::string> PathSegment(std::string_view id);

    // How one finished transfer becomes the callback's arguments, raising onRequestInvalid on a 401.
    static std::pair<bool, std::string> Outcome(const std::string& url, const HttpResponse& response);

private:
    Routine Request(std::string url, std::string method, std::string body, std::string authorization,
                    Callback callback);
};

} // namespace Vantoro
