/*
 * Starts copies of the game as child processes, spaced apart in time, and looks after them until
 * they are told to stop or have all ended. Run is one loop on one thread: each pass looks at the
 * stop flag, starts a copy if one is due, collects those that ended, then sleeps in poll until a
 * key or the next deadline. The key and the signals set the same flag, so a requested stop takes
 * one path. processList holds the children not yet waited for, by pid, with their copy numbers.
 */
#include "launcher/ApplicationRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace Vantoro::LoadTest {

namespace {

// A handler may do very little, so it only sets this flag and the loop in Run does the work. There
// is one flag for the process, shared by its runners.
volatile sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

// The steady clock keeps the spacing of the starts right even if the system's time is changed.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A terminal is read a key at a time, without echo, while the launcher runs.
class KeyByKey {
public:
    explicit KeyByKey(int input) : input(input) {
        // For a pipe or a file, changed stays false and the destructor leaves the input alone.
        if (!isatty(input) || tcgetattr(input, &saved) != 0)
            return;
        termios raw = saved;
        // Without ICANON a key arrives before Enter is pressed. ISIG is left as it was, so where
        // it is on, Ctrl+C still raises SIGINT.
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        changed = tcsetattr(input, TCSANOW, &raw) == 0;
    }
    ~KeyByKey() {
        if (changed)
            tcsetattr(input, TCSANOW, &saved);
    }

private:
    int input;
    termios saved{};
    bool changed = false;
};

// Stop signals end the copies as Space does, for as long as the launcher runs.
class StopSignals {
public:
    StopSignals() {
        // Cleared before the handlers go in: a stop left from an earlier run is forgotten, but a
        // signal that comes right after is kept.
        stopRequested = 0;
        struct sigaction action {};
        action.sa_handler = RequestStop;
        sigemptyset(&action.sa_mask);
        for (int signal : {SIGINT, SIGTERM, SIGHUP})
            sigaction(signal, &action, &saved[signal]);
    }
    ~StopSignals() {
        for (int signal : {SIGINT, SIGTERM, SIGHUP})
            sigaction(signal, &saved[signal], nullptr);
    }

private:
    // Indexed by signal number, so it must reach past the highest of the three. With SIGHUP 1,
    // SIGINT 2 and SIGTERM 15 that makes 16 places.
    struct sigaction saved[SIGHUP > SIGTERM ? SIGHUP + 1 : SIGTERM + 1]{};
};

} // namespace

// Tries each number of rows and keeps the one with the widest tile. For 3 copies on 1920x1080, one
// row gives the smaller of 640 and 607, two rows only 303, so the answer is 3 columns of 607x1079.
// On a tie the fewer rows stay, as a later width must be strictly greater.
Tiles Tile(int count, int screenWidth, int screenHeight) {
    constexpr int DESIGN_WIDTH = 540, DESIGN_HEIGHT = 960;
    Tiles best;
    for (int rows = 1; rows <= count; ++rows) {
        int columns = (count + rows - 1) / rows;
        // The tile must fit both its column and its row. Integer division rounds down, so the grid
        // can't grow past the screen.
        int width = std::min(screenWidth / columns, screenHeight / rows * DESIGN_WIDTH / DESIGN_HEIGHT);
        if (width > best.width)
            best = {columns, width, width * DESIGN_HEIGHT / DESIGN_WIDTH};
    }
    return best;
}

ApplicationRunner::ApplicationRunner(VariableRefrence settings, std::ostream& out, std::ostream& err)
    : variableRefrence(std::move(settings)), out(out), err(err) {}

// Copies still listed are ended here too, so they don't outlive the runner when Run is left by an
// exception.
ApplicationRunner::~ApplicationRunner() {
    TerminateAllInstances();
}

std::vector<std::string> ApplicationRunner::Arguments(std::int64_t copy) const {
    const VariableRefrence& settings = variableRefrence;
    std::vector<std::string> arguments = {
        (std::filesystem::path(settings.applicationPath) / settings.fileName).string(),
        "--data-dir",
        (std::filesystem::path(settings.dataFolder) / ("copy-" + std::to_string(copy))).string(),
        "--services",
        settings.services,
        "--set",
        "automatedTesting=true",
        "--load-test",
        Carrom::InstanceText(settings, copy),
    };
    // Places run along a row first, then down. With 20 copies, copy 20 gets place 0 again; the max
    // keeps the remainder from dividing by zero.
    if (settings.tileScreen) {
        Tiles tiles = Tile(settings.maxInstances, settings.tileScreen->first, settings.tileScreen->second);
        // Copies past the grid, counted on by a launcher that started more, go round to its first place.
        std::int64_t place = copy % std::max(settings.maxInstances, 1);
        for (const auto& [key, value] : {std::pair{"window.width", tiles.width},
                                         {"window.height", tiles.height},
                                         {"window.x", static_cast<int>(place % tiles.columns) * tiles.width},
                                         {"window.y", static_cast<int>(place / tiles.columns) * tiles.height}}) {
            arguments.push_back("--set");
            arguments.push_back(std::string(key) + "=" + std::to_string(value));
        }
    }
    arguments.insert(arguments.end(), settings.gameOptions.begin(), settings.gameOptions.end());
    return arguments;
}

