// One request to the local services, handed to their routes as the server would after reading it: the first line
// is the method and the path with its query, the second the authorization ("guest" stands for the session of a
// guest signed in at the start), the rest the body, cut to the route's limit as the server cuts it. A method of "WS"
// opens the WebSocket route of the path instead, and every further line is a text on it.
//
// The services keep one data folder for the whole run, so requests build on what earlier ones made, as they do
// for a real client. Whatever the request, the answer is a reply or a refusal, never a failure of the services.

#include "../Folder.h"
#include "../Input.h"
#include "server/Log.h"
#include "server/Reply.h"
#include "server/Services.h"

#include <algorithm>

namespace Vantoro::Fuzz {
namespace {

using namespace Vantoro::Services;

// Every text the services send on a socket is one JSON value, or a socket.io packet around one.
class Peer : public SocketPeer {
public:
    explicit Peer(bool packets) : packets(packets) {}
    void Send(std::string text) override {
        std::string_view json = text;
        if (packets)
            json.remove_prefix(std::min(json.find_first_not_of("0123456789"), json.size()));
        Expect(json.empty() ? packets : Json::accept(json), "the services sent a text that is not JSON");
    }
    void Close() override {}

private:
    bool packets;
};

struct Running {
    Running() : services(Options{.dataDir = folder.path}) {
        SetLogging(false);
        Request guest{"POST",
                      "/v1/auth/socialLogin",
                      "",
                      "services.test",
                      "",
                      R"({"name":"","socialId":"fuzz-device","imageUrl":"","deviceToken":"placehld",)"
                      R"("loginType":3,"deviceType":1})"};
        Response reply = Settled(services.Routes().Handle(guest));
        Json body = Json::parse(reply.body, nullptr, false);
        if (body.is_object() && body["data"].is_object() && body["data"]["sessionToken"].is_string())
            token = body["data"]["sessionToken"].get<std::string>();
        Expect(!token.empty(), "the guest could not sign in");
    }

    // First, so that it goes last.
    Folder folder{"carrom-fuzz-services"};
    Vantoro::Services::Services services;
    std::string token;
};

Running& Live() {
    static Running running;
    return running;
}

} // namespace

void Services(Bytes bytes) {
    Running& running = Live();
    const Router& router = running.services.Routes();
    Input input(bytes);
    std::string_view first = input.Line();
    std::string_view authorization = input.Line();

    Request request;
    std::size_t space = first.find(' ');
    request.method = std::string(first.substr(0, space));
    std::string_view target = space == std::string_view::npos ? std::string_view() : first.substr(space + 1);
    std::size_t mark = target.find('?');
    request.path = std::string(target.substr(0, mark));
    if (mark != std::string_view::npos)
        request.query = std::string(target.substr(mark + 1));
    request.host = "services.test";
    request.authorization = authorization == "guest" ? running.token : std::string(authorization);

    if (request.method == "WS") {
        const Router::SocketOpener* opener = router.Socket(request.path);
        if (!opener)
            return;
        auto peer = std::make_shared<Peer>(request.path.starts_with("/socket.io"));
        auto session = (*opener)(request, peer);
        if (!session)
            return;
        while (!input.Empty()) {
            try {
                session->OnText(input.Line());
            } catch (const BadInput&) {
            }
        }
        session->OnClosed();
        return;
    }

    std::string_view body = input.Rest();
    if (body.size() > router.BodyLimit(request.method, request.path))
        return;
    request.body = std::string(body);
    Response response = Settled(router.Handle(request));
    Expect(response.status != 500, "a request makes the services fail");
    if (response.contentType == "application/json") {
        Json reply = Json::parse(response.body, nullptr, false);
        Expect(reply.is_object() && reply.contains("statusCode") && reply.contains("status"),
               "a reply is not the envelope");
    }
}

} // namespace Vantoro::Fuzz
