/*
 * Starts the game from its command line. The parser writes into one Options value, checking the
 * size and the address as it reads them, and only then does CommandLine::Run call Play. Play
 * creates the runtime first, sets up preferences, wiring and the sandbox, and opens the window and
 * the sound once the scene's name is known to exist. Errors thrown on the way become one line and
 * an exit status in CommandLine::Run.
 */
#include <random>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/wiring/Wiring.h"
#include "base/text/NumberText.h"
#include "base/text/Url.h"
#include "content/sample/ExampleScene.h"
#include "content/scenes/GameScenes.h"
#include "engine/media/Audio.h"
#include "engine/render/Display.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "sandbox/web/SandboxTransport.h"

namespace {

using namespace Engine;

struct Options {
    std::filesystem::path dataFolder;
    Display::Options window{.title = "Morvane Runner"};
    std::string scene = Content::kLoadingScene;
    bool offline = false;
    /// Empty to keep the sandbox in this process.
    std::string sandboxUrl;
};

// Splits at the first "x": in "540x960" it is at index 3, so the width is read from "540" and the
// height from "960". Both sides must lie within the display's limits, ends included.
void ReadSize(const std::string& text, Display::Options& window) {
    const auto side = [&](std::string_view digits) {
        const auto value = ParseNumber<int>(digits);
        if (value && *value >= Display::kSmallestSide && *value <= Display::kLargestSide) return *value;
        throw CLI::ValidationError("--size", fmt::format("\"{}\" is not WxH with sides from {} to {}", text,
                                                         Display::kSmallestSide, Display::kLargestSide));
    };
    const std::size_t cross = text.find('x');
    window.width = side(text.substr(0, cross));
    // Without an "x", npos + 1 would wrap to 0 and the whole text would be read again, turning
    // "540" into 540 by 540.
    window.height = side(cross == text.npos ? "" : text.substr(cross + 1));
}

std::filesystem::path DataFolderFor(const Options& options) {
    // The default is looked up only when no folder was given, so a missing home can't stop a start
    // that names one.
    const std::filesystem::path folder = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder;
    // The sample is another app, whose test items must not end up in the game's cached configuration.
    return options.scene == Content::kExampleScene ? folder / "sample" : folder;
}

int Play(const Options& options) {
    Runtime runtime({.seed = std::random_device()(), .dataFolder = DataFolderFor(options)});
    Preferences::Open();
    Wiring::Install();
    Sandbox::ConnectToSandbox(options.sandboxUrl, options.offline);
    // Tested before the window opens, so a wrong name shows none. The exception is also a
    // CLI::ParseError, which gives it the status of a bad option.
    if (!Scenes::Exists(options.scene)) {
        throw CLI::ValidationError("--scene", fmt::format("there is no scene \"{}\"", options.scene));
    }

    Display::Open(options.window);
    Audio::OpenDevice();
    Scenes::Load(options.scene);
    runtime.Run();
    return 0;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    // Declared before the command, which keeps references to these fields and writes to them while
    // parsing.
    Options options;
    CLI::App command("Collect your colour, stack it high and kick it far.", "morvane-runner");
    command
        .add_option("--data-dir", options.dataFolder,
                    "The folder for progress (default: $XDG_DATA_HOME/morvane-runner)")
        ->type_name("DIR");
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { ReadSize(text, options.window); },
            "The window's size (default: 540x960)")
        ->type_name("WxH");
    command.add_option("--scene", options.scene, "The scene to start in")->type_name("NAME");
    command.add_flag("--offline", options.offline, "Play as if there were no network");
    // A check returns an error message, or an empty text to accept. It runs on a given value, so
    // the empty default isn't tested.
    command.add_option("--sandbox-url", options.sandboxUrl, "Use the web services of a running morvane-sandbox")
        ->type_name("URL")
        ->check([](const std::string& url) { return IsWebAddress(url) ? "" : "not an http(s) address"; });

    return CommandLine::Run(command, argumentCount, arguments, [&] { return Play(options); });
}
