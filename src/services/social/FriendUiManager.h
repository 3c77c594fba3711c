#pragma once
// The friends screen: three lists of player rows (the player's friends, the challenges the player has received, and
// the results of a user search), the rows' buttons, and the in-game notification popup for the push messages about
// friends, challenges and rematches. Every server operation goes through the friends REST client (FriendSystem),
// and this component keeps the rows in step with its results.
//
// Operations are spread over two files: FriendLists.cpp (the lists and rows) and FriendNotifications.cpp (push
// messages, the notification popup and the coin check before a challenge or a rematch).
//
// A row is a FriendInfoUI: the record it shows and its state, kept for every entry of a list. The screen's list view
// builds widgets only for the rows in sight and reuses them as the list scrolls, so a list of thousands costs no
// more to show than a screenful; the view is told of every change through its model calls (RowList). A row's buttons
// reach the game as actions naming the row's player, and an action for a row that is gone does nothing.
//
// Names and texts that come from players are shown literally: the rows and the popup set them as plain text.
// While the component is enabled it follows the friends client's results and the push messages; disabled, a push
// message is not handled here.

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Views.h"
#include "engine/Widgets.h"
#include "services/messaging/FirebaseHandler.h"
#include "services/social/FriendRecords.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantoro {

class Texture;
class FriendSystem;
class FriendUiManager;

enum class FriendUiState {
    ADD_FRIEND = 0,
    CHALLENGE_FRIEND = 1,
    SENT_CHALLENGE = 2,
    ACCEPT_CHALLENGE = 3,
    DECLINE_CHALLENGE = 4,
    REMOVE_FRIEND = 5,
};

// One row of a list.
class FriendInfoUI {
public:
    FriendUiState state = FriendUiState::ADD_FRIEND;
    bool isChallenged = false;
    // The row's server user id.
    std::string PlayerID;
    // Shown by the list, or hidden by the name filter.
    bool shown = true;
    // The row's own picture, once its download has arrived.
    std::shared_ptr<Texture> playerTex;
    bool pictureAsked = false;
    FriendUiManager* friendUiManager = nullptr;
    FriendData data;

    void SetFriendUiState(FriendUiState newState, const FriendData& friendData, FriendUiManager* manager);
    void ChangeFriendUiState(FriendUiState newState);

    // The row's buttons.
    void AddFriend();
    void AcceptChallenge();
    void DeclineChallenge();
    void RemoveFriend();
    void Challenge();
    void Spectate();
};

using FriendRows = std::vector<std::shared_ptr<FriendInfoUI>>;

// The list view of one list: its widget, told the rows it shows (only those the filter shows, in order).
class RowList {
public:
    Widget view;

    void Publish(const FriendRows& rows) const;
    // One row changed; nothing when the filter hides it.
    void Refresh(const FriendRows& rows, const FriendInfoUI& row) const;
    static std::string RowText(const FriendInfoUI& row);
};

// The in-game notification popup.
struct NotificationUI {
    View notificationView;
    Label title;
    Label body;
    Image avatar;
    Button okButton;
    Button cancelButton;
    Label okButtonText;
    Label cancelButtonText;
};

class FriendUiManager : public Component {
public:
    // An accepted challenge yields a room; the hub joins it.
    static inline Event<const Carrom::RoomData&> onRecievedGame;
    // The player chose to challenge a friend; the table screen shows the tables and calls OnSelectChallengeTheme.
    static inline Event<> onChallengeFriend;
    // The app was opened from a notification; the screens keep the record and act on it once signed in.
    static inline Event<const FriendNotificationData&> onAppOpenedThroughNotification;

    // Set with the scene.
    View loadingScreen;
    InputField addFriendField;
    InputField searchField;
    RowList friendListParent;
    RowList challengeListParent;
    RowList searchListParent;
    Toggle friendToggle;
    Toggle challengeToggle;
    Widget friendTab;
    Widget challengeTab;
    NotificationUI notificationUI;
    // What the popup shows when the sender has no picture, or until it arrives: an art file or a texture address.
    std::string NotificationUIDefaultProfilePic;
    std::shared_ptr<Texture> notificationPicture;

    FriendRows friendList;
    FriendRows challengeList;
    FriendRows searchList;
    // The player the last add, remove, challenge, accept or decline concerned.
    std::string playerID;
    bool currentRemoveState = false;

