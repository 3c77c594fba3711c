#pragma once
// The local carrom player's record (and, in a match, the opponent's): the account profile plus what carrom keeps,
// the strikers and puck designs owned and in use, the stake and the tournament counters.

#include "core/PlayerProfileData.h"

#include <memory>
#include <vector>

namespace Vantoro {
class Texture;
}

namespace Vantoro::Carrom {

class PlayerData : public PlayerProfileData {
public:
    int currentStriker = 0;
    std::vector<int> boughtStrikers;
    int currentCarromMen = 0;
    std::vector<int> boughtCarromMen;
    int currentBet = 0;
    int bestTournamentRank = 0;
    int lastTournamentRank = 0;
    int tournamentsPlayed = 0;
    int tournamentsWon = 0;
    // Slots of the record that the saved file leaves out.
    std::shared_ptr<Texture> playerTexture;
    std::string oldImageString;

    // A guest of this device: "Guest_" and a fresh id, owning striker 0 and puck designs 0 and 1.
    PlayerData();
    // A signed-in account's record, made from its profile: the carrom fields start as a new player's.
    explicit PlayerData(const PlayerProfileData& profile);
    // A copy or a move keeps every field, as a saved and loaded record does.
    PlayerData(const PlayerData&) = default;
    PlayerData(PlayerData&&) = default;
    PlayerData& operator=(const PlayerData&) = default;
    PlayerData& operator=(PlayerData&&) = default;

    // The record a sign-in makes current from the one it built: the profile's fields and the carrom ones as in
    // other, with the stake at 0, the sign-in's code and the linking id left behind, and isLoggedIn set.
    static PlayerData SignedInCopy(const PlayerData& other);

    VANTORO_RECORD_DERIVED(PlayerData, PlayerProfileData, currentStriker, boughtStrikers, currentCarromMen,
                           boughtCarromMen, currentBet, bestTournamentRank, lastTournamentRank, tournamentsPlayed,
                           tournamentsWon)

private:
    void TakeProfile(const PlayerProfileData& profile);
};

// The body of every profile update, fields in the order the back end reads them.
struct UpdateUserDetails {
    std::string name;
    int experience = 0;
    int gamesPlayed = 0;
    int gamesWon = 0;
    int winStreak = 0;
    std::int64_t currentGold = 0;
    std::int64_t totalGold = 0;
    int currentStriker = 0;
    int currentPuck = 0;
    std::string country;

    UpdateUserDetails() = default;
    explicit UpdateUserDetails(const PlayerData& player);

    VANTORO_RECORD(UpdateUserDetails, name, experience, gamesPlayed, gamesWon, winStreak, currentGold, totalGold,
                   currentStriker, currentPuck, country)
};

} // namespace Vantoro::Carrom
