/*
 * Finds or creates the copy of a texture in the current context, binds it, and sends pixels only
 * when the copy is new or rows have changed. Copies are keyed by the texture's address and a size
 * step, while a weak pointer tells whether that address still means the same texture. `Upload`
 * works on whatever texture `Bind` has just bound. The frame count that `Sweep` advances dates
 * each use.
 */
#include "engine/render/gl/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/errors/Error.h"
#include "engine/runtime/Log.h"

namespace Engine::Gl {
namespace {

// Steps run from -8 to 8, so none can be mistaken for this.
constexpr int kNotVector = std::numeric_limits<int>::min();
constexpr float kStepsPerDoubling = 2;
constexpr int kFramesKeptUnused = 1800;
/// Enough rows of a picture to upload in one call.
constexpr std::size_t kStripBytes = 64 << 10;

/// Rounds up, so that an SVG is only ever shrunk, and by too little to shimmer; a tween passes through few steps.
int StepFor(float scale) {
    // Zero, negative and NaN scales all fall back to full size.
    if (!(scale > 0)) return 0;
    // A scale of 0.3 gives -3.47, rounded up to step -3, which rasterizes at 0.354. The 0.01 keeps
    // a scale a hair above a step from taking the next one.
    return static_cast<int>(std::ceil(std::log2(std::clamp(scale, 1 / 16.0f, 16.0f)) * kStepsPerDoubling - 0.01f));
}

// The blank picture is cached like a good one, so a broken SVG is not rasterized and logged again
// at each bind.
Bitmap RasterizeOrBlank(const Texture& texture, int step) {
    try {
        return texture.Rasterize(std::exp2(step / kStepsPerDoubling));
    } catch (const FormatError& error) {
        Log::Exception(error);
        return Bitmap(1, 1);
    }
}

}  // namespace

void TextureCache::Bind(const std::shared_ptr<Texture>& texture, float scale) {
    if (!texture) return Bind(white_, 1);

    const int step = texture->IsVector() ? StepFor(scale) : kNotVector;
    Copy& copy = copies_[{texture.get(), step}];
    copy.lastUsed = frame_;
    glBindTexture(GL_TEXTURE_2D, copy.object.Id());

    // An expired source also means that a new texture has taken a dead one's address.
    const bool isNew = copy.source.expired();
    if (isNew) {
        copy.source = texture;
        // No picture matches width 0, so `Upload` allocates anew and sends all rows, even if the
        // dead texture had the same size.
        copy.width = 0;
    }
    if (texture->IsVector()) {
        if (isNew) Upload(copy, RasterizeOrBlank(*texture, step), {});
        return;
    }

    const Texture::Rows changed = texture->TakeChangedRows();
    if (isNew || changed.first != changed.end) Upload(copy, texture->Pixels(), changed);
    if (scale < 0.5f && !copy.hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        copy.hasMipmaps = true;
    }
}

void TextureCache::Upload(Copy& copy, const Bitmap& pixels, Texture::Rows rows) {
    if (copy.width != pixels.Width() || copy.height != pixels.Height()) {
        copy.width = pixels.Width();
        copy.height = pixels.Height();
        rows = {0, copy.height};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, copy.width, copy.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // Smaller levels would still hold the old pixels; `Bind` builds them again when the scale
    // calls for them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    copy.hasMipmaps = false;

    // In strips, so that the buffer stays small whatever the size of the picture.
    const std::size_t rowBytes = pixels.Row(0).size();
    // At 1000 pixels wide a row takes 4000 bytes, so a strip has 16 rows. A row longer than the
    // limit goes alone.
    const int strip = std::max(1, static_cast<int>(kStripBytes / rowBytes));
    for (int top = rows.first; top < rows.end; top += strip) {
        const int height = std::min(strip, rows.end - top);
        const std::uint8_t* first = pixels.Row(top).data();
        premultiplied_.assign(first, first + height * rowBytes);
        for (std::uint8_t *pixel = premultiplied_.data(), *end = pixel + premultiplied_.size(); pixel != end;
             pixel += 4) {
            if (pixel[3] == 255) continue;
            // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
            for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, copy.width, height, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied_.data());
    }
}

void TextureCache::Sweep() {
    ++frame_;
    std::erase_if(copies_, [this](const auto& entry) {
        const auto& [key, copy] = entry;
        // An SVG size last bound in frame 100 goes in frame 1901; pixel copies stay as long as
        // their texture lives.
        return copy.source.expired() || (key.second != kNotVector && frame_ - copy.lastUsed > kFramesKeptUnused);
    });
}

}  // namespace Engine::Gl
