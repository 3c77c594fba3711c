#pragma once
// A player as the player directory knows him: the local player (NetworkManager::mainPlayer) or the opponent
// (NetworkManager::opponentPlayer). A profile is made from its record, PlayerProfileDataInfo, and then changed in
// place.

#include <cstdint>
#include <memory>
#include <string>

namespace Vantoro {
class Texture;
}

namespace Vantoro::NetworkManagement {

enum class PlayerState : std::int32_t { Online = 0, Away = 1, Busy = 2, Offline = 3, Playing = 4 };

struct PlayerProfileDataInfo {
    std::string id;
    bool isMain = false;
    std::shared_ptr<Texture> image;
    std::string imageURL;
    std::string imageName;
    bool isFriend = false;
    std::string userName;
    PlayerState state = PlayerState::Online;
    std::int32_t coins = 0;
    std::int32_t prize = 0;
    std::int32_t cue = 0;
    std::int32_t levelxp = 0;
    std::int32_t theme = 0;
    bool isPriavte = false;
    bool isTournament = false;
};

class PlayerProfile {
public:
    std::string id;
    std::int32_t roomId = 0;
    bool isMain = false;
    std::shared_ptr<Texture> image;
    std::string imageURL;
    std::string imageName;
    bool isFriend = false;
    bool isPrivate = false;
    bool isTournament = false;
    std::string userName;
    std::int32_t coins = 0;
    std::int32_t cue = 0;
    std::int32_t levelXp = 0;
    // A table number, and the stake of the table the player wants.
    std::int32_t theme = 0;
    std::int32_t prize = 0;
    PlayerState state = PlayerState::Online;

    explicit PlayerProfile(const PlayerProfileDataInfo& info)
        : id(info.id), isMain(info.isMain), image(info.image), imageURL(info.imageURL), imageName(info.imageName),
          isFriend(info.isFriend), isPrivate(info.isPriavte), isTournament(info.isTournament), userName(info.userName),
          coins(info.coins), cue(info.cue), levelXp(info.levelxp), theme(info.theme), prize(info.prize),
          state(info.state) {}
};

} // namespace Vantoro::NetworkManagement
