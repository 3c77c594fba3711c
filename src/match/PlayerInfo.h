#pragma once
// The records of the two seats of a match. A seat is replaced whole: changing a copy (CurrentPlayer) changes nothing,
// and a seat changes only when a new PlayerInfo is stored back into the match controller's list.

#include "carrom/CarromMen.h"
#include "engine/Record.h"
#include "match/GameModes.h"

#include <string>
#include <vector>

namespace Vantoro::Carrom {

// A player as the seating builds it. Every builder leaves imageURL empty and bet and winStreak at 0.
struct PlayerNetworkInfo {
    std::string localName;
    std::string imageURL;
    int bet = 0;
    int exp = 0;
    // The server's user id of the player.
    std::string playerID;
    // The local player's uniqueID; for the computer opponent the userName of its name-list entry.
    std::string userID;
    int currentSelectedPuck = 0;
    int currentSelectedStriker = 0;
    bool isAI = false;
    int winStreak = 0;
    UserType userType = UserType::PLAYER;

    VANTORO_RECORD(PlayerNetworkInfo, localName, imageURL, bet, exp, playerID, userID, currentSelectedPuck,
                   currentSelectedStriker, isAI, winStreak, userType)
};

// One seat of the match: seat 0 or 1.
struct PlayerInfo {
    // The colour shown for the seat. Once a match has started, seat 0 is BLACK and seat 1 WHITE.
    enum class ColorType { BLACK = 0, WHITE = 1 };

    PlayerNetworkInfo playerData;
    int playerIndex = 0;
    ColorType playerColor = ColorType::BLACK;
    // The coins credited to this seat, oldest first: its length is the seat's score. The queen is never in it.
    std::vector<PocketedCarromMenData> pocketedCarromMen;
    // This seat covered the queen.
    bool hasQueen = false;
    // An id carried with the seat; no rule reads it.
    std::string playerID;

    PlayerInfo() = default;
    PlayerInfo(PlayerNetworkInfo playerObj, int index, ColorType color, std::string id,
               std::vector<PocketedCarromMenData> pocketed, bool queenState)
        : playerData(std::move(playerObj)), playerIndex(index), playerColor(color),
          pocketedCarromMen(std::move(pocketed)), hasQueen(queenState), playerID(std::move(id)) {}

    int Score() const { return static_cast<int>(pocketedCarromMen.size()); }

    VANTORO_RECORD(PlayerInfo, playerData, playerIndex, playerColor, pocketedCarromMen, hasQueen, playerID)
};

// One connected player, from which the start builds a seat.
struct ConnectedPlayer {
    int netID = 0;
    std::string uniqueID;
    PlayerNetworkInfo playerObj;
};

struct Spectator {
    int netID = 0;
    std::string uniqueID;
    std::string localName;
};

using SyncListPlayerInfo = std::vector<PlayerInfo>;
using SyncListPlayers = std::vector<ConnectedPlayer>;
using SyncListSpectators = std::vector<Spectator>;

// What the other phone's player is doing, as far as this phone knows.
enum class OpponentState { TurnHandling = 0, MoveStarted = 1, StrikerShot = 2, Replay = 3 };

} // namespace Vantoro::Carrom