    void OnEnable() override;
    void OnDisable() override;

    // Requests (FriendLists.cpp).
    void AddFriend(const std::string& id);
    void Challenge(const std::string& id);
    void AcceptChallenge(const std::string& id);
    void DeclineChallenge(const std::string& id);
    void RemoveFriend(const std::string& id);
    void OnSelectChallengeTheme(int theme);
    void AddFriendSearch();

    // The screen's controls.
    void ToggleLoading(bool show);
    void ShowFriends();
    void ShowChallenges();
    void ShowFriendList();
    void ShowChallengedList();
    void ToggleRemoveState();
    void OnEditSearchFriendList();
    void OnSearchScreenExit();
    // The row buttons' actions, as a list view queues them: (action, player id). The row is looked for in the list
    // whose view sent it, since one player may have a row in two lists (a friend who challenged the player).
    void OnRowAction(const FriendRows& rows, std::string_view action, const std::string& id);

    // Result handlers.
    void OnAddFriend(bool ok);
    void OnRemoveFriend(bool ok);
    void OnSearchUser(bool ok, const std::vector<FriendData>* list);
    void OnGetFriendsList(bool ok, const std::vector<FriendData>* list);
    void OnGetChallengesList(bool ok, const std::vector<FriendData>* list);
    void OnChallengeFriend(bool ok, const ChallengeFriendData* challenge);
    void OnAcceptChallenge(bool ok, const Carrom::RoomData* room);
    void OnDeclineChallenge(bool ok);

    // Push messages and the notification popup (FriendNotifications.cpp).
    void OnFirebaseMessageReceived(const PushData& data, bool inGameMessage);
    // The message's record, or nothing when a number in it is not a decimal integer in its field's range.
    static std::optional<FriendNotificationData> ReadNotification(const PushData& data);
    void ShowNotification(std::string_view title, std::string_view body, std::function<void()> okButtonCallback,
                          std::function<void()> cancelButtonCallback, std::string_view okButtonText,
                          std::string_view cancelButtonText, bool autoHidePopup, std::string profileImageUrl);
    void HidePopup();
    // Shows "has rejected your rematch request" under playerName, with an OK button, and ends the rematch or the
    // challenge that nobody answered.
    virtual void RejectFriendChallenge(const std::string& playerName, const FriendNotificationData* notifData);
    void ReplyToRematch(bool Accepted, const std::string& OpponentID);
    // Calls onHaveEnoughCoins when the player's coins pay the table's fee, else onNotEnoughCoins and the coins popup.
    // A table number that names no table pays nothing and plays nothing.
    void TryAndPlayGame(int bet, const std::string& id, std::function<void()> onHaveEnoughCoins,
                        std::function<void()> onNotEnoughCoins);
    void OnAppOpenedThroughNotification(const FriendNotificationData& notificationData);

    // Whether a shown name holds the filter, in any letter case; the filter is trimmed, and an empty one matches all.
    static bool NameMatches(std::string_view name, std::string_view filter);
    // The row that shows a player in a list, or nullptr.
    static std::shared_ptr<FriendInfoUI> FindRow(const FriendRows& rows, std::string_view id);

private:
    // Shows the loader and keeps the player a request concerns; the friends client, or nullptr.
    FriendSystem* BeginRequest(const std::string& id);
    // Leaves the remove state and clears the name filter before a list is fetched; the friends client, or nullptr.
    FriendSystem* BeginListFetch();
    void SelectTab(bool friends);
    std::shared_ptr<FriendInfoUI> CreateRow(FriendRows& rows, FriendUiState state, const FriendData& friendData);
    void MergeList(FriendRows& rows, const std::vector<FriendData>& list, bool refill);
    // A list reply: refill takes the states from the records (friends), else each new row is a challenge to answer.
    void OnGetList(FriendRows& rows, bool ok, const std::vector<FriendData>* list, bool refill);
    // Takes the row of the player the last request concerned out of the list.
    void DropRow(FriendRows& rows, const RowList& view);
    void SetSearchFieldEditable(bool editable);
    void RefreshRow(const FriendInfoUI& row);
    void PublishAll();
    void AskPicture(const std::shared_ptr<FriendInfoUI>& row);
    Routine HideAfter(float seconds);

    Subscriptions whileEnabled;
};

} // namespace Vantoro
