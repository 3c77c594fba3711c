#pragma once
// The match service's records: the answer of a search, the enter request, the start and result reports, the
// rematch request and answer, and a game server's match. Fields are written and read by name in this order; absent
// fields read as empty, zero or false.

#include "engine/Record.h"
#include "match/RoomData.h"

#include <optional>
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

// A tournament match's start: the room and the server ids of seat 0 and seat 1.
struct StartGameInfo {
    std::string roomId;
    std::vector<std::string> players;
    VANTORO_RECORD(StartGameInfo, roomId, players)
};

// The tournament's answer to a match's start: the history id the result belongs to.
struct GameStartResponse {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    bool error = false;
    std::string historyId;
    VANTORO_RECORD(GameStartResponse, statusCode, message, status, type, error, historyId)
};

struct RematchRequestData {
    std::string player1;
    std::string player2;
    int bet = 0;
    VANTORO_RECORD(RematchRequestData, player1, player2, bet)
};

// The answer to a rematch request: player1 answers player2.
struct RematchRequestStatusData {
    std::string player1;
    std::string player2;
    int bet = 0;
    bool accepted = false;
    std::string version;
    VANTORO_RECORD(RematchRequestStatusData, player1, player2, bet, accepted, version)
};

// A game server's match. createdAt is not read from a reply.
struct MatchData {
    bool active = false;
    std::vector<std::string> users;
    std::string serverToken;
    std::string _id;
    int port = 0;
    std::string region;
    int __v = 0;
    int bet = 0;
    VANTORO_RECORD(MatchData, active, users, serverToken, _id, port, region, __v, bet)
};

struct MatchDataCallback {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    std::optional<MatchData> data;
    VANTORO_RECORD(MatchDataCallback, statusCode, message, status, type, data)
};

} // namespace Vantoro::Carrom
