/*
 * Takes pictures of the running app, as a bitmap or a PNG file, and compares colours channel by
 * channel, alpha included.
 */
#include "support/Screenshot.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"

namespace Testing {

Engine::Bitmap Screenshot(TestRun& run, int width, int height) {
    Engine::Screen::SetSize(width, height);
    run.Frames();
    return Engine::CaptureFrame();
}

void SaveScreenshot(const std::filesystem::path& file) {
    // A bare file name has an empty parent path; made absolute first, it yields a real folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    Engine::CaptureFrame().SavePng(file);
}

bool LooksLike(Engine::Color seen, Engine::Color expected, float tolerance) {
    const Engine::Color off = seen - expected;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) <= tolerance;
}

}  // namespace Testing
