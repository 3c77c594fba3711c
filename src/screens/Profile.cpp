#include "core/Constants.h"
#include "core/Extensions.h"
#include "core/Levels.h"
#include "core/Player.h"
#include "engine/Codec.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Record.h"
#include "engine/Texture.h"
#include "engine/Vendors.h"
#include "match/GameManager.h"
#include "match/GetPlayerInfo.h"
#include "match/MultiplayerManager.h"
#include "screens/Pictures.h"
#include "screens/UiManager.h"
#include "services/accounts/SignInManager.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Vantoro::Carrom {

namespace {

// The picture upload's body: the PNG's bytes, which the JSON writer writes as an array of numbers.
struct UpdateAvatar {
    std::vector<int> profileAvatar;
    VANTORO_RECORD(UpdateAvatar, profileAvatar)
};

// A picture file larger than this is not read: no phone's photo comes near it, and the decoder refuses pictures
// wider than Texture::MAX_SIDE anyway.
constexpr std::size_t MAX_PICTURE_BYTES = 32u << 20;

const VendorPorts* Vendors(Engine& engine) {
    return engine.GetPorts().vendors;
}

} // namespace

void UiManager::ShowPlayerProfile() {
    if (MultiplayerManager::isOffline)
        return;
    // Over the match the profile only covers it: the turn goes on behind, and closing it is back in the match.
    if (hUDScreenUI.hudScreenView.IsActiveView()) {
        playerViewInfoUI.playerViewInfo.Show();
        return;
    }
    GetEngine().Views().Send(Constants::SHOW_PLAYER_PROFILE_GE);
}

void UiManager::CloseProfile() {
    if (hUDScreenUI.hudScreenView.IsActiveView())
        playerViewInfoUI.playerViewInfo.Hide();
    else
        ShowHomeScreen();
}

void UiManager::ShowOpponentPlayerProfile() {
    if (!MultiplayerManager::isOffline)
        GetEngine().Views().Send(Constants::SHOW_OPPONENT_PROFILE_GE);
}

void UiManager::UpdateProfileScreen(const PlayerData* data) {
    const PlayerData& current = Player::PlayerData();
    const PlayerData& shown = data ? *data : current;
    PlayerViewInfoUI& profile = playerViewInfoUI;
    profile.playerName.SetText(shown.playerName);
    profile.playerUsername.SetText(shown.uniqueID);
    profile.playerStriker.SetSource(GetSprite(shown.currentStriker, true, true));
    profile.playerPuck.SetSource(GetSprite(shown.currentCarromMen, false, true));
    profile.countryFlagImage.SetText(FlagSprite(shown.country));
    profile.countryFlagMaskImage.SetText(FlagSprite(shown.country));
    // The level is always the current player's: the screen is the own profile.
    profile.userLevel.SetText(std::to_string(GetPlayerLevelFromExp(current.experience)));
    profile.experienceSlider.SetValueWithoutNotify(GetExperienceBarValue(current.experience));

    if (shown.gamesPlayed <= 0) {
        profile.gamesWonCount.SetText("0");
        profile.WinRateCount.SetText("--");
        profile.CurrentWinStreak.SetText("0");
        profile.BestWinStreakCount.SetText("0");
        return;
    }
    auto amount = [](int value) { return Extensions::ToStringAbb(static_cast<std::int32_t>(value), true); };
    profile.gamesWonCount.SetText(amount(shown.gamesWon));
    profile.CurrentWinStreak.SetText(amount(shown.winStreak));
    profile.BestWinStreakCount.SetText(amount(shown.bestWinStreak));
    profile.tournamentsPlayedCount.SetText(amount(shown.tournamentsPlayed));
    profile.tournamentsWonCount.SetText(amount(shown.tournamentsWon));
    profile.bestTournamentRank.SetText(amount(shown.bestTournamentRank));
    profile.lastTournamentRank.SetText(amount(shown.lastTournamentRank));
    // In 64 bits, so that no count of wins overflows the product.
    std::int64_t rate = static_cast<std::int64_t>(shown.gamesWon) * 100 / shown.gamesPlayed;
    profile.WinRateCount.SetText(std::to_string(rate) + "%");
}

