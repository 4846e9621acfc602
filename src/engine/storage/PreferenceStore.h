#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/storage/Database.h"

namespace Engine {

/// Integers and texts by key. Reads and changes work on a copy in memory; only `Save` touches the file.
class PreferenceStore {
public:
    /// A damaged file is moved aside and the store starts empty. Throws `DatabaseError` when the file cannot be used.
    explicit PreferenceStore(const std::filesystem::path& file);

    /// A key that is missing, or holds the other type, gives `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return values_.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);

    /// Writes every change since the last save, or none: a failure is logged, and the changes wait for the next save.
    bool Save();

private:
    void Load(Database& database);
    void Set(std::string_view key, Database::Value value);

    std::map<std::string, Database::Value, std::less<>> values_;
    std::set<std::string> changedKeys_;
    Database database_;
};

}  // namespace Engine
