/*
 * Follows the one shared player record from guest to signed-in and back to guest. ResetPlayer,
 * FetchUser and GetPlayerData work on static state, so the test resets it before its first look
 * and again at its end.
 */
#include "pool/shell/PlayerData.h"

#include <gtest/gtest.h>

namespace Vantoro::Pool {
namespace {

TEST(PoolPlayer, AGuestUntilSignInAndAFreshGuestAfterLogout) {
    Player::ResetPlayer();
    PlayerData& guest = Player::GetPlayerData();
    EXPECT_EQ(guest.playerName, "Guest_" + guest.uniqueID);
    EXPECT_EQ(guest.signInType, SignIn::GUEST);
    EXPECT_EQ(guest.boughtCues, std::vector<int>{0});
    EXPECT_FALSE(guest.isLoggedIn);
    // A copy of the id, because guest refers to the shared record, which signing in and resetting
    // change.
    std::string first = guest.uniqueID;

    PlayerProfileData profile;
    profile.playerName = "Ann";
    // Starts below zero so that the check after sign-in can tell a clamped balance from a copied
    // one.
    profile.SetCurrentGold(-50);
    profile.totalGold = 900;
    profile.country = "IN";
    User server;
    Player::FetchUser(profile, server);
    PlayerData& signedIn = Player::GetPlayerData();
    EXPECT_EQ(signedIn.playerName, "Ann");
    EXPECT_EQ(signedIn.CurrentGold(), 0) << "a negative balance is kept as 0";
    EXPECT_EQ(signedIn.totalGold, 0) << "not copied";
    EXPECT_TRUE(signedIn.country.empty()) << "not copied";
    EXPECT_TRUE(signedIn.isLoggedIn);
    EXPECT_EQ(signedIn.currentCue, 0);
    EXPECT_TRUE(signedIn.boughtCues.empty()) << "the server's record as it came";

    Player::ResetPlayer();
    EXPECT_NE(Player::GetPlayerData().uniqueID, first) << "a new guest, with a new id";
    Player::ResetPlayer();
}

} // namespace
} // namespace Vantoro::Pool
