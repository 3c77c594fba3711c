/*
 * Answers the local player's record from the hub's user record and the screen controller, through
 * the Player::game slot it takes in Wake. Without a hub, or a screen controller where one is
 * needed, the methods do nothing or return null.
 */
#include "scenes/PlayerLink.h"

#include "match/GameManager.h"
#include "screens/UiManager.h"

namespace Vantoro::Carrom {

GamePlayerLink::~GamePlayerLink() {
    // Another link may have taken the slot since, and it must stay installed.
    if (Player::game == this)
        Player::game = nullptr;
}

void GamePlayerLink::Wake() {
    Player::game = this;
}

void GamePlayerLink::CompleteSignedIn(Carrom::PlayerData& record) {
    if (!hub)
        return;
    // Copies what the hub holds at this moment, so its user must be filled in first.
    const User& user = hub->TempUser;
    record.currentStriker = user.currentStriker;
    record.currentCarromMen = user.currentPuck;
    record.boughtStrikers = user.boughtStriker;
    record.boughtCarromMen = user.boughtPucks;
    record.country = user.country;
    record.bestTournamentRank = user.bestTournamentRank;
    record.lastTournamentRank = user.lastTournamentRank;
    record.tournamentsPlayed = user.tournamentsPlayed;
    record.tournamentsWon = user.tournamentsWon;
}

void GamePlayerLink::SignedIn() {
    if (hub)
        hub->UpdateUserStrikersAndPucks(hub->TempUser);
}

std::shared_ptr<Texture> GamePlayerLink::DefaultPicture() const {
    UiManager* screens = hub ? hub->uiManager : nullptr;
    return screens ? screens->defaultProfilePic : nullptr;
}

std::shared_ptr<Texture>* GamePlayerLink::OpponentPicture() {
    UiManager* screens = hub ? hub->uiManager : nullptr;
    // Points at the controller's own field, so the caller can replace the picture; it is valid
    // only while the controller lives.
    return screens ? &screens->OpponentAvatar : nullptr;
}

void GamePlayerLink::FetchPicture(std::string url, std::function<void(bool, std::string)> done) {
    // With no screen controller, done is not called.
    if (UiManager* screens = hub ? hub->uiManager : nullptr)
        screens->GetProfilePic(std::move(url), std::move(done), nullptr, "");
}

} // namespace Vantoro::Carrom
