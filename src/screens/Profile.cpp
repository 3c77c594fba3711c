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

// The picture scaled down, each new pixel the average of the block it covers, so that neither side exceeds maxSide.
// A picture that already fits is copied as it is.
void ScaleDown(const Texture& source, int maxSide, Texture& into) {
    int longer = std::max(source.Width(), source.Height());
    double factor = longer > maxSide ? static_cast<double>(maxSide) / longer : 1.0;
    int width = std::max(1, static_cast<int>(source.Width() * factor));
    int height = std::max(1, static_cast<int>(source.Height() * factor));
    into.Resize(width, height);
    for (int y = 0; y < height; ++y) {
        int y0 = y * source.Height() / height, y1 = std::max(y0 + 1, (y + 1) * source.Height() / height);
        for (int x = 0; x < width; ++x) {
            int x0 = x * source.Width() / width, x1 = std::max(x0 + 1, (x + 1) * source.Width() / width);
            std::uint64_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    std::uint32_t p = source.GetPixel(sx, sy);
                    for (int c = 0; c < 4; ++c)
                        sum[c] += (p >> (24 - 8 * c)) & 0xff;
                }
            std::uint64_t count = static_cast<std::uint64_t>(y1 - y0) * static_cast<std::uint64_t>(x1 - x0);
            std::uint32_t pixel = 0;
            for (int c = 0; c < 4; ++c)
                pixel |= static_cast<std::uint32_t>(sum[c] / count) << (24 - 8 * c);
            into.SetPixel(x, y, pixel);
        }
    }
}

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
    std::uint64_t uploadsSent = accounts ? accounts->UpdatesSent() : 0;
    bool uploadPending = accounts && accounts->UpdatesAnswered() != uploadsSent;
    hub->GetUserDetails(id, [self, id, accounts, uploadsSent, uploadPending](bool ok, const GetPlayerInfo* info) {
        // Another sign-in since the request: the record is somebody else's now.
        if (!ok || !info || !self || Player::PlayerData().playerServerId != id)
            return;
        PlayerData& player = Player::PlayerData();
        // A balance uploaded while the record was fetched (a prize just paid) may be missing from it: this phone's
        // own balance is the newer one then, and the upload carries it.
        bool balanceMayBeOld = uploadPending || (accounts && accounts->UpdatesSent() != uploadsSent);
        if (!balanceMayBeOld) {
            player.SetCurrentGold(info->currentGold);
            player.SetTotalGold(info->totalGold);
        }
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
    vendors->gallery->PickImage([self](VendorOutcome outcome, std::string path) {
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
            hub->signInManager->UpdateUser(ToText(body), [](bool ok, std::string) {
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
