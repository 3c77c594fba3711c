#pragma once

// What an operator does to the services: the commands of the program (CommandLine.h lists them). Each opens the
// data folder's database beside the running services, if they run, and commits before it returns, so the services
// act on it at their next request: a banned player's next request is refused, a new remote value is served, a
// pushed message is delivered within a moment.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace Vantoro::Services {

// Prints what it did to out and what went wrong to err; returns the exit status: 0 done, 1 refused, 2 misused.
int RunCommand(const std::filesystem::path& dataDir, const std::vector<std::string>& command, std::ostream& out,
               std::ostream& err);

} // namespace Vantoro::Services
