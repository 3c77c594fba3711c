#pragma once
// A match room as the back end names it: the realtime room to join, its game mode and table, the region of the
// room service and the players it was made for. A found match and an accepted friend challenge both hand one over.

#include "engine/Record.h"

#include <optional>
#include <string>
#include <vector>

namespace Vantoro::Carrom {

struct RoomData {
    std::string roomId;
    // 3 is a match between friends.
    int mode = 0;
    int themeIndex = 0;
    int cloudRegion = 0;
    std::vector<std::string> users;
    VANTORO_RECORD(RoomData, roomId, mode, themeIndex, cloudRegion, users)
};

// The friend room waiting to be joined; the room-join step takes it and clears it.
struct FriendsRoomManager {
    static inline std::optional<RoomData> roomData;
};

} // namespace Vantoro::Carrom
