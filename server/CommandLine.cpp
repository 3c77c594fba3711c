/*
 * Turns the program's arguments into options and an operator's command in one pass from left to
 * right. While the command is empty the loop reads options; from the first word that isn't one it
 * only collects words. The first problem ends the parse with its message, so the caller never gets
 * a half-read line.
 */
#include "server/CommandLine.h"

#include <charconv>
#include <cmath>

namespace Vantoro::Services {

const char* const USAGE = R"(usage: services [--port N] [--bind ADDRESS] [--data-dir DIR] [--speed N]
       services [--data-dir DIR] COMMAND ARGUMENT...

Serves the game's REST endpoints, push messages, remote configuration, the room service and
socket.io on one port (7531 unless --port says otherwise, 0 for any free one), on 127.0.0.1
unless --bind names another address. State is kept in DIR (by default
~/.local/share/carrom/services). --speed N runs the services' clocks N times faster.

Commands, for the operator, on the same data folder (the services may be running):
  users                          list the accounts
  ban USER | unban USER          refuse or allow an account's sign-ins and sessions
  delete USER                    delete an account: its player hears so at the next request
  set-password USER PASSWORD     answer a password reset
  config                         print the remote values
  set-config KEY VALUE           set a remote value (checked against its key)
  set-billboard TEXT             set the home screen's message (empty hides it)
  end-tournament MODE            end the running tournament of mode 1 or 2; the next starts at once
  set-topic TOPIC on|off         ask signed-in devices to join or leave a push topic
  push TARGET KEY=VALUE...       send a push message to topic:NAME, user:USER or device:TOKEN
  support USER                   print the player's support chat, oldest first
  reply USER TEXT                answer the player in the support chat
  load-logs SEQ                  print the load-test copies' records after number SEQ (0: all), one
                                 JSON object a line, oldest first
USER is an account's id, user name or e-mail.
)";

namespace {

// from_chars stops at the first character it can't use, so the end check refuses "80x". It also
// reads "inf" and "nan", which isfinite refuses. "8e3" passes, as 8000.
bool Number(const std::string& text, double& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

} // namespace

std::variant<CommandLine, std::string> ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        bool isOption =
            argument == "--port" || argument == "--bind" || argument == "--data-dir" || argument == "--speed";
        // In "reply bob --port" the word "reply" makes the command non-empty, so "--port" lands in
        // it as text.
        if (!line.command.empty() || !argument.starts_with("--")) {
            line.command.push_back(argument);
            continue;
        }
        if (argument == "--help")
            return std::string(USAGE);
        if (!isOption)
            return "unknown option " + argument;
        if (i + 1 == arguments.size())
            return argument + " needs a value";
        // The value is taken whatever it looks like: "--bind --speed" makes "--speed" the address.
        // An option given twice keeps its last value.
        const std::string& value = arguments[++i];
        double number = 0;
        if (argument == "--port") {
            // The range is tested before the cast, because converting a double that doesn't fit
            // the integer type is undefined. The floor test refuses 80.5.
            if (!Number(value, number) || number < 0 || number > 65535 || number != std::floor(number))
                return "--port takes a port number, 0 to 65535";
            line.options.port = std::uint16_t(number);
        } else if (argument == "--speed") {
            if (!Number(value, number) || !(number > 0))
                return "--speed takes a number above 0";
            line.options.speed = number;
        } else if (argument == "--bind") {
            line.options.address = value;
        } else {
            // Only --data-dir is left here. A new option needs its own branch above as well as a
            // place in isOption, or its value would become the data folder.
            line.options.dataDir = value;
        }
    }
    return line;
}

} // namespace Vantoro::Services
