#include "pool/shell/PlayerData.h"

#include "core/Extensions.h"
#include "engine/Log.h"

namespace Vantoro::Pool {

namespace {

void CopyProfile(const PlayerProfileData& from, PlayerData& to) {
    to.playerServerId = from.playerServerId;
    to.uniqueID = from.uniqueID;
    to.playerName = from.playerName;
    to.email = from.email;
    to.experience = from.experience;
    to.gamesPlayed = from.gamesPlayed;
    to.gamesWon = from.gamesWon;
    to.winStreak = from.winStreak;
    to.bestWinStreak = from.bestWinStreak;
    to.SetCurrentGold(from.CurrentGold());
    to.imageString = from.imageString;
    to.language = from.language;
    to.imageUrl = from.imageUrl;
    to.signInType = from.signInType;
    to.fb_userID = from.fb_userID;
    to.google_idToken = from.google_idToken;
    to.gameServerIp = from.gameServerIp;
    to.port = from.port;
    to.bet = from.bet;
    to.isLoggedIn = true;
}

} // namespace

PlayerData PlayerData::Guest() {
    PlayerData guest;
    guest.uniqueID = Extensions::GetUniqueID("");
    guest.playerName = std::string(GUEST_PREFIX) + guest.uniqueID;
    guest.language = "English";
    guest.signInType = SignIn::GUEST;
    guest.isLoggedIn = false;
    return guest;
}

PlayerData PlayerData::FromProfile(const PlayerProfileData& profile) {
    PlayerData record;
    CopyProfile(profile, record);
    record.currentCue = 0;
    record.boughtCues = {0};
    return record;
}

PlayerData PlayerData::Copy(const PlayerData& other) {
    PlayerData record;
    CopyProfile(other, record);
    record.currentCue = other.currentCue;
    record.boughtCues = other.boughtCues;
    return record;
}

PlayerData& Player::GetPlayerData() {
    if (!gameUser) {
        gameUser = std::make_unique<PlayerData>(PlayerData::Guest());
        Log::Info("A guest plays pool: {0}", gameUser->playerName);
    }
    return *gameUser;
}

void Player::FetchUser(const PlayerProfileData& profile, const User& tempUser) {
    ResetPlayer();
    PlayerData record = PlayerData::FromProfile(profile);
    record.currentCue = tempUser.currentCue;
    record.boughtCues = tempUser.boughtCues;
    gameUser = std::make_unique<PlayerData>(PlayerData::Copy(record));
}

void Player::ResetPlayer() {
    PlayerTexture.reset();
    oldImageString.clear();
    gameUser.reset();
}

} // namespace Vantoro::Pool
