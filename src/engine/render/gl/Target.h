#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Objects.h"

namespace Engine::Gl {

/// A picture to draw into, off the screen, with depth or without.
class Target {
public:
    /// Binds it for drawing and reading, made anew when these have changed. 0 samples makes it a texture. One without
    /// depth saves the memory of a second picture, for a target that only receives finished pixels.
    void Bind(int width, int height, int samples, bool hasDepth);

    GLuint Id() const { return framebuffer_.Id(); }
    GLuint TextureId() const { return texture_.Id(); }

    /// Opaque, whatever alpha was drawn. Not for one with samples.
    Bitmap Read() const;

private:
    Framebuffer framebuffer_;
    TextureObject texture_;
    Renderbuffer samples_;
    Renderbuffer depth_;
    int width_ = 0;
    int height_ = 0;
    int sampleCount_ = 0;
    bool hasDepth_ = false;
};

}  // namespace Engine::Gl
