#pragma once
// The owner of the local carrom player. The first read of PlayerData before any sign-in makes a guest; FetchUser
// rebuilds the record from the signed-in profile and the server's user record and saves it; ResetPlayer forgets it
// at logout. The owner also makes the player's avatar texture: from the image text the profile keeps, or the
// default picture while the picture at the profile's link is fetched.
//
// What the record needs of the game around it, which the core does not see, it asks of PlayerGame: the game scene
// installs its answer in Player::game. Without one, a sign-in keeps what the profile says, the default picture is a
// blank one and no picture is fetched.

#include "core/PlayerData.h"

#include <functional>
#include <memory>
#include <string>

namespace Vantoro::Carrom {

class PlayerGame {
public:
    virtual ~PlayerGame() = default;
    // Copies into a signed-in record what the services' user record holds (the designs, the country, the
    // tournament figures), before the record is made current.
    virtual void CompleteSignedIn(Carrom::PlayerData& /*record*/) {}
    // The record of a sign-in is current, before it is saved.
    virtual void SignedIn() {}
    // The screens' default profile picture.
    virtual std::shared_ptr<Texture> DefaultPicture() const { return nullptr; }
    // Where the opponent's picture is kept for the screens.
    virtual std::shared_ptr<Texture>* OpponentPicture() { return nullptr; }
    // Downloads a picture and hands it over, in a later frame, as Base64 PNG text, or (false, "") on a failure.
    virtual void FetchPicture(std::string url, std::function<void(bool, std::string)> done) = 0;
};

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
    static inline PlayerGame* game = nullptr;

private:
    static inline std::unique_ptr<Carrom::PlayerData> current;
    // Counts the records made current, so a picture that arrives for a record since replaced is dropped.
    static inline std::uint64_t generation = 0;
};

} // namespace Vantoro::Carrom
