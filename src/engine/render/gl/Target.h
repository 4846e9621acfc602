#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Objects.h"

namespace Engine::Gl {

/// A picture with depth to draw into, off the screen.
class Target {
public:
    /// Binds it for drawing and reading, made anew when these have changed. 0 samples makes it a texture.
    void Bind(int width, int height, int samples = 0);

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
};

}  // namespace Engine::Gl
