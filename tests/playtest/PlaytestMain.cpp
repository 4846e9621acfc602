#include <cstdint>
#include <filesystem>

#include "app/CommandLine.h"
#include "playtest/gallery/Gallery.h"

int main(int argumentCount, char** arguments) {
    std::filesystem::path shots;

    CLI::App command("Plays the whole app without a window.", "morvane-playtest");
    command.add_option("--shots", shots, "Write a picture of every screen and window here")->type_name("DIR");

    return CommandLine::Run(command, argumentCount, arguments, [&] {
        const bool sound = shots.empty() || Playtest::Gallery::ShootAll(shots);
        return sound ? 0 : CommandLine::kFailure;
    });
}
