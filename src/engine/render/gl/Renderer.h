#pragma once

#include "engine/render/Frame.h"
#include "engine/render/MeshQueue.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/MeshPainter.h"
#include "engine/render/gl/ScreenPasses.h"
#include "engine/render/gl/Target.h"

namespace Engine::Gl {

/// Draws whole frames of the scene as it stands, at the `Screen`'s size, in the context that is current.
class Renderer {
public:
    Renderer();

    FrameStats DrawToWindow();
    /// Returns once the pixels are done.
    FrameStats DrawOffScreen();
    Bitmap ReadOffScreen() const { return offScreen_.Read(); }

    void SetSmoothing(EdgeSmoothing smoothing);

private:
    FrameStats Draw(GLuint framebuffer);
    void Gather(const WorldView& view, const Light& light);
    void DrawWorld(const WorldView& view);
    void DrawSmoothedWorld(const WorldView& view, GLuint framebuffer, const Vignette& vignette);

    Device device_;
    MeshPainter meshes_;
    ScreenPasses passes_;
    Target multisampled_;
    Target world_;
    Target offScreen_;
    MeshQueue queue_;
    EdgeSmoothing smoothing_;
};

}  // namespace Engine::Gl
