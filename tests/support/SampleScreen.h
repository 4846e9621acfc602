#pragma once

#include "engine/canvas/Canvas.h"

namespace Testing {

/// A dimmed screen with a window that uses every kind of graphic and control: for the benchmark, and to look at.
Engine::Canvas& BuildSampleScreen();

}  // namespace Testing
