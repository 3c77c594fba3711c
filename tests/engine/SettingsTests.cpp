/*
 * Checks that stored settings survive on disk and that a bad file or a failed write does no
 * further harm. The fixture gives each test a folder of its own, and a second Settings opened on
 * the same path shows what really reached the file. Damage is staged by writing broken text, or a
 * folder, where the settings expect their file.
 */
#include "engine/Files.h"
#include "engine/Settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace Vantoro {
namespace {

class SettingsFile : public ::testing::Test {
protected:
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    SettingsFile() {
        folder =
            std::filesystem::temp_directory_path() / ("settings-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        path = (folder / "settings.json").string();
    }
    ~SettingsFile() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    std::string path;
};

TEST_F(SettingsFile, ValuesSurviveAReloadWithOneKindPerKey) {
    {
        // Scoped so that this object is gone before the next one reads the file.
        Settings settings(path);
        settings.SetString("sessionToken", "secret");
        settings.SetInt("LoginCount", 3);
        settings.SetFloat("SFXVolume", 0.25f);
        settings.SetInt("flip", 1);
        // A key has one kind: the float replaces the int stored before, so GetInt further down
        // gives its fallback of -1.
        settings.SetFloat("flip", 2.5f);
        ASSERT_TRUE(settings.Save());
    }
    Settings settings(path);
    EXPECT_EQ(settings.GetString("sessionToken"), "secret");
    EXPECT_EQ(settings.GetInt("LoginCount"), 3);
    EXPECT_FLOAT_EQ(settings.GetFloat("SFXVolume"), 0.25f);
    EXPECT_EQ(settings.GetInt("flip", -1), -1);
    EXPECT_FLOAT_EQ(settings.GetFloat("flip"), 2.5f);
    EXPECT_EQ(settings.GetString("missing", "fallback"), "fallback");
}

TEST_F(SettingsFile, TheFileIsTheOwnersOnly) {
    Settings settings(path);
    settings.SetString("sessionToken", "secret");
    ASSERT_TRUE(settings.Save());
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits; 0600 lets the owner read and write and gives others
    // nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(SettingsFile, ADamagedFileIsSetAsideAndTheGameStartsEmpty) {
    // Cut off before its closing braces, so it does not parse even though LoginCount is legible.
    ASSERT_TRUE(Files::WriteAtomically(path, "{\"int\": {\"LoginCount\": 4", false));
    Settings settings(path);
    EXPECT_FALSE(settings.HasKey("LoginCount"));
    EXPECT_TRUE(Files::Exists(path + ".damaged"));
    // Setting the damaged file aside leaves the path free for a normal save.
    settings.SetInt("LoginCount", 1);
    EXPECT_TRUE(settings.Save());
    EXPECT_EQ(Settings(path).GetInt("LoginCount"), 1);
}

TEST_F(SettingsFile, AKillDuringASaveLeavesTheOldValues) {
    {
        Settings settings(path);
        settings.SetInt("LoginCount", 7);
        ASSERT_TRUE(settings.Save());
    }
    // What a save killed before its rename leaves behind: a half-written temporary beside the file.
    ASSERT_TRUE(Files::WriteAtomically(path + ".new999", "{\"int\": {\"Log", false));
    // The leftover has another name, so loading does not look at it.
    EXPECT_EQ(Settings(path).GetInt("LoginCount"), 7);
}

TEST_F(SettingsFile, AFailedWriteIsReportedAndTheValuesStayInMemory) {
    std::filesystem::create_directories(path); // a folder where the file should be
    Settings settings(path);
    settings.SetString("sessionToken", "kept");
    EXPECT_FALSE(settings.Save());
    EXPECT_EQ(settings.GetString("sessionToken"), "kept");
}

} // namespace
} // namespace Vantoro
