#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/LayoutItem.h"
#include "engine/canvas/text/TextStyle.h"

namespace Engine {

struct TextLayout;

/// What keeps a text legible over a busy background. Lengths are ems, so they follow the font size.
struct TextEffects {
    /// Thickens the strokes on each side: 0.02 makes a headline. With the outline, at most 0.13.
    float extraWeight = 0;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    Vec2 shadowOffset{0, -0.06f};
    Color shadowColor = Color::Clear();
    float shadowSoftness = 0;
};

/// A text, sharp at any scale, with the tags of `RichText`. It lets the pointer through unless it holds a link or
/// `raycastTarget` is set.
class Text final : public Graphic, public IPreferredSize {
public:
    Text();
    ~Text() override;

    /// They fade with the alpha of `color`.
    TextEffects effects;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);

    /// The width with no wrapping, or the height when wrapped at the present width; both without shrinking.
    float PreferredLength(Axis axis) override;

    /// The text as it is set into the rectangle. It is set again only after a change.
    const TextLayout& Layout() const;

    /// The id of the link under a point of the screen.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;

    void Draw(Brush& brush) override;
    bool CatchesPointer() const override;

private:
    struct Cache;
    Cache& Parsed() const;
    void Changed();

    std::string text_;
    TextStyle style_;
    mutable std::unique_ptr<Cache> cache_;

    DESCRIBE(Text, (Graphic), effects, text_, style_)
};

}  // namespace Engine
