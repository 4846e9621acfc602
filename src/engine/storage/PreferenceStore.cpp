/*
 * Keeps all preferences in a map that is filled once from the database, and a set of the keys that
 * differ from the file. Getters read the map; setters and deletions change it and note the key.
 * `Save` walks the noted keys in one transaction and forgets them only once that has committed.
 */
#include "engine/storage/PreferenceStore.h"

#include <utility>

#include "engine/runtime/Log.h"

namespace Engine {

// `database_` is declared last, so the map already exists when its constructor calls `Load`.
PreferenceStore::PreferenceStore(const std::filesystem::path& file)
    : database_(file, [this](Database& database) { Load(database); }) {}

void PreferenceStore::Load(Database& database) {
    database.ExecuteScript("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    // `Query` returns all rows before the first is stored, so a read that fails on damage leaves
    // the map empty for the second run.
    for (Database::Row& row : database.Query("SELECT key, value FROM preferences")) {
        values_[row.Text(0)] = std::move(row.values[1]);
    }
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const auto entry = values_.find(key);
    const auto* number = entry == values_.end() ? nullptr : std::get_if<std::int64_t>(&entry->second);
    // A stored number outside the range of `int`, such as 3000000000 where `int` has 32 bits,
    // gives the fallback and is not cut down.
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto entry = values_.find(key);
    const auto* text = entry == values_.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return text ? *text : std::string(fallback);
}

void PreferenceStore::Set(std::string_view key, Database::Value value) {
    // A new key starts with the empty alternative, which equals no integer or text, so even a
    // first 0 or empty text is marked as changed.
    const auto entry = values_.try_emplace(std::string(key)).first;
    if (entry->second == value) return;
    entry->second = std::move(value);
    changedKeys_.emplace(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    // The key stays noted after its value is gone; that is how `Save` knows to delete the row.
    if (values_.erase(std::string(key)) > 0) changedKeys_.emplace(key);
}

bool PreferenceStore::Save() {
    if (changedKeys_.empty()) return true;
    try {
        database_.Transaction([this] {
            for (const std::string& key : changedKeys_) {
                if (const auto entry = values_.find(key); entry != values_.end()) {
                    // Columns named, and the row updated rather than replaced: a newer version may have added
                    // columns of its own, and keeps what it put there.
                    database_.Execute(
                        "INSERT INTO preferences (key, value) VALUES (?, ?) "
                        "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                        {key, entry->second});
                } else {
                    database_.Execute("DELETE FROM preferences WHERE key = ?", {key});
                }
            }
        });
    } catch (const DatabaseError& error) {
        Log::Error("Cannot save the preferences: " + error.Message());
        return false;
    }
    // Reached only after the commit. On failure the set stays whole, and the next save writes the
    // map's values of that time.
    changedKeys_.clear();
    return true;
}

}  // namespace Engine
