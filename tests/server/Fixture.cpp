#include "server/Fixture.h"

#include "server/Operator.h"

#include <cstdlib>
#include <sstream>

namespace Vantoro::Services::Testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "services-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

Running::Running(const std::filesystem::path& dataDir, double speed)
    : dataDir(dataDir), services(Options{.address = "127.0.0.1", .port = 0, .dataDir = dataDir, .speed = speed}) {
    port = services.Listen();
    thread = std::thread([this] { services.Run(); });
}

Running::~Running() {
    services.Stop();
    thread.join();
}

Reply Running::Post(std::string_view path, const Json& body, std::string_view token) const {
    return Send(port, "POST", path, body.dump(), token);
}

Reply Running::Put(std::string_view path, const Json& body, std::string_view token) const {
    return Send(port, "PUT", path, body.dump(), token);
}

Reply Running::Get(std::string_view path, std::string_view token) const {
    return Send(port, "GET", path, "", token);
}

Reply Running::Delete(std::string_view path, std::string_view token) const {
    return Send(port, "DELETE", path, "", token);
}

int Running::Command(const std::vector<std::string>& words) const {
    std::ostringstream out, err;
    return RunCommand(dataDir, words, out, err);
}

Json Running::Guest(const std::string& deviceId, const std::string& deviceToken) const {
    Reply reply = Post("/v1/auth/socialLogin", {{"name", ""},
                                                {"socialId", deviceId},
                                                {"imageUrl", ""},
                                                {"deviceToken", deviceToken},
                                                {"loginType", 3},
                                                {"deviceType", 1}});
    EXPECT_EQ(reply.status, 200);
    EXPECT_TRUE(reply.json.value("status", false)) << reply.body;
    return reply.json.value("data", Json());
}

Json Running::Registered(const std::string& email, const std::string& password, const std::string& name) const {
    Reply reply = Post(
        "/v1/auth/register",
        {{"email", email}, {"password", password}, {"deviceToken", "placehld"}, {"name", name}, {"deviceType", 1}});
    EXPECT_EQ(reply.status, 200);
    EXPECT_TRUE(reply.json.value("status", false)) << reply.body;
    return reply.json.value("data", Json());
}

} // namespace Vantoro::Services::Testing
