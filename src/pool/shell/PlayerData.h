#pragma once
// The pool edition's user record and its holder. It lives in memory only: each sign-in replaces it, the logout
// drops it, and the first read before any sign-in makes a guest.

#include "core/PlayerProfileData.h"
#include "services/accounts/User.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantoro {
class Texture;
}

namespace Vantoro::Pool {

class PlayerData : public PlayerProfileData {
public:
    int currentCue = 0;
    std::vector<int> boughtCues{0};
    int currentBet = 0;
    std::shared_ptr<Texture> playerTexture;
    std::string oldImageString;

    static constexpr std::string_view GUEST_PREFIX = "Guest_";

    // A guest of this device: a fresh id, the guest prefix and that id for a name, nothing earned yet.
    static PlayerData Guest();
    // A signed-in player from the account profile; the cues start at the first one.
    static PlayerData FromProfile(const PlayerProfileData& profile);
    // A copy of another pool record, its cues included.
    static PlayerData Copy(const PlayerData& other);
};

class Player {
public:
    static PlayerData& GetPlayerData();
    // The record of a sign-in: the profile, with the cue fields of the server's user record.
    static void FetchUser(const PlayerProfileData& profile, const User& tempUser = {});
    static void ResetPlayer();

    static inline std::unique_ptr<PlayerData> gameUser;
    static inline std::shared_ptr<Texture> PlayerTexture;
    static inline std::string oldImageString;
};

} // namespace Vantoro::Pool
