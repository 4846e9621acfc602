#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A whole texture as an image shows it.
class Sprite final : public Asset {
public:
    /// The margins, in texels, that keep their size when the sprite is stretched in nine slices.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;

        bool operator==(const Border&) const = default;
    };

    /// Throws `ArgumentError` without a texture. An SVG may state its border on its root element, as `data-border="24"`
    /// or `data-border="left bottom right top"`.
    explicit Sprite(std::shared_ptr<Texture> picture);
    Sprite(std::shared_ptr<Texture> picture, Border margins);

    Vec2 Size() const { return texture->Size(); }

    const std::shared_ptr<Texture> texture;
    const Border border;
};

}  // namespace Engine
