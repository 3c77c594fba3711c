#include "services/social/MessageHandler.h"

#include "core/WebService.h"

namespace Vantoro {

void MessageHandler::GetBillboardMessage(std::function<void(bool ok, std::string text)> onGetMessage) {
    WebService* client = WebService::Instance;
    if (!client) {
        if (onGetMessage)
            onGetMessage(false, "");
        return;
    }
    client->SendRequest(serverUrl + "/v1/billboardMessage", "", std::move(onGetMessage), "GET", true);
}

} // namespace Vantoro
