#pragma once

#include <memory>

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/graphics/Shape.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"

namespace Engine {

class QuadList;
class Font;
class GlyphAtlas;
struct TextLayout;

/// Draws into a list, in the space of one object and with the look that object inherits.
class Brush {
public:
    struct Box {
        Rect rect;
        Color color{};
        Shape shape{};
        std::shared_ptr<Texture> texture{};
        Sprite::Border border{};
        /// Canvas units to one texel of the border.
        float borderScale = 1;
        FillMethod fillMethod = FillMethod::Horizontal;
        float fillAmount = 1;
        bool greyscale = false;
    };

    /// One pass over a text's glyphs: their faces, or an outline or a shadow beneath them.
    struct TextLayer {
        /// Where the layout's box starts.
        Vec2 origin;
        Color color{};
        /// Whether colour tags replace `color`, all but its alpha.
        bool isFace = false;
        /// Both in ems.
        float growth = 0;
        float softness = 0;
        bool greyscale = false;
    };

    Brush(QuadList& list, GlyphAtlas& atlas, const Mat4& toWorld, const InheritedLook& inherited)
        : list_(list), atlas_(atlas), toWorld_(toWorld), inherited_(inherited) {}

    void DrawBox(const Box& box);
    void DrawText(const TextLayout& layout, const TextLayer& layer, Font& font);

private:
    void DrawUnderlines(const TextLayout& layout, const TextLayer& layer);

    QuadList& list_;
    GlyphAtlas& atlas_;
    const Mat4& toWorld_;
    const InheritedLook& inherited_;
};

}  // namespace Engine
