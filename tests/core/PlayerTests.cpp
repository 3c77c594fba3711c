/*
 * Exercises the record of the current player: its creation as a guest, its filling at sign-in and
 * the picture shown for it. The record is reached through static calls and would outlive a test,
 * so the fixture resets it before and after each one. Sign-in combines a profile with the TempUser
 * of the hub that the fixture places in the scene. Pictures are requested over scripted HTTP and
 * decoded on another thread, so those tests need both frames and real time.
 */
#include "core/Player.h"
#include "engine/Codec.h"
#include "engine/Engine.h"
#include "engine/Texture.h"
#include "match/GameManager.h"
#include "scenes/PlayerLink.h"
#include "screens/UiManager.h"
#include "support/ScriptedHttp.h"
#include "support/TestDevice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

namespace Vantoro::Carrom {
namespace {

// The leftmost height-by-height square has one colour and the rest is white. In a 30x20 picture
// white begins at x = 20, so a crop taken further right would show it at pixel (19, 19).
std::string PictureText(int width, int height) {
    Texture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y, x < height ? 0x102030ff : 0xffffffff);
    return Codec::Base64Encode(picture.EncodeToPng());
}

// The same picture as raw PNG bytes, the way a server would send it. The decoded result is used
// unchecked because the text was encoded just before.
std::string PictureBytes(int width, int height) {
    return std::string(Codec::AsText(*Codec::Base64Decode(PictureText(width, height))));
}

class PlayerTest : public ::testing::Test {
protected:
    PlayerTest()
        : folder(std::filesystem::temp_directory_path() / ("player-" + std::to_string(::getpid()))),
          device(folder.string()), engine(Ports{.http = &http, .device = &device}) {
        engine.Scenes().Register({"Test", "", nullptr});
        engine.Scenes().Load("Test");
        engine.Frame(0.016);
        Object& root = engine.Scenes().Active()->CreateObject("GameManager");
        hub = &root.AddComponent<GameManager>();
        screens = &root.AddComponent<UiManager>();
        hub->uiManager = screens;
        root.AddComponent<GamePlayerLink>().hub = hub;
        // Its size of 4x4 differs from the fetched 8x8 picture, so the width tells which of the
        // two a texture holds.
        screens->defaultProfilePic = std::make_shared<Texture>(4, 4);
        Player::ResetPlayer();
    }
    ~PlayerTest() override {
        // This body runs before the members are destroyed, so the record is dropped while the
        // engine and the device still exist.
        Player::ResetPlayer();
        std::filesystem::remove_all(folder);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(0.016);
    }
    // Frames until the condition holds, or `limit` of real time has passed: false then.
    bool FramesUntil(const std::function<bool()>& condition,
                     std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            engine.Frame(0.016);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The order matters: the device is built from the folder, and the engine is given pointers to
    // http and device, so it comes after both and is destroyed before them.
    std::filesystem::path folder;
    Testing::ScriptedHttp http;
    Testing::TestDevice device;
    Engine engine;
    GameManager* hub = nullptr;
    UiManager* screens = nullptr;
};

TEST_F(PlayerTest, TheFirstReadBeforeSignInIsAGuest) {
    // The read itself creates the guest when there is no record yet. Its name is the prefix
    // followed by eight digits.
    auto& guest = Player::PlayerData();
    ASSERT_EQ(guest.playerName.rfind("Guest_", 0), 0u);
    std::string digits = guest.playerName.substr(6);
    EXPECT_EQ(digits.size(), 8u);
    EXPECT_TRUE(std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(c); }));
    EXPECT_EQ(guest.CurrentGold(), 0);
    EXPECT_EQ(guest.boughtStrikers, (std::vector<int>{0}));
    EXPECT_EQ(guest.boughtCarromMen, (std::vector<int>{0, 1}));
    EXPECT_EQ(guest.language, "English");
    EXPECT_EQ(guest.loginType, -1);
    EXPECT_FALSE(guest.isLoggedIn);
}

// Name and gold come from the profile, while the strikers, pucks and tournaments come from
// TempUser. Where both have a value, as with country, TempUser wins. A gold of -5 ends as 0, and
// the sign-in codes are not kept in the record.
TEST_F(PlayerTest, FetchUserTakesTheProfileAndTheServersRecord) {
    PlayerProfileData profile;
    profile.playerName = "Asha";
    profile.SetCurrentGold(-5);
    profile.google_authCode = "code";
    profile.socialID = "social";
    profile.country = "from profile";
    hub->TempUser.currentStriker = 3;
    hub->TempUser.currentPuck = 2;
    hub->TempUser.boughtStriker = {0, 3};
    hub->TempUser.boughtPucks = {0, 1, 2};
    hub->TempUser.country = "IN";
    hub->TempUser.tournamentsWon = 4;
    // Set on the record about to be replaced, to show that a bet does not carry over to the new
    // one.
    Player::PlayerData().currentBet = 1000;
    Player::FetchUser(profile);

    auto& player = Player::PlayerData();
    EXPECT_EQ(player.playerName, "Asha");
    EXPECT_EQ(player.CurrentGold(), 0);
    EXPECT_TRUE(player.isLoggedIn);
    EXPECT_TRUE(player.google_authCode.empty());
    EXPECT_TRUE(player.socialID.empty());
    EXPECT_EQ(player.currentStriker, 3);
    EXPECT_EQ(player.currentCarromMen, 2);
    EXPECT_EQ(player.boughtStrikers, (std::vector<int>{0, 3}));
    EXPECT_EQ(player.boughtCarromMen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(player.country, "IN");
    EXPECT_EQ(player.tournamentsWon, 4);
    EXPECT_EQ(player.currentBet, 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "CarromPlayerData.dat"));
}

