#pragma once
// What the friends requests send and what their replies and push messages carry.

#include "engine/Record.h"
#include "match/RoomData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantoro {

// A user as the friends replies list him.
struct FriendData {
    std::string _id;
    int experience = 0;
    std::string email;
    std::string name;
    std::string imageUrl;
    std::string userName;
    // The player has challenged this friend and the challenge is open.
    bool isChallenged = false;
    std::string region;
    // Above 0 while the friend is in a match that can be watched.
    int port = 0;
    VANTORO_RECORD(FriendData, _id, experience, email, name, imageUrl, userName, isChallenged, region, port)
};

struct FriendDataRequest {
    std::string friendId;
    VANTORO_RECORD(FriendDataRequest, friendId)
};

struct SearchInfo {
    std::string search;
    VANTORO_RECORD(SearchInfo, search)
};

struct ChallengeInfo {
    std::string friendId;
    int bet = 0;
    int themeIndex = 0;
    VANTORO_RECORD(ChallengeInfo, friendId, bet, themeIndex)
};

struct FriendChallengeInfo {
    std::string challengerId;
    std::string version;
    VANTORO_RECORD(FriendChallengeInfo, challengerId, version)
};

struct SearchFriendResults {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    std::vector<FriendData> data;
    VANTORO_RECORD(SearchFriendResults, statusCode, message, status, type, data)
};

struct ChallengeFriendData {
    // The other user had already challenged the player.
    bool alreadyChallenged = false;
    int bet = 0;
    std::string challengerId;
    VANTORO_RECORD(ChallengeFriendData, alreadyChallenged, bet, challengerId)
};

struct AddFriendCallback {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    ChallengeFriendData data;
    VANTORO_RECORD(AddFriendCallback, statusCode, message, status, type, data)
};

struct DeleteFriendCallback {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    VANTORO_RECORD(DeleteFriendCallback, statusCode, message, status, type)
};

struct AcceptChallengeCallback {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    Carrom::RoomData data;
    VANTORO_RECORD(AcceptChallengeCallback, statusCode, message, status, type, data)
};

// A push message about a friend, a challenge or a rematch, as the app keeps it.
struct FriendNotificationData {
    std::string id;
    // The table of the challenge or rematch (a table number, not an amount of coins).
    std::int32_t bet = 0;
    std::int32_t themeIndex = 0;
    std::string roomId;
    std::string imageUrl;
    std::string playerName;
    std::string userName;
    // The sender as the rematch answer names him: his user name.
    std::string userId;
    std::string region;
    std::uint16_t port = 4000;
    std::int32_t notificationType = -1;
};

} // namespace Vantoro
