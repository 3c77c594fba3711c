/*
 * Tests the friend client and its screen, push notices, the operators' inbox and the win rate,
 * with scripted replies in place of the services. A test makes a call, answers the request it
 * sent, and checks the events raised and the rows or messages that result. The fixtures set the
 * static session token before they add components, and the inbox one also resets the static flag
 * that says the operators are known. Screen methods are also called directly, with lists built in
 * the test.
 */
#include "AccountsFixture.h"
#include "core/FakeUi.h"
#include "services/social/FriendSystem.h"
#include "services/social/FriendUiManager.h"
#include "services/social/MessageHandler.h"
#include "services/social/MessageUIHandler.h"
#include "services/social/OpponentProfile.h"
#include "services/social/SocketManager.h"

namespace Vantoro {
namespace {

using Testing::AccountsTest;
using Testing::ScriptedHttp;
using Testing::SERVER;

// The entry is joined as plain text without escaping, so an id or name must hold no quote or
// backslash. The id also serves as the user name.
std::string Friend(const std::string& id, const std::string& name, bool challenged = false) {
    return R"({"_id":")" + id + R"(","experience":100,"email":"","name":")" + name + R"(","imageUrl":"","userName":")" +
           id + R"(","isChallenged":)" + (challenged ? "true" : "false") + R"(,"region":"","port":0})";
}
// A comma goes in only once data holds something, so no entries give a valid empty array.
// statusCode stays 200 whatever status is, which lets a test refuse a request by the status field
// alone.
std::string List(const std::vector<std::string>& entries, bool status = true) {
    std::string data;
    for (const auto& entry : entries)
        data += (data.empty() ? "" : ",") + entry;
    return R"({"statusCode":200,"message":"ok","status":)" + std::string(status ? "true" : "false") +
           R"(,"type":"","data":[)" + data + "]}";
}
// It names no friend, so a client that reads it must know from its own request whom it added or
// removed.
const std::string OK =
    R"({"statusCode":200,"message":"ok","status":true,"type":"","data":{"alreadyChallenged":false,"bet":0,"challengerId":""}})";

class FriendsTest : public AccountsTest {
protected:
    // The hold lives to the end of the constructor, so it spans the wiring of serverUrl and
    // friendUiManager as well as the creation of the components.
    FriendsTest() {
        WebService::usetoken = true;
        WebService::sessionToken = "token-1";
        Engine::WakeHold hold(engine);
        Scene& scene = *engine.Scenes().Active();
        scene.CreateObject("WebService").AddComponent<WebService>();
        Object& social = scene.CreateObject("FriendSystem");
        client = &social.AddComponent<FriendSystem>();
        client->serverUrl = SERVER;
        screen = &social.AddComponent<FriendUiManager>();
        client->friendUiManager = screen;
        // A null list is noted as -1 and an empty one as 0, so the events tell a reply without a
        // list from a search that found nobody.
        kept += client->onSearchUser.Add([this](bool ok, const std::vector<FriendData>* list) {
            Note("search", ok, list ? static_cast<int>(list->size()) : -1);
        });
        // Only the presence of the data is noted, since a refused challenge may still carry some.
        kept += client->onChallengeFriend.Add(
            [this](bool ok, const ChallengeFriendData* data) { Note("challenge", ok, data != nullptr); });
    }

    struct Sent {
        std::string method, url, body;
        bool operator==(const Sent&) const = default;
    };
    // Needs at least one request to have been sent, as back() on an empty list is undefined.
    Sent Last() const {
        const HttpRequest& request = http.Requests().back().request;
        return {request.method, request.url, request.body};
    }
    // A hidden row gets a suffix, so comparing with bare ids checks the order of the rows and that
    // all of them are shown.
    std::vector<std::string> Ids(const FriendRows& rows) const {
        std::vector<std::string> ids;
        for (const auto& row : rows)
            ids.push_back(row->PlayerID + (row->shown ? "" : " hidden"));
        return ids;
    }

    FriendSystem* client = nullptr;
    FriendUiManager* screen = nullptr;
};

