#pragma once
// A player as the player directory knows him: the local player (NetworkManager::mainPlayer), the opponent
// (NetworkManager::opponentPlayer), or one of the players the directory lists. A profile is made from its record,
// PlayerProfileDataInfo, and then changed in place; the directory shares profiles, so one may be both listed and the
// opponent.
//
// Coins, stakes and levels are 32-bit here, as the directory sends them to the other phone.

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

    // Enough coins for this player's own table and for the local player's. The local player must be known.
    bool canPlayOnLine() const;
    // Never below the local player's stake: a smaller value is raised to it. The local player must be known.
    void UpdateCoins(std::int32_t value);
    void UpdateCoinsWithoutSave(std::int32_t value) { UpdateCoins(value); }
    void UpdateXpLevel(std::int32_t xplevel) { levelXp = xplevel; }
    void UpdateCue(std::int32_t value) { cue = value; }
    void UpdateTheme(std::int32_t index) { theme = index; }
    // Keeps what it has where the new picture or link is missing.
    void SetImage(std::shared_ptr<Texture> picture, const std::string* imageUrl);
    // An empty name keeps the old one.
    void UpdateName(const std::string& name) {
        if (!name.empty())
            userName = name;
    }
};

using PlayerProfilePtr = std::shared_ptr<PlayerProfile>;

} // namespace Vantoro::NetworkManagement
