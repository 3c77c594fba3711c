/*
 * Checks the file helpers on a real file system: keys turned into file names, assets kept to their
 * folder, folder listing and removal, and temporaries left by writers that died. A temporary is
 * named after its target, then .new and the writer's process id, which tells a gone writer's
 * leftover from a file still being written. The leftover tests fork real processes, whose children
 * end by _exit or SIGKILL and so never return into the test runner.
 */
#include "engine/Engine.h"
#include "engine/Files.h"
#include "support/TestDevice.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace Vantoro::Files {
namespace {

TEST(FileNames, EncodeAnyKeyAsOneNameOfItsFolder) {
    // A dot is escaped only at the front, which is enough to rule out hidden names and the folder
    // names . and .. while best_score-2.v1 keeps its dot. Other bytes outside the plain set become
    // % and two upper-case hex digits, so a Devanagari character takes three escapes.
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
    // The letter k is written as itself, so key and name are equally long here, and the limit
    // includes MAX_NAME.
    EXPECT_FALSE(EncodeName(std::string(MAX_NAME + 1, 'k')));
    EXPECT_TRUE(EncodeName(std::string(MAX_NAME, 'k')));
}

TEST(FileNames, DecodeOnlyTheSpellingEncodeWrites) {
    // One key has one name: %2e in lower case and %61 for a plain a are refused, along with broken
    // escapes and characters that encoding would have escaped.
    for (const char* name : {"a/b", "%2e", "%2", "%zz", ".x", "a b", "%61"})
        EXPECT_FALSE(DecodeName(name)) << name;
}

TEST(Assets, StayInsideTheirFolder) {
    std::string folder = (std::filesystem::temp_directory_path() / "vantoro-assets-test").string();
    ASSERT_TRUE(WriteAtomically(folder + "/assets/Localization/English.json", "{}", false));
    ASSERT_TRUE(WriteAtomically(folder + "/secret", "s", false));
    SetAssetsFolder(folder + "/assets");

    EXPECT_EQ(ReadAsset("Localization/English.json"), "{}");
    // The file does exist at this path, so an empty result means that the path was refused, not
    // that nothing was found there.
    EXPECT_FALSE(ReadAsset("../secret"));
    EXPECT_FALSE(ReadAsset("Localization/../../secret"));
    EXPECT_FALSE(ReadAsset("/etc/hostname"));
    EXPECT_FALSE(ReadAsset(""));
    EXPECT_FALSE(ReadAsset("Localization/Missing.json"));

    // The assets folder setting outlasts this test, so it is changed before the folder it names is
    // deleted.
    SetAssetsFolder("");
    std::filesystem::remove_all(folder);
}

TEST(Folders, ListAndRemoveWithEverythingInThem) {
    std::string folder = (std::filesystem::temp_directory_path() / "vantoro-files-test").string();
    ASSERT_TRUE(MakeFolders(folder + "/inner"));
    // Written in reverse, as the listing has to come back sorted by name and without the inner
    // folder.
    WriteAtomically(folder + "/b.dat", "2", false);
    WriteAtomically(folder + "/a.dat", "1", false);
    EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"a.dat", "b.dat"}));
    EXPECT_TRUE(FileNames(folder + "/missing").empty());
    EXPECT_TRUE(RemoveAll(folder));
    EXPECT_FALSE(Exists(folder));
}

class Leftovers : public ::testing::Test {
protected:
    Leftovers() : folder(std::filesystem::temp_directory_path() / ("leftovers-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~Leftovers() override { std::filesystem::remove_all(folder); }

    // A process id that no process holds any more.
    static pid_t GonePid() {
        // The child exits at once and waitpid collects it; uncollected, it would stay a zombie and
        // its id would still be held.
        pid_t child = ::fork();
        if (child == 0)
            ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }
    void Touch(const std::string& name) { std::ofstream(folder / name) << "half a file"; }
    bool Has(const std::string& name) const { return std::filesystem::exists(folder / name); }

    std::filesystem::path folder;
};

// The real road: a writer killed with -9 in the middle of its writes leaves its temporary, and the next write of
// that file removes it.
TEST_F(Leftovers, AWriterKilledMidWriteLeavesATemporaryThatTheNextWriteRemoves) {
    std::string path = (folder / "CarromPlayerData.dat").string();
    std::string leftover;
    for (int attempt = 0; attempt < 20 && leftover.empty(); ++attempt) {
        pid_t writer = ::fork();
        if (writer == 0) {
            // 200 KiB makes each write last longer, which gives the kill a better chance to fall
            // before the rename.
            std::string avatar(200 * 1024, 'a');
            for (;;)
                WriteAtomically(path, avatar, true);
        }
        std::string temporary = path + ".new" + std::to_string(writer);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(temporary) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        // Killed between a rename and the next temporary: nothing left, so again.
        if (std::filesystem::exists(temporary))
            leftover = temporary;
    }
    ASSERT_FALSE(leftover.empty()) << "no kill fell inside a write";
    std::string other = "Other.dat.new" + std::to_string(GonePid());
    Touch(other);

    ASSERT_TRUE(WriteAtomically(path, "saved", true));
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_EQ(Read(path), "saved");
    EXPECT_TRUE(Has(other)) << "another file's leftover waits for that file's write, or the start";
}

TEST_F(Leftovers, TheStartRemovesWhatGoneWritersLeftAndKeepsARunningOnesAndOtherFiles) {
    pid_t gone = GonePid();
    pid_t running = ::fork();
    if (running == 0) {
        ::pause();
        ::_exit(0);
    }
    const std::string GONE[] = {"settings.json.new" + std::to_string(gone),
                                "CarromPlayerData.dat.new" + std::to_string(gone)};
    // In turn: a temporary of a live process, one without an id, one whose id is not all digits,
    // and a finished file.
    const std::string KEPT[] = {"settings.json.new" + std::to_string(running), "settings.json.new", "notes.new12x",
                                "CarromPlayerData.dat"};
    for (auto& name : GONE)
        Touch(name);
    for (auto& name : KEPT)
        Touch(name);
    {
        // Building the engine on this folder does the clean-up. The child is killed only after
        // this block, so its id is live throughout.
        Testing::TestDevice device(folder.string());
        Engine engine(Ports{.device = &device});
    }
    ::kill(running, SIGKILL);
    ::waitpid(running, nullptr, 0);
    for (auto& name : GONE)
        EXPECT_FALSE(Has(name)) << name;
    for (auto& name : KEPT)
        EXPECT_TRUE(Has(name)) << name;
}

} // namespace
} // namespace Vantoro::Files
