#pragma once

// The program's command line:
//
//     services [--port N] [--bind ADDRESS] [--data-dir DIR] [--speed N]     serve
//     services [--data-dir DIR] COMMAND ARGUMENT...                         an operator's command (Operator.h)
//
// Options come first. The first other word names the command, and every word after it is the command's own, so
// that a value may start with "--".

#include "server/Services.h"

#include <string>
#include <variant>
#include <vector>

namespace Vantoro::Services {

struct CommandLine {
    Options options;
    std::vector<std::string> command; // empty: serve
};

// The parsed line, or what is wrong with it.
std::variant<CommandLine, std::string> ParseCommandLine(const std::vector<std::string>& arguments);

extern const char* const USAGE;

} // namespace Vantoro::Services
