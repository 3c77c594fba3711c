/*
 * Builds carrom records for guests and for signed-in accounts, and the update body sent from them.
 * Both account paths go through TakeProfile, which takes the shared fields first and then the
 * three that carrom adds. SignedInCopy starts from an empty profile, so a field that neither it
 * nor TakeProfile names falls back to its default at sign-in.
 */
#include "core/PlayerData.h"

#include "core/Extensions.h"

namespace Vantoro::Carrom {

PlayerData::PlayerData() {
    uniqueID = Extensions::GetUniqueID("");
    // The id must exist first: clock digits 04217 and random digits 386 give Guest_04217386.
    playerName = "Guest_" + uniqueID;
    loginType = -1;
    isLoggedIn = false;
    language = "English";
    signInType = SignIn::GUEST;
    boughtStrikers = {0};
    boughtCarromMen = {0, 1};
}

PlayerData::PlayerData(const PlayerProfileData& profile) {
    TakeProfile(profile);
    boughtStrikers = {0};
    boughtCarromMen = {0, 1};
}

PlayerData PlayerData::SignedInCopy(const PlayerData& other) {
    PlayerData record{PlayerProfileData{}};
    record.TakeProfile(other);
    record.currentStriker = other.currentStriker;
    record.currentCarromMen = other.currentCarromMen;
    record.bestTournamentRank = other.bestTournamentRank;
    record.lastTournamentRank = other.lastTournamentRank;
    record.tournamentsPlayed = other.tournamentsPlayed;
    record.tournamentsWon = other.tournamentsWon;
    record.boughtStrikers = other.boughtStrikers;
    record.boughtCarromMen = other.boughtCarromMen;
    return record;
}

// Carrom keeps the account's sign-in kind, total and country beside what every game takes.
void PlayerData::TakeProfile(const PlayerProfileData& profile) {
    TakeSignedInProfile(profile);
    loginType = profile.loginType;
    // Through the setter, since totalGold is public and may hold a negative amount.
    SetTotalGold(profile.TotalGold());
    country = profile.country;
}

UpdateUserDetails::UpdateUserDetails(const PlayerData& player)
    : name(player.playerName), experience(player.experience), gamesPlayed(player.gamesPlayed),
      gamesWon(player.gamesWon), winStreak(player.winStreak), currentGold(player.CurrentGold()),
      totalGold(player.TotalGold()), currentStriker(player.currentStriker), currentPuck(player.currentCarromMen),
      country(player.country) {}

} // namespace Vantoro::Carrom
