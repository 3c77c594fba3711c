// The local services: serve, or carry out an operator's command on the data folder.

#include "server/CommandLine.h"
#include "server/Operator.h"
#include "server/Services.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace Vantoro::Services;
    auto parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (auto* problem = std::get_if<std::string>(&parsed)) {
        bool help = *problem == USAGE;
        (help ? std::cout : std::cerr) << *problem << (help ? "" : "\n\n" + std::string(USAGE));
        return help ? 0 : 2;
    }
    auto& line = std::get<CommandLine>(parsed);
    if (!line.command.empty())
        return RunCommand(line.options.dataDir, line.command, std::cout, std::cerr);
    try {
        Services services(line.options);
        services.Listen();
        services.StopOnSignals();
        // The line that tells whoever started the services that they answer, and where.
        std::cout << "listening on " << services.Url() << std::endl;
        services.Run();
    } catch (const std::exception& failure) {
        std::cerr << "services: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
