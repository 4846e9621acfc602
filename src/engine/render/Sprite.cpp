/*
 * Settles a sprite's nine-slice border, from the caller or from the SVG itself, and refuses a
 * missing texture in the constructor that both paths reach.
 */
#include "engine/render/Sprite.h"

#include "base/errors/Error.h"
#include "engine/render/PictureHeader.h"

namespace Engine {
namespace {

// Runs before the null check, so it must accept null. Two or three numbers count as no border.
Sprite::Border StatedBorder(const Texture* texture) {
    if (!texture) return {};
    const auto sides = ReadSvgAttribute(texture->Svg(), "data-border");
    if (sides.size() == 1) return {sides[0], sides[0], sides[0], sides[0]};
    if (sides.size() == 4) return {sides[0], sides[1], sides[2], sides[3]};
    return {};
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> picture) : Sprite(picture, StatedBorder(picture.get())) {}

Sprite::Sprite(std::shared_ptr<Texture> picture, Border margins) : texture(std::move(picture)), border(margins) {
    if (!texture) throw ArgumentError("A sprite needs a texture");
}

}  // namespace Engine
