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
    bool operator==(const CarromAccount&) const = default;
    VANTORO_RECORD_DERIVED(CarromAccount, Account, currentStriker, boughtStrikers)
};

struct Scoreboard {
    int score = 0;
    VANTORO_RECORD(Scoreboard, score)
};

const CarromAccount PLAYER = {{"Guest_12345678", 9'000'000'000}, 3, {0, 3}};

class SerializerTest : public ::testing::Test {
protected:
    SerializerTest() { Files::SetDataFolder(folder.Path()); }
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
    EXPECT_EQ(Serializer::Load(CarromAccount{}, "Fresh"), PLAYER);
}

TEST_F(SerializerTest, ASavedDerivedRecordReadsAsItsBaseButNotAsAStranger) {
    Serializer::Save(PLAYER, "CarromPlayerData");
    EXPECT_EQ(Serializer::Load(Account{}, "CarromPlayerData"), static_cast<const Account&>(PLAYER));
    EXPECT_FALSE(Serializer::Load(Scoreboard{}, "CarromPlayerData"));
}

TEST_F(SerializerTest, DamagedFilesReadAsNothing) {
    for (const char* content : {"", "{\"type\":", "[1,2]", "{\"record\":{}}", "\x1f\x8b garbage"}) {
        ASSERT_TRUE(Files::WriteAtomically(folder / "Damaged.dat", content, true));
        EXPECT_FALSE(Serializer::Load(PLAYER, "Damaged")) << content;
    }
}

TEST_F(SerializerTest, AFileNameNeverLeavesTheDataFolder) {
    ASSERT_TRUE(Serializer::Save(PLAYER, "../escaped"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.Path()).parent_path() / "escaped.dat"));
    EXPECT_EQ(Serializer::Load(CarromAccount{}, "../escaped"), PLAYER);
}

TEST(Serializer, ZipAndSerializeRoundTrip) {
    auto zipped = Serializer::Zip(PLAYER);
    auto packed = Codec::Base64Decode(zipped);
    ASSERT_TRUE(packed);
    ASSERT_GE(packed->size(), 2u);
    EXPECT_EQ((*packed)[0], 0x1f);
    EXPECT_EQ((*packed)[1], 0x8b);
    EXPECT_EQ(Serializer::Unzip<CarromAccount>(zipped), PLAYER);
    EXPECT_EQ(Serializer::Deserialize<CarromAccount>(Serializer::Serialize(PLAYER)), PLAYER);
}

TEST(Serializer, UnreadableTextsUnzipToNothing) {
    EXPECT_FALSE(Serializer::Unzip<CarromAccount>("not base64!"));
    EXPECT_FALSE(Serializer::Unzip<CarromAccount>(Codec::Base64Encode(Codec::AsBytes("not gzip"))));
    EXPECT_FALSE(Serializer::Unzip<CarromAccount>(Serializer::Zip(Scoreboard{7})));
    auto bomb = Codec::GzipCompress(std::vector<std::uint8_t>(Serializer::MAX_UNZIPPED + 1, ' '));
    EXPECT_FALSE(Serializer::Unzip<CarromAccount>(Codec::Base64Encode(bomb)));
}

TEST(Serializer, WithoutADataFolderSavingFailsAndSaysSo) {
    Files::SetDataFolder("");
    EXPECT_FALSE(Serializer::Save(PLAYER, "CarromPlayerData"));
}

TEST(Vector3Serializable, KeepsAPositionAndDescribesIt) {
    Vector3Serializable saved(glm::vec3(1.5f, -2, 0.25f));
    EXPECT_EQ(saved.GetPosition(), glm::vec3(1.5f, -2, 0.25f));
    EXPECT_EQ(saved.ToString(), "[ POSITION: X: 1.5 Y: -2 Z: 0.25 ]\n");
    EXPECT_EQ(Serializer::Deserialize<Vector3Serializable>(Serializer::Serialize(saved)), saved);
}

} // namespace
} // namespace Vantoro
