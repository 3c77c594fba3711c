/*
 * Checks that records come back unchanged from Serializer, through files in the data folder and
 * through the zipped and plain text forms. The fixture points the global data folder at a fresh
 * directory, so each file test starts with nothing saved, while the text tests need no folder.
 * Where a load should find a file, the default passed in differs from what was saved, so a match
 * can come only from the stored data.
 */
#include "core/PlayerData.h"
#include "core/Serializer.h"
#include "core/TempFolder.h"
#include "engine/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Vantoro {
namespace {

struct Account {
    std::string playerName;
    std::int64_t currentGold = 0;
    bool operator==(const Account&) const = default;
    VANTORO_RECORD(Account, playerName, currentGold)
};

struct CarromAccount : Account {
    int currentStriker = 0;
    std::vector<int> boughtStrikers;
    // The defaulted comparison covers the Account base as well as the fields added here, so a base
    // field lost in saving also makes the records unequal.
    bool operator==(const CarromAccount&) const = default;
    VANTORO_RECORD_DERIVED(CarromAccount, Account, currentStriker, boughtStrikers)
};

// Shares no base with CarromAccount, which makes it the wrong type for data that holds one, and
// the other way round.
struct Scoreboard {
    int score = 0;
    VANTORO_RECORD(Scoreboard, score)
};

// The inner braces fill the Account base. The gold is above 4,294,967,295, the largest unsigned
// 32-bit number, so a field narrowed on the way would not compare equal.
const CarromAccount PLAYER = {{"Guest_12345678", 9'000'000'000}, 3, {0, 3}};

class SerializerTest : public ::testing::Test {
protected:
    // Members are built before the constructor body runs, so the directory exists by the time its
    // path is handed over.
    SerializerTest() { Files::SetDataFolder(folder.Path()); }
    // The body runs before the folder member is destroyed, so the setting is changed before the
    // directory goes.
    ~SerializerTest() override { Files::SetDataFolder(""); }

    Testing::TempFolder folder;
};

TEST_F(SerializerTest, LoadReadsWhatSaveWrote) {
    ASSERT_TRUE(Serializer::Save(PLAYER, "CarromPlayerData"));
    EXPECT_TRUE(std::filesystem::exists(folder / "CarromPlayerData.dat"));
    EXPECT_EQ(Serializer::Load(CarromAccount{}, "CarromPlayerData"), PLAYER);

    auto changed = PLAYER;
    changed.currentGold = 5;
    Serializer::Save(changed, "CarromPlayerData");
    EXPECT_EQ(Serializer::Load(CarromAccount{}, "CarromPlayerData"), changed) << "the second save replaces the first";
}

TEST_F(SerializerTest, LoadOfAMissingFileSavesAndReturnsTheDefault) {
    EXPECT_EQ(Serializer::Load(PLAYER, "Fresh"), PLAYER);
    EXPECT_TRUE(std::filesystem::exists(folder / "Fresh.dat"));
    // This load passes a blank account as its default, so it can equal PLAYER only if the load
    // above wrote the file.
    EXPECT_EQ(Serializer::Load(CarromAccount{}, "Fresh"), PLAYER);
}

TEST_F(SerializerTest, ASavedDerivedRecordReadsAsItsBaseButNotAsAStranger) {
    Serializer::Save(PLAYER, "CarromPlayerData");
    // The cast picks the Account part out of PLAYER, since a read as the base carries no striker
    // fields to compare.
    EXPECT_EQ(Serializer::Load(Account{}, "CarromPlayerData"), static_cast<const Account&>(PLAYER));
    EXPECT_FALSE(Serializer::Load(Scoreboard{}, "CarromPlayerData"));
}

TEST_F(SerializerTest, DamagedFilesReadAsNothing) {
    // The pieces fail at different depths: JSON cut short, JSON that is not an object, an object
    // that names no type, and gzip's two opening bytes with no valid stream behind them. PLAYER is
    // passed as the default, so an empty result also shows that the default stands in for a
    // missing file but not for a damaged one.
    for (const char* content : {"", "{\"type\":", "[1,2]", "{\"record\":{}}", "\x1f\x8b garbage"}) {
        ASSERT_TRUE(Files::WriteAtomically(folder / "Damaged.dat", content, true));
        EXPECT_FALSE(Serializer::Load(PLAYER, "Damaged")) << content;
    }
}

TEST_F(SerializerTest, AFileNameNeverLeavesTheDataFolder) {
    // The save succeeds although the name points upwards, and the load below finds the record
    // under the same name, so both must turn the name into the same file inside the folder.
    ASSERT_TRUE(Serializer::Save(PLAYER, "../escaped"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.Path()).parent_path() / "escaped.dat"));
    EXPECT_EQ(Serializer::Load(CarromAccount{}, "../escaped"), PLAYER);
}

// The real profile with every saved field away from its default (isLoggedIn false, the stake and the sign-in's
// code set), as the file must give it back.
Carrom::PlayerData FilledProfile() {
    Carrom::PlayerData player{PlayerProfileData{}};
    player.playerServerId = "5f1e";
    player.playerName = "Asha";
    player.uniqueID = "asha77";
    player.email = "asha@example.com";
    player.loginType = 4;
    player.experience = 1200;
    player.gamesPlayed = 30;
    player.gamesWon = 18;
    player.winStreak = 2;
    player.bestWinStreak = 6;
    // Both gold amounts lie beyond the 32-bit range, as in PLAYER.
    player.SetCurrentGold(9'000'000'000);
    player.SetTotalGold(12'000'000'000);
    player.imageString = "iVBOR";
    player.isLoggedIn = false;
    player.language = "Hindi";
    player.imageUrl = "https://pictures.example/asha.png";
    player.google_idToken = "gid";
    player.google_authCode = "gcode";
    player.fb_userID = "fb1";
    player.socialID = "social1";
    player.country = "IN";
    player.signInType = SignIn::EMAIL;
    player.gameServerIp = "10.0.0.5";
    player.port = 4001;
    player.bet = 2000;
    player.currentStriker = 3;
    player.boughtStrikers = {0, 3};
    player.currentCarromMen = 2;
    player.boughtCarromMen = {0, 1, 2};
    player.currentBet = 1000;
    player.bestTournamentRank = 4;
    player.lastTournamentRank = 9;
    player.tournamentsPlayed = 11;
    player.tournamentsWon = 1;
    return player;
}

// Compared as one string, so the order of the fields and the lack of spaces count too. The sign-in
// type is written as its number, 4 for EMAIL, and gold as a plain integer. A field added to the
// saved profile needs a value in FilledProfile and its place here.
constexpr std::string_view FILLED_PROFILE =
    R"({"playerServerId":"5f1e","playerName":"Asha","uniqueID":"asha77","email":"asha@example.com","loginType":4,)"
    R"("experience":1200,"gamesPlayed":30,"gamesWon":18,"winStreak":2,"bestWinStreak":6,"currentGold":9000000000,)"
    R"("totalGold":12000000000,"imageString":"iVBOR","isLoggedIn":false,"language":"Hindi",)"
    R"("imageUrl":"https://pictures.example/asha.png","google_idToken":"gid","google_authCode":"gcode",)"
    R"("fb_userID":"fb1","socialID":"social1","country":"IN","signInType":4,"gameServerIp":"10.0.0.5","port":4001,)"
    R"("bet":2000,"currentStriker":3,"boughtStrikers":[0,3],"currentCarromMen":2,"boughtCarromMen":[0,1,2],)"
    R"("currentBet":1000,"bestTournamentRank":4,"lastTournamentRank":9,"tournamentsPlayed":11,"tournamentsWon":1})";

TEST_F(SerializerTest, TheCarromProfileComesBackWithEveryFieldFromTheFileTheTextACopyAndAMove) {
    const Carrom::PlayerData saved = FilledProfile();
    // Checked first, because the comparisons below mean something only if the source profile
    // itself gives this text.
    ASSERT_EQ(ToText(saved), FILLED_PROFILE);
    ASSERT_TRUE(Serializer::Save(saved, "CarromPlayerData"));
    auto loaded = Serializer::Load(Carrom::PlayerData{}, "CarromPlayerData");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(ToText(*loaded), FILLED_PROFILE) << "loaded";
    auto unzipped = Serializer::Unzip<Carrom::PlayerData>(Serializer::Zip(saved));
    ASSERT_TRUE(unzipped);
    EXPECT_EQ(ToText(*unzipped), FILLED_PROFILE) << "unzipped";

    Carrom::PlayerData copied(saved);
    EXPECT_EQ(ToText(copied), FILLED_PROFILE) << "copied";
    Carrom::PlayerData moved(std::move(copied));
    EXPECT_EQ(ToText(moved), FILLED_PROFILE) << "moved";
    // Built with default values first, so the assignment has to replace each field rather than
    // fill a new object.
    Carrom::PlayerData assigned;
    assigned = saved;
    EXPECT_EQ(ToText(assigned), FILLED_PROFILE) << "copy-assigned";
    Carrom::PlayerData moveAssigned;
    moveAssigned = std::move(assigned);
    EXPECT_EQ(ToText(moveAssigned), FILLED_PROFILE) << "move-assigned";
}

TEST(CarromPlayerData, TheSignedInCopyLeavesTheStakeAndTheSignInsCodesBehind) {
    // The source has a stake of 1000, both codes set and isLoggedIn false, so the copy has to
    // change these while keeping the gold, country and purchases.
    auto copy = Carrom::PlayerData::SignedInCopy(FilledProfile());
    EXPECT_EQ(copy.currentBet, 0);
    EXPECT_TRUE(copy.google_authCode.empty());
    EXPECT_TRUE(copy.socialID.empty());
    EXPECT_TRUE(copy.isLoggedIn);
    EXPECT_EQ(copy.TotalGold(), 12'000'000'000);
    EXPECT_EQ(copy.loginType, 4);
    EXPECT_EQ(copy.country, "IN");
    EXPECT_EQ(copy.boughtCarromMen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(copy.tournamentsPlayed, 11);
}

TEST(Serializer, ZipAndSerializeRoundTrip) {
    auto zipped = Serializer::Zip(PLAYER);
    auto packed = Codec::Base64Decode(zipped);
    ASSERT_TRUE(packed);
    // Guards the two index reads below, which check the bytes that open a gzip stream.
    ASSERT_GE(packed->size(), 2u);
    EXPECT_EQ((*packed)[0], 0x1f);
    EXPECT_EQ((*packed)[1], 0x8b);
    EXPECT_EQ(Serializer::Unzip<CarromAccount>(zipped), PLAYER);
    EXPECT_EQ(Serializer::Deserialize<CarromAccount>(Serializer::Serialize(PLAYER)), PLAYER);
}

// Each text gets one layer further before it is refused: bad base64, base64 around something other
// than gzip, then a well-formed record of another type.
TEST(Serializer, UnreadableTextsUnzipToNothing) {
    EXPECT_FALSE(Serializer::Unzip<CarromAccount>("not base64!"));
    EXPECT_FALSE(Serializer::Unzip<CarromAccount>(Codec::Base64Encode(Codec::AsBytes("not gzip"))));
    EXPECT_FALSE(Serializer::Unzip<CarromAccount>(Serializer::Zip(Scoreboard{7})));
    // Equal bytes compress very well, so this small text unpacks to one byte more than
    // MAX_UNZIPPED.
    auto bomb = Codec::GzipCompress(std::vector<std::uint8_t>(Serializer::MAX_UNZIPPED + 1, ' '));
    EXPECT_FALSE(Serializer::Unzip<CarromAccount>(Codec::Base64Encode(bomb)));
}

// Uses a plain TEST, as the fixture's constructor would set a folder.
TEST(Serializer, WithoutADataFolderSavingFailsAndSaysSo) {
    Files::SetDataFolder("");
    EXPECT_FALSE(Serializer::Save(PLAYER, "CarromPlayerData"));
}

TEST(Vector3Serializable, KeepsAPositionAndDescribesIt) {
    // These coordinates are exact in binary floating point, so they can be compared with == after
    // the trip through text.
    Vector3Serializable saved(glm::vec3(1.5f, -2, 0.25f));
    EXPECT_EQ(saved.GetPosition(), glm::vec3(1.5f, -2, 0.25f));
    EXPECT_EQ(saved.ToString(), "[ POSITION: X: 1.5 Y: -2 Z: 0.25 ]\n");
    EXPECT_EQ(Serializer::Deserialize<Vector3Serializable>(Serializer::Serialize(saved)), saved);
}

} // namespace
} // namespace Vantoro