TEST_F(FriendsTest, EachOperationSendsItsRequestWithTheSession) {
    Step();
    struct Case {
        std::function<void()> call;
        Sent expected;
    };
    // The id "a b/c" goes out as a%20b%2Fc, so its slash does not start another segment. One bet
    // of 3 fills both bet and themeIndex. Accepting goes to v2 with the app's version, declining
    // to v1 with an empty one.
    const Case CASES[] = {
        {[&] { client->AddFriend("f1"); }, {"POST", SERVER + "/v1/friend/addFriend", R"({"friendId":"f1"})"}},
        {[&] { client->RemoveFriend("a b/c"); }, {"DELETE", SERVER + "/v1/friend/removeFriend/a%20b%2Fc", ""}},
        {[&] { client->SearchUser("asha"); }, {"POST", SERVER + "/v1/friend/searchUser", R"({"search":"asha"})"}},
        {[&] { client->GetFriendList(); }, {"GET", SERVER + "/v1/friend/getFriends", ""}},
        {[&] { client->GetChallengeList(); }, {"GET", SERVER + "/v1/friend/getChallenges", ""}},
        {[&] { client->ChallengeFriend("f1", 3); },
         {"POST", SERVER + "/v1/friend/challengeFriend", R"({"friendId":"f1","bet":3,"themeIndex":3})"}},
        {[&] { client->AcceptChallenge("f1"); },
         {"POST", SERVER + "/v2/friend/acceptChallenge",
          R"({"challengerId":"f1","version":")" + device.AppVersion() + R"("})"}},
        {[&] { client->DeclineChallenge("f1"); },
         {"POST", SERVER + "/v1/friend/declineChallenge", R"({"challengerId":"f1","version":""})"}},
    };
    // There is no step between the call and the look at the last request, so each operation must
    // hand over its request before it returns.
    for (const Case& c : CASES) {
        c.call();
        EXPECT_EQ(Last(), c.expected) << c.expected.url;
        const auto& headers = http.Requests().back().request.headers;
        // The name is matched exactly in lower case, and the value is the bare session token with
        // no scheme before it.
        auto authorization = std::find_if(headers.begin(), headers.end(),
                                          [](const auto& header) { return header.first == "authorization"; });
        ASSERT_NE(authorization, headers.end()) << c.expected.url;
        EXPECT_EQ(authorization->second, "token-1") << c.expected.url;
    }

    // An id that can't be one segment of an address is not sent at all, and fails.
    std::size_t before = http.Requests().size();
    // Starts as true, so finding it false proves that the handler ran and was told of a failure.
    bool removed = true;
    kept += client->onRemoveFriend.Add([&](bool ok) { removed = ok; });
    client->RemoveFriend("..");
    Step(2);
    EXPECT_EQ(http.Requests().size(), before);
    EXPECT_FALSE(removed);
}

TEST_F(FriendsTest, ASearchThatFailsLeavesNoEarlierResultsOnScreen) {
    Step();
    client->SearchUser("bil");
    Answer("/v1/friend/searchUser", List({Friend("a", "Bilal"), Friend("b", "Bilkis")}));
    // The two results must be on screen first, or an empty list after the failure would prove
    // nothing.
    ASSERT_EQ(screen->searchList.size(), 2u);
    for (HttpResponse failure : {ScriptedHttp::Status(400), ScriptedHttp::Unreachable()}) {
        client->SearchUser("bilal");
        Answer("/v1/friend/searchUser", failure);
        EXPECT_TRUE(screen->searchList.empty()) << failure.status;
    }
}

TEST_F(FriendsTest, RepliesAreReadByTheirStatusAndKeepTheFriendCache) {
    Step();
    client->SearchUser("x");
    Answer("/v1/friend/searchUser", List({Friend("a", "A")}, false));
    client->SearchUser("x");
    Answer("/v1/friend/searchUser", ScriptedHttp::Unreachable());
    client->ChallengeFriend("a", 1);
    Answer("/v1/friend/challengeFriend",
           R"({"statusCode":403,"message":"no","status":false,"type":"","data":{"alreadyChallenged":false}})");
    // A refused search empties the results; a search that failed leaves them; a refused challenge keeps its data.
    EXPECT_EQ(events, (std::vector<std::string>{"search True -1", "search False -1", "challenge False True"}));

    const std::string twoFriends = List({Friend("a", "A"), Friend("b", "B")});
    // The same list is taken twice because the cache goes by id: the second reply must leave two
    // friends, not four.
    for (int reply = 0; reply < 2; ++reply) {
        client->GetFriendList();
        Answer("/v1/friend/getFriends", twoFriends);
        EXPECT_EQ(client->Friends.size(), 2u);
    }
    client->RemoveFriend("a");
    Answer("/v1/friend/removeFriend/a", OK);
    EXPECT_FALSE(client->Friends.contains("a"));
    // The reply carries no id, so "c" can only come from the request; tempFriendId has to be empty
    // again afterwards, so that it can't be taken for a later friend.
    client->AddFriend("c");
    Answer("/v1/friend/addFriend", OK);
    EXPECT_TRUE(client->Friends.contains("c"));
    EXPECT_TRUE(client->tempFriendId.empty());
}

