#pragma once

#include <cstdlib>
#include <filesystem>

#include "base/errors/Error.h"

/// Where the programs keep their data when no "--data-dir" is given. Throws when the environment names no home.
inline std::filesystem::path DefaultDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    if (const auto data = variable("XDG_DATA_HOME"); data.is_absolute()) return data / "morvane-runner";
    if (const auto home = variable("HOME"); home.is_absolute()) return home / ".local/share/morvane-runner";
    throw Base::IoError("There is no home folder to keep the data in: pass --data-dir");
}
