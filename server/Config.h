#pragma once

// Remote configuration and the billboard: values an operator sets with a command and every player reads.
//
// GET /v1/config answers the seven remote values, each as a text, as a remote-configuration service hands them
// out; a value nobody set has its default below. GET /v1/billboardMessage answers the home screen's scrolling
// message, percent-encoded, since the client decodes it.
//
// Set() checks a value against its key before it keeps it, so a typo in an operator's command never reaches a
// player's game.

#include "server/Database.h"
#include "server/Router.h"
#include "server/Sessions.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantoro::Services {

class Config {
public:
    Config(Database& database, Sessions& sessions) : database(database), sessions(sessions) {}
    static void CreateTables(Database& database);
    void Register(Router& router);

    static const std::vector<std::string>& Keys();
    static std::map<std::string, std::string> Values(Database& database);
    // Stores the value, or says what is wrong with it.
    static std::optional<std::string> Set(Database& database, std::string_view key, std::string_view value);

    static std::string Billboard(Database& database);
    static void SetBillboard(Database& database, std::string_view text);

private:
    Database& database;
    Sessions& sessions;
};

// Percent-encoding of everything but the unreserved characters; a blank becomes "%20", never "+".
std::string PercentEncode(std::string_view text);

} // namespace Vantoro::Services