TEST_F(FriendsTest, AListReplyKeepsItsRowsAddsTheNewOnesAfterThemAndDropsTheGone) {
    Step();
    // A success with a null list must be borne, here before there is a single row.
    screen->OnGetFriendsList(true, nullptr);
    std::vector<FriendData> first(3);
    for (int i = 0; i < 3; ++i)
        first[static_cast<std::size_t>(i)]._id = std::string(1, static_cast<char>('a' + i));
    first[1].isChallenged = true;
    screen->OnGetFriendsList(true, &first);
    // This local hides the fixture's member of the same name for the rest of the test, so a
    // subscription can't be added to that member by its bare name here.
    auto kept = screen->friendList[0];
    EXPECT_EQ(Ids(screen->friendList), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(screen->friendList[1]->state, FriendUiState::SENT_CHALLENGE);

    // b goes, d and e come.
    std::vector<FriendData> second = {first[2], first[0], {}, {}};
    second[2]._id = "d";
    second[3]._id = "e";
    // The reply's order is c, a, d, e, but the rows become a, c, d, e: rows that stay keep their
    // places, b is dropped, and the new ones follow in the reply's order.
    screen->OnGetFriendsList(true, &second);
    EXPECT_EQ(Ids(screen->friendList), (std::vector<std::string>{"a", "c", "d", "e"}));
    EXPECT_EQ(screen->friendList[0], kept) << "a kept row is the same row";

    // Remove mode and back: a challenged friend shows the challenge again.
    second[1].isChallenged = true;
    // second[1] is a, which sits in row 0 because rows don't follow the reply's order; c in row 1
    // is the unchallenged one to compare with.
    screen->OnGetFriendsList(true, &second);
    screen->ToggleRemoveState();
    EXPECT_EQ(screen->friendList[0]->state, FriendUiState::REMOVE_FRIEND);
    // Leaving remove mode works out each row's state afresh from whether the friend is challenged,
    // so the two rows part again.
    screen->ToggleRemoveState();
    EXPECT_EQ(screen->friendList[0]->state, FriendUiState::SENT_CHALLENGE);
    EXPECT_EQ(screen->friendList[1]->state, FriendUiState::CHALLENGE_FRIEND);

    // The challenges tab leaves remove mode first.
    std::vector<FriendData> challengers(1);
    challengers[0]._id = "z";
    screen->OnGetChallengesList(true, &challengers);
    // The toggle reaches the challenge rows too, where remove mode means declining. Showing the
    // tab must clear the mode, or a press meant to accept would decline.
    screen->ToggleRemoveState();
    EXPECT_EQ(screen->challengeList[0]->state, FriendUiState::DECLINE_CHALLENGE);
    screen->ShowChallengedList();
    EXPECT_FALSE(screen->currentRemoveState);
    EXPECT_EQ(screen->challengeList[0]->state, FriendUiState::ACCEPT_CHALLENGE);
}

TEST_F(FriendsTest, TheFilterMatchesNamesInAnyCaseAndResultsForGoneRowsDoNothing) {
    Step();
    struct Case {
        const char* name;
        const char* filter;
        bool matches;
    };
    // The filter is trimmed and then looked for anywhere in the name: "  ab " finds the ab in
    // Xabier, and a blank filter matches every name. Case is folded beyond ASCII, including the
    // title-case ǅ against ǆ and a capital sigma against the form used at a word's end. Ωmega
    // fails on its last letter only, so the fold does not hide a real difference.
    const Case CASES[] = {
        {"Xabier", "  ab ", true}, {"ABBA", "ab", true},      {"Bob", "ab", false},  {"Аблай", "АБ", true},
        {"ÉCOLE", "éc", true},     {"anything", "", true},    {"Bob", "   ", true},  {"مرحبا", "حب", true},
        {"Σοφία", "ΣΟΦΊΑ", true},  {"Łukasz", "ŁU", true},    {"Արամ", "ԱՐԱ", true}, {"ǅemal", "ǆe", true},
        {"ΟΔΟΣ", "οδος", true},    {"Ωmega", "ωmegb", false},
    };
    for (const Case& c : CASES)
        EXPECT_EQ(FriendUiManager::NameMatches(c.name, c.filter), c.matches) << c.name << " / " << c.filter;

    std::vector<FriendData> list(4);
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i]._id = "id" + std::to_string(i);
    screen->OnGetFriendsList(true, &list);

    // A challenge to a friend who had already challenged the player changes no row and names the other challenge.
    screen->playerID = "id2";
    ChallengeFriendData crossed{true, 1, "id3"};
    screen->OnChallengeFriend(true, &crossed);
    EXPECT_EQ(screen->playerID, "id3");
    for (const auto& row : screen->friendList)
        EXPECT_EQ(row->state, FriendUiState::CHALLENGE_FRIEND) << row->PlayerID;

    // A row's button for a player no list shows sends nothing.
    std::size_t before = http.Requests().size();
    // The three calls fail for different reasons: an id in no list, a row in the wrong mode, and
    // an id that is in another list than the one named. An action must therefore be checked
    // against the row in its own list.
    screen->OnRowAction(screen->searchList, "add", "nobody");
    screen->OnRowAction(screen->friendList, "remove", "id0");    // the row is not in remove mode
    screen->OnRowAction(screen->challengeList, "accept", "id0"); // a friend, with no challenge from him
    Step();
    EXPECT_EQ(http.Requests().size(), before);
}

