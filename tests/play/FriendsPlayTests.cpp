// The friends screen, challenges and the support inbox, played by tapping in the real scene against the real
// services. The other player is the services' own test client, speaking REST as his phone would.

#include "Driver.h"
#include "core/Player.h"
#include "core/WebService.h"
#include "engine/Engine.h"
#include "engine/Views.h"
#include "match/GameManager.h"
#include "match/RoomData.h"
#include "screens/UiManager.h"
#include "server/Database.h"
#include "server/Fixture.h"
#include "server/Support.h"
#include "services/accounts/SignInManager.h"
#include "services/messaging/FirebaseHandler.h"
#include "services/social/FriendSystem.h"
#include "services/social/FriendUiManager.h"
#include "services/social/MessageUIHandler.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace Vantoro {
namespace {

using Carrom::GameManager;
using Services::Testing::IdOf;
using Services::Testing::Running;
using Services::Testing::TempFolder;
using Services::Testing::TokenOf;
using WireJson = Services::Testing::Json;

struct Phone {
    std::string id, token, userName;
};

class FriendsPlay : public ::testing::Test {
protected:
    FriendsPlay() {
        // What an earlier test of this program left in the statics.
        WebService::usetoken = false;
        WebService::sessionToken.clear();
        FirebaseHandler::hasToken = false;
        SignInManager::SetTempPlayer({});
        Carrom::Player::ResetPlayer();
        MessageHandler::isAdminDetailsReady = false;
        Carrom::FriendsRoomManager::roomData.reset();
        folder =
            std::filesystem::temp_directory_path() / ("friends-play-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        Drive::Options options;
        options.scene = "Game";
        options.dataFolder = folder.string();
        options.services = "http://127.0.0.1:" + std::to_string(services.port);
        options.speed = 1;
        driver = std::make_unique<Drive::Driver>(options);
        Do("until 5 homeView");
    }
    ~FriendsPlay() override {
        driver.reset();
        std::filesystem::remove_all(folder);
    }

    Json Run(const std::string& command) { return driver->Execute(command); }
    void Do(const std::string& command) {
        Json answer = Run(command);
        ASSERT_TRUE(answer["ok"].GetBool().value_or(false)) << command << ": " << answer.Dump();
    }
    // Pictures for a person to look at, when VANTORO_PICTURES names a folder.
    void Picture(const std::string& name) {
        if (const char* pictures = std::getenv("VANTORO_PICTURES"))
            Do("picture " + std::string(pictures) + "/" + name + ".png");
    }

    GameManager& Hub() { return *GameManager::Instance; }
    FriendUiManager& Friends() { return *FriendSystem::Instance->friendUiManager; }

    // The game signs in by itself at start, as this device's guest; the test waits for it to come back.
    void SignIn() {
        for (int tries = 0; tries < 200 && !WebService::usetoken; ++tries)
            Do("wait 0.1");
        ASSERT_TRUE(WebService::usetoken) << "the guest sign-in did not come back";
        Hub().uiManager->mainScreenUI.playWithFriendsButton.SetActive(true);
        Do("wait 1");
        // Every sign-in is greeted by the day's reward; it is put away unclaimed.
        if (Engine::Get().Views().IsActiveView("dailyRewardView")) {
            Do("tap dailyRewardClose");
            Do("wait 0.5");
        }
        Picture("signed-in");
        me = Carrom::Player::PlayerData().playerServerId;
        ASSERT_FALSE(me.empty());
    }

    Phone Other(const std::string& device, const std::string& name) {
        WireJson data = services.Guest(device);
        Phone phone{IdOf(data), TokenOf(data), data["user"]["userName"]};
        services.Put("/v1/auth/update_user", {{"name", name}}, phone.token);
        return phone;
    }

    // Lets time pass until the condition holds; false when it still doesn't after the given seconds, of game time
    // and of real time both: what the services send over a socket takes real time, however fast the frames run.
    bool Until(double seconds, const std::function<bool()>& condition) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (double waited = 0; !condition(); waited += 0.1) {
            if (waited >= seconds && std::chrono::steady_clock::now() >= deadline)
                return false;
            Do("wait 0.1");
        }
        return true;
    }
    // The driver's "until", with a real-time floor on its limit.
    void Await(const std::string& what, double seconds) {
        bool seen = Until(seconds, [&] { return Run("until 0.02 " + what)["ok"].GetBool().value_or(false); });
        ASSERT_TRUE(seen) << "gave up waiting for " << what;
    }
    // Waits until a control of that name shows and the friends screen's loader has gone, then lets the views settle.
    void Ready(const std::string& name, double seconds = 4) {
        for (double waited = 0; waited < seconds; waited += 0.1) {
            Json state = Run("state");
            bool shown = false, loading = false;
            if (const Json::Array* controls = state["controls"].GetArray())
                for (const Json& control : *controls)
                    shown = shown || (control.GetString() && *control.GetString() == name);
            if (const Json::Array* views = state["views"].GetArray())
                for (const Json& view : *views)
                    loading = loading || (view.GetString() && *view.GetString() == "friendsLoadingScreen");
            if (shown && !loading) {
                Do("wait 0.4");
                return;
            }
            Do("wait 0.1");
        }
        FAIL() << name << " did not show";
    }

