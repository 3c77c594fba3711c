/*
 * Copies the five known fields of a payload into a fresh record, checking each on the way, and
 * writes it to one table that is trimmed in the same transaction. After() reads rows back by
 * sequence number, so a caller that passes the last "seq" it received gets only what came later.
 * Both sides lean on the order of FIELDS, which names the record's keys and matches the table's
 * last five columns.
 */
#include "server/LoadTestLogs.h"

namespace Vantoro::Services {

void LoadTestLogs::CreateTables(Database& database) {
    database.Script(R"(
        CREATE TABLE IF NOT EXISTS load_test_logs (
            seq INTEGER PRIMARY KEY AUTOINCREMENT,
            at INTEGER NOT NULL,
            socket TEXT NOT NULL,
            message TEXT NOT NULL,
            email TEXT NOT NULL,
            api_url TEXT NOT NULL,
            request_time TEXT NOT NULL,
            response_time TEXT NOT NULL
        );
    )");
}

Json LoadTestLogs::Store(Database& database, std::string_view socketId, std::int64_t now, const Json& payload) {
    Json record;
    // Only keys in FIELDS are copied; anything else in the payload is left out of the kept record.
    for (const char* key : FIELDS) {
        auto field = payload.find(key);
        if (field == payload.end() || !field->is_string())
            throw Refusal(400, std::string(key) + " is missing or not a text");
        const std::string& text = field->get_ref<const std::string&>();
        if (text.size() > MAX_FIELD)
            throw Refusal(413, std::string(key) + " is longer than " + std::to_string(MAX_FIELD) + " bytes");
        if (!IsPlainText(text))
            throw Refusal(400, std::string(key) + " holds control characters");
        record[key] = text;
    }
    // The other four fields may be empty texts.
    if (record["message"].get_ref<const std::string&>().empty())
        throw Refusal(400, "message is empty");
    database.Transaction([&] {
        database.Run("INSERT INTO load_test_logs (at, socket, message, email, api_url, request_time, response_time) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?)",
                     now, socketId, record["message"].get<std::string>(), record["email"].get<std::string>(),
                     record["apiUrl"].get<std::string>(), record["requestTime"].get<std::string>(),
                     record["responseTime"].get<std::string>());
        // With a newest seq of 100,005 this deletes 1 to 5 and leaves 100,000 rows.
        database.Run("DELETE FROM load_test_logs WHERE seq <= (SELECT MAX(seq) FROM load_test_logs) - ?", MAX_RECORDS);
    });
    return record;
}

std::vector<Json> LoadTestLogs::After(Database& database, std::int64_t seq) {
    std::vector<Json> records;
    auto row = database.Select("SELECT seq, at, socket, message, email, api_url, request_time, response_time "
                               "FROM load_test_logs WHERE seq > ? ORDER BY seq",
                               seq);
    while (row.Next()) {
        Json record;
        record["seq"] = row.Int(0);
        record["at"] = row.Int(1);
        record["socket"] = row.Text(2);
        // Columns 3 to 7 of the SELECT stand in the order of FIELDS; a change to one needs the
        // same change in the other.
        for (int field = 0; field < 5; ++field)
            record[FIELDS[field]] = row.Text(3 + field);
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace Vantoro::Services
