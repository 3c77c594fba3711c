/*
 * Runs the services' SQL over one SQLite connection and keeps the prepared statements for reuse.
 * Start() lends a statement out as a Query, the caller binds and steps it, and the Query's
 * destructor resets it and hands it back. Queries therefore have to be gone before their Database,
 * whose destructor finalizes the cached statements. Begin(), Commit() and Rollback() share one
 * flag that refuses a transaction inside another.
 */
#include "server/Database.h"

#include "src/engine/CaseFold.h"

#include <sqlite3.h>

#include <utility>

namespace Vantoro::Services {

namespace {

// How long a statement waits for the write lock that an operator's command holds for a moment.
constexpr int BUSY_TIMEOUT_MS = 5000;

// fold(text): the text with its letters' case folded as the game folds them; NULL stays NULL.
void FoldFunction(sqlite3_context* context, int, sqlite3_value** arguments) {
    // The text is fetched before its byte count, because fetching may convert the value to UTF-8
    // and change its size.
    const unsigned char* text = sqlite3_value_text(arguments[0]);
    if (!text) {
        sqlite3_result_null(context);
        return;
    }
    std::string folded =
        FoldCase(std::string_view(reinterpret_cast<const char*>(text), std::size_t(sqlite3_value_bytes(arguments[0]))));
    // SQLITE_TRANSIENT makes SQLite take a copy, since folded is gone when this function returns.
    sqlite3_result_text(context, folded.data(), int(folded.size()), SQLITE_TRANSIENT);
}

} // namespace

Database::Database(const std::filesystem::path& file) {
    int opened = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        std::string message = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(opened);
        // A failed open usually still yields a handle, which holds the message and must be closed
        // here: no destructor runs for an object whose constructor throws.
        sqlite3_close(connection);
        connection = nullptr;
        throw DatabaseError("cannot open " + file.string() + ": " + message);
    }
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
    sqlite3_extended_result_codes(connection, 1);
    // The function belongs to this connection, not to the file, so a query that uses fold() fails
    // on a connection that has not registered it.
    sqlite3_create_function(connection, "fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, FoldFunction, nullptr,
                            nullptr);
    Script("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
}

Database::~Database() {
    // Statements go first: sqlite3_close() refuses to close a connection that still has some.
    for (auto& [sql, cached] : cache)
        sqlite3_finalize(cached.statement);
    sqlite3_close(connection);
}

void Database::Fail(std::string_view what) const {
    throw DatabaseError(std::string(what) + ": " + sqlite3_errmsg(connection));
}

void Database::Script(std::string_view sql) {
    std::string text(sql);
    char* error = nullptr;
    if (sqlite3_exec(connection, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw DatabaseError(message);
    }
}

// Lends the cached statement if it is free, and otherwise prepares one. A text seen for the first
// time enters the cache already marked as in use.
Database::Query Database::Start(std::string_view sql) {
    std::string key(sql);
    auto found = cache.find(key);
    if (found != cache.end() && !found->second.inUse) {
        found->second.inUse = true;
        return Query(found->second.statement, &found->second.inUse, *this);
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(connection, key.data(), int(key.size()), SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK)
        Fail("cannot prepare \"" + key + "\"");
    // The same statement open twice at once (a cursor still running) gets a copy of its own for the while.
    if (found != cache.end())
        return Query(statement, nullptr, *this);
    // The Query keeps a pointer to this entry's flag; an unordered_map leaves its elements in
    // place when it grows, so the pointer stays valid.
    auto& cached = cache.emplace(std::move(key), Cached{statement, true}).first->second;
    return Query(statement, &cached.inUse, *this);
}

int Database::Changes() const {
    return sqlite3_changes(connection);
}

void Database::Begin() {
    if (inTransaction)
        throw DatabaseError("transactions do not nest");
    // IMMEDIATE takes the write lock now rather than at the first write. The flag is set only once
    // that has succeeded.
    Run("BEGIN IMMEDIATE");
    inTransaction = true;
}

void Database::Commit() {
    Run("COMMIT");
    inTransaction = false;
}

void Database::Rollback() {
    inTransaction = false;
    // Run directly and with its result ignored, so that a failing rollback can't replace the
    // exception that led here.
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::int64_t Database::DataVersion() {
    // Only a comparison with an earlier value means something; this connection's own commits leave
    // the number as it is.
    Query query = Select("PRAGMA data_version");
    return query.Next() ? query.Int(0) : 0;
}

void Database::Bind(sqlite3_stmt* statement, int index, std::int64_t value) {
    sqlite3_bind_int64(statement, index, value);
}

void Database::Bind(sqlite3_stmt* statement, int index, std::string_view value) {
    sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void Database::Bind(sqlite3_stmt* statement, int index, const Blob& value) {
    sqlite3_bind_blob64(statement, index, value.bytes.data(), value.bytes.size(), SQLITE_TRANSIENT);
}

void Database::Bind(sqlite3_stmt* statement, int index, std::nullopt_t) {
    sqlite3_bind_null(statement, index);
}

// No value becomes NULL, while an empty text is still bound as a text.
void Database::Bind(sqlite3_stmt* statement, int index, const std::optional<std::string>& value) {
    if (value)
        Bind(statement, index, std::string_view(*value));
    else
        sqlite3_bind_null(statement, index);
}

Database::Query::Query(sqlite3_stmt* statement, bool* inUse, Database& database)
    : statement(statement), inUse(inUse), database(&database) {}

// The source loses its statement, so its destructor neither resets nor finalizes what the new
// Query now holds.
Database::Query::Query(Query&& other) noexcept
    : statement(std::exchange(other.statement, nullptr)), inUse(other.inUse), database(other.database) {}

Database::Query::~Query() {
    if (!statement)
        return;
    if (!inUse) {
        sqlite3_finalize(statement);
        return;
    }
    // The reset ends a cursor that was left before its last row, and clearing the bindings keeps
    // old values out of the next use.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    *inUse = false;
}

bool Database::Query::Next() {
    int stepped = sqlite3_step(statement);
    if (stepped == SQLITE_ROW)
        return true;
    if (stepped == SQLITE_DONE)
        return false;
    throw DatabaseError(std::string("cannot run \"") + sqlite3_sql(statement) +
                        "\": " + sqlite3_errmsg(database->connection));
}

std::int64_t Database::Query::Int(int column) const {
    return sqlite3_column_int64(statement, column);
}

std::string Database::Query::Text(int column) const {
    // Pointer first, then size, as SQLite asks. NULL and an empty value both come back as an empty
    // string; IsNull() tells them apart.
    const void* bytes = sqlite3_column_blob(statement, column);
    int size = sqlite3_column_bytes(statement, column);
    return bytes ? std::string(static_cast<const char*>(bytes), std::size_t(size)) : std::string();
}

bool Database::Query::IsNull(int column) const {
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

} // namespace Vantoro::Services
