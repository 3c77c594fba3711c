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

void MessageUIHandler::PopulateAllMessages(bool /*isPageMessage*/, std::function<void(int position)> onPopulated) {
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

// Everything shown as the wait began is read, the answers the socket brought at sign-in (which sit above the
// history's first page though they may be older) and the history alike: the mark names no message, which marks
// all. When an answer came during the wait, after the inbox may have closed, the mark names the one that was on
// top instead, and what came after it stays unread.
Routine MessageUIHandler::ReadMarkWait() {
    auto top = std::find_if(allMessages.begin(), allMessages.end(),
                            [](const ChatMessageClass& message) { return !message._id.empty(); });
    std::string seen = top == allMessages.end() ? std::string() : top->_id;
    co_await Wait(READ_MARK_WAIT);
    auto now = std::find_if(allMessages.begin(), allMessages.end(),
                            [](const ChatMessageClass& message) { return !message._id.empty(); });
    bool cameSince = now != allMessages.end() && now->_id != seen;
    if (!seen.empty() && socketManager)
        socketManager->SendLastReadMessage(cameSince ? seen : std::string());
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

// History waits to be shown unless the socket already brought it. The badge is the services' count of what is
// unread, which a page of history, holding only some of it, leaves as it is.
void MessageUIHandler::TakeHistory(const std::vector<ChatMessageClass>& messages) {
    for (const ChatMessageClass& message : messages)
        if (!Known(message))
            tempList.push_back(message);
}

// An answer that comes while the inbox is closed is one more unread: the services send their count only at
// sign-in, after the answers that waited for it, and after a read mark.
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
    } else if (!message.isRead && !IsMine(message)) {
        OnReceiveUnreadCount(unreadMessages + 1);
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

void MessageUIHandler::SendText(std::string text) {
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
