#pragma once
// The support inbox: the conversation with the operators as a list of bubbles (index 0 the newest, at the bottom),
// the send box, the see-more button for older pages, the unread badge on the home screen, the unread divider and
// the read mark. History pages come from MessageHandler; new messages and the unread count from the socket client.
//
// The list view builds bubbles only for the messages in sight. Texts are shown literally. A page of history goes
// behind what is shown, and a message already shown (the same id) is not shown twice. A message typed before the
// operators are known is shown at once and sent as soon as they are.

#include "engine/Object.h"
#include "engine/Views.h"
#include "engine/Widgets.h"
#include "services/social/MessageHandler.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantoro {

class SocketManager;
class Texture;

class MessageUIHandler : public Component {
public:
    // How long the inbox stays open before what it shows counts as read, seconds.
    static constexpr float READ_MARK_WAIT = 1.5f;

    // Set with the scene.
    MessageHandler* messageHandler = nullptr;
    SocketManager* socketManager = nullptr;
    // The list of bubbles; its model is told every change.
    Widget loopScrollView;
    Widget noMessagesGO;
    Widget seeMoreButton;
    View messagingUIView;
    InputField chatInput;
    Widget chatInputParent;
    Label unreadMessagesCount;
    Widget badgeGO;
    // The loader the inbox raises while it waits.
    std::function<void(bool show)> toggleLoading;

    ChatMessageClass lastAddedMessage;
    // Received, not yet shown.
    std::vector<ChatMessageClass> tempList;
    // Shown; index 0 the newest.
    std::vector<ChatMessageClass> allMessages;
    // Typed before the operators were known, to be sent when they are.
    std::vector<std::string> unsent;
    int unreadMessages = 0;
    int currentPage = 0;
    int itemsInAPage = 0;
    int maxPagesCount = 0;

    void OnEnable() override;
    void OnDisable() override;

    // The inbox's controls.
    void FetchMesseges();
    void SendMyMessage();
    // Sends a text the player wrote: shown at once, sent now or when the operators are known.
    void SendText(const std::string& text);
    void LoadNextPage();
    void GotoLastMessage();
    void ClearChatsData();
    // The player's picture, shown beside the player's own messages; none shows the default face.
    void SetMyDP(std::shared_ptr<Texture> texture);
    void ResetUnread();
    void ToggleNoMessagesImage();
    void PopulateAllMessages(bool isPageMessage, const std::function<void(int position)>& onPopulated);

    // Results.
    void OnAllMessagesReceived(const AllMessagesReply& reply);
    void OnPageReceived(bool ok, const AllMessagesReply* reply, int pageNumber);
    void OnSocketMessageReceived(const ChatMessageClass& message, bool fromSocket = true);
    void OnReceiveUnreadCount(int count);
    void OnAdminDetailsReady();

    // The badge's text for an unread count.
    static std::string UnreadText(int count);
    // Whether a message is the player's own.
    static bool IsMine(const ChatMessageClass& message);

private:
    bool Known(const ChatMessageClass& message) const;
    void TakeHistory(const std::vector<ChatMessageClass>& messages);
    void InsertShown(const ChatMessageClass& message, int position);
    void PublishList();
    void UpdateSeeMore();
    void UpdateBadge(int count);
    void Loading(bool show);
    Routine ReadMarkWait();

    Subscriptions whileEnabled;
    RoutineHandle readMark;
    // Kept while the list shows it.
    std::shared_ptr<Texture> myPicture;
};

} // namespace Vantoro
