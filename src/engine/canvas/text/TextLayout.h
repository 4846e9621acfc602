#pragma once

#include <cstddef>
#include <vector>

#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/RichText.h"
#include "engine/canvas/text/TextStyle.h"

namespace Engine {

/// A text set into a box. Positions are measured from the box's bottom left corner.
struct TextLayout {
    struct Glyph {
        RichText::Character character;
        /// The pen's place on the baseline.
        Vec2 origin;
        float advance = 0;
    };

    /// Wraps, shrinks, cuts and aligns as `style` says.
    static TextLayout Set(const RichText& text, const TextStyle& style, Vec2 box, Font& font);

    /// The room the text takes at its full size when wrapped at `width`.
    static Vec2 Measure(const RichText& text, const TextStyle& style, float width, Font& font);

    /// The piece of its line that a glyph occupies.
    Rect Cell(const Glyph& glyph) const;

    /// Where the glyph of that index starts; past the last glyph, where the text ends.
    Vec2 PenAt(std::size_t index) const { return index < glyphs.size() ? glyphs[index].origin : end; }

    /// One for each character, blanks included, as far as the text is not cut.
    std::vector<Glyph> glyphs;
    Vec2 end;
    /// Around all its lines.
    Rect bounds;
    /// After shrinking.
    float fontSize = 0;
    float lineHeight = 0;
    int lineCount = 0;
    /// False when it was cut, or sticks out of the box.
    bool fits = true;
};

}  // namespace Engine
