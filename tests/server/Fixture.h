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

// A whole PNG of one pixel, as an encoder writes it; its header's width and height are bytes 16 to 23.
inline const std::vector<int> ONE_PIXEL = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00,
    0x00, 0x00, 0x0B, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x60, 0x00, 0x02, 0x00, 0x00, 0x05, 0x00,
    0x01, 0x7A, 0x5E, 0xAB, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// The session token and the user id of a sign-in's data.
inline std::string TokenOf(const Json& data) {
    return data["sessionToken"];
}
inline std::string IdOf(const Json& data) {
    return data["user"]["_id"];
}

} // namespace Vantoro::Services::Testing
