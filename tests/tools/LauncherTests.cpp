/*
 * Checks the launcher at two depths: the first tests compare the argument lists and tile sizes it
 * works out, starting nothing, and the others call Run with a pipe in place of the keyboard. A
 * shell script plays the game and writes what it was given into the test's temporary folder, where
 * the test reads it back. Copy numbers come from a static count that the runners share, so a test
 * that starts copies sets it to zero first.
 */
#include "launcher/ApplicationRunner.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace Vantoro::LoadTest {
namespace {

namespace fs = std::filesystem;

class Folder {
public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "launcher-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X's, so it needs the string's own writable
        // buffer.
        path = mkdtemp(pattern.data());
    }
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    // An empty argument stays as an empty line, so a line's index still tells which argument it
    // was. A file that can't be opened gives no lines.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The condition is tested before the clock, so one that came true during the last sleep still
// counts.
bool Eventually(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TEST(Launcher, EachCopyGetsItsNumberTheTestsSettingsAndAFolderOfItsOwn) {
    VariableRefrence settings;
    settings.userNamePrefix = "lt";
    settings.isForcefullyQuitEnable = true;
    settings.endwaitTime = 3;
    settings.applicationPath = "/opt/game";
    settings.services = "http://127.0.0.1:7531";
    settings.dataFolder = "/tmp/load";
    settings.gameOptions = {"--set", "log.duringMatch=true"};
    ApplicationRunner runner(settings, std::cout, std::cerr);
    const std::vector<std::string> FIRST = {
        "/opt/game/carrom",      "--data-dir",  "/tmp/load/copy-0",  "--services", "http://127.0.0.1:7531", "--set",
        "automatedTesting=true", "--load-test", "lt,0,False,True,3", "--set",      "log.duringMatch=true"};
    EXPECT_EQ(runner.Arguments(0), FIRST);
    // Item 0 is the program, so the text after --load-test is item 8 and the copy's folder item 2.
    EXPECT_EQ(runner.Arguments(1)[8], "lt,1,False,True,3");
    EXPECT_EQ(runner.Arguments(1)[2], "/tmp/load/copy-1");
}

TEST(Launcher, TwentyCopiesTileAFullHdScreenInTheGamesShape) {
    struct Case {
        int count, screenWidth, screenHeight;
        Tiles expected;
    };
    // Twenty copies fit best in 3 rows of 7: 1080 / 3 = 360 pixels of height allow 360 * 540 / 960
    // = 202 of width, less than the 274 a column has, and 202 * 960 / 540 gives 359. Two rows
    // would allow only 192 and four only 151.
    const Case CASES[] = {
        {20, 1920, 1080, {7, 202, 359}},
        {3, 1920, 1080, {3, 607, 1079}},
        {1, 540, 960, {1, 540, 960}},
    };
    for (const Case& c : CASES) {
        Tiles tiles = Tile(c.count, c.screenWidth, c.screenHeight);
        EXPECT_EQ(tiles.columns, c.expected.columns) << c.count;
        EXPECT_EQ(tiles.width, c.expected.width) << c.count;
        EXPECT_EQ(tiles.height, c.expected.height) << c.count;
        // Rounded up so that a part-filled last row counts: (20 + 6) / 7 = 3 rows, which take 1077
        // of the 1080 pixels.
        int rows = (c.count + tiles.columns - 1) / tiles.columns;
        EXPECT_LE(tiles.columns * tiles.width, c.screenWidth);
        EXPECT_LE(rows * tiles.height, c.screenHeight);
    }

    VariableRefrence settings;
    settings.maxInstances = 20;
    settings.tileScreen = {{1920, 1080}};
    ApplicationRunner runner(settings, std::cout, std::cerr);
    // With 7 columns, copy 8 has 8 % 7 = 1 and 8 / 7 = 1, so it sits one tile right and one tile
    // down.
    std::vector<std::string> arguments = runner.Arguments(8);
    const std::vector<std::string> PLACE = {"--set", "window.width=202", "--set", "window.height=359",
                                            "--set", "window.x=202",     "--set", "window.y=359"};
    EXPECT_EQ(std::vector<std::string>(arguments.end() - 8, arguments.end()), PLACE) << "copy 8: row 1, column 1";
}

// A stand-in for the game that writes its pid and then the arguments it was given, one a line, and waits to be
// ended.
void WriteStandIn(const fs::path& program) {
    // The script's $2 is the copy's data folder, the value after --data-dir. The arguments go to a
    // .tmp file that is then renamed, so a test that sees the .args file finds it whole. The exec
    // keeps the shell's pid, so the pid written first is that of the process left sleeping.
    std::ofstream(program) << "#!/bin/sh\n{ echo $$; printf '%s\\n' \"$@\"; } > \"$2.tmp\"\nmv \"$2.tmp\" \"$2.args\"\n"
                              "exec sleep 600\n";
    fs::permissions(program, fs::perms::owner_all);
}

TEST(Launcher, TheCopiesGetTheirArgumentsAsTheyStandAndSpaceEndsThemAll) {
    Folder folder;
    WriteStandIn(folder.path / "game");
    VariableRefrence settings;
    // Read by a shell, this prefix would make a file; as an argument it is only text.
    settings.userNamePrefix = "$(touch${IFS}made)";
    settings.applicationPath = folder.path.string();
    settings.fileName = "game";
    settings.maxInstances = 3;
    settings.waitTime = 0.05f;
    settings.dataFolder = (folder.path / "copies").string();
    std::ostringstream out, err;
    // Makes the copies 0, 1 and 2, which the file names below and the final count of 3 depend on.
    ApplicationRunner::currentProcessCount = 0;
    ApplicationRunner runner(settings, out, err);

    int keys[2];
    ASSERT_EQ(pipe(keys), 0);
    int status = -1;
    // Run blocks until a key or a signal ends it, so it needs a thread of its own while the test
    // watches the files.
    std::thread running([&] { status = runner.Run(keys[0]); });
    auto args = [&](int copy) { return folder.path / "copies" / ("copy-" + std::to_string(copy) + ".args"); };
    // Kept rather than asserted here: leaving the test now would destroy a thread not yet joined,
    // which ends the whole program.
    bool started = Eventually([&] { return fs::exists(args(0)) && fs::exists(args(1)) && fs::exists(args(2)); });
    std::vector<std::vector<std::string>> given;
    for (int copy = 0; copy < 3 && started; ++copy)
        given.push_back(Lines(args(copy)));

    ASSERT_EQ(write(keys[1], " ", 1), 1);
    running.join();
    close(keys[0]);
    close(keys[1]);
    ASSERT_TRUE(started) << "the copies did not start: " << out.str() << err.str();
    EXPECT_EQ(status, 0) << out.str() << err.str();
    EXPECT_EQ(given[2].at(8), "$(touch${IFS}made),2,False,False,0");
    EXPECT_FALSE(fs::exists(folder.path / "made"));
    EXPECT_FALSE(fs::exists("made"));
    std::vector<pid_t> copies;
    for (const auto& lines : given)
        copies.push_back(std::stoi(lines.at(0)));
    // Signal 0 only asks whether the pid exists. A killed child that nobody waited for would still
    // answer, so this also checks that the launcher collected its copies.
    for (pid_t pid : copies)
        EXPECT_NE(kill(pid, 0), 0) << "copy " << pid << " still runs";
    EXPECT_NE(out.str().find("foo -game: copy 0"), std::string::npos) << out.str();
    EXPECT_EQ(ApplicationRunner::currentProcessCount, 3);
}

TEST(Launcher, ACopyThatCannotStartStopsTheStartingAndTheLauncherSaysWhy) {
    Folder folder;
    VariableRefrence settings;
    settings.applicationPath = folder.path.string();
    settings.fileName = "missing";
    settings.maxInstances = 3;
    settings.dataFolder = (folder.path / "copies").string();
    std::ostringstream out, err;
    ApplicationRunner runner(settings, out, err);
    int keys[2];
    ASSERT_EQ(pipe(keys), 0);
    // No thread or key is needed: the first start fails, nothing is running, and Run returns 1 by
    // itself.
    EXPECT_EQ(runner.Run(keys[0]), 1);
    close(keys[0]);
    close(keys[1]);
    EXPECT_NE(err.str().find("cannot start " + (folder.path / "missing").string()), std::string::npos) << err.str();
    EXPECT_TRUE(runner.processList.empty());
}

} // namespace
} // namespace Vantoro::LoadTest
