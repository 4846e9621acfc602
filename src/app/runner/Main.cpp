/*
 * Turns the command line into a running window. ParseOptions yields either options or a finished
 * exit status, and Play is entered only with the former. Exceptions from both end in main, as one
 * line on standard error.
 */
#include <cstdlib>
#include <exception>
#include <random>

#include <fmt/format.h>

#include "app/runner/Options.h"
#include "content/showcase/ShowcaseScene.h"
#include "engine/render/Display.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"

namespace Runner {
namespace {

using namespace Engine;

constexpr const char* kFirstScene = "Showcase";

int Play(const Options& options) {
    Runtime runtime({.seed = std::random_device()(), .dataFolder = options.dataFolder});
    Preferences::Open();
    Scenes::Add(kFirstScene, Content::BuildShowcaseScene);

    const std::string scene = options.scene.empty() ? kFirstScene : options.scene;
    // The lookup follows Scenes::Add, or the first scene itself would be unknown, and precedes the
    // window, so a wrong name opens none.
    if (!Scenes::Exists(scene)) {
        fmt::print(stderr, "morvane-runner: --scene: there is no scene \"{}\"\n", scene);
        return kBadOptionStatus;
    }

    Display::Open({"Morvane Runner", options.width, options.height});
    Scenes::Load(scene);
    runtime.Run();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Runner

int main(int argc, char** argv) {
    try {
        const auto parsed = Runner::ParseOptions(argc, argv);
        // get_if gives null when the variant holds options; otherwise the program ends here with
        // the parser's status.
        if (const int* status = std::get_if<int>(&parsed)) return *status;
        return Runner::Play(std::get<Runner::Options>(parsed));
    } catch (const std::exception& error) {
        fmt::print(stderr, "morvane-runner: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
