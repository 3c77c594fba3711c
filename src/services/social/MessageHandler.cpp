/*
 * Asks the REST service for chat history and the operators' id, turns the replies into records and
 * raises events with them. StartHistory resets the counters and requests page 1; the first page to
 * arrive fixes maxPages, which then limits GetChatPage. A history reply that can be read also
 * sends for the operators' id through GetAdminDetail, so listeners learn it without asking.
 */
#include "services/social/MessageHandler.h"

#include "core/WebService.h"
#include "engine/Log.h"
#include "services/social/SocketManager.h"

#include <cmath>

namespace Vantoro {

ChatMessageClass ChatMessageClass::FromSocket(const SocketRecievedMessage& message) {
    ChatMessageClass chat;
    chat.type = message.type;
    chat.isRead = message.isRead;
    chat.canRead = message.canRead;
    chat._id = message._id;
    chat.to = message.to;
    chat.from = message.from;
    chat.value = message.value;
    return chat;
}

// _id stays empty, since the services haven't given this message one yet.
ChatMessageClass ChatMessageClass::Own(std::string text, std::string operatorId, std::string playerId) {
    ChatMessageClass chat;
    chat.type = 1;
    chat.isRead = true;
    chat.canRead = true;
    chat.to = std::move(operatorId);
    chat.from = std::move(playerId);
    chat.value = std::move(text);
    return chat;
}

int MessageHandler::PageCount(int total, int perPage) {
    if (perPage <= 0 || total <= 0)
        return 0;
    // Rounds up so that a partly filled last page counts: 45 messages at 20 a page give 2.25, so
    // 3.
    return static_cast<int>(std::ceil(static_cast<float>(total) / static_cast<float>(perPage)));
}

void MessageHandler::Get(const std::string& path, std::function<void(bool ok, std::string text)> answer) {
    WebService* client = WebService::Instance;
    if (!client) {
        Log::Warning("No REST client for {0}", path);
        return;
    }
    // The lambdas passed in by this class capture a bare this, so a reply is dropped here once the
    // handler is gone.
    Weak<MessageHandler> self(this);
    client->SendRequest(
        serverUrl + path, "",
        [self, answer = std::move(answer)](bool ok, std::string text) {
            if (self)
                answer(ok, std::move(text));
        },
        "GET", true);
}

bool MessageHandler::GetChatPage(int index) {
    if (currentPage >= maxPages && maxPages > 0)
        return false;
    Get("/v1/chat/getChats/" + std::to_string(index), [this](bool ok, const std::string& text) {
        auto reply = ok ? ReadRecord<AllMessagesReply>(text) : std::nullopt;
        if (!reply) {
            onPageChatsReceived.Raise(false, nullptr, -1);
            return;
        }
        GetAdminDetail();
        // No field of the reply gives the page size, so the first page's length is used. Later
        // replies skip this, as a short last page would inflate the count.
        if (maxPages < 0)
            maxPages = PageCount(reply->totalCount, static_cast<int>(reply->data.size()));
        ++currentPage;
        onPageChatsReceived.Raise(true, &*reply, currentPage);
    });
    return true;
}

void MessageHandler::GetAllChats() {
    Get("/v1/chat/getChats", [this](bool ok, const std::string& text) {
        auto reply = ok ? ReadRecord<AllMessagesReply>(text) : std::nullopt;
        if (!reply)
            return;
        GetAdminDetail();
        onAllChatsReceived.Raise(*reply);
    });
}

void MessageHandler::StartHistory() {
    onHistoryRestart.Raise();
    ClearChats();
    GetChatPage(1);
}

void MessageHandler::ClearChats() {
    currentPage = 0;
    maxPages = -1;
}

void MessageHandler::GetAdminDetail() {
    Get("/v1/chat/getAdminDetail", [this](bool ok, const std::string& text) {
        auto reply = ok ? ReadRecord<GetAdminDetailReply>(text) : std::nullopt;
        if (!reply || !reply->status || reply->data._id.empty())
            return;
        adminId = reply->data._id;
        if (SocketManager::Instance)
            SocketManager::Instance->AdminSocketID = reply->data._id;
        // Later history replies lead here again; the static flag lets the event out only the first
        // time, after the id is stored for its listeners.
        bool known = isAdminDetailsReady;
        isAdminDetailsReady = true;
        if (!known)
            onAdminDetailsReady.Raise();
    });
}

// Unlike in Get, a missing client is answered at once with false, and the callback isn't tied to
// this object's lifetime.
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
