#pragma once
// The flat user record of a player, as the match service's user-record request answers: the reply envelope, then
// the player. The same record serves for opponents, friends, leaderboard rows and the computer opponent's account.

#include "engine/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantoro::Carrom {

struct GetPlayerInfo {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    std::string _id;
    int experience = 0;
    int level = 0;
    int gamesPlayed = 0;
    int gamesWon = 0;
    int winStreak = 0;
    int bestWinStreak = 0;
    std::int64_t currentGold = 0;
    std::int64_t totalGold = 0;
    int bet = 0;
    std::string port;
    std::string gameServerIp;
    std::string name;
    std::string imageUrl;
    std::string userName;
    std::string email;
    std::string deviceId;
    std::string googleId;
    std::string facebookId;
    std::string country;
    int currentStriker = 0;
    int currentPuck = 0;
    std::vector<int> boughtStriker;
    std::vector<int> boughtPucks;
    int bestTournamentRank = 0;
    int lastTournamentRank = 0;
    int tournamentsPlayed = 0;
    int tournamentsWon = 0;

    VANTORO_RECORD(GetPlayerInfo, statusCode, message, status, type, _id, experience, level, gamesPlayed, gamesWon,
                   winStreak, bestWinStreak, currentGold, totalGold, bet, port, gameServerIp, name, imageUrl, userName,
                   email, deviceId, googleId, facebookId, country, currentStriker, currentPuck, boughtStriker,
                   boughtPucks, bestTournamentRank, lastTournamentRank, tournamentsPlayed, tournamentsWon)
};

} // namespace Vantoro::Carrom
