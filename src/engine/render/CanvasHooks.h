#pragma once

#include <functional>

#include "engine/render/WorldView.h"

namespace Engine {

namespace Gl {
class Device;
}

/// Where canvases join a frame; reached with `RunState<CanvasHooks>()`. The hooks are called only when a frame is
/// really drawn, which may be never, and also while the app is paused. They find blending set for premultiplied alpha,
/// no face culling and no depth writes, and leave these and the scissor test as they found them.
struct CanvasHooks {
    /// Before anything is drawn: takes in what the screen canvases will show. True when that hides every pixel, and
    /// then neither the world nor its canvases are drawn.
    std::function<bool(Gl::Device&)>
        gatherScreen;  /// After the world's meshes, with the depth test on. Not called without a camera.
    std::function<void(Gl::Device&, const WorldView&)> drawWorld;
    /// Over the finished world, with no depth test: what was gathered. The viewport is the whole `Screen`.
    std::function<void(Gl::Device&)> drawScreen;
};

}  // namespace Engine