void UiManager::UpdatePlayerInfo() {
    GameManager* hub = GameManager::Instance;
    if (!hub)
        return;
    std::string id = Player::PlayerData().playerServerId;
    Weak<UiManager> self(this);
    Weak<SignInManager> accounts(hub->signInManager);
    hub->GetUserDetails(id, [self, id, accounts](bool ok, const GetPlayerInfo* info) {
        // Another sign-in since the request: the record is somebody else's now.
        if (!ok || !info || !self || Player::PlayerData().playerServerId != id)
            return;
        PlayerData& player = Player::PlayerData();
        // The balance through the coin ledger: a record older than the last one taken (a prize uploaded while it
        // was fetched) changes nothing, and coins still on their way stay counted.
        if (accounts)
            accounts->TakeOwnRecord(*info);
        player.playerName = info->name.empty() ? info->userName : info->name;
        player.experience = info->experience;
        player.gamesPlayed = info->gamesPlayed;
        player.gamesWon = info->gamesWon;
        player.bestWinStreak = info->bestWinStreak;
        player.winStreak = info->winStreak;
        self->UpdateUserDetails();
    });
}

// The gallery's answer is a file; the picture goes on the profile at once and up to the services, whose answer only
// reaches the log: a failed upload leaves the new picture on this phone.
void UiManager::OnProfileClicked() {
    const VendorPorts* vendors = Vendors(GetEngine());
    if (!vendors || !vendors->gallery) {
        Log::Warning("No gallery to pick a picture from");
        return;
    }
    ToggleLoading(true);
    Weak<UiManager> self(this);
    vendors->gallery->PickImage([self](VendorOutcome outcome, const std::string& path) {
        if (!self)
            return;
        self->ToggleLoading(false);
        if (outcome != VendorOutcome::Success || path.empty())
            return;
        std::optional<std::string> file = Files::Read(path, MAX_PICTURE_BYTES);
        Texture picked;
        if (!file || !picked.LoadImage(Codec::AsBytes(*file))) {
            Log::Warning("The picked file is not a picture");
            return;
        }
        Texture scaled;
        ScaleDown(picked, PICTURE_SIDE, scaled);
        std::vector<std::uint8_t> png = scaled.EncodeToPng();
        Player::PlayerData().imageString = Codec::Base64Encode(png);
        if (GameManager* hub = GameManager::Instance; hub && hub->signInManager) {
            UpdateAvatar body{std::vector<int>(png.begin(), png.end())};
            hub->signInManager->UpdateUser(ToText(body), [](bool ok, const std::string&) {
                Log::Info("The picture upload {0}", ok ? "was taken" : "failed");
            });
        }
        self->UpdateUserPhoto();
    });
}

void UiManager::ShareScreen() {
    StartRoutine(CaptureAndShare());
}

// The frame is captured once it is whole, at the end of the frame after the press.
Routine UiManager::CaptureAndShare() {
    co_await NextFrame();
    Engine& engine = GetEngine();
    const VendorPorts* vendors = Vendors(engine);
    UiPort* port = engine.GetPorts().ui;
    DevicePort* device = engine.GetPorts().device;
    if (!vendors || !vendors->share || !port || !device)
        co_return;
    std::string path;
    {
        Texture screen;
        if (port->CaptureScreen(screen)) {
            std::vector<std::uint8_t> png = screen.EncodeToPng();
            std::string file = Files::Join(device->CacheFolder(), Constants::CARROM_SCREENSHOT_FILE_NAME);
            std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
            if (Files::WriteAtomically(file, bytes, false))
                path = file;
        }
    }
    vendors->share->Share(shareText, path, [](VendorOutcome outcome) {
        Log::Info("Share: {0}", outcome == VendorOutcome::Success ? "shared" : "not shared");
    });
}

void UiManager::ShowIPPort(const std::string& text) {
    port_IPText.SetText(text);
}

} // namespace Vantoro::Carrom
