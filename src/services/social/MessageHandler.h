#pragma once
// The support chat's REST side, reached through the hub's messageHandler. Here, so far, the home screen's billboard:
// the operators' one-line message, which the reply carries percent-encoded in data.message.

#include "engine/Object.h"
#include "engine/Record.h"

#include <functional>
#include <string>

namespace Vantoro {

struct BillboardData {
    std::string message;
    VANTORO_RECORD(BillboardData, message)
};

struct BillboardMessageInfo {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    BillboardData data;
    VANTORO_RECORD(BillboardMessageInfo, statusCode, message, status, type, data)
};

class MessageHandler : public Component {
public:
    // The REST base address, without a trailing "/".
    std::string serverUrl;

    // The transport's result and the raw reply text, once.
    virtual void GetBillboardMessage(std::function<void(bool ok, std::string text)> onGetMessage);
};

} // namespace Vantoro