TEST(FriendNotifications, APushMessageIsReadKeyByKeyAndOneWithAnAbsurdNumberIsIgnored) {
    struct Case {
        const char* name;
        PushData data;
        bool read;
        std::int32_t bet, themeIndex;
        std::uint16_t port;
        std::int32_t type;
    };
    // A missing key and an empty one differ: without themeIndex the message reads as 0, with an
    // empty text it is refused whole. A missing type gives -1, which keeps it apart from the type
    // 0 that the first case sends. The refused numbers lie past 2147483647 for the bet and 65535
    // for the port, and "1x" shows that the whole text must be a number.
    const Case CASES[] = {
        {"every key",
         {{"bet", "2"}, {"themeIndex", "2"}, {"port", "5055"}, {"notificationType", "0"}},
         true,
         2,
         2,
         5055,
         0},
        {"missing keys take their defaults", {}, true, 0, 0, 4000, -1},
        {"a bet past 32 bits", {{"bet", "99999999999"}}, false, 0, 0, 0, 0},
        {"a port past 16 bits", {{"port", "70000"}}, false, 0, 0, 0, 0},
        {"a type that is no number", {{"notificationType", "1x"}}, false, 0, 0, 0, 0},
        {"an empty number", {{"themeIndex", ""}}, false, 0, 0, 0, 0},
        {"a negative port", {{"port", "-1"}}, false, 0, 0, 0, 0},
    };
    for (const Case& c : CASES) {
        auto record = FriendUiManager::ReadNotification(c.data);
        ASSERT_EQ(record.has_value(), c.read) << c.name;
        // The numbers in a refused case are fillers and are not compared.
        if (!record)
            continue;
        EXPECT_EQ(record->bet, c.bet) << c.name;
        EXPECT_EQ(record->themeIndex, c.themeIndex) << c.name;
        EXPECT_EQ(record->port, c.port) << c.name;
        EXPECT_EQ(record->notificationType, c.type) << c.name;
    }
    // With no numeric key at all the message is still read. The name comes through with its markup
    // untouched, so reading does not clean it for display.
    auto rematch = FriendUiManager::ReadNotification({{"_id", "5f0"}, {"userName", "asha123"}, {"name", "<b>A</b>"}});
    ASSERT_TRUE(rematch);
    EXPECT_EQ(rematch->userId, "asha123") << "the rematch answer names the sender by his user name";
    EXPECT_EQ(rematch->id, "5f0");
    EXPECT_EQ(rematch->playerName, "<b>A</b>");
}

// The notice's picture: the sender's once it arrives, else the default, never an earlier sender's.
class NoticeTest : public Testing::WidgetTest {};

TEST_F(NoticeTest, ANoticeWithoutAPictureShowsTheDefaultNotTheLastSendersPicture) {
    auto& screen = scene().CreateObject("Friends").AddComponent<FriendUiManager>();
    UiNode avatar = ui.Add("notificationAvatar");
    screen.notificationUI.avatar = Image(avatar, "notificationAvatar");
    Step();
    for (std::string fallback : {"", "ui/default_avatar.svg"}) {
        screen.NotificationUIDefaultProfilePic = fallback;
        // The old picture is put back in each round, so neither check can pass on what the round
        // before left.
        ui.Set(avatar, "source", std::string("image://texture/7/1"));
        screen.ShowNotification("Ravi", "has rejected your rematch request", {}, {}, "OK", "", true, "");
        EXPECT_EQ(AsText(ui.Get(avatar, "source")), fallback);
    }
}

