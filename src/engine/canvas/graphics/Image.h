#pragma once

#include <memory>

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Shape.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// A shape in a colour, showing a sprite if it has one. A sprite with a border is stretched in nine slices.
class Image final : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    Shape shape;
    /// Shows the sprite as large as fits without distortion, centred.
    bool preserveAspect = false;
    /// Canvas units to one texel of the sprite's border.
    float borderScale = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// From 0 to 1.
    float fillAmount = 1;

    void Draw(Brush& brush) override;

private:
    DESCRIBE(Image, (Graphic), sprite, shape, preserveAspect, borderScale, fillMethod, fillAmount)
};

/// The same for a bare texture: a download, a video.
class RawImage final : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Shape shape;
    bool preserveAspect = false;

    void Draw(Brush& brush) override;

private:
    DESCRIBE(RawImage, (Graphic), texture, shape, preserveAspect)
};

}  // namespace Engine
