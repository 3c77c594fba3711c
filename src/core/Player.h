#pragma once
// The owner of the local carrom player. The first read of PlayerData before any sign-in makes a guest; FetchUser
// rebuilds the record from the signed-in profile and the server's user record and saves it; ResetPlayer forgets it
// at logout. The owner also makes the player's avatar texture: from the image text the profile keeps, or the
// default picture while the picture at the profile's link is fetched.

#include "core/PlayerData.h"

#include <functional>
#include <memory>
#include <string>

namespace Vantoro::Carrom {

class Player {
public:
    static Carrom::PlayerData& PlayerData();
    static bool HasPlayerData() { return current != nullptr; }

    static void FetchUser(const PlayerProfileData& player);
    static bool Save();
    static void ResetPlayer();

    // The local player's avatar, or absent when there is no record.
    static std::shared_ptr<Texture> GetUserTexture();
    // An opponent's picture: the screens' opponent texture, filled from the link when it arrives.
    static std::shared_ptr<Texture> GetUserImage(const std::string& url, bool isOverride, std::function<void()> onDone);

    static inline std::shared_ptr<Texture> PlayerTexture;
    static inline std::string oldImageString;
    static inline std::function<void()> onGetPic;

private:
    static inline std::unique_ptr<Carrom::PlayerData> current;
    // Counts the records made current, so a picture that arrives for a record since replaced is dropped.
    static inline std::uint64_t generation = 0;
};

} // namespace Vantoro::Carrom
