/*
 * Wraps one SQLite connection and turns its result codes into exceptions. The constructor opens
 * and checks the file, then runs the caller's preparation; a `DamagedDatabaseError` from either
 * step moves the file aside and repeats both once on a new file. Statements with parameters go
 * through `Query`, which binds, steps and copies the rows out. `Check` chooses the exception type,
 * and so decides during construction whether a file is replaced or left alone.
 */
#include "engine/storage/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/runtime/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// SQLite retries a locked file for this long; after that the busy code reaches `Check` and becomes
// a plain `DatabaseError`.
constexpr int kBusyTimeoutMilliseconds = 2000;

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    if (const auto* text = std::get_if<std::string>(&value)) {
        // `SQLITE_STATIC` makes SQLite keep the pointer without copying, so the text must outlive
        // the statement. In `Query` it does, because the parameters belong to the caller.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

// The type is asked first, since reading a value in another form can convert the column. Nulls,
// floats and blobs all come back as the empty alternative.
Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_INTEGER) return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    if (type != SQLITE_TEXT) return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The byte count is taken after the text call, so it measures the UTF-8 form. The copy is
    // needed because SQLite's pointer dies with the next step.
    return std::string(text, sqlite3_column_bytes(statement, column));
}

/// Gives the file and its log a name that nothing else has, and returns that name.
fs::path MoveAside(const fs::path& file) {
    std::error_code error;
    std::string aside = file.string() + ".damaged";
    // With "a.damaged" taken, the next names tried are "a.damaged-2" and "a.damaged-3".
    for (int copy = 2; fs::exists(aside, error); ++copy) aside = fmt::format("{}.damaged-{}", file.string(), copy);

    fs::rename(file, aside, error);
    if (error) throw DatabaseError(fmt::format("Cannot move {} aside: {}", file.string(), error.message()));
    // A log left behind would lie beside the new database under the name that SQLite looks for.
    // Either file may be absent, so errors are ignored here.
    for (const char* suffix : {"-wal", "-shm"}) fs::rename(file.string() + suffix, aside + suffix, error);
    return aside;
}

}  // namespace

std::int64_t Database::Row::Int(std::size_t column) const {
    const auto* number = std::get_if<std::int64_t>(&values.at(column));
    return number ? *number : 0;
}

std::string Database::Row::Text(std::size_t column) const {
    const auto* text = std::get_if<std::string>(&values.at(column));
    return text ? *text : std::string();
}

// `prepare` can run twice, so it must not rely on what its first run left in memory. Damage found
// in the second attempt leaves the constructor as an exception.
Database::Database(const fs::path& file, const std::function<void(Database&)>& prepare)
    : connection_(nullptr, sqlite3_close) {
    try {
        Open(file);
        prepare(*this);
    } catch (const DamagedDatabaseError& damage) {
        // Closing would otherwise write the log into the file and delete it.
        sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // The connection is closed before the rename. Statements are already finalized by the
        // unwinding of `Query`, which `sqlite3_close` requires.
        connection_.reset();
        const fs::path aside = MoveAside(file);
        Log::Warning(fmt::format("{} is damaged ({}). It is kept as {}, and a new one is started.", file.string(),
                                 damage.Message(), aside.filename().string()));
        Open(file);
        prepare(*this);
    }
}

void Database::Open(const fs::path& file) {
    // A folder error is held back and reported only if the open fails, as it then explains the
    // failure better than SQLite's own text.
    std::error_code folderError;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), folderError);

    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands out a connection even when opening fails, and it must still be closed,
    // so it is owned before the result is looked at.
    connection_.reset(opened);
    if (result != SQLITE_OK) {
        throw DatabaseError(fmt::format("Cannot open {}: {}", file.string(),
                                        folderError ? folderError.message() : sqlite3_errstr(result)));
    }
    sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
    // At this level a commit does not wait for the disk, so saving never makes a frame late.
    ExecuteScript("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");

    std::string verdict = Query("PRAGMA quick_check(1)").at(0).Text(0);
    if (verdict == "ok") return;
    // Keeps only the last line of the verdict. Without a newline `rfind` gives `npos`, which plus
    // 1 wraps to 0, and nothing is erased.
    verdict.erase(0, verdict.rfind('\n') + 1);
    // The check also lists a page that it was unable "to get", which is the disk's failure and not the file's.
    if (verdict.find(" to get ") != std::string::npos) throw DatabaseError(verdict);
    throw DamagedDatabaseError(verdict);
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    const char* message = sqlite3_errmsg(connection_.get());
    // `SQLITE_ERROR` counts as damage because a missing table or column is reported that way.
    // Busy, full or read-only files give a plain `DatabaseError` and stay where they are.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw DamagedDatabaseError(message);
    }
    throw DatabaseError(message);
}

void Database::ExecuteScript(const char* sql) {
    Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

int Database::Execute(const char* sql, Parameters parameters) {
    Query(sql, parameters);
    // SQLite counts the last completed INSERT, UPDATE or DELETE, so the number means nothing after
    // other statements.
    return sqlite3_changes(connection_.get());
}

std::vector<Database::Row> Database::Query(const char* sql, Parameters parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    // SQLite numbers the marks from 1. A mark without a value stays NULL, and a value without a
    // mark throws.
    for (const Value& value : parameters) Check(Bind(statement, ++index, value));

    std::vector<Row> rows;
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.values.push_back(ReadColumn(statement, column));
        }
    }
    // The loop also ends on an error; the throw then discards the rows read so far.
    Check(result);
    return rows;
}

std::optional<Database::Row> Database::QueryFirst(const char* sql, Parameters parameters) {
    std::vector<Row> rows = Query(sql, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

void Database::Transaction(const std::function<void()>& work) {
    // Takes the write lock at once, so a lock held elsewhere fails here and not halfway through
    // `work`.
    ExecuteScript("BEGIN IMMEDIATE");
    try {
        work();
        ExecuteScript("COMMIT");
    } catch (...) {
        // After some errors SQLite has rolled back by itself, and this fails harmlessly.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        // The rollback's own result is ignored, so that the caller sees the error that stopped the
        // work.
        throw;
    }
}

}  // namespace Engine
