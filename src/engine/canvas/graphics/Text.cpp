/*
 * Sets a text into its rectangle, caches the result and draws it as stacked layers. The parsed
 * text is kept until the text or style changes; the layout is also set again when the rectangle's
 * size differs from the one it was made for. Drawing and link lookup read the same layout, so a
 * link is hit where its glyphs are drawn.
 */
#include "engine/canvas/graphics/Text.h"

#include <limits>

#include "engine/canvas/drawing/Brush.h"
#include "engine/canvas/layout/LayoutPass.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/runtime/RunState.h"

namespace Engine {

struct Text::Cache {
    RichText parsed;
    /// What `layout` was set into.
    std::optional<Vec2> box{};
    TextLayout layout{};
};

Text::Text() {
    raycastTarget = false;
}

Text::~Text() = default;

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void Text::SetStyle(const TextStyle& style) {
    if (std::exchange(style_, style) != style) Changed();
}

void Text::Changed() {
    cache_.reset();
    GetRectTransform().InvalidateLayout();
}

Text::Cache& Text::Parsed() const {
    if (!cache_)
        cache_ = std::make_unique<Cache>(Cache{style_.plain ? RichText::Plain(text_) : RichText::Parse(text_)});
    return *cache_;
}

float Text::PreferredLength(Axis axis) {
    const float width = axis == Axis::Horizontal ? std::numeric_limits<float>::infinity() : GetRectTransform().Size().x;
    return TextLayout::Measure(Parsed().parsed, style_, width, RunState<Font>())[IndexOf(axis)];
}

const TextLayout& Text::Layout() const {
    Cache& cache = Parsed();
    // An empty `box` equals no size, so a fresh cache is set on first use. Setting again
    // overwrites the layout that earlier callers may still refer to.
    if (const Vec2 box = GetRectTransform().Size(); cache.box != box) {
        cache.box = box;
        cache.layout = TextLayout::Set(cache.parsed, style_, box, RunState<Font>());
        ++RunState<LayoutCounts>().texts;
    }
    return cache.layout;
}

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const {
    const RectTransform& rect = GetRectTransform();
    // Glyph cells are measured from the rectangle's lower left corner, which `Draw` also takes as
    // its origin.
    const Vec2 point = rect.FromScreen(screenPoint) - rect.LocalRect().min;
    const TextLayout& layout = Layout();
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const int link = glyph.character.link;
        if (link != RichText::kNoLink && layout.Cell(glyph).Contains(point)) return Parsed().parsed.links[link];
    }
    return {};
}

bool Text::CatchesPointer() const {
    return raycastTarget || !Parsed().parsed.links.empty();
}

void Text::Draw(Brush& brush) {
    const TextLayout& layout = Layout();
    const Vec2 origin = GetRectTransform().LocalRect().min;
    // A shadow of alpha 0.5 on a text of alpha 0.5 is drawn at 0.25.
    const auto faded = [&](Color layer) { return layer.WithAlpha(layer.a * color.a); };
    const auto draw = [&](Brush::TextLayer layer) {
        layer.growth += effects.extraWeight;
        layer.greyscale = greyscale;
        brush.DrawText(layout, layer, RunState<Font>());
    };

    // Drawn first so that it lies beneath the rest, and grown by the outline's width to match the
    // outlined shape. At font size 50, an offset of -0.06 moves it 3 units down.
    draw({.origin = origin + effects.shadowOffset * layout.fontSize,
          .color = faded(effects.shadowColor),
          .growth = effects.outlineWidth,
          .softness = effects.shadowSoftness});
    if (effects.outlineWidth > 0)
        draw({.origin = origin, .color = faded(effects.outlineColor), .growth = effects.outlineWidth});
    draw({.origin = origin, .color = color, .isFace = true});
}

}  // namespace Engine
