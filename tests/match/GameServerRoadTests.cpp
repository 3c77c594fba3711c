// The hub's steps for a match on a game server, which the local services never hand out: the rejoin hint, the
// server's match record and a friend's match on a server.

#include "core/Constants.h"
#include "core/Player.h"
#include "engine/Settings.h"
#include "match/MatchFixture.h"
#include "match/MultiplayerManager.h"

namespace Vantoro::Testing {
namespace {

TEST_F(MatchTest, TheRejoinHintWaitsForTheRecordedMatchOnlyWhenThereIsOne) {
    auto& profile = Player::PlayerData();
    // A port of 0 means that the profile has no match on record, so nothing is set up for a
    // rejoin.
    profile.port = 0;
    hub->JoinGameOnStart();
    EXPECT_FALSE(hub->isTryingToRejoin);

    profile.port = 7777;
    // With a port on record the recorded bet becomes the current one, and the main screen stays up
    // until the client has connected.
    profile.bet = 2000;
    hub->JoinGameOnStart();
    EXPECT_TRUE(hub->isTryingToRejoin);
    EXPECT_EQ(profile.currentBet, 2000);
    EXPECT_TRUE(hub->showHUD);
    EXPECT_TRUE(hub->showMainScreen);

    hub->OnClientConnected();
    EXPECT_FALSE(hub->showMainScreen);
    EXPECT_FALSE(hub->isSpectating);
}

TEST_F(MatchTest, AGameServersMatchRecordIsKeptForItsRelease) {
    // The record is spread over several places: the token and port go to the preferences, the
    // region to SERVER_IP and the bet to the player's data.
    hub->OnGetMatch(true, R"({"status":true,"data":{"serverToken":"tok-9","port":5100,"region":"eu","bet":1000}})");
    EXPECT_EQ(engine.Prefs().GetString(std::string(Constants::SERVER_TOKEN_PREF)), "tok-9");
    EXPECT_EQ(engine.Prefs().GetInt(std::string(Constants::CURRENT_GAME_PORT_PREF)), 5100);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine.Prefs().GetInt(std::string(Constants::IS_LAST_GAME_TOURNAMENT_PREF), -1), 0);
    EXPECT_EQ(hub->SERVER_IP, "eu");
    EXPECT_EQ(Player::PlayerData().currentBet, 1000);
    EXPECT_TRUE(hub->needsUpdatedLeaderboard);

    hub->OnGetMatch(false, "");
    EXPECT_EQ(Text("title"), Constants::SERVER_ERROR_TITLE);
}

TEST_F(MatchTest, AFriendsMatchOnAServerNamesTheServerAfterItsWaits) {
    hub->challengeJoinWaitTime = 5;
    hub->StartRoutine(hub->StartFriendGame("10.0.0.4", 5200, 2));
    // At 4 s the join wait of 5 s is still running, so the server is not named yet. By 7.5 s it
    // is, which leaves 2.5 s for whatever follows that wait.
    StepFor(4);
    EXPECT_NE(MultiplayerManager::serverIp, "10.0.0.4");
    StepFor(3.5);
    EXPECT_EQ(MultiplayerManager::serverIp, "10.0.0.4");
    EXPECT_EQ(Player::PlayerData().currentBet, 2);
    // The address is static, so it is cleared for the tests that follow.
    MultiplayerManager::serverIp.clear();
}

} // namespace
} // namespace Vantoro::Testing
