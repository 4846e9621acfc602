/*
 * Keeps one framebuffer whose attachments are rebuilt when the requested size, sample count or use
 * of depth changes, and copies its pixels back to memory. `Bind` comes before `Read`, which takes
 * the picture's size from the last `Bind`.
 */
#include "engine/render/gl/Target.h"

#include <algorithm>

namespace Engine::Gl {

void Target::Bind(int width, int height, int samples, bool hasDepth) {
    glBindFramebuffer(GL_FRAMEBUFFER, Id());
    // The framebuffer is already bound here, so a call with unchanged settings still redirects
    // drawing.
    if (width == width_ && height == height_ && samples == sampleCount_ && hasDepth == hasDepth_) return;
    width_ = width;
    height_ = height;
    sampleCount_ = samples;
    hasDepth_ = hasDepth;

    // A buffer of no pixels holds no memory.
    const auto attach = [&](const Renderbuffer& buffer, GLenum format, GLenum attachment, bool used) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, used ? width : 0, used ? height : 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, used ? buffer.Id() : 0);
    };
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, hasDepth);
    if (samples > 0) return attach(samples_, GL_RGBA8, GL_COLOR_ATTACHMENT0, true);

    glBindTexture(GL_TEXTURE_2D, TextureId());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter expects mipmaps; without them the texture would be incomplete and could
    // not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, TextureId(), 0);
}

Bitmap Target::Read() const {
    Bitmap picture(width_, height_);
    const auto bytes = picture.Bytes();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    // OpenGL delivers the bottom row first. Of 5 rows, 0 and 4 trade places, then 1 and 3, and row
    // 2 stays.
    for (int y = 0; y < height_ / 2; ++y) std::ranges::swap_ranges(picture.Row(y), picture.Row(height_ - 1 - y));
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;
    return picture;
}

}  // namespace Engine::Gl
