/*
 * Gives a test a folder of its own under the system's temporary directory, tied to the lifetime of
 * one object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/errors/Error.h"

namespace Testing {

/// A new empty folder, removed with all it holds when this goes.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "morvane-XXXXXX";
        // mkdtemp replaces the six X in place, so pattern holds the real path only after this
        // call.
        if (!mkdtemp(pattern.data())) throw Base::IoError("Cannot create " + pattern);
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // The overload with an error code doesn't throw, which a destructor must not do.
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace Testing
