#pragma once
// The match service's records: the answer of a search, the enter request, the result report and the rematch
// request. Fields are written and read by name in this order; absent fields read as empty, zero or false.

#include "engine/Record.h"
#include "match/RoomData.h"

#include <string>
#include <vector>

namespace Vantoro::Carrom {

struct MatchmakingResponse {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    RoomData data;
    VANTORO_RECORD(MatchmakingResponse, statusCode, message, status, type, data)
};

struct PlayerEnterInfo {
    std::string userId;
    VANTORO_RECORD(PlayerEnterInfo, userId)
};

// One seat's score in the result report.
struct PlayerScore {
    std::string playerId;
    bool hasQueen = false;
    int myTotalPucksPotted = 0;
    // Of its own pocketed list, those pocketed on its own turns.
    int myPucks = 0;
    // Of the other seat's pocketed list, those pocketed on this seat's turns.
    int otherPucks = 0;
    VANTORO_RECORD(PlayerScore, playerId, hasQueen, myTotalPucksPotted, myPucks, otherPucks)
};

struct GameScoreInfo {
    std::vector<PlayerScore> playerScores;
    VANTORO_RECORD(GameScoreInfo, playerScores)
};

struct EndGameInfo {
    int themeIndex = 0;
    int mode = 0;
    std::string playerWon;
    std::string playerLose;
    bool gameEndByLeaving = false;
    int spentTime = 0;
    GameScoreInfo gameScore;
    // The seat holding the queen, or empty.
    std::string cover;
    std::string roomId;
    VANTORO_RECORD(EndGameInfo, themeIndex, mode, playerWon, playerLose, gameEndByLeaving, spentTime, gameScore, cover,
                   roomId)
};

struct RematchRequestData {
    std::string player1;
    std::string player2;
    int bet = 0;
    VANTORO_RECORD(RematchRequestData, player1, player2, bet)
};

} // namespace Vantoro::Carrom
