/*
 * Builds pool user records and holds the single current one for the whole process. A read on an
 * empty holder creates a guest, a sign-in swaps in a new record, and a reset leaves it empty until
 * the next read.
 */
#include "pool/shell/PlayerData.h"

#include "core/Extensions.h"
#include "engine/Log.h"

namespace Vantoro::Pool {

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
    record.TakeSignedInProfile(profile);
    record.currentCue = 0;
    record.boughtCues = {0};
    return record;
}

PlayerData PlayerData::Copy(const PlayerData& other) {
    PlayerData record;
    record.TakeSignedInProfile(other);
    record.currentCue = other.currentCue;
    record.boughtCues = other.boughtCues;
    return record;
}

// The reference points into the held record, so it dangles once FetchUser or ResetPlayer runs;
// read it again after either.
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
    // These overwrite the first-cue defaults FromProfile has just set; Copy then carries them over
    // explicitly, since the profile step takes no cue fields.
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
