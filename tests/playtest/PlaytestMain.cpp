/*
 * Reads the command line, takes the pictures when a folder is given, and then plays the app. The
 * gallery goes first, so a picture series that fails ends the program with a failure before a
 * level is played. Without `--shots`, and with neither levels nor hours above 0, the program does
 * nothing and gives 0.
 */
#include <filesystem>

#include "app/CommandLine.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/play/Playthrough.h"

int main(int argumentCount, char** arguments) {
    Playtest::PlayOptions options;
    std::filesystem::path shots;

    CLI::App command("Plays the whole app without a window.", "morvane-playtest");
    command.add_option("--seed", options.seed, "One seed gives one run")->type_name("N")->capture_default_str();
    command.add_option("--levels", options.levels, "Play this many levels; with 0, only take the windows' pictures")
        ->type_name("N")
        ->check(CLI::Range(0, 100000))
        ->capture_default_str();
    command.add_flag("--faults", options.faults,
                     "Let the network, the ads and the phone misbehave; then play one more level in peace");
    command.add_flag("--offline", options.offline, "Play without a connection")->excludes("--faults");
    command
        .add_option("--hours", options.hours,
                    "Play under faults for this long in game time, instead of levels, and check that no request, ad "
                    "load or pending promise grows in number")
        ->type_name("N")
        ->check(CLI::Range(0.0, 1000.0))
        ->excludes("--offline");
    command.add_option("--shots", shots, "Write a picture of every screen and window here")->type_name("DIR");

    return CommandLine::Run(command, argumentCount, arguments, [&] {
        if (!shots.empty()) {
            if (!Playtest::Gallery::ShootAll(shots)) return CommandLine::kFailure;
            // The gallery writes straight under the given folder, so the pictures of the
            // playthrough get a folder of their own.
            options.shots = shots / "play";
        }
        // A run by hours is a run under faults even without `--faults`. That is why `--hours`
        // shuts out `--offline` above, just as `--faults` does.
        options.faults = options.faults || options.hours > 0;
        if (options.levels > 0 || options.hours > 0) Playtest::Playthrough(options).Play();
        return 0;
    });
}