    // Challenges the friend from his row: the table screen opens, the arrow is tapped so many times, and Play.
    void ChallengeAtTable(const std::string& userName, const std::string& arrow, int taps) {
        Do("tap challenge_" + userName);
        ASSERT_NO_FATAL_FAILURE(Await("themeSelectionView", 2));
        Do("wait 0.3");
        for (int tap = 0; tap < taps; ++tap) {
            Do("tap " + arrow);
            Do("wait 0.2");
        }
        Do("tap playButton");
    }

    bool Shows(const std::string& text) {
        Json state = Run("state");
        if (const Json::Array* texts = state["texts"].GetArray())
            for (const Json& shown : *texts)
                if (const std::string* caption = shown.GetString(); caption && caption->find(text) != std::string::npos)
                    return true;
        return false;
    }

    TempFolder servicesFolder;
    Running services{servicesFolder.Path()};
    std::filesystem::path folder;
    std::unique_ptr<Drive::Driver> driver;
    std::string me;
};

TEST_F(FriendsPlay, SearchAddFilterChallengeAndRemoveAFriendByTapping) {
    Phone bilal = Other("device-bilal", "Bilal <b>bold</b> مرحبا 😀");
    ASSERT_NO_FATAL_FAILURE(SignIn());
    Do("tap playWithFriendsButton");
    ASSERT_NO_FATAL_FAILURE(Await("friendsView", 3));
    ASSERT_NO_FATAL_FAILURE(Await("No friends to show", 3));
    Do("wait 0.5");
    Picture("friends-empty");

    Do("tap addFriendButton");
    ASSERT_NO_FATAL_FAILURE(Await("addFriendView", 2));
    Do("wait 0.3");
    Do("tap addFriendField");
    Do("type addFriendField bilal");
    Picture("friends-typed");
    Do("tap searchButton");
    ASSERT_NO_FATAL_FAILURE(Ready("add_" + bilal.userName, 3));
    // The name is shown as it was written: its markup is text.
    EXPECT_TRUE(Shows("Bilal <b>bold</b> مرحبا 😀"));
    Picture("friends-search");
    Do("tap add_" + bilal.userName);
    ASSERT_NO_FATAL_FAILURE(Ready("challenge_" + bilal.userName, 3));
    EXPECT_TRUE(FriendSystem::Instance->Friends.contains(bilal.id));
    WireJson hisFriends = services.Get("/v1/friend/getFriends", bilal.token).json;
    ASSERT_EQ(hisFriends["data"].size(), 1u);
    EXPECT_EQ(hisFriends["data"][0]["_id"], me);

    Do("tap addFriendBackButton");
    Do("wait 0.5");
    ASSERT_NO_FATAL_FAILURE(Ready("challenge_" + bilal.userName, 2));
    // His card, opened from his row, offers to remove him now.
    Do("tap profile_" + bilal.userName);
    ASSERT_NO_FATAL_FAILURE(Await("opponentProfileView", 3));
    Do("wait 0.6");
    Picture("friends-card");
    EXPECT_TRUE(Shows("Bilal <b>bold</b>"));
    Do("tap opponentRemoveFriendButton");
    EXPECT_TRUE(Until(10, [&] { return !FriendSystem::Instance->Friends.contains(bilal.id); }));
    Do("wait 0.6");
    Do("tap opponentAddFriendButton");
    EXPECT_TRUE(Until(10, [&] { return FriendSystem::Instance->Friends.contains(bilal.id); }));
    Do("wait 0.6");
    Do("tap okButton");
    Do("wait 0.4");

    // The filter hides the rows whose names don't hold it, in any case.
    Do("tap searchField");
    Do("type searchField zz");
    Do("wait 0.3");
    Picture("friends-filtered");
    EXPECT_FALSE(Shows("Bilal <b>bold</b>"));
    Do("key Backspace");
    Do("key Backspace");
    Do("type searchField BIL");
    Do("wait 0.3");
    Picture("friends-filter-bil");
    EXPECT_TRUE(Shows("Bilal <b>bold</b>"));

    // The table screen's Back returns to the friends, and nothing is sent.
    Do("tap challenge_" + bilal.userName);
    ASSERT_NO_FATAL_FAILURE(Await("themeSelectionView", 2));
    Do("wait 0.3");
    Do("tap themesBackButton");
    ASSERT_NO_FATAL_FAILURE(Ready("challenge_" + bilal.userName, 3));
    EXPECT_TRUE(services.Get("/v1/friend/getChallenges", bilal.token).json["data"].empty());

    // A challenge at a table: Bilal hears of it, and the row says it is sent.
    Do("tap challenge_" + bilal.userName);
    ASSERT_NO_FATAL_FAILURE(Await("themeSelectionView", 2));
    Do("wait 0.3");
    Do("tap nextTable");
    Do("wait 0.3");
    Picture("friends-tables");
    Do("tap playButton");
    ASSERT_NO_FATAL_FAILURE(Await("Challenged", 3));
    Do("wait 0.4");
    WireJson challenges = services.Get("/v1/friend/getChallenges", bilal.token).json;
    ASSERT_EQ(challenges["data"].size(), 1u);
    EXPECT_EQ(challenges["data"][0]["_id"], me);
    Picture("friends-challenged");

    // Bilal accepts: the notice comes by push message, and Play Now takes the player to the search for him at the
    // table's stake.
    WireJson room =
        services.Post("/v2/friend/acceptChallenge", {{"challengerId", me}, {"version", "1"}}, bilal.token).json["data"];
    ASSERT_EQ(room["themeIndex"], 1);
    ASSERT_NO_FATAL_FAILURE(Await("has accepted your challenge", 5));
    Do("wait 0.3");
    Picture("friends-accepted");
    Do("tap Play Now");
    ASSERT_NO_FATAL_FAILURE(Await("searchingOpponentView", 3));
    EXPECT_EQ(Hub().curGameMode, Carrom::GAME_MODE::PLAY_WITH_FRIENDS);
    // The friend room is the one the search joins.
    EXPECT_EQ(Hub().roomId, room["roomId"].get<std::string>());
    EXPECT_EQ(Carrom::Player::PlayerData().currentBet, 2000);
    // Nobody joins the room here: after the friend match's wait the player hears the friend didn't come.
    ASSERT_NO_FATAL_FAILURE(Await("has rejected your rematch request", 16));
    ASSERT_NO_FATAL_FAILURE(Await("homeView", 3));
    Do("wait 0.5");
    Picture("friends-nobody-came");
    Do("tap notificationOkButton");
    Do("wait 0.4");

    // Remove mode, then remove.
    Do("tap playWithFriendsButton");
    ASSERT_NO_FATAL_FAILURE(Ready("challenge_" + bilal.userName, 3));
    Do("tap removeModeButton");
    ASSERT_NO_FATAL_FAILURE(Ready("remove_" + bilal.userName, 2));
    Picture("friends-remove");
    Do("tap remove_" + bilal.userName);
    ASSERT_NO_FATAL_FAILURE(Await("No friends to show", 3));
    EXPECT_FALSE(FriendSystem::Instance->Friends.contains(bilal.id));
    EXPECT_TRUE(services.Get("/v1/friend/getFriends", bilal.token).json["data"].empty());
}

// Each tab's list sets both tabs; a tap on either, the one shown or the other, shows its list once and settles.
TEST_F(FriendsPlay, TheTabsSwitchBetweenTheListsByTapping) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    Do("tap playWithFriendsButton");
    Do("until 3 friendsView");
    Do("wait 0.5");
    for (const char* tab : {"challengeToggle", "challengeToggle", "friendToggle", "friendToggle", "challengeToggle"}) {
        Do(std::string("tap ") + tab);
        Do("wait 0.5");
        bool challenges = std::string(tab) == "challengeToggle";
        EXPECT_EQ(Friends().challengeToggle.IsOn(), challenges) << tab;
        EXPECT_EQ(Friends().friendToggle.IsOn(), !challenges) << tab;
        EXPECT_EQ(Friends().challengeTab.IsActive(), challenges) << tab;
    }
}

