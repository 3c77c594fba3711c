/*
 * Builds the social side of the game: the friends screen with its notice, the support inbox and
 * the opponent's profile card. AddSocial creates the components first, then three wiring functions
 * look up the named widgets in the view tree, store them in those components and attach the
 * handlers. The handles of those handlers are mostly gathered in one SocialLinks component, so
 * they last beyond the wiring. Taps on list rows come back from the views as JSON and are passed
 * on to the friends screen or the card. Last, the friend client's results refresh the list, and
 * accepted challenges go to the hub.
 */
#include "scenes/SocialScene.h"

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Views.h"
#include "match/GameManager.h"
#include "scenes/ButtonWiring.h"
#include "screens/UiManager.h"
#include "services/social/FriendSystem.h"
#include "services/social/FriendUiManager.h"
#include "services/social/MessageHandler.h"
#include "services/social/MessageUIHandler.h"
#include "services/social/OpponentProfile.h"
#include "services/social/SocketManager.h"

namespace Vantoro::Scenes {

using namespace Carrom;

namespace {

// What the scene ties together for the life of the screens: the friends screen's events that other parts answer.
class SocialLinks : public Component {
public:
    // Subscriptions to the program's own events, apart from the view signals below.
    Subscriptions links;
    // The buttons the scene wires: a button's actions live as long as a handle of it.
    std::vector<Button> buttons;
    // Connections to signals of the views, such as a row's tap or an accepted text field.
    std::vector<Subscription> signals;
};

// Only the view is filled in; the rest of the list keeps its defaults. The name has to exist
// within the given scope.
RowList FindList(UiNode scope, std::string_view name) {
    RowList list;
    list.view = Widget::Require<Widget>(scope, name);
    return list;
}

// A list view's queued row actions, handed to the screen one by one.
void ListenToRows(SocialLinks& links, FriendUiManager& friends, OpponentProfile& card, const RowList& list,
                  const FriendRows FriendUiManager::*rows) {
    // The view is copied into the handler, because the list passed in is only a reference.
    Widget view = list.view;
    // Weak handles, because a row's signal may still arrive when the friends screen or the card is
    // gone.
    Weak<FriendUiManager> screen(&friends);
    Weak<OpponentProfile> profile(&card);
    links.signals.push_back(view.Connect("rowAction", [view, screen, profile, rows] {
        // The view answers with an array of pairs, action first and player id second. For
        // [["profile","17"]] the loop below runs once and opens the card of player 17.
        auto actions = Json::Parse(AsText(view.Call("takeActions")));
        // Text that does not parse, or a friends screen that is gone, ends the handler with no
        // action run, not even one meant for the card.
        if (!actions || !screen)
            return;
        if (const Json::Array* entries = actions->GetArray())
            for (const Json& entry : *entries) {
                const Json::Array* pair = entry.GetArray();
                // An entry that is not exactly two strings is skipped alone; those after it still
                // run.
                if (!pair || pair->size() != 2 || !(*pair)[0].GetString() || !(*pair)[1].GetString())
                    continue;
                const std::string& action = *(*pair)[0].GetString();
                const std::string& id = *(*pair)[1].GetString();
                if (action == "profile") {
                    // The card takes this action itself. Without a card it is dropped, and in
                    // neither case does it reach the friends screen.
                    if (profile)
                        profile->ShowPlayer(id);
                    continue;
                }
                // The member pointer picks the rows at the time of the tap, so the action meets
                // the list as it is then, not as it was at wiring.
                screen->OnRowAction((*screen).*rows, action, id);
            }
    }));
}

// Fills the fields of the friends screen before attaching handlers that use them. The handlers
// hold plain references to friends and ui, so both must outlive the connections.
void WireFriends(Engine& engine, UiNode root, SocialLinks& links, FriendUiManager& friends, OpponentProfile& card,
                 UiManager& ui) {
    ViewSystem& views = engine.Views();
    View screen = views.Require(root, "friendsView", false, std::string(Constants::SHOW_HOME_SCREEN_GE));
    UiNode node = screen.Node();
    friends.loadingScreen = views.Require(node, "friendsLoadingScreen", true);
    friends.addFriendField = Widget::Require<InputField>(node, "addFriendField");
    friends.searchField = Widget::Require<InputField>(node, "searchField");
    friends.friendListParent = FindList(node, "friendListView");
    friends.challengeListParent = FindList(node, "challengeListView");
    friends.searchListParent = FindList(node, "searchListView");
    friends.friendToggle = Widget::Require<Toggle>(node, "friendToggle");
    friends.challengeToggle = Widget::Require<Toggle>(node, "challengeToggle");
    friends.friendTab = Widget::Require<Widget>(node, "friendTab");
    friends.challengeTab = Widget::Require<Widget>(node, "challengeTab");
    // The three list views must be found by now, because ListenToRows copies the view out of each
    // list when it is called.
    ListenToRows(links, friends, card, friends.friendListParent, &FriendUiManager::friendList);
    ListenToRows(links, friends, card, friends.challengeListParent, &FriendUiManager::challengeList);
    ListenToRows(links, friends, card, friends.searchListParent, &FriendUiManager::searchList);

    // The wiring is given the vector of SocialLinks, so the button handles stay alive after this
    // function returns.
    ButtonWiring wire(links.buttons);
    // The search view sits inside the friends view, so it is looked up from that node. Its handle
    // is copied into the handlers that show and hide it.
    View search = views.Require(node, "addFriendView", true);
    wire(node, "friendsBackButton", [&ui] { ui.ShowHomeScreen(); });
    wire(node, "removeModeButton", [&friends] { friends.ToggleRemoveState(); });
    wire(node, "addFriendButton", [search] { search.Show(); });
    wire(search.Node(), "addFriendBackButton", [&friends, search] {
        // The friends screen is told of the exit while the search view is still showing.
        friends.OnSearchScreenExit();
        search.Hide();
    });
    wire(search.Node(), "searchButton", [&friends] { friends.AddFriendSearch(); });
    // Accepting the text in the field does the same as tapping the search button.
    links.signals.push_back(Widget(friends.addFriendField.Node(), "addFriendField").Connect("accepted", [&friends] {
        friends.AddFriendSearch();
    }));
    // Runs on each change of the text, so the friend list follows the typing without a button.
    links.signals.push_back(Widget(friends.searchField.Node(), "searchField").Connect("textChanged", [&friends] {
        friends.OnEditSearchFriendList();
    }));
    // A tab answers its tap. Its value changes too when the other tab's list sets both, and answering that would
    // have each list set the other's tab again, without end.
    links.signals.push_back(friends.friendToggle.Connect("toggled", [&friends] { friends.ShowFriends(); }));
    links.signals.push_back(friends.challengeToggle.Connect("toggled", [&friends] { friends.ShowChallenges(); }));

    // The table of a challenge is chosen on the table screen, which hands it back to this one.
    ui.enabledSubscriptions.push_back([](UiManager& screens) {
        // The entry is a function that makes the subscription, so nothing is subscribed yet. It
        // belongs to whoever calls the function, not to SocialLinks.
        return FriendUiManager::onChallengeFriend.Add([&screens] { screens.OnChallengeFriend(); });
    });

    // Into the screen from home, whose button the home screens send there: the lists are asked for afresh.
    links.links += engine.Views().eventSent.Add([&friends](const std::string& event) {
        if (event == Constants::PLAY_WITH_FRIENDS_GE)
            friends.ShowFriends();
    });

    // A reference, so the widgets found below land in the friends screen's own notice.
    NotificationUI& notice = friends.notificationUI;
    notice.notificationView = views.Require(root, "notificationView", true);
    UiNode noticeNode = notice.notificationView.Node();
    notice.title = Widget::Require<Label>(noticeNode, "notificationTitle");
    notice.body = Widget::Require<Label>(noticeNode, "notificationBody");
    notice.avatar = Widget::Require<Image>(noticeNode, "notificationAvatar");
    notice.okButton = Widget::Require<Button>(noticeNode, "notificationOkButton");
    notice.cancelButton = Widget::Require<Button>(noticeNode, "notificationCancelButton");
    // The label and the button are two handles on the same node: setting this text changes the
    // button's caption. The cancel pair works the same way.
    notice.okButtonText = Widget::Require<Label>(noticeNode, "notificationOkButton");
    notice.cancelButtonText = Widget::Require<Label>(noticeNode, "notificationCancelButton");
}

// Works on two views: the inbox itself and the home screen, which carries the support button and
// the unread badge.
void WireInbox(Engine& engine, UiNode root, SocialLinks& links, MessageUIHandler& inbox, UiManager& ui) {
    ViewSystem& views = engine.Views();
    inbox.messagingUIView = views.Require(root, "messagingUIView", false, std::string(Constants::SHOW_HOME_SCREEN_GE));
    UiNode node = inbox.messagingUIView.Node();
    inbox.loopScrollView = Widget::Require<Widget>(node, "messageListView");
    inbox.noMessagesGO = Widget::Require<Widget>(node, "noMessagesGO");
    inbox.seeMoreButton = Widget::Require<Widget>(node, "seeMoreButton");
    inbox.chatInput = Widget::Require<InputField>(node, "chatInput");
    inbox.chatInputParent = Widget::Require<Widget>(node, "chatInputParent");
    // The home screen's view must already be set in ui, since three widgets are looked up inside
    // it.
    UiNode home = ui.mainScreenUI.mainScreenView.Node();
    inbox.badgeGO = Widget::Require<Widget>(home, "badgeGO");
    inbox.unreadMessagesCount = Widget::Require<Label>(home, "unreadMessagesCount");
    // The inbox reaches the loading screen through this function and needs no pointer to the
    // screens.
    inbox.toggleLoading = [&ui](bool show) { ui.ToggleLoading(show, true); };
    // Both live on the screens' object.
    ui.setMyDP = [&inbox](std::shared_ptr<Texture> picture) { inbox.SetMyDP(std::move(picture)); };

    ButtonWiring wire(links.buttons);
    // Each opening through this button asks for the messages again, after the event for the inbox
    // has been sent.
    wire(home, "supportButton", [&engine, &inbox] {
        engine.Views().Send(SHOW_SUPPORT_INBOX);
        inbox.FetchMesseges();
    });
    wire(node, "inboxBackButton", [&ui] { ui.ShowHomeScreen(); });
    wire(node, "sendButton", [&inbox] { inbox.SendMyMessage(); });
    wire(node, "seeMoreButton", [&inbox] { inbox.LoadNextPage(); });
    links.signals.push_back(
        Widget(inbox.chatInput.Node(), "chatInput").Connect("accepted", [&inbox] { inbox.SendMyMessage(); }));
}

// Fills the card's fields from its view, then attaches its buttons. AddSocial reads the stored
// view afterwards, so this has to run before that.
void WireCard(Engine& engine, UiNode root, SocialLinks& links, OpponentProfile& card, UiManager& ui) {
    View view = engine.Views().Require(root, "opponentProfileView", true);
    UiNode node = view.Node();
    OpponentViewInfoUI& fields = card.opponentViewInfoUI;
    fields.playerViewInfo = view;
    fields.playerName = Widget::Require<Label>(node, "playerName");
    fields.playerUsername = Widget::Require<Label>(node, "playerUsername");
    fields.userLevel = Widget::Require<Label>(node, "userLevel");
    fields.experienceSlider = Widget::Require<Slider>(node, "experienceSlider");
    fields.playerPhoto = Widget::Require<Image>(node, "playerPhoto");
    fields.photoLoading = Widget::Require<Widget>(node, "photoLoading");
    fields.playerTotalGold = Widget::Require<Label>(node, "playerTotalGold");
    fields.playerStriker = Widget::Require<Image>(node, "playerStriker");
    fields.playerPuck = Widget::Require<Image>(node, "playerPuck");
    fields.countryFlagImage = Widget::Require<Label>(node, "countryFlagImage");
    // Both fields share one label, so a change made through either shows in the other.
    fields.countryFlagMaskImage = fields.countryFlagImage;
    fields.addFriendButtonGO = Widget::Require<Widget>(node, "addFriendButtonGO");
    fields.removeFriendButtonGO = Widget::Require<Widget>(node, "removeFriendButtonGO");
    fields.gamesWonCount = Widget::Require<Label>(node, "gamesWonCount");
    fields.WinRateCount = Widget::Require<Label>(node, "WinRateCount");
    fields.CurrentWinStreak = Widget::Require<Label>(node, "CurrentWinStreak");
    fields.BestWinStreakCount = Widget::Require<Label>(node, "BestWinStreakCount");
    fields.tournamentsPlayedCount = Widget::Require<Label>(node, "tournamentsPlayedCount");
    fields.lastTournamentRank = Widget::Require<Label>(node, "lastTournamentRank");
    fields.bestTournamentRank = Widget::Require<Label>(node, "bestTournamentRank");
    fields.tournamentsWonCount = Widget::Require<Label>(node, "tournamentsWonCount");

    Popup frame = Popup::Find(root, "opponentProfileView");
    // The popup's buttons go by position. The middle one is switched off, and the first and last
    // both close the card.
    frame.buttons[1].SetActive(false);
    for (std::size_t k : {std::size_t{0}, std::size_t{2}}) {
        frame.buttons[k].AddSceneAction([view] { view.Hide(); });
        // Kept so that the closing action lives on after the popup handle goes out of scope.
        links.buttons.push_back(frame.buttons[k]);
    }
    fields.addFriendButton = Widget::Require<Button>(node, "opponentAddFriendButton");
    fields.addFriendButton.AddSceneAction([&card] { card.AddFriend(); });
    // The add button is also a field of the card, while the remove button below is a local whose
    // only lasting handle here is the one in SocialLinks.
    links.buttons.push_back(fields.addFriendButton);
    auto remove = Widget::Require<Button>(node, "opponentRemoveFriendButton");
    remove.AddSceneAction([&card] { card.RemoveFriend(); });
    links.buttons.push_back(remove);
    // The opponent's box on the match screen opens his card, unless the computer plays him.
    ui.opponentProfile = &card;
    // This button belongs to the match screen and must have been found already. The action is
    // added through the handle ui holds, so none is stored here.
    ui.hUDScreenUI.player2ProfileButton.AddSceneAction([&ui] { ui.ShowOpponentPlayerProfile(); });
}

} // namespace

// Needs the hub's server address set beforehand, because each component is given it here. The
// screens must be built too, since the wiring looks into their views.
SocialParts AddSocial(Scene& scene, GameManager& hub, UiManager& ui) {
    Engine& engine = scene.GetEngine();
    UiNode root = scene.ViewRoot();

    Object& social = scene.CreateObject("FriendSystem");
    auto& client = social.AddComponent<FriendSystem>();
    client.serverUrl = hub.MATCH_SERVER_URL;
    auto& friends = social.AddComponent<FriendUiManager>();
    client.friendUiManager = &friends;
    friends.NotificationUIDefaultProfilePic = "";

    // The home screens may have made the support chat's client already, for the billboard.
    if (!hub.messageHandler) {
        auto& made = scene.CreateObject("MessageHandler").AddComponent<MessageHandler>();
        made.serverUrl = hub.MATCH_SERVER_URL;
        // Stored in the hub, so a later look at hub.messageHandler finds this one and no second is
        // made.
        hub.messageHandler = &made;
    }
    MessageHandler& history = *hub.messageHandler;

    // The inbox and the card are added to the screens' object, while the friend client, the
    // friends screen and SocialLinks sit on the object made above.
    Object& screens = ui.GetObject();
    auto& inbox = screens.AddComponent<MessageUIHandler>();
    inbox.messageHandler = &history;
    // Read once, at this moment: a socket manager that appears later is not picked up by this
    // line.
    inbox.socketManager = SocketManager::Instance;
    auto& card = screens.AddComponent<OpponentProfile>();
    card.serverUrl = hub.MATCH_SERVER_URL;
    auto& links = social.AddComponent<SocialLinks>();

    WireFriends(engine, root, links, friends, card, ui);
    WireInbox(engine, root, links, inbox, ui);
    WireCard(engine, root, links, card, ui);

    // A friend added or removed on the card opened from the friends screen shows in its list at once.
    View friendsScreen = engine.Views().Require(root, "friendsView");
    // Valid only after WireCard, which puts the view into the card.
    View cardView = card.opponentViewInfoUI.playerViewInfo;
    auto refresh = [friendsScreen, cardView, &friends](bool ok) {
        // All three must hold. A failed request changes nothing, and a card opened elsewhere, such
        // as from the match screen, leaves the hidden friends list alone.
        if (ok && cardView.IsActiveView() && friendsScreen.IsActiveView())
            friends.ShowFriendList();
    };
    links.links += client.onAddFriend.Add(refresh);
    links.links += client.onRemoveFriend.Add(refresh);

    // An accepted challenge, from either side, is joined by the hub.
    links.links += FriendUiManager::onRecievedGame.Add([&hub](const RoomData& room) { hub.OnRecievedGame(room); });
    // The history returned is the hub's message handler, whether it was made here or before.
    return {client, friends, history, inbox, card};
}

} // namespace Vantoro::Scenes
