#include "services/social/MessageUIHandler.h"

#include "core/Player.h"
#include "engine/Json.h"
#include "engine/Texture.h"
#include "services/social/SocketManager.h"

#include <algorithm>

namespace Vantoro {

namespace {

std::string OperatorId(const MessageHandler* handler) {
    if (SocketManager::Instance && !SocketManager::Instance->AdminSocketID.empty())
        return SocketManager::Instance->AdminSocketID;
    return handler ? handler->adminId : std::string();
}

} // namespace

std::string MessageUIHandler::UnreadText(int count) {
    return count >= 100 ? "99+" : std::to_string(count);
}

bool MessageUIHandler::IsMine(const ChatMessageClass& message) {
    const std::string& me = Carrom::Player::PlayerData().playerServerId;
    return !me.empty() && message.from == me;
}

void MessageUIHandler::OnEnable() {
    if (!socketManager)
        socketManager = SocketManager::Instance;
    if (messageHandler) {
        whileEnabled += messageHandler->onAllChatsReceived.Add(
            [this](const AllMessagesReply& reply) { OnAllMessagesReceived(reply); });
        whileEnabled += messageHandler->onPageChatsReceived.Add(
            [this](bool ok, const AllMessagesReply* reply, int page) { OnPageReceived(ok, reply, page); });
        whileEnabled += messageHandler->onAdminDetailsReady.Add([this] { OnAdminDetailsReady(); });
        whileEnabled += messageHandler->onHistoryRestart.Add([this] { ClearChatsData(); });
    }
    if (socketManager) {
        whileEnabled += socketManager->onMessageReceived.Add([this](const SocketRecievedMessage& message) {
            OnSocketMessageReceived(ChatMessageClass::FromSocket(message));
        });
        whileEnabled += socketManager->onReceivedUnreadCount.Add([this](int count) { OnReceiveUnreadCount(count); });
    }
}

void MessageUIHandler::OnDisable() {
    whileEnabled.Clear();
}

void MessageUIHandler::Loading(bool show) {
    if (toggleLoading)
        toggleLoading(show);
}

// Ids are the services'; the player's own messages have none until the history brings them back, so those are
// matched by their text among the own messages without an id.
bool MessageUIHandler::Known(const ChatMessageClass& message) const {
    auto same = [&](const ChatMessageClass& shown) {
        if (!message._id.empty())
            return shown._id == message._id;
        return false;
    };
    return std::any_of(allMessages.begin(), allMessages.end(), same) ||
           std::any_of(tempList.begin(), tempList.end(), same);
}

void MessageUIHandler::PublishList() {
    if (!loopScrollView)
        return;
    // The divider marks the boundary below the newest unread messages: it sits above the oldest of them.
    Json list = Json::Array();
    for (std::size_t index = 0; index < allMessages.size(); ++index) {
        Json entry = Json::Object();
        entry.Set("isMe", IsMine(allMessages[index]));
        entry.Set("message", allMessages[index].value);
        entry.Set("divider", unreadMessages > 0 && static_cast<int>(index) == unreadMessages - 1);
        list.Push(std::move(entry));
    }
    loopScrollView.Call("setMessages", {list.Dump()});
}

void MessageUIHandler::SetMyDP(std::shared_ptr<Texture> texture) {
    myPicture = std::move(texture);
    if (loopScrollView)
        loopScrollView.Set("myPicture", myPicture ? myPicture->Address() : std::string());
}

void MessageUIHandler::ToggleNoMessagesImage() {
    noMessagesGO.SetActive(allMessages.empty());
    chatInputParent.SetActive(!allMessages.empty());
}

void MessageUIHandler::UpdateSeeMore() {
    seeMoreButton.SetActive(currentPage < maxPagesCount && !allMessages.empty());
}

void MessageUIHandler::UpdateBadge(int count) {
    badgeGO.SetActive(count > 0);
    unreadMessagesCount.SetText(UnreadText(count));
}

void MessageUIHandler::InsertShown(const ChatMessageClass& message, int position) {
    if (message.value.empty())
        return;
    lastAddedMessage = message;
    position = std::clamp(position, 0, static_cast<int>(allMessages.size()));
    allMessages.insert(allMessages.begin() + position, message);
}

void MessageUIHandler::PopulateAllMessages(bool /*isPageMessage*/,
                                           const std::function<void(int position)>& onPopulated) {
    Loading(true);
    // What waits is history, older than everything shown (the socket's messages are shown as they come), so it goes
    // behind it, whether it is a page asked for now or the first page shown when the inbox opens.
    int position = static_cast<int>(allMessages.size());
    for (const ChatMessageClass& message : tempList)
        InsertShown(message, position);
    tempList.clear();
    PublishList();
    loopScrollView.Call("positionAt", {0.0});
    Loading(false);
    ToggleNoMessagesImage();
    StopRoutine(readMark);
    readMark = StartRoutine(ReadMarkWait());
    UpdateSeeMore();
    if (onPopulated)
        onPopulated(position);
}

Routine MessageUIHandler::ReadMarkWait() {
    co_await Wait(READ_MARK_WAIT);
    auto newest = std::find_if(allMessages.begin(), allMessages.end(),
                               [](const ChatMessageClass& message) { return !message._id.empty(); });
    if (newest != allMessages.end() && socketManager)
        socketManager->SendLastReadMessage(newest->_id);
    badgeGO.SetActive(false);
}

void MessageUIHandler::FetchMesseges() {
    // Opening the inbox shows the newest message.
    PopulateAllMessages(false, [this](int) { loopScrollView.Call("positionAt", {0.0}); });
}

void MessageUIHandler::OnPageReceived(bool ok, const AllMessagesReply* reply, int pageNumber) {
    if (!ok || !reply) {
        // A page that didn't come is asked again by the next see-more: no page is skipped.
        if (currentPage > 0 && currentPage > (messageHandler ? messageHandler->currentPage : 0))
            --currentPage;
        UpdateSeeMore();
        Loading(false);
        return;
    }
    currentPage = pageNumber;
    if (pageNumber == 1) {
        itemsInAPage = static_cast<int>(reply->data.size());
        maxPagesCount = MessageHandler::PageCount(reply->totalCount, itemsInAPage);
    }
    TakeHistory(reply->data);
    if (messagingUIView.IsVisible())
        PopulateAllMessages(true, [this](int position) {
            loopScrollView.Call("positionAt", {double(position)});
            Loading(false);
        });
    else
        UpdateSeeMore();
}

void MessageUIHandler::OnAllMessagesReceived(const AllMessagesReply& reply) {
    TakeHistory(reply.data);
}

// History waits to be shown unless the socket already brought it. The badge counts what is unread of both: an
// answer that came over the socket while the inbox was closed is still unread when its page arrives.
void MessageUIHandler::TakeHistory(const std::vector<ChatMessageClass>& messages) {
    int unreadShown = 0;
    for (const ChatMessageClass& message : messages) {
        if (!Known(message))
            tempList.push_back(message);
        else if (!message.isRead && std::none_of(tempList.begin(), tempList.end(),
                                                 [&](const ChatMessageClass& held) { return held._id == message._id; }))
            ++unreadShown;
    }
    unreadMessages = unreadShown + static_cast<int>(std::count_if(tempList.begin(), tempList.end(),
                                                                  [](const auto& held) { return !held.isRead; }));
    UpdateBadge(unreadMessages);
}

void MessageUIHandler::OnSocketMessageReceived(const ChatMessageClass& message, bool) {
    if (Known(message))
        return;
    InsertShown(message, 0);
    if (messagingUIView.IsVisible()) {
        PublishList();
        loopScrollView.Call("positionAt", {0.0});
        ToggleNoMessagesImage();
        ResetUnread();
        if (socketManager && !message._id.empty())
            socketManager->SendLastReadMessage(message._id);
    }
}

void MessageUIHandler::OnReceiveUnreadCount(int count) {
    UpdateBadge(count);
    unreadMessages = count;
}

void MessageUIHandler::ResetUnread() {
    bool shown = unreadMessages > 0;
    unreadMessages = 0;
    if (shown)
        PublishList();
}

void MessageUIHandler::SendMyMessage() {
    std::string text = chatInput.Text();
    if (text.empty())
        return;
    chatInput.SetText("");
    SendText(std::move(text));
}

void MessageUIHandler::SendText(const std::string& text) {
    if (text.empty())
        return;
    if (MessageHandler::isAdminDetailsReady && socketManager)
        socketManager->SendSocketMessage(text);
    else
        unsent.push_back(text);
    InsertShown(ChatMessageClass::Own(text, OperatorId(messageHandler), Carrom::Player::PlayerData().playerServerId),
                0);
    ResetUnread();
    PublishList();
    loopScrollView.Call("positionAt", {0.0});
    ToggleNoMessagesImage();
}

void MessageUIHandler::OnAdminDetailsReady() {
    std::vector<std::string> waiting = std::move(unsent);
    unsent.clear();
    for (std::string& text : waiting) {
        if (socketManager)
            socketManager->SendSocketMessage(std::move(text));
    }
}

void MessageUIHandler::LoadNextPage() {
    if (currentPage < maxPagesCount && messageHandler) {
        ++currentPage;
        if (messageHandler->GetChatPage(currentPage))
            Loading(true);
        else
            --currentPage;
    }
    UpdateSeeMore();
}

void MessageUIHandler::GotoLastMessage() {
    PublishList();
    loopScrollView.Call("positionAt", {0.0});
}

void MessageUIHandler::ClearChatsData() {
    tempList.clear();
    allMessages.clear();
    unsent.clear();
    unreadMessages = 0;
    currentPage = 0;
    itemsInAPage = 0;
    maxPagesCount = 0;
    if (messageHandler)
        messageHandler->ClearChats();
    PublishList();
}

} // namespace Vantoro
