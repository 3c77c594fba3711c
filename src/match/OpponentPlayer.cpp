/*
 * Holds the one current opponent in static state and mirrors him into the player directory. A
 * server user record is turned into a profile, then into PlayerData, and stored whole; the picture
 * is settled next, and last the directory's entry is built from the stored record. A person and
 * the computer opponent take the same road, but only the computer's sets isAI, and only
 * FetchOpponent raises the event.
 */
#include "match/OpponentPlayer.h"

#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/rooms/NetworkManager.h"
#include "screens/UiManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Vantoro::Carrom {

using NetworkManagement::NetworkManager;

void OpponentPlayer::SetOpponentData(const GetPlayerInfo&) {
    isAI = false;
    if (auto* hub = GameManager::Instance; hub && hub->gamePlayHandler)
        hub->gamePlayHandler->OnStartClient();
}

void OpponentPlayer::ResetOpponent() {
    opponentPlayerData = PlayerData(PlayerProfileData{});
    NetworkManager::opponentPlayer.reset();
    isAI = false;
}

// The server's userName becomes uniqueID, while the name shown to players comes from name. The
// total gold is not part of this profile; DataOf adds it.
PlayerProfileData OpponentPlayer::ProfileOf(const User& user) {
    PlayerProfileData profile;
    profile.playerServerId = user._id;
    profile.email = user.email;
    profile.uniqueID = user.userName;
    profile.imageUrl = user.imageUrl;
    profile.playerName = user.name;
    profile.google_idToken = user.googleId;
    profile.fb_userID = user.facebookId;
    profile.winStreak = user.winStreak;
    profile.experience = user.experience;
    profile.gamesPlayed = user.gamesPlayed;
    profile.gamesWon = user.gamesWon;
    profile.SetCurrentGold(user.currentGold);
    profile.bestWinStreak = user.bestWinStreak;
    profile.gameServerIp = user.gameServerIp;
    profile.bet = user.bet;
    return profile;
}

PlayerData OpponentPlayer::DataOf(const User& user) {
    PlayerData data(ProfileOf(user));
    // The total is copied as it comes, a negative one included.
    data.totalGold = user.totalGold;
    return data;
}

void OpponentPlayer::FetchOpponent(const User& user) {
    opponentPlayerData = DataOf(user);
    // Only an empty address gets the default picture. This must come before the directory step,
    // which copies playerTexture into its own entry.
    if (opponentPlayerData.imageUrl.empty())
        if (auto* hub = GameManager::Instance; hub && hub->uiManager)
            opponentPlayerData.playerTexture = hub->uiManager->defaultProfilePic;
    // The directory is updated before the event, so a listener finds both records already showing
    // the new opponent.
    SetNetworkManagerOpponentPlayer();
    onOpponentPlayerSet.Raise();
}

void OpponentPlayer::SetOpponentAIData(const User& AI, std::shared_ptr<Texture> AITexture) {
    isAI = true;
    opponentPlayerData = DataOf(AI);
    // Set after DataOf, whose result replaces the whole record and would wipe out a picture stored
    // earlier.
    opponentPlayerData.playerTexture = std::move(AITexture);
    SetNetworkManagerOpponentPlayer();
}

// Reads opponentPlayerData as it stands, so call it again after changing that record. With the
// coin limit below, a purse of 3,000,000,000 is listed as 2,147,483,647.
void OpponentPlayer::SetNetworkManagerOpponentPlayer() {
    NetworkManagement::PlayerProfileDataInfo info;
    info.id = opponentPlayerData.playerServerId;
    info.isMain = false;
    info.image = opponentPlayerData.playerTexture;
    info.imageURL = opponentPlayerData.imageUrl;
    info.imageName = opponentPlayerData.imageString;
    info.isFriend = false;
    info.userName = opponentPlayerData.playerName;
    info.state = NetworkManagement::PlayerState::Online;
    // The directory counts coins in 32 bits: a larger purse shows as the most it can hold.
    info.coins = static_cast<std::int32_t>(
        std::min<std::int64_t>(opponentPlayerData.CurrentGold(), std::numeric_limits<std::int32_t>::max()));
    // Without a local player in the directory, these four fields keep the defaults of a new info
    // record.
    if (const auto& main = NetworkManager::mainPlayer) {
        info.prize = main->prize;
        info.theme = main->theme;
        info.isPriavte = main->isPrivate;
        info.isTournament = main->isTournament;
    }
    NetworkManager::opponentPlayer = std::make_shared<NetworkManagement::PlayerProfile>(info);
}

} // namespace Vantoro::Carrom
