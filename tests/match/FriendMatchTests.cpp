/*
 * Checks what the hub accepts from a friend: a challenge must name a table in range before it
 * changes the mode, the bet or the selected table, and a rematch answer counts only while one is
 * awaited and only from the player who was asked. The room data and the player's data are reached
 * through static calls and outlast a hub, so the fixture clears the room before and after each
 * test and the bet before it.
 */
#include "core/Player.h"
#include "match/MatchFixture.h"
#include "match/RoomData.h"
#include "services/social/FriendRecords.h"

namespace Vantoro::Testing {
namespace {

class FriendMatchTest : public MatchTest {
protected:
    FriendMatchTest() {
        // Six entries, so index 5 exists in the list. That the hub still refuses table 5 shows
        // that its limit is not the length of this list.
        screens->themeData.resize(6);
        Carrom::FriendsRoomManager::roomData.reset();
        Carrom::Player::PlayerData().currentBet = 0;
    }
    ~FriendMatchTest() override { Carrom::FriendsRoomManager::roomData.reset(); }

    static Carrom::RoomData Room(int table) { return {"room-1", 3, table, 0, {"me", "friend"}}; }
};

TEST_F(FriendMatchTest, AnAcceptedChallengeStakesItsTablesFeeAndATableOutOfRangeIsIgnored) {
    for (int table : {-1, 5, 99}) {
        hub->OnRecievedGame(Room(table));
        EXPECT_FALSE(Carrom::FriendsRoomManager::roomData.has_value()) << table;
        EXPECT_EQ(hub->curGameMode, Carrom::GAME_MODE::NONE) << table;
        EXPECT_EQ(Carrom::Player::PlayerData().currentBet, 0) << table;
    }
    hub->OnRecievedGame(Room(2));
    ASSERT_TRUE(Carrom::FriendsRoomManager::roomData.has_value());
    EXPECT_EQ(Carrom::FriendsRoomManager::roomData->roomId, "room-1");
    EXPECT_EQ(hub->curGameMode, Carrom::GAME_MODE::PLAY_WITH_FRIENDS);
    EXPECT_EQ(Carrom::Player::PlayerData().currentBet, 10000);
    EXPECT_EQ(screens->currentSelectedTheme, 2);
}

TEST_F(FriendMatchTest, ARematchAnswerCountsOnlyFromTheOpponentWhoWasAsked) {
    // The request named him.
    hub->rematchOpponentId = "ravi-id";
    hub->rematchOpponentUserName = "ravi";
    FriendNotificationData stranger;
    stranger.id = "someone-else";
    stranger.userName = "someone";
    FriendNotificationData ravi;
    ravi.id = "ravi-id";
    ravi.userName = "ravi";

    hub->RematchResponse(true, &ravi);
    EXPECT_FALSE(screens->IsRematch) << "no rematch was asked";
    hub->waitForRematchReply = true;
    hub->RematchResponse(false, &stranger);
    EXPECT_TRUE(hub->waitForRematchReply) << "a stray answer changes nothing";
    hub->RematchResponse(true, &ravi);
    EXPECT_TRUE(screens->IsRematch);
    EXPECT_TRUE(hub->waitForRematchReply) << "the answer through the room seats the asker, and may come after this";
    // A refusal after a yes takes the yes back: both the wait and the rematch flag drop.
    hub->RematchResponse(false, &ravi);
    EXPECT_FALSE(hub->waitForRematchReply);
    EXPECT_FALSE(screens->IsRematch);
}

} // namespace
} // namespace Vantoro::Testing
