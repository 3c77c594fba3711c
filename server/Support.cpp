#include "server/Support.h"

#include "server/Crypto.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace Vantoro::Services {

namespace {

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

constexpr const char* COLUMNS =
    "type, is_read, delivered, id, to_user, from_user, value, player, created_at, updated_at";

Json Record(Database::Query& row) {
    Json record;
    record["type"] = row.Int(0);
    record["isRead"] = row.Int(1) != 0;
    record["isDelivered"] = row.Int(2) != 0;
    record["canRead"] = true;
    record["_id"] = row.Text(3);
    record["to"] = row.Text(4);
    record["from"] = row.Text(5);
    record["value"] = row.Text(6);
    record["user"] = row.Text(7);
    record["createdAt"] = IsoTime(row.Int(8));
    record["updatedAt"] = IsoTime(row.Int(9));
    record["warningType"] = 0;
    return record;
}

} // namespace

void Support::CreateTables(Database& database) {
    database.Script(R"(
        CREATE TABLE IF NOT EXISTS support_messages (
            seq INTEGER PRIMARY KEY AUTOINCREMENT,
            id TEXT NOT NULL UNIQUE,
            player TEXT NOT NULL,
            from_user TEXT NOT NULL,
            to_user TEXT NOT NULL,
            value TEXT NOT NULL,
            type INTEGER NOT NULL,
            is_read INTEGER NOT NULL,
            delivered INTEGER NOT NULL,
            created_at INTEGER NOT NULL,
            updated_at INTEGER NOT NULL
        );
        CREATE INDEX IF NOT EXISTS support_messages_by_player ON support_messages (player, seq);
    )");
}

Json Support::Store(Database& database, std::string_view player, std::string_view from, std::string_view to,
                    std::string_view text, int type) {
    std::string id = Crypto::NewId();
    bool own = from == player;
    std::int64_t now = Now();
    database.Run("INSERT INTO support_messages (id, player, from_user, to_user, value, type, is_read, delivered, "
                 "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 id, player, from, to, text, type, own, own, now, now);
    auto row = database.Select(std::string("SELECT ") + COLUMNS + " FROM support_messages WHERE id = ?", id);
    row.Next();
    return Record(row);
}

int Support::Unread(Database& database, std::string_view player) {
    auto row = database.Select("SELECT count(*) FROM support_messages WHERE player = ? AND to_user = ? AND is_read = 0",
                               player, player);
    return row.Next() ? int(row.Int(0)) : 0;
}

bool Support::MarkRead(Database& database, std::string_view player, std::string_view lastId) {
    std::int64_t last = INT64_MAX;
    if (!lastId.empty()) {
        auto row = database.Select("SELECT seq FROM support_messages WHERE player = ? AND id = ?", player, lastId);
        if (!row.Next())
            return false;
        last = row.Int(0);
    }
    database.Run("UPDATE support_messages SET is_read = 1, updated_at = ? WHERE player = ? AND to_user = ? AND "
                 "is_read = 0 AND seq <= ?",
                 Now(), player, player, last);
    return true;
}

std::vector<Json> Support::TakeWaiting(Database& database, std::string_view player) {
    return database.Transaction([&] {
        std::vector<Json> waiting;
        {
            auto rows = database.Select(std::string("SELECT ") + COLUMNS +
                                            " FROM support_messages WHERE player = ? AND to_user = ? AND delivered = 0 "
                                            "ORDER BY seq",
                                        player, player);
            while (rows.Next()) {
                waiting.push_back(Record(rows));
                waiting.back()["isDelivered"] = true;
            }
        }
        database.Run("UPDATE support_messages SET delivered = 1 WHERE player = ? AND to_user = ? AND delivered = 0",
                     player, player);
        return waiting;
    });
}

void Support::Welcome(Database& database, std::string_view player) {
    std::int64_t now = Now();
    database.Run("INSERT INTO support_messages (id, player, from_user, to_user, value, type, is_read, delivered, "
                 "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, 0, 1, ?, ?)",
                 Crypto::NewId(), player, OPERATOR_ID, player, WELCOME, TEXT, now, now);
}

std::vector<Json> Support::Page(Database& database, std::string_view player, std::int64_t page, int& totalCount) {
    {
        auto count = database.Select("SELECT count(*) FROM support_messages WHERE player = ?", player);
        totalCount = count.Next() ? int(count.Int(0)) : 0;
    }
    std::vector<Json> messages;
    std::string columns = COLUMNS;
    if (page == 0) {
        auto rows =
            database.Select("SELECT " + columns + " FROM support_messages WHERE player = ? ORDER BY seq", player);
        while (rows.Next())
            messages.push_back(Record(rows));
        return messages;
    }
    auto rows = database.Select("SELECT " + columns +
                                    " FROM support_messages WHERE player = ? ORDER BY seq DESC "
                                    "LIMIT ? OFFSET ?",
                                player, PAGE_SIZE, (page - 1) * PAGE_SIZE);
    while (rows.Next())
        messages.push_back(Record(rows));
    std::reverse(messages.begin(), messages.end());
    return messages;
}

void Support::Register(Router& router) {
    router.Add(
        "GET", "/v1/chat/getChats/{}",
        [this](const Request& request, std::string_view page) { return History(request, page); }, SMALL_BODY);
    router.Add(
        "GET", "/v1/chat/getChats", [this](const Request& request, std::string_view) { return History(request, ""); },
        SMALL_BODY);
    router.Add(
        "GET", "/v1/chat/getAdminDetail",
        [this](const Request& request, std::string_view) { return OperatorDetail(request); }, SMALL_BODY);
}

Response Support::History(const Request& request, std::string_view pageText) {
    // A page beyond the history is an empty page; a page number that isn't one is refused.
    constexpr std::int64_t MAX_PAGE = 1'000'000;
    std::int64_t page = 0;
    if (!pageText.empty()) {
        auto [end, error] = std::from_chars(pageText.data(), pageText.data() + pageText.size(), page);
        if (error != std::errc() || end != pageText.data() + pageText.size() || page < 1 || page > MAX_PAGE)
            throw BadInput("the page is a number from 1");
    }
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    int total = 0;
    std::vector<Json> messages = Page(database, std::get<Caller>(caller).userId, page, total);
    Json body = Envelope(200, "chats", true);
    body["data"] = Json(std::move(messages));
    body["totalCount"] = total;
    return JsonReply(body);
}

Response Support::OperatorDetail(const Request& request) {
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    return Accepted("operator", Json{{"_id", OPERATOR_ID}, {"email", OPERATOR_EMAIL}});
}

Json Support::UnreadRecord(std::string_view player, int count) {
    Json record;
    record["type"] = 0;
    record["isRead"] = false;
    record["isDelivered"] = true;
    record["canRead"] = true;
    record["_id"] = "";
    record["to"] = player;
    record["from"] = "";
    record["value"] = std::to_string(count);
    record["user"] = player;
    std::string now = IsoTime(Now());
    record["createdAt"] = now;
    record["updatedAt"] = now;
    record["warningType"] = 0;
    return record;
}

} // namespace Vantoro::Services
