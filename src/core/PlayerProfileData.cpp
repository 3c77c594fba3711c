/*
 * Copies the account fields one by one, so that those not named keep the receiver's own values:
 * loginType, totalGold, country, google_authCode and socialID. Each game's record adds the ones it
 * wants after this call.
 */
#include "core/PlayerProfileData.h"

namespace Vantoro {

void PlayerProfileData::TakeSignedInProfile(const PlayerProfileData& profile) {
    playerServerId = profile.playerServerId;
    uniqueID = profile.uniqueID;
    playerName = profile.playerName;
    email = profile.email;
    experience = profile.experience;
    gamesPlayed = profile.gamesPlayed;
    gamesWon = profile.gamesWon;
    winStreak = profile.winStreak;
    bestWinStreak = profile.bestWinStreak;
    SetCurrentGold(profile.CurrentGold());
    imageString = profile.imageString;
    language = profile.language;
    imageUrl = profile.imageUrl;
    signInType = profile.signInType;
    fb_userID = profile.fb_userID;
    google_idToken = profile.google_idToken;
    gameServerIp = profile.gameServerIp;
    port = profile.port;
    bet = profile.bet;
    // Set whatever the profile itself says.
    isLoggedIn = true;
}

} // namespace Vantoro
