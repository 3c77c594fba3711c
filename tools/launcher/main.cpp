// The load-test launcher's command line (ApplicationRunner.h says what it does).

#include "launcher/ApplicationRunner.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// Printed by --help to standard output and by a misuse to standard error. The defaults in it are
// plain text, so a default changed in main or in VariableRefrence has to be changed here as well.
const char* const USAGE = R"(usage: launcher [--copies N] [--wait SECONDS] [--prefix TEXT] [--tournament]
                [--leave-after MINUTES] [--services URL] [--data-dir DIR] [--game PROGRAM]
                [--tile WIDTHxHEIGHT] [-- GAME OPTION...]

Starts N copies of the game (20 unless --copies says otherwise), one every SECONDS (2), against the
services at URL (http://127.0.0.1:7531, where build/services listens by default). Each copy plays by
itself: it signs in with an account made from its number and TEXT ("lt"), registering it the first time,
searches a one-against-one match (a tournament match with --tournament), and, with --leave-after, leaves
each match after MINUTES. Its steps go to the services, where `services load-logs 0` prints them.

Press Space to end every copy. Each copy keeps its data in DIR/copy-N and writes its output to
DIR/copy-N.log (DIR is /tmp/carrom-load-test unless --data-dir says otherwise). PROGRAM is the game
(carrom beside the launcher); options after -- go to every copy, such as --set log.duringMatch=true.
--tile lays the copies' windows side by side on a screen of that size, such as 1920x1080.
)";

// Accepts the text only if the number fills all of it: "20" passes, while "20x" stops at the x and
// fails, as do an empty text and a number too large for the type. After "20x" the value already
// holds 20, so callers must go by the result.
template <typename Number>
bool Read(std::string_view text, Number& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Follows the link to the running executable, so the game beside the launcher is found from
// whatever folder it is started. If the link can't be read, the error code prevents an exception
// and the current folder serves instead.
std::filesystem::path ProgramFolder() {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

} // namespace

// Defaults come first, then the options overwrite them from left to right, so the last of a
// repeated option wins. No copy starts before the whole command line has been accepted.
int main(int argc, char** argv) {
    using Vantoro::LoadTest::ApplicationRunner;
    Vantoro::LoadTest::VariableRefrence settings;
    settings.userNamePrefix = "lt";
    settings.applicationPath = ProgramFolder().string();
    const char* temporary = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset; the null test must come before the look at its first
    // character.
    settings.dataFolder =
        (std::filesystem::path(temporary && *temporary ? temporary : "/tmp") / "carrom-load-test").string();

    // Returns 2, which keeps a wrong command line apart from the 0 and 1 of Run.
    auto misuse = [](const std::string& problem) {
        std::cerr << "launcher: " << problem << "\n\n" << USAGE;
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (option == "--") {
            // With -- as the last word the range is empty, and so is the list.
            settings.gameOptions.assign(argv + i + 1, argv + argc);
            break;
        }
        if (option == "--help") {
            std::cout << USAGE;
            return 0;
        }
        if (option == "--tournament") {
            settings.isTournament = true;
            continue;
        }
        // From here on an option takes a value, so those without one must be handled above. This
        // check keeps the ++i below within the arguments.
        if (i + 1 >= argc)
            return misuse(option + " needs a value");
        std::string value = argv[++i];
        if (option == "--copies") {
            if (!Read(value, settings.maxInstances) || settings.maxInstances < 1)
                return misuse("--copies takes a number above 0");
        } else if (option == "--wait") {
            if (!Read(value, settings.waitTime) || settings.waitTime < 0)
                return misuse("--wait takes seconds, 0 or more");
        } else if (option == "--leave-after") {
            if (!Read(value, settings.endwaitTime) || settings.endwaitTime < 0)
                return misuse("--leave-after takes minutes, 0 or more");
            // 0 minutes is a valid value, so the number alone could not show that the option was
            // given.
            settings.isForcefullyQuitEnable = true;
        } else if (option == "--prefix") {
            // The copies' texts are fields joined by commas, and the prefix goes into an e-mail address.
            if (value.empty() || value.find_first_of(",@ ") != std::string::npos)
                return misuse("--prefix takes a text without commas, blanks or @");
            settings.userNamePrefix = value;
        } else if (option == "--services") {
            settings.services = value;
        } else if (option == "--data-dir") {
            settings.dataFolder = value;
        } else if (option == "--tile") {
            auto by = value.find('x');
            int width = 0, height = 0;
            // "1920x1080" splits at index 4 into 1920 and 1080; "1920x1080x2" fails because
            // "1080x2" is no whole number. The npos test comes first, since by + 1 would otherwise
            // wrap round to 0.
            if (by == std::string::npos || !Read(std::string_view(value).substr(0, by), width) ||
                !Read(std::string_view(value).substr(by + 1), height) || width < 1 || height < 1)
                return misuse("--tile takes the screen's size, such as 1920x1080");
            settings.tileScreen = {width, height};
        } else if (option == "--game") {
            // "build/carrom" gives the folder "build" and the name "carrom"; a bare "carrom"
            // leaves the folder empty, replacing the one from ProgramFolder.
            std::filesystem::path game(value);
            settings.applicationPath = game.parent_path().string();
            settings.fileName = game.filename().string();
        } else {
            return misuse("unknown option " + option);
        }
    }
    // The runner lives until main returns, so its destructor ends any copies left after Run has
    // given its status.
    ApplicationRunner runner(settings, std::cout, std::cerr);
    return runner.Run(STDIN_FILENO);
}
