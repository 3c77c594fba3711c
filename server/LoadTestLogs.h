#pragma once

// The records the load-test copies of the game send on the socket event "sendLogs": one for each step of a copy's
// unattended play (a sign-in asked for and answered, a search, a match started), with the copy's e-mail address and
// the seconds the step took. They are kept so that the operator running a load test can read them afterwards with
// the `load-logs` command, while the services still run.
//
// A record is five texts: message, email, apiUrl, requestTime, responseTime. Every field must be there as a text
// of at most MAX_FIELD bytes without control characters, and the message must be given; what is not is refused
// with a 400, and a field over the bound with a 413, before anything is kept. The newest MAX_RECORDS are kept.

#include "server/Database.h"
#include "server/Reply.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Vantoro::Services {

class LoadTestLogs {
public:
    // The copies write step names, generated addresses, paths and seconds: short texts.
    static constexpr std::size_t MAX_FIELD = 256;
    // A load test of tens of copies writes a few records a copy a minute; this keeps days of them.
    static constexpr std::int64_t MAX_RECORDS = 100'000;
    static constexpr const char* FIELDS[] = {"message", "email", "apiUrl", "requestTime", "responseTime"};

    // Why a record was refused, with the HTTP status that says so.
    struct Refusal : BadInput {
        Refusal(int status, const std::string& reason) : BadInput(reason), status(status) {}
        int status;
    };

    static void CreateTables(Database& database);
    // Checks the record and keeps it with the socket that sent it; throws Refusal. Returns the record as kept.
    static Json Store(Database& database, std::string_view socketId, std::int64_t now, const Json& payload);
    // The kept records after the one with that sequence number, oldest first, each with its "seq", "at" (seconds
    // since 1970) and "socket".
    static std::vector<Json> After(Database& database, std::int64_t seq);
};

} // namespace Vantoro::Services
