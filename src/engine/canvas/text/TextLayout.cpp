/*
 * Turns styled characters into positioned glyphs: breaks them into lines, then shrinks, cuts and
 * aligns. `TextLayout::Set` builds a `Typesetter`, which keeps advances and lines in ems;
 * `ChooseSize` tries a size on it by dividing the box by that size, and only the final loop
 * multiplies back to canvas units. A trial overwrites the setter's `lines`, so `Set` has to break
 * once more at the chosen size before it checks the fit, and has to cut before it aligns.
 */
#include "engine/canvas/text/TextLayout.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr char32_t kEllipsis = U'…';
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// In ems: a box made to measure must hold its text in spite of rounding.
constexpr float kSlack = 0.01f;

constexpr int kShrinkSteps = 7;

bool IsBlank(char32_t code) {
    return code == ' ' || code == '\n';
}

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    /// In ems, without trailing blanks.
    float width = 0;
};

/// Breaks a text into lines. It works in ems, so trying another font size is only trying another width.
class Typesetter {
public:
    Typesetter(const RichText& text, const TextStyle& style, Font& font) : style_(style) {
        glyphs.reserve(text.characters.size());
        for (RichText::Character character : text.characters) {
            character.bold |= style.bold;
            // The gap to the next letter is part of the earlier glyph's advance, so adding up
            // advances is enough to place a line. Next to a blank, neither spacing nor kerning
            // applies.
            if (!glyphs.empty() && !IsBlank(character.code) && !IsBlank(glyphs.back().character.code)) {
                glyphs.back().advance +=
                    style.letterSpacing + font.Kerning(glyphs.back().character.code, character.code, character.bold);
            }
            glyphs.push_back(
                {character, {}, character.code == '\n' ? 0 : font.Advance(character.code, character.bold)});
        }
    }

    void Break(float width) {
        const float limit = style_.wrap ? width + kSlack : kUnbounded;
        lines.clear();
        splitsWord_ = false;
        // `NextLine` takes at least one glyph even when none fits, so this loop ends.
        for (std::size_t begin = 0; begin < glyphs.size(); begin = lines.back().end)
            lines.push_back(NextLine(begin, limit));
        // A final newline opens one more, empty line, and an empty text has one too: "a\n" gives
        // two lines.
        if (glyphs.empty() || glyphs.back().character.code == '\n') lines.push_back({glyphs.size(), glyphs.size(), 0});
    }

    Vec2 Extent() const {
        float width = 0;
        for (const Line& line : lines) width = std::max(width, line.width);
        return {width, static_cast<float>(lines.size()) * style_.lineSpacing};
    }

    /// One line may be taller than its box, as long as its letters are not.
    bool Within(Vec2 box) const {
        // The spacing beyond 1 em is taken off once: at 1.3, two lines need 2.6 - 0.3 = 2.3 ems of
        // height.
        return Extent().x <= box.x + kSlack && Extent().y - (style_.lineSpacing - 1) <= box.y + kSlack;
    }

    bool FitsWhole(Vec2 box) {
        Break(box.x);
        return Within(box) && !splitsWord_;
    }

    /// Drops the lines below the box, and ends in an ellipsis where something was lost.
    void Truncate(Vec2 box, Font& font) {
        std::size_t kept = 1;
        // One more line needs `kept` spacings plus 1 em: at 1.3 and a box 2.4 ems high, the second
        // (2.3) stays and the third (3.6) goes. A line that is too wide also ends the text. The
        // first line stays however low the box is.
        while (kept < lines.size() && lines[kept - 1].width <= box.x + kSlack &&
               static_cast<float>(kept) * style_.lineSpacing + 1 <= box.y + kSlack) {
            ++kept;
        }
        if (kept == lines.size() && lines.back().width <= box.x + kSlack) return;
        lines.resize(kept);

        Line& last = lines.back();
        if (last.begin == last.end) return;
        TextLayout::Glyph ellipsis = glyphs[last.begin];
        ellipsis.character.code = kEllipsis;
        ellipsis.advance = font.Advance(kEllipsis, ellipsis.character.bold);
        last.width = ellipsis.advance;
        for (std::size_t i = last.begin; i < last.end; ++i) last.width += glyphs[i].advance;
        // Blanks go too, so that the ellipsis directly follows a letter. In a box narrower than
        // the ellipsis, it is left alone on its line.
        while (last.end > last.begin && (last.width > box.x || IsBlank(glyphs[last.end - 1].character.code))) {
            last.width -= glyphs[--last.end].advance;
        }
        glyphs.resize(last.end++);
        glyphs.push_back(ellipsis);
    }

