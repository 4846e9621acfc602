/*
 * Hands the brush one box per draw, filled from the component's fields. Both kinds of image share
 * the step that picks the rectangle; the sprite kind then adds its border and fill.
 */
#include "engine/canvas/graphics/Image.h"

#include "engine/canvas/drawing/Brush.h"

namespace Engine {
namespace {

Brush::Box BoxOf(const Graphic& graphic, const Shape& shape, const std::shared_ptr<Texture>& texture,
                 bool preserveAspect) {
    Rect rect = graphic.GetRectTransform().LocalRect();
    if (texture && preserveAspect) {
        // A 200 by 100 rectangle with a 50 by 50 texture gives ratios 4 and 2; the smaller fits
        // both sides, so 100 by 100 is drawn.
        const Vec2 ratio = rect.size / texture->Size();
        const Vec2 size = texture->Size() * std::min(ratio.x, ratio.y);
        rect = {rect.Center() - size / 2.0f, size};
    }
    return {.rect = rect, .color = graphic.color, .shape = shape, .texture = texture, .greyscale = graphic.greyscale};
}

}  // namespace

void Image::Draw(Brush& brush) {
    Brush::Box box = BoxOf(*this, shape, sprite ? sprite->texture : nullptr, preserveAspect);
    if (sprite) box.border = sprite->border;
    box.borderScale = borderScale;
    box.fillMethod = fillMethod;
    box.fillAmount = fillAmount;
    brush.DrawBox(box);
}

void RawImage::Draw(Brush& brush) {
    brush.DrawBox(BoxOf(*this, shape, texture, preserveAspect));
}

}  // namespace Engine
