#pragma once
// The local services on a free loopback port and a folder of the caller's, served from a thread of the test program
// for as long as the object lives, with the operator's commands on the same folder.

#include "server/Operator.h"
#include "server/Services.h"

#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace Vantoro::Testing {

class LocalServices {
public:
    explicit LocalServices(std::string folder)
        : folder(std::move(folder)),
          services(Services::Options{.address = "127.0.0.1", .port = 0, .dataDir = this->folder}) {
        port = services.Listen();
        thread = std::thread([this] { services.Run(); });
    }
    ~LocalServices() {
        services.Stop();
        thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
    // An operator's command; true when it was done. What it printed is in output.
    bool Command(const std::vector<std::string>& words) {
        std::ostringstream out, err;
        bool done = Services::RunCommand(folder, words, out, err) == 0;
        output = out.str() + err.str();
        return done;
    }
    std::string output;

private:
    std::string folder;
    Services::Services services;
    std::uint16_t port = 0;
    std::thread thread;
};

} // namespace Vantoro::Testing
