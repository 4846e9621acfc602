/*
 * Holds a picture as pixels, as an SVG document, or as both once the document has been rasterised
 * at its stated size and cached. Writing pixels drops the document. Each write also widens one
 * span of changed rows, which `TakeChangedRows` hands over and empties.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/errors/Error.h"
#include "engine/render/PictureHeader.h"

namespace Engine {

Texture::Texture(Bitmap pixels) : width_(pixels.Width()), height_(pixels.Height()), pixels_(std::move(pixels)) {}

Texture::Texture(int width, int height, Color fill) : Texture(Bitmap(width, height, fill)) {}

Texture::Texture(std::string svg, Vec2 size)
    : width_(std::lround(size.x)), height_(std::lround(size.y)), svg_(std::move(svg)) {}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    try {
        return std::make_shared<Texture>(Bitmap::Decode(bytes));
    } catch (const FormatError&) {
        return nullptr;
    }
}

std::shared_ptr<Texture> Texture::FromSvg(std::string document) {
    const auto size = ReadSvgSize(document);
    // NaN fails these comparisons too, so the constructor rounds only sides within range.
    const auto fits = [](float side) { return side >= 1 && side <= Bitmap::kMaxSide; };
    if (!size || !fits(size->x) || !fits(size->y)) throw FormatError("The SVG document states no usable size");
    return std::shared_ptr<Texture>(new Texture(std::move(document), *size));
}

Bitmap Texture::Rasterize(float scale) const {
    if (!IsVector()) return Pixels();
    const float largest = static_cast<float>(Bitmap::kMaxSide) / std::max(width_, height_);
    // A scale of zero, below zero or NaN counts as 1. A side may round to nothing, as 3 texels at
    // 0.1 do, and is then raised to 1.
    const Vec2 size = glm::round(Size() * (scale > 0 ? std::min(scale, largest) : 1.0f));
    return Bitmap::FromSvg(svg_, std::max<int>(size.x, 1), std::max<int>(size.y, 1));
}

const Bitmap& Texture::Pixels() const {
    if (!pixels_) pixels_ = Rasterize(1);
    return *pixels_;
}

void Texture::SetPixels(Bitmap pixels) {
    width_ = pixels.Width();
    height_ = pixels.Height();
    pixels_ = std::move(pixels);
    svg_.clear();
    changed_ = {0, height_};
}

void Texture::SetPixels(const Bitmap& part, int x, int y) {
    if (IsVector()) SetPixels(Rasterize(1));
    if (y >= height_ || y <= -part.Height()) return;
    pixels_->Paste(part, x, y);

    const Rows rows{std::max(y, 0), std::min(y + part.Height(), height_)};
    // An empty span must not be merged, or its 0 would drag the start to the top. Otherwise rows 2
    // to 5 and then 10 to 12 become 2 to 12.
    const bool wasClean = changed_.first == changed_.end;
    changed_ = wasClean ? rows : Rows{std::min(changed_.first, rows.first), std::max(changed_.end, rows.end)};
}

Texture::Rows Texture::TakeChangedRows() {
    return std::exchange(changed_, {});
}

}  // namespace Engine