// Wires socket, history client and inbox on one object, with "me" as the player and "op" as the
// operator who sends the messages. The flag for known operators is static and outlives a scene, so
// it is cleared both before and after each test.
class InboxTest : public AccountsTest {
protected:
    InboxTest() {
        WebService::usetoken = true;
        WebService::sessionToken = "token-1";
        MessageHandler::isAdminDetailsReady = false;
        Carrom::Player::PlayerData().playerServerId = "me";
        Engine::WakeHold hold(engine);
        Scene& scene = *engine.Scenes().Active();
        scene.CreateObject("WebService").AddComponent<WebService>();
        Object& object = scene.CreateObject("Inbox");
        socket = &object.AddComponent<SocketManager>();
        handler = &object.AddComponent<MessageHandler>();
        handler->serverUrl = SERVER;
        inbox = &object.AddComponent<MessageUIHandler>();
        inbox->messageHandler = handler;
        inbox->socketManager = socket;
        inbox->toggleLoading = [this](bool show) { loading = show; };
    }
    ~InboxTest() override { MessageHandler::isAdminDetailsReady = false; }

    // The text is made from the id alone, so a live message can be given the same id and value as
    // one in a page.
    static std::string Message(const std::string& id, const std::string& from, bool read = true) {
        return R"({"type":1,"isRead":)" + std::string(read ? "true" : "false") + R"(,"canRead":true,"_id":")" + id +
               R"(","to":"x","from":")" + from + R"(","value":"text )" + id + R"("})";
    }
    // Messages run upwards from the first number, oldest first, the reverse of the order on
    // screen. Those up to m40 are read: Page(26, 20, 45) holds m26 to m45, of which m41 to m45 are
    // unread.
    static std::string Page(int first, int count, int total) {
        std::string data;
        for (int n = first; n < first + count; ++n)
            data += (data.empty() ? "" : ",") + Message("m" + std::to_string(n), "op", n <= 40);
        return R"({"statusCode":200,"message":"chats","status":true,"type":"","data":[)" + data + R"(],"totalCount":)" +
               std::to_string(total) + "}";
    }
    void Admin() {
        Answer("/v1/chat/getAdminDetail",
               R"({"statusCode":200,"message":"op","status":true,"type":"","data":{"_id":"op","email":"s@x"}})");
    }

    SocketManager* socket = nullptr;
    MessageHandler* handler = nullptr;
    MessageUIHandler* inbox = nullptr;
    bool loading = false;
};

TEST_F(InboxTest, PagesCountFromTheFirstAndAFailedSeeMoreSkipsNoPage) {
    Step();
    handler->GetChatPage(1);
    Answer("/v1/chat/getChats/1", Page(26, 20, 45));
    Admin();
    inbox->FetchMesseges();
    // 45 messages at 20 a page make two full pages and one of five.
    EXPECT_EQ(inbox->maxPagesCount, 3);
    EXPECT_EQ(inbox->allMessages.size(), 20u);
    EXPECT_EQ(inbox->allMessages.front()._id, "m45") << "index 0 is the newest";

    inbox->LoadNextPage();
    EXPECT_TRUE(loading);
    Answer("/v1/chat/getChats/2", ScriptedHttp::Unreachable());
    EXPECT_FALSE(loading) << "a failed page lowers the loader";
    // The page number moves on only with an answer; had it moved with the request, the next press
    // would ask for page 3 and leave a gap.
    EXPECT_EQ(inbox->currentPage, 1);
    inbox->LoadNextPage();
    EXPECT_EQ(http.Count(SERVER + "/v1/chat/getChats/2"), 2u) << "the same page is asked again";
    Answer("/v1/chat/getChats/2", Page(6, 20, 45));
    // As the inbox does with a page while it is open.
    inbox->PopulateAllMessages(true, {});
    // The second page holds m6 to m25, so the 20 already shown become 40 and the oldest, m6, is
    // last.
    EXPECT_EQ(inbox->allMessages.size(), 40u);
    EXPECT_EQ(inbox->allMessages.back()._id, "m6") << "older pages go behind what is shown";

    // An empty history is no page at all.
    EXPECT_EQ(MessageHandler::PageCount(0, 0), 0);
    // A page size of zero gives no pages instead of a division by zero.
    EXPECT_EQ(MessageHandler::PageCount(7, 0), 0);
    EXPECT_EQ(MessageHandler::PageCount(45, 20), 3);
}

