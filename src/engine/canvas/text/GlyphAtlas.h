#pragma once

#include <unordered_map>
#include <vector>

#include "engine/canvas/text/Font.h"

namespace Engine {

/// Gives each glyph, at its first use, a distance field and a place in one texture.
class GlyphAtlas {
public:
    static constexpr int kWidth = 2048;
    static constexpr int kHeight = 1024;
    static constexpr int kTexelsPerEm = Font::kBitmapEm / 2;
    /// In texels: how far from a glyph's edge its field reaches, and so an outline or a shadow's blur.
    static constexpr int kReach = 10;

    struct Glyph {
        /// In ems from the pen. Empty for a blank.
        Rect quad;
        /// The texture coordinates of the quad, whose top is the smaller one.
        Rect place;
    };

    /// A field that the texture does not hold yet.
    struct Upload {
        int x = 0;
        int y = 0;
        GlyphBitmap field;
    };

    /// A blank while the atlas is full.
    Glyph Find(char32_t code, bool bold, Font& font);

    /// Starts again when it has run full. Nothing found earlier may still wait to be drawn.
    void MakeRoom();

    std::vector<Upload> TakeUploads() { return std::move(uploads_); }

    /// How many rows from the top the fields placed so far take.
    int Rows() const { return shelfTop_ + shelfHeight_; }

private:
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::vector<Upload> uploads_;
    int shelfTop_ = 0;
    int shelfWidth_ = 0;
    int shelfHeight_ = 0;
    bool full_ = false;
};

}  // namespace Engine
