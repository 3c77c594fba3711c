/*
 * Sends one request from the constructor and records its outcome in a shared State, which the
 * accessors read.
 */
#include "core/WebFetch.h"

#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Text.h"

namespace Vantoro {

bool WebFetch::IsWebLink(std::string_view url) {
    auto scheme = ToLower(url.substr(0, 8));
    return StartsWith(scheme, "http://") || StartsWith(scheme, "https://");
}

WebFetch::WebFetch(std::string url) {
    if (!IsWebLink(url)) {
        state->done = true;
        state->error = "not an http or https link";
        return;
    }
    port = Engine::Exists() ? Engine::Get().GetPorts().http : nullptr;
    if (!port) {
        state->done = true;
        state->error = "no network";
        return;
    }
    HttpRequest request;
    request.url = std::move(url);
    // The reply handler holds the State itself, not this, so it never touches a destroyed
    // WebFetch.
    id = port->Send(std::move(request), [state = state](HttpResponse response) {
        if (!response.transportOk)
            state->error = response.error.empty() ? "the connection failed" : response.error;
        else if (response.status >= 400)
            state->error = "HTTP/1.1 " + ToText(response.status);
        else
            state->body = std::move(response.body);
        state->done = true;
    });
}

float WebFetch::Progress() const {
    if (state->done)
        return 1;
    return port && id ? port->Progress(id) : 0;
}

WebFetch::~WebFetch() {
    // Cancels only a transfer still under way; a finished one has nothing left to stop.
    if (port && id && !state->done)
        port->Cancel(id);
}

} // namespace Vantoro
