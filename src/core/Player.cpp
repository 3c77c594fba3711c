/*
 * Keeps one current player record in static storage, together with the avatar texture made from it
 * and the image text that texture shows. A sign-in builds its record aside, clears the old state,
 * has the game complete the new record, then makes a copy current and saves it. Pictures start as
 * a default texture that is handed out at once, and a finished download is written into that same
 * texture, so holders of the pointer need not ask again.
 */
#include "core/Player.h"

#include "core/Constants.h"
#include "core/Extensions.h"
#include "core/Serializer.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace Vantoro::Carrom {

namespace {

constexpr std::string_view LOCAL_PICTURE = "local";

// A new small texture holding the screens' default picture.
std::shared_ptr<Texture> DefaultPicture() {
    // A fresh texture for each call, because LoadCropInto may later overwrite its pixels, and the
    // game's own default picture must not change with them.
    auto texture = std::make_shared<Texture>(2, 2);
    if (std::shared_ptr<Texture> picture = Player::game ? Player::game->DefaultPicture() : nullptr)
        texture->LoadImage(picture->EncodeToPng());
    texture->Apply();
    return texture;
}

// Loads the square crop of a Base64 picture into an existing texture, so every screen showing it updates.
void LoadCropInto(Texture& texture, const std::string& imageText) {
    if (auto cropped = Extensions::GetCroppedImage(imageText)) {
        texture.LoadImage(cropped->EncodeToPng());
        texture.Apply();
    }
}

} // namespace

// The reference is good only until the next FetchUser or ResetPlayer, which destroy the record
// behind it.
Carrom::PlayerData& Player::PlayerData() {
    if (!current) {
        current = std::make_unique<Carrom::PlayerData>();
        ++generation;
        Log::Info("<color=magenta>INITIALIZED: {0}</color>", current->playerName);
    }
    return *current;
}

void Player::FetchUser(const PlayerProfileData& player) {
    // The argument may be the current record itself, which the reset below destroys: read it first.
    Carrom::PlayerData record(player);
    ResetPlayer();
    // There is no current record at this point: a call to PlayerData from inside CompleteSignedIn
    // would make a guest, which the next step replaces.
    if (game)
        game->CompleteSignedIn(record);
    current = std::make_unique<Carrom::PlayerData>(Carrom::PlayerData::SignedInCopy(record));
    ++generation;
    if (game)
        game->SignedIn();
    Log::Info("<color=lime>Fetch User:: Current Striker: {0}</color>", current->currentStriker);
    Log::Info("<color=green>Player.PlayerData.currentCarromMen :</color><color=blue> {0}</color>",
              current->currentCarromMen);
    Save();
}

// Without a record this returns false and, unlike PlayerData, makes no guest.
bool Player::Save() {
    return current && Serializer::Save(*current, Constants::CARROM_USER_FILE_NAME);
}

// The generation stays as it is: a late picture finds no record, and the next record raises the
// count.
void Player::ResetPlayer() {
    PlayerTexture.reset();
    oldImageString.clear();
    current.reset();
}

std::shared_ptr<Texture> Player::GetUserTexture() {
    if (!current)
        return nullptr;
    Carrom::PlayerData& record = *current;
    // An empty oldImageString never matches, so clearing it forces a rebuild.
    if (PlayerTexture && !oldImageString.empty() && oldImageString == record.imageString)
        return PlayerTexture;
    if (record.imageString.empty() || record.imageString == LOCAL_PICTURE) {
        PlayerTexture = DefaultPicture();
        // Marking both texts as local before the fetch lets calls made during the download return
        // the cached texture instead of starting another one.
        oldImageString = LOCAL_PICTURE;
        record.imageString = LOCAL_PICTURE;
        if (!record.imageUrl.empty() && game) {
            std::uint64_t askedFor = generation;
            game->FetchPicture(record.imageUrl, [askedFor](bool ok, const std::string& text) {
                // The record that asked was replaced (a logout, another sign-in): the picture is not its own.
                if (!current || generation != askedFor)
                    return;
                if (!ok) {
                    // The next GetUserTexture call then misses the cache and tries the link again.
                    oldImageString.clear();
                    return;
                }
                Log::Info("Updating Pic");
                // Both texts change together, so the next call still returns this texture.
                current->imageString = text;
                oldImageString = text;
                if (PlayerTexture)
                    LoadCropInto(*PlayerTexture, text);
            });
        }
        return PlayerTexture;
    }
    oldImageString = record.imageString;
    std::shared_ptr<Texture> cropped = Extensions::GetCroppedImage(record.imageString);
    PlayerTexture = cropped ? std::move(cropped) : DefaultPicture();
    return PlayerTexture;
}

std::shared_ptr<Texture> Player::GetUserImage(const std::string& url, bool isOverride, std::function<void()> onDone) {
    onGetPic = std::move(onDone);
    std::shared_ptr<Texture>* shown = game ? game->OpponentPicture() : nullptr;
    if (!shown) {
        // The slot is emptied before the callback runs, so a callback that asks for another
        // picture keeps its new entry.
        if (auto done = std::exchange(onGetPic, nullptr))
            done();
        return nullptr;
    }
    if (!*shown || isOverride) {
        *shown = DefaultPicture();
        if (!url.empty()) {
            // A weak pointer, so a download does not keep alive a texture that has since been
            // replaced.
            std::weak_ptr<Texture> asked = *shown;
            game->FetchPicture(url, [asked](bool ok, const std::string& text) {
                if (auto done = std::exchange(onGetPic, nullptr))
                    done();
                auto picture = asked.lock();
                if (ok && picture) {
                    Log::Info("Updating Pic");
                    LoadCropInto(*picture, text);
                }
            });
        }
        return *shown;
    }
    if (auto done = std::exchange(onGetPic, nullptr))
        done();
    return *shown;
}

} // namespace Vantoro::Carrom