TEST_F(FriendsPlay, AReceivedChallengeIsAcceptedFromItsNotice) {
    Phone bilal = Other("device-bilal", "Bilal");
    ASSERT_NO_FATAL_FAILURE(SignIn());
    Do("tap playWithFriendsButton");
    Do("until 3 friendsView");
    Do("wait 0.5");
    ASSERT_TRUE(services.Post("/v1/friend/addFriend", {{"friendId", me}}, bilal.token).json["status"]);
    ASSERT_TRUE(
        services.Post("/v1/friend/challengeFriend", {{"friendId", me}, {"bet", 0}, {"themeIndex", 0}}, bilal.token)
            .json["status"]);
    ASSERT_NO_FATAL_FAILURE(Await("has challenged You!", 10));
    Do("wait 0.3");
    // The notice drops in above the friends screen, whose header and tabs move down out from under it.
    Do("tap challengeToggle");
    Do("wait 0.5");
    EXPECT_TRUE(Friends().challengeTab.IsActive());
    Picture("notice-challenge");
    Do("tap notificationOkButton");
    ASSERT_NO_FATAL_FAILURE(Await("searchingOpponentView", 5));
    EXPECT_EQ(Hub().curGameMode, Carrom::GAME_MODE::PLAY_WITH_FRIENDS);
    EXPECT_EQ(Carrom::Player::PlayerData().currentBet, 1000) << "the friend who accepts stakes too";
    EXPECT_TRUE(services.Get("/v1/friend/getChallenges", me.empty() ? "" : bilal.token).json["data"].empty());
}

