/*
 * Reads the command line into an Options value that starts out with its defaults. Each given
 * option overwrites its field during the parse, and the size goes through ReadSize. The caller
 * gets the options, or the exit status when the program should go no further.
 */
#include "app/runner/Options.h"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "base/text/NumberText.h"
#include "base/text/Url.h"
#include "engine/runtime/Application.h"

namespace Runner {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 4096;

/// Empty when the environment names no home.
std::filesystem::path DefaultDataFolder() {
    // A variable counts only if it starts with "/": one that is unset, empty or relative, such as
    // "data", gives an empty path, and the next choice is tried.
    const auto absolutePathIn = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::filesystem::path(value && *value == '/' ? value : "");
    };
    if (const auto data = absolutePathIn("XDG_DATA_HOME"); !data.empty()) return data / "morvane-runner";
    if (const auto home = absolutePathIn("HOME"); !home.empty()) return home / ".local/share/morvane-runner";
    return {};
}

// For "1080x1920" the cross is at index 4, giving 1080 and 1920. "100x960" is refused, as 100 is
// below the smallest side. The width is stored before the height is read, but a refused height
// throws, and ParseOptions then returns no options.
void ReadSize(const std::string& text, Options& options) {
    const auto side = [&](std::string_view digits) {
        const auto value = Base::ParseNumber<int>(digits);
        if (value && *value >= kSmallestSide && *value <= kLargestSide) return *value;
        throw CLI::ValidationError(
            "--size", fmt::format("\"{}\" is not WxH with sides from {} to {}", text, kSmallestSide, kLargestSide));
    };
    const std::size_t cross = text.find('x');
    options.width = side(text.substr(0, cross));
    options.height = side(cross == text.npos ? "" : text.substr(cross + 1));
}

}  // namespace

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
    // Set before the parse, so the default stays unless "--data-dir" replaces it.
    Options options{.dataFolder = DefaultDataFolder()};
    CLI::App parser("Morvane Runner: collect your colour, stack it high and kick it far.", "morvane-runner");
    parser.set_version_flag("--version", fmt::format("Morvane Runner {}", Engine::Application::kVersion));
    parser.add_option("--data-dir", options.dataFolder, "Where progress is kept [$XDG_DATA_HOME/morvane-runner]")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { ReadSize(text, options); }, "The window's size [540x960]")
        ->type_name("WxH");
    parser.add_option("--scene", options.scene, "The scene to start in")->type_name("NAME");
    parser.add_flag("--offline", options.offline, "Play as if there were no network");
    parser.add_option("--sandbox-url", options.sandboxUrl, "Use the web services of a running morvane-sandbox")
        ->type_name("URL")
        ->check([](const std::string& url) { return Base::IsWebAddress(url) ? "" : "not an http(s) address"; });

    try {
        parser.parse(argc, argv);
        return options;
    } catch (const CLI::Success& request) {
        // "--help" and "--version" arrive here, and exit prints their text and returns 0.
        // CLI::Success derives from CLI::ParseError, so in the other order they would be reported
        // as bad options.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "morvane-runner: {}\n", error.what());
        return kBadOptionStatus;
    }
}

}  // namespace Runner
