// The remote-configuration half of the messaging component: the readiness check and the fetches.

#include "core/WebService.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "services/messaging/FirebaseHandler.h"

namespace Vantoro {

Routine FirebaseHandler::CheckDependencies() {
    // The answer comes a frame later, as a phone's check completes on its own time.
    co_await NextFrame();
    isFirebaseInitialised = !serverUrl.empty();
    if (!isFirebaseInitialised)
        Log::Warning("No services: no push messages and no remote configuration");
    onFirebaseInitialized.Raise(isFirebaseInitialised);
}

void FirebaseHandler::FetchRemoteValuesPeriodically(Seconds wait) {
    // The old routine is stopped first; otherwise two loops would go on fetching side by side and
    // the handle of the first would be lost.
    StopRoutine(fetchRemoteValuesCoroutine);
    // Raised before the routine starts, so that RemoteValuesManager has marked its version check
    // as pending before this period's first answer can come.
    onRemoteFetchPeriodStarted.Raise();
    fetchRemoteValuesCoroutine = StartRoutine(FetchPeriodically(wait));
}

Routine FirebaseHandler::FetchPeriodically(Seconds wait) {
    while (true) {
        FetchRemoteConfigValuesAsync();
        // The wait runs from the sending of the request, not from its reply.
        co_await Wait(wait);
    }
}

void FirebaseHandler::FetchRemoteConfigValuesAsync() {
    WebService* client = WebService::Instance;
    if (!isFirebaseInitialised || !client)
        return;
    // The reply may come after this component is gone, so the callback holds it weakly and checks
    // before touching remoteValues.
    Weak<FirebaseHandler> self(this);
    client->SendRequest(
        serverUrl + "/v1/config", "",
        [self](bool ok, const std::string& text) {
            if (!self)
                return;
            auto reply = ok ? Json::Parse(text) : std::nullopt;
            const Json* values = reply ? reply->Find("data") : nullptr;
            if (!values || !values->GetMembers()) {
                Log::Warning("The remote values could not be fetched: {0}", ok ? std::string("no values") : text);
                onRemoteValuesFetched.Raise(false, self->remoteValues);
                return;
            }
            // A JSON string is kept as its bare text and anything else as JSON: "abc" is stored
            // without quotes, the boolean true as the text true.
            for (auto& [key, value] : *values->GetMembers())
                self->remoteValues[key] = value.GetString() ? *value.GetString() : value.Dump();
            onRemoteValuesFetched.Raise(true, self->remoteValues);
        },
        "GET", false);
}

} // namespace Vantoro