// The badge is the services' count: a page of history, holding only some of the unread, leaves it, and an answer
// that comes while the inbox is closed adds one.
TEST_F(InboxTest, TheBadgeCountsWhatTheServicesCountAndEachAnswerThatComesWhileTheInboxIsClosed) {
    Step();
    socket->onReceivedUnreadCount.Raise(111);
    handler->GetChatPage(1);
    Answer("/v1/chat/getChats/1", Page(26, 20, 200));
    // The page holds only five unread messages, and neither replaces nor adds to the 111.
    EXPECT_EQ(inbox->unreadMessages, 111);

    // The services' count replaces the old one, so the badge starts from zero for the live answer.
    socket->onReceivedUnreadCount.Raise(0);
    SocketRecievedMessage live;
    live._id = "m201";
    live.from = "op";
    live.value = "an answer";
    socket->onMessageReceived.Raise(live);
    EXPECT_EQ(inbox->unreadMessages, 1);
    socket->onMessageReceived.Raise(live);
    EXPECT_EQ(inbox->unreadMessages, 1) << "the same answer twice is one";
}

TEST_F(InboxTest, AMessageIsShownOnceAndOneTypedBeforeTheOperatorsAreKnownIsSentWhenTheyAre) {
    Step();
    // A message that came over the socket is not doubled when the history brings it too.
    SocketRecievedMessage live;
    live._id = "m45";
    live.from = "op";
    live.value = "text m45";
    socket->onMessageReceived.Raise(live);
    handler->GetChatPage(1);
    // The page brings m40 to m45, six messages of which m45 is already shown, so five are added.
    Answer("/v1/chat/getChats/1", Page(40, 6, 12));
    inbox->FetchMesseges();
    std::vector<std::string> ids;
    for (const auto& message : inbox->allMessages)
        ids.push_back(message._id);
    EXPECT_EQ(ids, (std::vector<std::string>{"m45", "m44", "m43", "m42", "m41", "m40"}))
        << "the history goes behind the live message, without it";
    EXPECT_EQ(inbox->unreadMessages, 1) << "the live answer, unread; the history leaves the count";

    // Written before the operators are known: shown at once, sent once, when they are.
    EXPECT_FALSE(MessageHandler::isAdminDetailsReady);
    inbox->SendText("hello");
    EXPECT_EQ(inbox->unsent, std::vector<std::string>{"hello"}) << "kept until the operators are known";
    EXPECT_EQ(inbox->allMessages.front().value, "hello");
    EXPECT_TRUE(MessageUIHandler::IsMine(inbox->allMessages.front()));
    handler->GetChatPage(2);
    Answer("/v1/chat/getChats/2", Page(1, 1, 12));
    Admin();
    EXPECT_TRUE(MessageHandler::isAdminDetailsReady);
    // The one reply both marks the operators as known and empties the queue, so a typed text waits
    // for no further action by the player.
    EXPECT_TRUE(inbox->unsent.empty()) << "handed to the socket once the operators are known";
    EXPECT_EQ(socket->AdminSocketID, "op");
    inbox->SendText("and again");
    EXPECT_TRUE(inbox->unsent.empty()) << "sent at once now";
    EXPECT_EQ(inbox->allMessages.front().value, "and again");

    // 99 is the last count shown in digits; 100 is the first to be cut short.
    for (auto [count, text] : {std::pair{100, "99+"}, {99, "99"}, {0, "0"}})
        EXPECT_EQ(MessageUIHandler::UnreadText(count), text);
}

TEST(OpponentCard, TheWinRateIsWholePercentsAndNoGamesHaveNone) {
    struct Case {
        int won, played;
        const char* shown;
    };
    // 7 of 9 is 77.8 percent and is cut down to 77, not rounded. Zero or negative games give
    // dashes before any division. Two billion fits in 32 bits but a hundred times that does not,
    // so the product needs a wider type.
    const Case CASES[] = {
        {7, 9, "77%"}, {0, 0, "--"}, {3, -1, "--"}, {5, 5, "100%"}, {2'000'000'000, 2'000'000'000, "100%"}};
    for (const Case& c : CASES)
        EXPECT_EQ(OpponentProfile::WinRate(c.won, c.played), c.shown) << c.won << "/" << c.played;
}

} // namespace
} // namespace Vantoro