TEST_F(PlayerTest, FetchUserOfTheCurrentRecordItselfKeepsItsValues) {
    Player::PlayerData().playerName = "Ravi";
    Player::PlayerData().experience = 77;
    // The argument is the very record being replaced, so its values must be taken before anything
    // is cleared.
    Player::FetchUser(Player::PlayerData());
    EXPECT_EQ(Player::PlayerData().playerName, "Ravi");
    EXPECT_EQ(Player::PlayerData().experience, 77);
}

TEST_F(PlayerTest, TheProfileUpdateBodyCarriesThePuckDesignAsCurrentPuck) {
    auto& player = Player::PlayerData();
    player.currentCarromMen = 3;
    // Larger than 32 bits can hold, so the body shows that the amount is written in full.
    player.SetCurrentGold(5000000000);
    std::string body = ToText(UpdateUserDetails(player));
    EXPECT_NE(body.find(R"("currentGold":5000000000,"totalGold":0,"currentStriker":0,"currentPuck":3,)"),
              std::string::npos)
        << body;
    Json json = ToJson(UpdateUserDetails(player));
    ASSERT_EQ(json.Size(), 10u);
    EXPECT_EQ(json.GetMembers()->front().first, "name");
    EXPECT_EQ(json.GetMembers()->back().first, "country");
}

// With no record there is no texture, and asking for one does not create a record. Once there is
// one, the default is handed out, "local" is noted as its image, and later calls return the same
// texture without a request.
TEST_F(PlayerTest, WithoutAPictureTheDefaultStandsInAndIsKept) {
    EXPECT_FALSE(Player::GetUserTexture()); // no record yet
    Player::PlayerData();
    auto first = Player::GetUserTexture();
    ASSERT_TRUE(first);
    EXPECT_EQ(Player::PlayerData().imageString, "local");
    EXPECT_EQ(first, Player::GetUserTexture());
    EXPECT_TRUE(http.Requests().empty());
}

TEST_F(PlayerTest, AStoredPictureIsCroppedToItsTopLeftSquare) {
    Player::PlayerData().imageString = PictureText(30, 20);
    auto texture = Player::GetUserTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 20);
    EXPECT_EQ(texture->Height(), 20);
    EXPECT_EQ(texture->GetPixel(19, 19), 0x102030ffu);
}

TEST_F(PlayerTest, AFetchedPictureFillsTheShownTextureInPlaceAndAFailureRetriesNextTime) {
    const std::string link = "https://pictures.example/asha.png";
    Player::PlayerData().imageUrl = link;
    // The call returns a texture at once and sends the request in the same step, which is why it
    // can be answered before any frame runs.
    auto shown = Player::GetUserTexture();
    ASSERT_TRUE(http.Answer(link, Testing::ScriptedHttp::Unreachable()));
    Frames(3);
    // The picture was not there: the next call makes a new default and asks again.
    auto second = Player::GetUserTexture();
    EXPECT_NE(shown, second);
    ASSERT_EQ(http.Count(link), 2u);
    ASSERT_TRUE(http.Answer(link, Testing::ScriptedHttp::Ok(PictureBytes(8, 8))));
    // The picture is decoded on a thread of its own, in real time.
    EXPECT_TRUE(FramesUntil([&] { return second->Width() == 8; }));
    EXPECT_NE(Player::PlayerData().imageString, "local");
    EXPECT_EQ(second, Player::GetUserTexture());
}

TEST_F(PlayerTest, APictureThatArrivesAfterItsRecordWasReplacedIsDropped) {
    const std::string link = "https://pictures.example/old.png";
    Player::PlayerData().imageUrl = link;
    Player::GetUserTexture();
    // The record is replaced while its request is still open, so the reply below belongs to a
    // player who is gone.
    Player::ResetPlayer();
    Player::PlayerData().playerName = "Next";
    ASSERT_TRUE(http.Answer(link, Testing::ScriptedHttp::Ok(PictureBytes(8, 8))));
    // Time enough for the picture to be decoded on its thread and handed back.
    FramesUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_TRUE(Player::PlayerData().imageString.empty());
}

} // namespace
} // namespace Vantoro::Carrom
