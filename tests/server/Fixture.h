#pragma once

// The services running for one test: a data folder of their own and a free loopback port, served from a thread of
// the test program, with the requests most tests begin with.

#include "server/Client.h"
#include "server/Services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace Vantoro::Services::Testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

class Running {
public:
    // At `speed` times real time, for what waits on the services' clock.
    explicit Running(const std::filesystem::path& dataDir, double speed = 1);
    ~Running();

    std::uint16_t port = 0;
    std::filesystem::path dataDir;

    Reply Post(std::string_view path, const Json& body, std::string_view token = "") const;
    Reply Put(std::string_view path, const Json& body, std::string_view token = "") const;
    Reply Get(std::string_view path, std::string_view token = "") const;
    Reply Delete(std::string_view path, std::string_view token = "") const;

    // An operator's command on this data folder, as the program runs it.
    int Command(const std::vector<std::string>& words) const;

    // Sign-ins; each gives the reply's data, {user, sessionToken}, and fails the test when refused.
    Json Guest(const std::string& deviceId, const std::string& deviceToken = "placehld") const;
    Json Registered(const std::string& email, const std::string& password = "secret1",
                    const std::string& name = "Player") const;

private:
    Services services;
    std::thread thread;
};

// A test with the services running on a folder of its own.
class ServicesTest : public ::testing::Test {
protected:
    TempFolder folder;
    Running services{folder.Path()};
};

// The session token and the user id of a sign-in's data.
inline std::string TokenOf(const Json& data) {
    return data["sessionToken"];
}
inline std::string IdOf(const Json& data) {
    return data["user"]["_id"];
}

} // namespace Vantoro::Services::Testing
