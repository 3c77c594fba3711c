#include "core/PlayerData.h"

#include "core/Extensions.h"

namespace Vantoro::Carrom {

PlayerData::PlayerData() {
    uniqueID = Extensions::GetUniqueID("");
    playerName = "Guest_" + uniqueID;
    loginType = -1;
    isLoggedIn = false;
    language = "English";
    signInType = SignIn::GUEST;
    boughtStrikers = {0};
    boughtCarromMen = {0, 1};
}

PlayerData::PlayerData(const PlayerProfileData& profile) {
    CopyProfile(profile);
    boughtStrikers = {0};
    boughtCarromMen = {0, 1};
}

PlayerData::PlayerData(const PlayerData& other) : PlayerProfileData() {
    CopyProfile(other);
    currentStriker = other.currentStriker;
    currentCarromMen = other.currentCarromMen;
    bestTournamentRank = other.bestTournamentRank;
    lastTournamentRank = other.lastTournamentRank;
    tournamentsPlayed = other.tournamentsPlayed;
    tournamentsWon = other.tournamentsWon;
    boughtStrikers = other.boughtStrikers;
    boughtCarromMen = other.boughtCarromMen;
}

void PlayerData::CopyProfile(const PlayerProfileData& profile) {
    // Not copied: isLoggedIn (set below), google_authCode and socialID.
    playerServerId = profile.playerServerId;
    uniqueID = profile.uniqueID;
    playerName = profile.playerName;
    email = profile.email;
    loginType = profile.loginType;
    experience = profile.experience;
    gamesPlayed = profile.gamesPlayed;
    gamesWon = profile.gamesWon;
    winStreak = profile.winStreak;
    bestWinStreak = profile.bestWinStreak;
    SetCurrentGold(profile.CurrentGold());
    SetTotalGold(profile.TotalGold());
    imageString = profile.imageString;
    language = profile.language;
    imageUrl = profile.imageUrl;
    signInType = profile.signInType;
    fb_userID = profile.fb_userID;
    google_idToken = profile.google_idToken;
    gameServerIp = profile.gameServerIp;
    port = profile.port;
    bet = profile.bet;
    country = profile.country;
    isLoggedIn = true;
}

UpdateUserDetails::UpdateUserDetails(const PlayerData& player)
    : name(player.playerName), experience(player.experience), gamesPlayed(player.gamesPlayed),
      gamesWon(player.gamesWon), winStreak(player.winStreak), currentGold(player.CurrentGold()),
      totalGold(player.TotalGold()), currentStriker(player.currentStriker), currentPuck(player.currentCarromMen),
      country(player.country) {}

} // namespace Vantoro::Carrom
