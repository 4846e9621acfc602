/*
 * Places glyph fields in the texture from left to right on shelves, each as high as its tallest
 * field. `Find` caches a placed glyph and queues its field for upload; once a field does not fit,
 * new glyphs come back blank until `MakeRoom` empties everything.
 */
#include "engine/canvas/text/GlyphAtlas.h"

#include "base/text/Unicode.h"
#include "engine/canvas/text/DistanceField.h"

namespace Engine {
namespace {

// The lowest bit tells the weights apart: "A", 65, becomes 130 in regular and 131 in bold.
char32_t KeyOf(char32_t code, bool bold) {
    return code << 1 | char32_t{bold};
}

}  // namespace

GlyphAtlas::Glyph GlyphAtlas::Find(char32_t code, bool bold, Font& font) {
    if (const auto known = glyphs_.find(KeyOf(code, bold)); known != glyphs_.end()) return known->second;
    if (full_ || IsWhiteSpace(code)) return {};
    // All unknown characters look alike, so they share one place.
    if (code != kReplacementCharacter && !font.Has(code)) return Find(kReplacementCharacter, bold, font);

    const GlyphBitmap coverage = font.Rasterize(code, bold);
    // The blank is cached too, so it is not rasterized again.
    if (coverage.pixels.empty()) return glyphs_[KeyOf(code, bold)];
    GlyphBitmap field = MakeDistanceField(coverage, kReach);

    if (shelfWidth_ + field.width > kWidth) {
        shelfTop_ += shelfHeight_;
        shelfWidth_ = shelfHeight_ = 0;
    }
    full_ = shelfTop_ + field.height > kHeight;
    if (full_) return {};

    // Half a texel less on each side, so that sampling never reaches a neighbour.
    const Vec2 size = Vec2(field.width, field.height) - 1.0f;
    // The corner is the top left with y up, so the height is taken off: a corner at 30 and 20 rows
    // span 10.5 to 29.5.
    const Vec2 bottomLeft = field.corner + Vec2(0.5f, -0.5f - size.y);
    const Vec2 atlasSize(kWidth, kHeight);
    const Glyph glyph{{bottomLeft / float{kTexelsPerEm}, size / float{kTexelsPerEm}},
                      {(Vec2(shelfWidth_, shelfTop_) + 0.5f) / atlasSize, size / atlasSize}};
    const Upload& upload = uploads_.emplace_back(Upload{shelfWidth_, shelfTop_, std::move(field)});
    // Read through `upload`, as `field` has been moved from.
    shelfWidth_ += upload.field.width;
    shelfHeight_ = std::max(shelfHeight_, upload.field.height);
    return glyphs_[KeyOf(code, bold)] = glyph;
}

void GlyphAtlas::MakeRoom() {
    if (full_) *this = {};
}

}  // namespace Engine
