#pragma once
// A push message about a friend or about this account, as its data fields read. notificationType: 0 a friend
// challenged this player, 1 a friend accepted this player's challenge, 5 this account signed in on another device.

#include "engine/Record.h"

#include <string>

namespace Vantoro {

struct FriendNotificationData {
    std::string id;
    int bet = 0;
    int themeIndex = 0;
    std::string roomId;
    std::string imageUrl;
    std::string playerName;
    std::string userName;
    std::string userId;
    std::string region;
    std::string port;
    int notificationType = -1;
    VANTORO_RECORD(FriendNotificationData, id, bet, themeIndex, roomId, imageUrl, playerName, userName, userId, region,
                   port, notificationType)
};

} // namespace Vantoro
