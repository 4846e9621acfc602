#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/math/Math.h"
#include "engine/render/Bitmap.h"

namespace Engine {

/// A picture to draw with: pixels, or an SVG document that is rasterised at whatever size it is shown. It needs no
/// renderer; one that draws it keeps a copy of its own up to date. Texture coordinates start at the top left. Main
/// thread only.
class Texture final : public Asset {
public:
    explicit Texture(Bitmap pixels);
    Texture(int width, int height, Color fill = Color::Clear());

    /// From the bytes of a PNG or JPEG file, trusted or not. Null when they are no picture, or too large a one.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    /// Throws `FormatError` when the document states no usable size.
    static std::shared_ptr<Texture> FromSvg(std::string document);

    /// In texels; for an SVG, the size it states.
    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return Vec2(width_, height_); }

    bool IsVector() const { return !svg_.empty(); }
    /// Empty unless `IsVector`.
    const std::string& Svg() const { return svg_; }
    /// An SVG drawn at `scale` pixels a texel, or as near as a bitmap can hold. Other pictures come as they are.
    Bitmap Rasterize(float scale) const;

    /// An SVG's are at its stated size.
    const Bitmap& Pixels() const;
    /// Replaces the picture; the size may change.
    void SetPixels(Bitmap pixels);
    /// Replaces the part whose top left is (x, y).
    void SetPixels(const Bitmap& part, int x, int y);

    /// Rows `first` up to, not including, `end`.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    /// For the renderer: the rows that changed since it last asked.
    Rows TakeChangedRows();

private:
    Texture(std::string svg, Vec2 size);

    int width_;
    int height_;
    std::string svg_;
    mutable std::optional<Bitmap> pixels_;
    Rows changed_;
};

}  // namespace Engine
