#pragma once

#include <filesystem>
#include <string>
#include <variant>

namespace Runner {

struct Options {
    std::filesystem::path dataFolder;
    int width = 540;
    int height = 960;
    /// Empty for the app's first scene.
    std::string scene;
    bool offline = false;
    /// Empty to keep the sandbox in this process.
    std::string sandboxUrl;
};

inline constexpr int kBadOptionStatus = 2;

/// The options, or the status to exit with once the help, the version or what is wrong has been printed.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

}  // namespace Runner
