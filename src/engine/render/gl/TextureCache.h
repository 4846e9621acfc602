#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/gl/Objects.h"

namespace Engine::Gl {

/// The context's copies of the textures drawn with it: one for pixels, and one for each size an SVG is shown at.
class TextureCache {
public:
    void Bind(const std::shared_ptr<Texture>& texture, float scale);

    /// Once a frame. Drops the copies of textures that are gone, and SVG sizes that have not been shown for a while.
    void Sweep();

private:
    struct Copy {
        std::weak_ptr<Texture> source;
        TextureObject object;
        int width = 0;
        int height = 0;
        bool hasMipmaps = false;
        std::int64_t lastUsed = 0;
    };

    void Upload(Copy& copy, const Bitmap& pixels, Texture::Rows rows);

    /// By texture and, for an SVG, the step of its size.
    std::map<std::pair<const Texture*, int>, Copy> copies_;
    std::shared_ptr<Texture> white_ = std::make_shared<Texture>(1, 1, Color::White());
    std::vector<std::uint8_t> premultiplied_;
    std::int64_t frame_ = 0;
};

}  // namespace Engine::Gl
