#pragma once

#include "engine/render/Bitmap.h"

/// Frames drawn on request, with or without a window: the scene and canvases as they stand, at the `Screen`'s size. No
/// time passes. Each of these throws `DisplayError` when there is no OpenGL ES 3.
namespace Engine {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// The meshes and particles that were in view.
    int instances = 0;
};

/// Draws off screen, and returns once the pixels are done.
FrameStats DrawFrame();

Bitmap CaptureFrame();

enum class EdgeSmoothing { None, Filter, Multisample };

/// Replaces the renderer's own choice: multisampling on a graphics card, the cheaper filter in software.
void SetEdgeSmoothing(EdgeSmoothing smoothing);

}  // namespace Engine
