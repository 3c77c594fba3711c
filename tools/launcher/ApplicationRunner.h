#pragma once
// The load-test launcher: starts copies of the game one after another against one set of services, each with its
// number and the test's settings (LoadTestText.h) so that its tester plays unattended, and ends them all when
// Space is pressed. The copies are separate processes started from an argument list, never through a shell, so no
// value of the test can be read as a command. Each copy keeps its data, and writes its output, in a folder of its
// own: copy-N/ and copy-N.log under the launcher's data folder.
//
// The copy counter counts on for the launcher's lifetime; a copy that can't be started stops the starting, and
// Space still ends the copies started before it. A stop signal (Ctrl-C) ends them as Space does.

#include "match/test/LoadTestText.h"

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Vantoro::LoadTest {

struct VariableRefrence : Carrom::InsatanceData {
    // The folder of the game's program, and its file name there.
    std::string applicationPath;
    std::string fileName = "carrom";
    std::int32_t maxInstances = 20;
    // Seconds between two starts.
    float waitTime = 2;
    // The services every copy plays against.
    std::string services = "http://127.0.0.1:7531";
    // Where the copies' data folders and logs go.
    std::string dataFolder;
    // Further options given to every copy, such as --set window.width=270.
    std::vector<std::string> gameOptions;
    // A screen of this size, in pixels, on which the copies' windows are laid side by side in rows, all of one
    // size; none leaves each window at its own size, wherever the window system puts it.
    std::optional<std::pair<int, int>> tileScreen;
};

// The windows' grid: how many a row, and the size of each.
struct Tiles {
    int columns = 1;
    int width = 0;
    int height = 0;
};
// The largest windows of the game's shape (portrait, 540 x 960) of which `count` fit on the screen.
Tiles Tile(int count, int screenWidth, int screenHeight);

class ApplicationRunner {
public:
    // The key that ends every copy.
    static constexpr char STOP_KEY = ' ';
    // Seconds between two looks at copies that ended by themselves.
    static constexpr double REAP_PERIOD = 0.2;

    ApplicationRunner(VariableRefrence settings, std::ostream& out, std::ostream& err);
    // Ends whatever copies are still running, so that none outlives the launcher.
    ~ApplicationRunner();
    ApplicationRunner(const ApplicationRunner&) = delete;
    ApplicationRunner& operator=(const ApplicationRunner&) = delete;

    // Copies started by any launcher of this process.
    static inline std::int32_t currentProcessCount = 0;

    VariableRefrence variableRefrence;
    // The copies that run, each with its number.
    std::map<pid_t, std::int64_t> processList;

    // The program and argument list of a copy.
    std::vector<std::string> Arguments(std::int64_t copy) const;
    // Starts the next copy, or says why it could not.
    std::optional<pid_t> OpenInstance();
    void TerminateAllInstances();
    // Starts the copies waitTime apart, then waits; Space read from `input` (a terminal is read key by key) or a
    // stop signal ends them all. Returns the exit status: 0 when Space or a signal ended the copies, 1 when a copy
    // could not be started or every copy ended by itself.
    int Run(int input);

private:
    // Says which copies ended by themselves, and forgets them.
    void Reap();

    std::ostream& out;
    std::ostream& err;
};

} // namespace Vantoro::LoadTest
