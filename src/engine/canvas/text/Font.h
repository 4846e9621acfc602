#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

/// A glyph as coverage, one byte a pixel, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// The top left corner, in pixels from the pen's place on the baseline, y up.
    Vec2 corner;
    std::vector<std::uint8_t> pixels;
};

/// The app's one typeface, regular and bold. Lengths are in ems. Needs no renderer; main thread only.
/// Without its files it logs one error, and every glyph is blank.
class Font {
public:
    static constexpr float kCapHeight = 0.78f;

    Font();
    ~Font();

    /// False for a character that would be drawn as the "unknown" box.
    bool Has(char32_t code) const;
    float Advance(char32_t code, bool bold);
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right, bool bold);

    static constexpr int kBitmapEm = 128;
    /// At `kBitmapEm` pixels to the em, cropped to its ink; empty for a blank.
    GlyphBitmap Rasterize(char32_t code, bool bold);

private:
    struct Face;
    Face& FaceOf(bool bold) const { return bold ? *bold_ : *regular_; }

    std::unique_ptr<Face> regular_;
    std::unique_ptr<Face> bold_;
};

}  // namespace Engine
