#include "engine/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace Vantoro::Files {
namespace {

TEST(FileNames, EncodeAnyKeyAsOneNameOfItsFolder) {
    const std::pair<const char*, const char*> NAMES[] = {
        {"coins", "coins"},
        {"best_score-2.v1", "best_score-2.v1"},
        {"../../etc/passwd", "%2E.%2F..%2Fetc%2Fpasswd"},
        {".", "%2E"},
        {"..", "%2E."},
        {".hidden", "%2Ehidden"},
        {"a b/c\\d", "a%20b%2Fc%5Cd"},
        {"100%", "100%25"},
        {"नाम", "%E0%A4%A8%E0%A4%BE%E0%A4%AE"},
        {"", ""},
    };
    for (auto [key, name] : NAMES) {
        auto encoded = EncodeName(key);
        ASSERT_TRUE(encoded) << key;
        EXPECT_EQ(*encoded, name);
        EXPECT_EQ(encoded->find('/'), std::string::npos);
        EXPECT_EQ(DecodeName(*encoded), key);
    }
    EXPECT_FALSE(EncodeName(std::string(MAX_NAME + 1, 'k')));
    EXPECT_TRUE(EncodeName(std::string(MAX_NAME, 'k')));
}

TEST(FileNames, DecodeOnlyTheSpellingEncodeWrites) {
    for (const char* name : {"a/b", "%2e", "%2", "%zz", ".x", "a b", "%61"})
        EXPECT_FALSE(DecodeName(name)) << name;
}

TEST(Assets, StayInsideTheirFolder) {
    std::string folder = (std::filesystem::temp_directory_path() / "vantoro-assets-test").string();
    ASSERT_TRUE(WriteAtomically(folder + "/assets/Localization/English.json", "{}", false));
    ASSERT_TRUE(WriteAtomically(folder + "/secret", "s", false));
    SetAssetsFolder(folder + "/assets");

    EXPECT_EQ(ReadAsset("Localization/English.json"), "{}");
    EXPECT_FALSE(ReadAsset("../secret"));
    EXPECT_FALSE(ReadAsset("Localization/../../secret"));
    EXPECT_FALSE(ReadAsset("/etc/hostname"));
    EXPECT_FALSE(ReadAsset(""));
    EXPECT_FALSE(ReadAsset("Localization/Missing.json"));

    SetAssetsFolder("");
    std::filesystem::remove_all(folder);
}

TEST(Folders, ListAndRemoveWithEverythingInThem) {
    std::string folder = (std::filesystem::temp_directory_path() / "vantoro-files-test").string();
    ASSERT_TRUE(MakeFolders(folder + "/inner"));
    WriteAtomically(folder + "/b.dat", "2", false);
    WriteAtomically(folder + "/a.dat", "1", false);
    EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"a.dat", "b.dat"}));
    EXPECT_TRUE(FileNames(folder + "/missing").empty());
    EXPECT_TRUE(RemoveAll(folder));
    EXPECT_FALSE(Exists(folder));
}

} // namespace
} // namespace Vantoro::Files
