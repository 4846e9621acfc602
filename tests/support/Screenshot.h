#pragma once

#include <filesystem>

#include "engine/render/Frame.h"
#include "support/TestRun.h"

/// Pictures of a run that has no window. Only the frames asked for are drawn.
namespace Testing {

/// Gives the screen this size, runs a frame so that everything is laid out for it, and draws. The size stays.
Engine::Bitmap Screenshot(TestRun& run, int width, int height);

/// Draws the app as it stands into a PNG file, making its folder.
void SaveScreenshot(const std::filesystem::path& file);

/// Whether no channel differs by more than `tolerance`.
bool LooksLike(Engine::Color seen, Engine::Color expected, float tolerance = 0.03f);

}  // namespace Testing
