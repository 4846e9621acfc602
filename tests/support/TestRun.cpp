/*
 * Runs the engine by hand: Frames moves the manual clock and steps the runtime, and Seconds and
 * RunUntil are built on it.
 */
#include "support/TestRun.h"

#include <cmath>

#include "base/io/Files.h"

namespace Testing {

void TestRun::Restart() {
    // The old runtime goes first, so two never share the data folder. The seed counts 1, 2, 3, so
    // runs differ but repeat from test to test.
    runtime.reset();
    runtime.emplace(Engine::RuntimeOptions{.clock = clock,
                                           .seed = ++runs_,
                                           .dataFolder = dataFolder.Path(),
                                           .extraResourceFolders = {resourceFolder.Path()}});
}

void TestRun::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        clock->Advance(kFrame);
        runtime->Step();
    }
}

void TestRun::Seconds(double seconds) {
    // Rounds, as a quotient just under 60 would otherwise lose a frame.
    Frames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool TestRun::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first frame and again at the limit, where it still wins.
    for (const double end = clock->Seconds() + limitSeconds; !condition(); Frames()) {
        if (clock->Seconds() >= end) return false;
    }
    return true;
}

void TestRun::WriteResource(const std::string& file, std::string_view bytes) const {
    const std::filesystem::path path = resourceFolder / file;
    std::filesystem::create_directories(path.parent_path());
    Base::WriteFileAtomically(path, bytes);
}

}  // namespace Testing