// A challenger is always a friend too, so his challenge row and his friend row name the same player: each row's
// button answers for its own list. The notices are left unanswered, as by a player who missed them.
TEST_F(FriendsPlay, EveryRowButtonOfAFriendWhoChallengedWorksByTapping) {
    Phone bilal = Other("device-bilal", "Bilal");
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_TRUE(services.Post("/v1/friend/addFriend", {{"friendId", me}}, bilal.token).json["status"]);
    auto challenge = [&] {
        ASSERT_TRUE(
            services.Post("/v1/friend/challengeFriend", {{"friendId", me}, {"bet", 0}, {"themeIndex", 0}}, bilal.token)
                .json["status"]);
        ASSERT_NO_FATAL_FAILURE(Await("has challenged You!", 5));
    };
    ASSERT_NO_FATAL_FAILURE(challenge());

    // Add on a search result who is already a friend: the services are asked, and the row offers the challenge.
    Do("tap playWithFriendsButton");
    ASSERT_NO_FATAL_FAILURE(Ready("challenge_" + bilal.userName, 3));
    Do("tap addFriendButton");
    ASSERT_NO_FATAL_FAILURE(Await("addFriendView", 2));
    Do("wait 0.3");
    Do("tap addFriendField");
    Do("type addFriendField bilal");
    Do("tap searchButton");
    ASSERT_NO_FATAL_FAILURE(Ready("add_" + bilal.userName, 3));
    Do("tap add_" + bilal.userName);
    ASSERT_NO_FATAL_FAILURE(Ready("challenge_" + bilal.userName, 3));
    Do("tap addFriendBackButton");
    Do("wait 0.5");

    // Decline in remove mode.
    Do("tap challengeToggle");
    ASSERT_NO_FATAL_FAILURE(Ready("accept_" + bilal.userName, 3));
    Do("tap removeModeButton");
    ASSERT_NO_FATAL_FAILURE(Ready("decline_" + bilal.userName, 2));
    Picture("challenges-decline");
    Do("tap decline_" + bilal.userName);
    EXPECT_TRUE(Until(5, [&] { return Friends().challengeList.empty(); }));
    EXPECT_TRUE(services.Get("/v1/friend/getChallenges", WebService::sessionToken).json["data"].empty());
    WireJson bilalsFriends = services.Get("/v1/friend/getFriends", bilal.token).json;
    ASSERT_EQ(bilalsFriends["data"].size(), 1u);
    EXPECT_FALSE(bilalsFriends["data"][0]["isChallenged"]) << "his challenge was declined";

    // Accept on the challenge row.
    ASSERT_NO_FATAL_FAILURE(challenge());
    ASSERT_NO_FATAL_FAILURE(Ready("removeModeButton", 3));
    Do("tap friendToggle");
    ASSERT_NO_FATAL_FAILURE(Ready("challenge_" + bilal.userName, 3));
    Do("tap challengeToggle");
    ASSERT_NO_FATAL_FAILURE(Ready("accept_" + bilal.userName, 3));
    Picture("challenges-accept");
    Do("tap accept_" + bilal.userName);
    ASSERT_NO_FATAL_FAILURE(Await("searchingOpponentView", 5));
    EXPECT_EQ(Hub().curGameMode, Carrom::GAME_MODE::PLAY_WITH_FRIENDS);
    EXPECT_FALSE(Hub().roomId.empty()) << "the search joins the room of the accepted challenge";
    EXPECT_FALSE(services.Get("/v1/friend/getFriends", bilal.token).json["data"][0]["isChallenged"]);
}