    std::vector<TextLayout::Glyph> glyphs;
    std::vector<Line> lines;

private:
    Line NextLine(std::size_t begin, float limit) {
        Line line{begin, begin, 0};
        Line atLastGap = line;
        float pen = 0;
        while (line.end < glyphs.size()) {
            const char32_t code = glyphs[line.end].character.code;
            pen += glyphs[line.end].advance;
            if (!IsBlank(code)) {
                // With advances of 1 and a limit of 5, "ab cde" overflows at the e and goes back
                // to the gap after the blank: the line holds 3 glyphs and has width 2. Blanks may
                // run over the limit, as they do not count in the width.
                if (pen > limit && line.end > begin) {
                    splitsWord_ |= atLastGap.end == begin;
                    return atLastGap.end == begin ? line : atLastGap;
                }
                line.width = pen;
            }
            ++line.end;
            if (code == '\n') break;
            if (code == ' ' || code == '-') atLastGap = line;
        }
        return line;
    }

    const TextStyle& style_;
    bool splitsWord_ = false;
};

/// The largest size at which the text fits with its words whole, or else the smallest allowed.
float ChooseSize(Typesetter& setter, const TextStyle& style, Vec2 box) {
    if (style.minSize <= 0 || style.minSize >= style.size || setter.FitsWhole(box / style.size)) return style.size;
    // Bisects: `tooLarge` has failed, and `fitting` is the smallest size until a trial succeeds.
    // Between 20 and 48 the first trial is 34, and seven halvings leave a gap of 28 / 128, about
    // 0.2.
    float fitting = style.minSize;
    float tooLarge = style.size;
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float size = (fitting + tooLarge) / 2;
        (setter.FitsWhole(box / size) ? fitting : tooLarge) = size;
    }
    return fitting;
}

}  // namespace

TextLayout TextLayout::Set(const RichText& text, const TextStyle& style, Vec2 box, Font& font) {
    TextLayout layout;
    if (!(style.size > 0)) return layout;
    Typesetter setter(text, style, font);
    const float size = ChooseSize(setter, style, box);
    setter.Break(box.x / size);
    // Taken before the cut, so a text that is cut still reports false.
    layout.fits = text.characters.empty() || setter.Within(box / size);
    if (!layout.fits && style.truncate) setter.Truncate(box / size, font);
    layout.fontSize = size;
    layout.lineHeight = style.lineSpacing * size;
    layout.lineCount = static_cast<int>(setter.lines.size());

    // Capitals sit in the middle of their line, which is what the eye takes for centred.
    const Vec2 alignment = ToFraction(style.alignment);
    layout.bounds = {(box - setter.Extent() * size) * alignment, setter.Extent() * size};
    float baseline = layout.bounds.Max().y - (layout.lineHeight + Font::kCapHeight * size) / 2;
    for (const Line& line : setter.lines) {
        // Each line is aligned by its own width. After the last one, `end` is left where the text
        // ends.
        layout.end = {(box.x - line.width * size) * alignment.x, baseline};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            Glyph& glyph = setter.glyphs[i];
            glyph.origin = layout.end;
            glyph.advance *= size;
            layout.end.x += glyph.advance;
        }
        baseline -= layout.lineHeight;
    }
    layout.glyphs = std::move(setter.glyphs);
    return layout;
}

Vec2 TextLayout::Measure(const RichText& text, const TextStyle& style, float width, Font& font) {
    if (text.characters.empty() || !(style.size > 0)) return {};
    Typesetter setter(text, style, font);
    setter.Break(width / style.size);
    return setter.Extent() * style.size;
}

Rect TextLayout::Cell(const Glyph& glyph) const {
    // Undoes the centring of capitals in `Set`, going from the baseline down to the bottom of the
    // line.
    return {{glyph.origin.x, glyph.origin.y - (lineHeight - Font::kCapHeight * fontSize) / 2},
            {glyph.advance, lineHeight}};
}

}  // namespace Engine
