#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"

/// The app's key-value store, in "preferences.sqlite" in the data folder. A change reaches the file with the next
/// `Save`, pause or quit. Main thread only.
namespace Engine::Preferences {

/// Opens the store now rather than at its first use. Throws `DatabaseError` when the file cannot be used.
void Open();

/// A key that is missing, or holds the other type, gives `fallback`.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);
void DeleteKey(std::string_view key);

/// All changes or none. A failure is logged, and the changes wait for the next save.
void Save();

}  // namespace Engine::Preferences