TEST_F(FriendsPlay, TooFewCoinsDeclineAndACrossedChallengeIsAnsweredInstead) {
    Phone bilal = Other("device-bilal", "Bilal");
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_TRUE(services.Post("/v1/friend/addFriend", {{"friendId", me}}, bilal.token).json["status"]);

    // The richest table costs more than a new account has: accepting declines, and says why.
    ASSERT_TRUE(
        services.Post("/v1/friend/challengeFriend", {{"friendId", me}, {"bet", 4}, {"themeIndex", 4}}, bilal.token)
            .json["status"]);
    ASSERT_NO_FATAL_FAILURE(Await("has challenged You!", 10));
    Do("wait 0.3");
    Do("tap notificationOkButton");
    ASSERT_NO_FATAL_FAILURE(Await("You do not have enough coins", 3));
    Picture("notice-too-few-coins");
    Do("wait 0.5");
    EXPECT_TRUE(services.Get("/v1/friend/getChallenges", me.empty() ? "" : bilal.token).json["data"].empty());
    Do("tap okButton");
    Do("wait 0.4");

    // Nor can the player challenge him at that table: the table screen asks for the fee first, and Cancel goes home
    // with no challenge sent.
    Do("tap playWithFriendsButton");
    ASSERT_NO_FATAL_FAILURE(Ready("challenge_" + bilal.userName, 3));
    ASSERT_NO_FATAL_FAILURE(ChallengeAtTable(bilal.userName, "nextTable", 4));
    ASSERT_NO_FATAL_FAILURE(Await("Watch ads to get extra coins.", 3));
    Do("wait 0.5");
    Do("tap Cancel");
    ASSERT_NO_FATAL_FAILURE(Await("homeView", 3));
    EXPECT_TRUE(services.Get("/v1/friend/getChallenges", bilal.token).json["data"].empty());
    Do("wait 0.4");

    // Bilal challenges again at a table the player can pay; the player challenges him back from the list, and is
    // asked to answer Bilal's challenge instead.
    ASSERT_TRUE(
        services.Post("/v1/friend/challengeFriend", {{"friendId", me}, {"bet", 0}, {"themeIndex", 0}}, bilal.token)
            .json["status"]);
    ASSERT_NO_FATAL_FAILURE(Await("has challenged You!", 10));
    Do("wait 0.3");
    Do("tap notificationCancelButton");
    Do("wait 0.5");
    EXPECT_TRUE(services.Get("/v1/friend/getChallenges", bilal.token).json["data"].empty()) << "Decline declines";
    ASSERT_TRUE(
        services.Post("/v1/friend/challengeFriend", {{"friendId", me}, {"bet", 0}, {"themeIndex", 0}}, bilal.token)
            .json["status"]);
    // This time the notice is left unanswered: it stays, and the player goes to the friends screen.
    ASSERT_NO_FATAL_FAILURE(Await("has challenged You!", 10));
    Do("wait 0.3");
    Do("tap playWithFriendsButton");
    ASSERT_NO_FATAL_FAILURE(Ready("challenge_" + bilal.userName, 3));
    // The table screen opens at the table shown last.
    ASSERT_NO_FATAL_FAILURE(ChallengeAtTable(bilal.userName, "previousTable", 4));
    ASSERT_NO_FATAL_FAILURE(Await("This user has already challenged you", 3));
    Do("wait 0.5");
    Picture("friends-crossed");
    Do("tap okButton");
    ASSERT_NO_FATAL_FAILURE(Await("searchingOpponentView", 5));
    EXPECT_FALSE(Hub().roomId.empty()) << "the search joins Bilal's room";
    EXPECT_EQ(Hub().uiManager->currentSelectedTheme, 0);
}

