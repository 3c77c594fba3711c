#pragma once
// The support chat's REST side, reached through the hub's messageHandler: the history, page by page (page 1 the
// newest, each page from its oldest message to its newest), the operators' id, and the home screen's billboard, the
// operators' one-line message, which the reply carries percent-encoded in data.message. New messages travel over the
// socket (SocketManager); the inbox screen is MessageUIHandler.

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Record.h"

#include <functional>
#include <string>
#include <vector>

namespace Vantoro {

struct SocketRecievedMessage;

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

// A message as the inbox keeps it; `from` is the sender's server id.
struct ChatMessageClass {
    int type = 0;
    bool isRead = false;
    bool canRead = false;
    std::string _id;
    std::string to;
    std::string from;
    std::string value;
    VANTORO_RECORD(ChatMessageClass, type, isRead, canRead, _id, to, from, value)

    static ChatMessageClass FromSocket(const SocketRecievedMessage& message);
    // The player's own message to the operators.
    static ChatMessageClass Own(std::string text, std::string operatorId, std::string playerId);
};

struct AllMessagesReply {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    std::vector<ChatMessageClass> data;
    int totalCount = 0;
    VANTORO_RECORD(AllMessagesReply, statusCode, message, status, type, data, totalCount)
};

struct AdminData {
    std::string _id;
    std::string email;
    VANTORO_RECORD(AdminData, _id, email)
};

struct GetAdminDetailReply {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    AdminData data;
    VANTORO_RECORD(GetAdminDetailReply, statusCode, message, status, type, data)
};

class MessageHandler : public Component {
public:
    // The operators' id is known; set once, never cleared.
    static inline bool isAdminDetailsReady = false;

    // The REST base address, without a trailing "/".
    std::string serverUrl;

    Event<const AllMessagesReply&> onAllChatsReceived;
    // (ok, the reply or nullptr, the number of pages received then; -1 on a failure).
    Event<bool, const AllMessagesReply*, int> onPageChatsReceived;
    // The operators' id has just become known.
    Event<> onAdminDetailsReady;

    // The operators' id once known (the socket client keeps it too, as AdminSocketID).
    std::string adminId;
    // Pages received, and the number of pages (-1 until the first page has come).
    int currentPage = 0;
    int maxPages = -1;

    // After a sign-in: the inbox empties and the history starts again at page 1.
    void StartHistory();
    Event<> onHistoryRestart;

    // False, and nothing is sent, when every page has been received.
    bool GetChatPage(int index);
    void GetAllChats();
    void ClearChats();
    // The transport's result and the raw reply text, once.
    virtual void GetBillboardMessage(std::function<void(bool ok, std::string text)> onGetMessage);

    // How many pages a history of `total` messages takes at `perPage` a page; none when a page holds none.
    static int PageCount(int total, int perPage);

private:
    void GetAdminDetail();
    void Get(const std::string& path, std::function<void(bool ok, std::string text)> answer);
};

} // namespace Vantoro
