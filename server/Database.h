#pragma once

// The services' state: one SQLite file in the data folder, in WAL mode with full syncs, so that what a reply
// acknowledges has reached the disk first and an operator's command can work on the file while the services run.
//
// Every statement is prepared once and kept, keyed by its text; values are bound, never spliced into the text.
// Select() gives a cursor over the rows, Run() executes a statement to its end. Writes that belong together go in
// one Transaction(), which takes the write lock at its start and rolls back when its work throws.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace Vantoro::Services {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bytes bound as a BLOB rather than as text.
struct Blob {
    std::string_view bytes;
};

class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    class Query {
    public:
        Query(Query&& other) noexcept;
        ~Query();
        // Steps to the next row; false at the end.
        bool Next();
        std::int64_t Int(int column) const;
        std::string Text(int column) const;
        bool IsNull(int column) const;

    private:
        friend class Database;
        // A cached statement is handed back by clearing its flag; a copy made while it was busy is finalized.
        Query(sqlite3_stmt* statement, bool* inUse, Database& database);
        sqlite3_stmt* statement;
        bool* inUse;
        Database* database;
    };

    template <class... Values>
    Query Select(std::string_view sql, const Values&... values) {
        Query query = Start(sql);
        int index = 0;
        (Bind(query.statement, ++index, values), ...);
        return query;
    }

    // Runs the statement to its end; returns the number of rows it changed.
    template <class... Values>
    int Run(std::string_view sql, const Values&... values) {
        Query query = Select(sql, values...);
        while (query.Next()) {
        }
        return Changes();
    }

    // Several statements without values, for the tables.
    void Script(std::string_view sql);

    template <class Work>
    auto Transaction(Work&& work) -> decltype(work()) {
        Begin();
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                Commit();
            } else {
                auto result = work();
                Commit();
                return result;
            }
        } catch (...) {
            Rollback();
            throw;
        }
    }

    // Changes each time another connection (an operator's command) commits to the file.
    std::int64_t DataVersion();

private:
    Query Start(std::string_view sql);
    int Changes() const;
    void Begin();
    void Commit();
    void Rollback();
    [[noreturn]] void Fail(std::string_view what) const;

    static void Bind(sqlite3_stmt* statement, int index, std::int64_t value);
    static void Bind(sqlite3_stmt* statement, int index, int value) { Bind(statement, index, std::int64_t(value)); }
    static void Bind(sqlite3_stmt* statement, int index, bool value) { Bind(statement, index, std::int64_t(value)); }
    static void Bind(sqlite3_stmt* statement, int index, std::string_view value);
    static void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
        Bind(statement, index, std::string_view(value));
    }
    static void Bind(sqlite3_stmt* statement, int index, const char* value) {
        Bind(statement, index, std::string_view(value));
    }
    static void Bind(sqlite3_stmt* statement, int index, const Blob& value);
    static void Bind(sqlite3_stmt* statement, int index, std::nullopt_t);
    static void Bind(sqlite3_stmt* statement, int index, const std::optional<std::string>& value);

    sqlite3* connection = nullptr;
    struct Cached {
        sqlite3_stmt* statement;
        bool inUse;
    };
    std::unordered_map<std::string, Cached> cache;
    bool inTransaction = false;
};

} // namespace Vantoro::Services
