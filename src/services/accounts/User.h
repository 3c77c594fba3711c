#pragma once
// The server's user record, as every sign-in reply carries it; the hub keeps the last one. Coins are 64-bit, like
// the profile's, so a balance beyond 32 bits reads as what it is instead of keeping the default.

#include "engine/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantoro {

struct User {
    std::string _id;
    std::string email;
    int loginType = 0;
    std::string deviceId;
    std::string googleId;
    std::string facebookId;
    std::string userName;
    std::string imageUrl;
    std::string name;
    int experience = 0;
    int level = 0;
    int gamesPlayed = 0;
    int gamesWon = 0;
    int winStreak = 0;
    std::int64_t currentGold = 0;
    std::int64_t totalGold = 0;
    int bestWinStreak = 0;
    std::string country;
    std::string gameServerIp;
    // A number in text, as the back end sends it.
    std::string port;
    int bet = 0;
    int currentStriker = 0;
    int currentPuck = 0;
    std::vector<int> boughtStriker;
    std::vector<int> boughtPucks;
    int bestTournamentRank = 0;
    int lastTournamentRank = 0;
    int tournamentsPlayed = 0;
    int tournamentsWon = 0;
    int currentCue = 0;
    std::vector<int> boughtCues;
    // Of the own record only: the balance's version (-1 from a back end that keeps none) and the ids of the latest
    // coin changes taken (CoinLedger).
    std::int64_t coinsVersion = -1;
    std::vector<std::string> coinChanges;

    VANTORO_RECORD(User, _id, email, loginType, deviceId, googleId, facebookId, userName, imageUrl, name, experience,
                   level, gamesPlayed, gamesWon, winStreak, currentGold, totalGold, bestWinStreak, country,
                   gameServerIp, port, bet, currentStriker, currentPuck, boughtStriker, boughtPucks, bestTournamentRank,
                   lastTournamentRank, tournamentsPlayed, tournamentsWon, currentCue, boughtCues, coinsVersion,
                   coinChanges)
};

} // namespace Vantoro
