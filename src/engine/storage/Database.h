#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/errors/Error.h"
#include "engine/Engine.h"

struct sqlite3;

namespace Engine {

// clang-format off
struct DatabaseError : ErrorKind<DatabaseError, IoError> { using ErrorKind::ErrorKind; };
/// The file does not hold what the statement expects, so trying again will not help.
struct DamagedDatabaseError : ErrorKind<DamagedDatabaseError, DatabaseError> { using ErrorKind::ErrorKind; };
// clang-format on

/// A SQLite file with a write-ahead log: a kill at any moment keeps every finished transaction and no part of another.
/// One thread at a time. Every failure is a `DatabaseError`.
class Database {
public:
    using Value = std::variant<std::monostate, std::int64_t, std::string>;
    /// The values for a statement's "?" marks. Statements are literals: data reaches them only this way.
    using Parameters = std::initializer_list<Value>;

    struct Row {
        std::vector<Value> values;

        /// 0 and the empty text stand for a value of another type.
        std::int64_t Int(std::size_t column) const;
        std::string Text(std::size_t column) const;
    };

    /// Opens or creates the file and its folder, then runs `prepare`, which makes the tables and reads what it needs.
    /// A damaged file is moved aside, with one line in the log, and `prepare` runs again on a new one.
    Database(const std::filesystem::path& file, const std::function<void(Database&)>& prepare);

    /// Runs several statements that take no parameters.
    void ExecuteScript(const char* sql);
    /// Returns the number of rows changed.
    int Execute(const char* sql, Parameters parameters = {});
    std::vector<Row> Query(const char* sql, Parameters parameters = {});
    std::optional<Row> QueryFirst(const char* sql, Parameters parameters = {});

    /// Keeps all that `work` changed, or none of it when it throws or the commit fails. Transactions do not nest.
    void Transaction(const std::function<void()>& work);

private:
    void Open(const std::filesystem::path& file);
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace Engine