TEST_F(FriendsPlay, TheSupportInboxShowsTheHistoryPageByPageAndLongTextsWrap) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    std::string longText(1000, 'w');
    for (int n = 1; n <= 24; ++n)
        ASSERT_EQ(services.Command({"reply", me, "answer " + std::to_string(n)}), 0);
    ASSERT_EQ(services.Command({"reply", me, "<i>not italic</i> שלום 🎉 " + longText}), 0);
    Hub().OnSignInUser();
    Label unread = Widget::Require<Label>(Engine::Get().Scenes().Active()->ViewRoot(), "unreadMessagesCount");
    // The answers arrive one by one; the badge counts every unread one, the welcome too, not just the first page.
    EXPECT_TRUE(Until(10, [&] { return unread.Text() == "26"; })) << unread.Text();

    Do("tap supportButton");
    // The first page is asked for as the inbox opens; a loaded machine under the sanitizers takes seconds to show it.
    ASSERT_NO_FATAL_FAILURE(Await("messagingUIView", 10));
    ASSERT_NO_FATAL_FAILURE(Await("not italic", 10));
    Do("wait 0.5");
    EXPECT_TRUE(Shows("<i>not italic</i> שלום 🎉"));
    Picture("inbox-newest");
    MessageUIHandler& inbox = *Hub().uiManager->GetObject().GetComponent<MessageUIHandler>();
    // The 20 newest from the first page, and the five older answers that waited, which the socket brought at sign-in.
    EXPECT_EQ(inbox.allMessages.size(), 25u);
    Do("tap seeMoreButton");
    EXPECT_TRUE(Until(5, [&] { return inbox.allMessages.size() == 26u; }))
        << inbox.allMessages.size() << ": the welcome and the five oldest answers";
    EXPECT_EQ(inbox.allMessages.back().value, std::string(Services::Support::WELCOME));
    ASSERT_NO_FATAL_FAILURE(Await("Welcome to Carrom", 2));
    Picture("inbox-oldest");

    // A message written now is shown at once, and the draft of another isn't lost when an answer comes.
    Do("tap chatInput");
    Do("type chatInput My coins are gone");
    Do("tap sendButton");
    ASSERT_NO_FATAL_FAILURE(Await("My coins are gone", 2));
    EXPECT_EQ(inbox.allMessages.front().value, "My coins are gone");
    EXPECT_TRUE(inbox.chatInput.Text().empty());

    // Read, every answer of both pages is marked so, and the badge is gone; an answer that comes once the inbox is
    // closed brings it back.
    Widget badge = Widget::Require<Widget>(Engine::Get().Scenes().Active()->ViewRoot(), "badgeGO");
    EXPECT_TRUE(Until(5, [&] {
        Services::Database database(servicesFolder.Path() / "services.sqlite");
        return Services::Support::Unread(database, me) == 0 && !badge.IsActive();
    }));
    Do("tap inboxBackButton");
    ASSERT_NO_FATAL_FAILURE(Await("homeView", 3));
    ASSERT_EQ(services.Command({"reply", me, "We are looking into it"}), 0);
    EXPECT_TRUE(Until(10, [&] { return badge.IsActive() && unread.Text() == "1"; })) << unread.Text();
    Picture("inbox-badge-after-close");
}

} // namespace
} // namespace Vantoro