std::optional<pid_t> ApplicationRunner::OpenInstance() {
    std::int64_t copy = currentProcessCount;
    std::vector<std::string> arguments = Arguments(copy);
    std::vector<char*> argv;
    // These pointers lead into the strings of arguments, which must stay unchanged until the
    // spawn. No shell reads them, so special characters arrive as plain text.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::error_code folderError;
    // A failure here throws nothing; it shows when the log below can't be opened.
    std::filesystem::create_directories(variableRefrence.dataFolder, folderError);
    std::string log =
        (std::filesystem::path(variableRefrence.dataFolder) / ("copy-" + std::to_string(copy) + ".log")).string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The copies get an empty input, so they can't take the keys meant for the launcher.
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in the order they were added, so stdout must already be the log when stderr
    // is made a copy of it.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    int failure = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawn returns the error number instead of setting errno.
    if (failure != 0) {
        err << "launcher: cannot start " << argv[0] << ": " << std::strerror(failure) << "\n";
        return std::nullopt;
    }
    // Raised only after a start that worked, so a failed one uses up no number. Run takes one off
    // to get the number of the copy just started.
    ++currentProcessCount;
    return pid;
}

void ApplicationRunner::TerminateAllInstances() {
    // All are killed before any is waited for, so they end side by side. None of these pids has
    // been waited for, so the system can't have given them to other processes.
    for (const auto& [pid, copy] : processList)
        kill(pid, SIGKILL);
    for (const auto& [pid, copy] : processList) {
        int status = 0;
        // A signal can interrupt the wait; giving up then would leave a dead child uncollected.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    processList.clear();
}

void ApplicationRunner::Reap() {
    for (auto entry = processList.begin(); entry != processList.end();) {
        int status = 0;
        // WNOHANG makes this return 0 at once for a copy still running, and status means something
        // only when the pid comes back.
        if (waitpid(entry->first, &status, WNOHANG) != entry->first) {
            ++entry;
            continue;
        }
        out << "copy " << entry->second << " (pid " << entry->first << ") ended by itself, "
            << (WIFEXITED(status) ? "status " + std::to_string(WEXITSTATUS(status))
                                  : "signal " + std::to_string(WTERMSIG(status)))
            << std::endl;
        entry = processList.erase(entry);
    }
}

// Returns 0 when a key or signal ended the run, and 1 when a copy couldn't start or all the copies
// ended by themselves.
int ApplicationRunner::Run(int input) {
    KeyByKey keys(input);
    StopSignals signals;
    const VariableRefrence& settings = variableRefrence;
    out << "Starting " << settings.maxInstances << " copies against " << settings.services
        << "; press Space to end them all" << std::endl;
    int started = 0;
    bool starting = true, failed = false, reading = true;
    double nextStart = Now();
    while (true) {
        if (stopRequested) {
            out << "Ending " << processList.size() << " copies" << std::endl;
            TerminateAllInstances();
            return failed ? 1 : 0;
        }
        if (starting && Now() >= nextStart) {
            if (auto pid = OpenInstance()) {
                std::int64_t copy = currentProcessCount - 1;
                processList.emplace(*pid, copy);
                out << "foo -" << settings.fileName << ": copy " << copy << ", pid " << *pid << ", "
                    << Carrom::InstanceText(settings, copy) << std::endl;
                ++started;
                // Counted from the end of this start, so a slow one delays the rest instead of
                // making them bunch up.
                nextStart = Now() + settings.waitTime;
            } else {
                // No more copies are started, but those already running go on until they are
                // stopped or end.
                failed = true;
            }
            if (failed || started >= settings.maxInstances) {
                starting = false;
                out << started << " copies started; press Space to end them all" << std::endl;
            }
        }
        Reap();
        if (!starting && processList.empty()) {
            out << "No copy is running any more" << std::endl;
            return 1;
        }
        // Even with a long waitTime the sleep is at most REAP_PERIOD, so a copy that ended is
        // noticed in between.
        double wait = starting ? std::min(std::max(nextStart - Now(), 0.0), REAP_PERIOD) : REAP_PERIOD;
        // poll ignores a negative descriptor, so once the input has ended this serves as a plain
        // timer.
        pollfd watch{reading ? input : -1, POLLIN, 0};
        // A signal makes poll return -1, which skips the read and takes the loop back to the flag.
        if (poll(&watch, 1, static_cast<int>(wait * 1000)) > 0 && (watch.revents & (POLLIN | POLLHUP))) {
            char key = 0;
            ssize_t count = read(input, &key, 1);
            // A closed input is ready all the time; without this the loop would spin without
            // sleeping.
            if (count <= 0)
                reading = false;
            else if (key == STOP_KEY)
                stopRequested = 1;
        }
    }
}

} // namespace Vantoro::LoadTest
