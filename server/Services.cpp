/*
 * Builds the whole set of services on one data folder and runs them behind one HTTP server. The
 * constructor settles the options, locks the folder, opens the database and then builds the parts,
 * which register their endpoints with the shared router. Listen binds the address and sets up the
 * repeating work for queued messages and realtime clocks. Run, Stop and StopOnSignals pass
 * straight through to the server.
 */
#include "server/Services.h"

#include "server/Crypto.h"
#include "server/LoadTestLogs.h"
#include "server/Support.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace Vantoro::Services {

namespace {

// How often the services look for messages that an operator's command queued in the database.
constexpr auto QUEUE_LOOK = std::chrono::milliseconds(250);
// How often the clocks of the realtime parts are looked at: a room player gone silent is noticed this much late.
constexpr auto TICK = std::chrono::milliseconds(50);

// Runs while the lock is being initialized and writes the default folder back into the options, so
// that the database, built later, opens in the same folder that was locked.
std::filesystem::path Prepared(Options& options) {
    if (options.dataDir.empty())
        options.dataDir = DefaultDataDir();
    // Written as a negated comparison so that NaN is refused along with zero and negative speeds.
    if (!(options.speed > 0))
        throw std::invalid_argument("the speed is a number above 0");
    return options.dataDir;
}

} // namespace

std::filesystem::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty variable counts as unset. With XDG_DATA_HOME empty and HOME "/home/u" the base is
    // "/home/u/.local/share"; with neither set it is the working directory.
    std::filesystem::path base = xdg && *xdg     ? std::filesystem::path(xdg)
                                 : home && *home ? std::filesystem::path(home) / ".local" / "share"
                                                 : std::filesystem::current_path();
    return base / "carrom" / "services";
}

std::unique_ptr<Database> OpenData(const std::filesystem::path& dataDir) {
    Crypto::Init();
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error)
        throw std::runtime_error("cannot make the data folder " + dataDir.string() + ": " + error.message());
    auto database = std::make_unique<Database>(dataDir / "services.sqlite");
    database->Transaction([&] {
        Accounts::CreateTables(*database);
        Sessions::CreateTables(*database);
        Push::CreateTables(*database);
        Config::CreateTables(*database);
        Matches::CreateTables(*database);
        Friends::CreateTables(*database);
        Tournaments::CreateTables(*database);
        Support::CreateTables(*database);
        LoadTestLogs::CreateTables(*database);
    });
    return database;
}

// Members are built in the order the class declares them, whatever this list says. The folder lock
// therefore comes before the database, and the parts come after the database and sessions they
// refer to.
Services::Services(Options chosen)
    : options(std::move(chosen)), lock(Prepared(options)), clock(options.speed), database(OpenData(options.dataDir)),
      sessions(*database), push(*database, sessions), accounts(*database, sessions, push), config(*database, sessions),
      matches(*database, sessions, clock, push, accounts), friends(*database, sessions, push, accounts),
      support(*database, sessions), tournaments(*database, sessions, accounts), store(*database, sessions, accounts),
      rooms(clock), messaging(*database, sessions, clock), server(router) {
    accounts.Register(router);
    config.Register(router);
    push.Register(router);
    matches.Register(router);
    // Matches is built before the rooms, so it gets its way to ask about them here, once both
    // exist.
    matches.WatchRooms([this](const std::string& name) { return rooms.Holds(name); });
    friends.Register(router);
    support.Register(router);
    tournaments.Register(router);
    store.Register(router);
    rooms.Register(router);
    messaging.Register(router);
}

Services::~Services() = default;

// The folder is made here as well, because the lock file is needed before OpenData runs. An error
// in making it shows up as a failure to open the file.
Services::FolderLock::FolderLock(const std::filesystem::path& dataDir) {
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    descriptor = open((dataDir / "services.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
        throw std::runtime_error("cannot open the lock of " + dataDir.string());
    // Does not wait: if another open descriptor holds the lock, this fails at once. The lock
    // belongs to the open file, so closing the descriptor releases it and the file itself can stay
    // behind.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // A constructor that throws gets no destructor call, so the descriptor has to be closed
        // here.
        close(descriptor);
        throw std::runtime_error("the services already run on " + dataDir.string());
    }
}

Services::FolderLock::~FolderLock() {
    close(descriptor);
}

std::uint16_t Services::Listen() {
    port = server.Listen(options.address, options.port);
    // A colon marks an IPv6 address, which needs brackets to keep its own colons apart from the
    // port's: "::1" with port 7531 becomes "[::1]:7531".
    bool six = options.address.find(':') != std::string::npos;
    accounts.SetFallbackHost((six ? "[" + options.address + "]" : options.address) + ":" + std::to_string(port));
    server.Every(QUEUE_LOOK, [this] {
        push.DeliverQueued();
        messaging.DeliverQueued();
    });
    server.Every(TICK, [this] {
        rooms.Tick();
        messaging.Tick();
    });
    return port;
}

// Uses the port that Listen stored; before that call the address ends in ":0".
std::string Services::Url() const {
    bool six = options.address.find(':') != std::string::npos;
    return "http://" + (six ? "[" + options.address + "]" : options.address) + ":" + std::to_string(port);
}

void Services::StopOnSignals() {
    server.StopOnSignals();
}

void Services::Run() {
    server.Run();
}

void Services::Stop() {
    server.Stop();
}

} // namespace Vantoro::Services
