/*
 * Turns boxes and texts into quads of a QuadList, packing into the vertices what the shaders need
 * to work out edges, outlines and fills. A drawing call opens an item with BeginItem and gives up
 * if that declines, then adds its quads. A box is cut into at most nine quads along its borders,
 * and a text gets one for each glyph that has a picture, with underlines added afterwards as
 * boxes. The inherited tint, greyscale and clip are applied here, so elements need not know of
 * them.
 */
#include "engine/canvas/drawing/Brush.h"

#include <cmath>
#include <numbers>

#include "engine/canvas/drawing/QuadList.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/canvas/text/TextLayout.h"

namespace Engine {
namespace {

using Material = QuadList::Material;
using Vertex = QuadList::Vertex;

/// A smooth edge spills over its rectangle by up to a pixel.
constexpr float kEdgeRoom = 3;

/// From this area in canvas units, a cheaper shader saves more than another batch costs.
constexpr float kLargeArea = 1000 * 1000;

// Both in ems: at a font size of 50 the line reaches from 9 to 6 units below the glyphs' origin.
constexpr float kUnderlineDepth = 0.18f;
constexpr float kUnderlineWidth = 0.06f;

// Colour channels are limited to 1 before alpha scales them, so none exceeds the alpha byte. Full
// red at half alpha becomes 128 in both red and alpha.
Vertex::Bytes Premultiplied(Color color, bool greyscale) {
    if (greyscale) color.r = color.g = color.b = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    const float alpha = Clamp01(color.a) * 255;
    const auto byte = [&](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * alpha + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

Rect Grown(const Rect& rect, float by) {
    return {rect.min - by, rect.size + 2 * by};
}

/// Where the slices of a picture begin and end along one axis, and which share of the picture lies before each stop.
struct Slices {
    std::array<float, 4> stops;
    std::array<float, 4> shares;

    /// Borders that are too wide for the length share it.
    Slices(float start, float length, float texels, float before, float after, float scale) {
        // Two borders of 30 on a length of 40 shrink to 20 each and leave the middle empty. The
        // shares stay as they were, so the border pictures are squeezed and not cut.
        if ((before + after) * scale > length) scale = length / (before + after);
        stops = {start, start + before * scale, start + length - after * scale, start + length};
        shares = {0, before / texels, 1 - after / texels, 1};
    }

    /// Stretches the outer slices to, or cuts them at, the given limits.
    void Confine(float from, float to) {
        // The copy is needed because the stops are overwritten while they are still being read. A
        // plain box from 0 to 100 confined to -3 and 43 gets the shares -0.03 and 0.43, so a
        // partly filled picture is cut off rather than squeezed.
        const Slices whole = *this;
        for (int i = 0; i < 4; ++i) {
            const float wanted = whole.stops[i] <= whole.stops[0]   ? from
                                 : whole.stops[i] >= whole.stops[3] ? to
                                                                    : whole.stops[i];
            stops[i] = std::min(std::max(wanted, from), to);
            shares[i] = whole.ShareAt(stops[i]);
        }
    }

    float ShareAt(float position) const {
        // An empty first slice is passed over and an empty last one not entered, so without
        // borders a position just outside extends the middle slice. The length check keeps an
        // empty slice from dividing by zero.
        int slice = stops[1] > stops[0] ? 0 : 1;
        while (slice < 2 && position > stops[slice + 1] && stops[3] > stops[slice + 1]) ++slice;
        const float length = stops[slice + 1] - stops[slice];
        return shares[slice] +
               (length > 0 ? (shares[slice + 1] - shares[slice]) * (position - stops[slice]) / length : 0);
    }
};

/// A sector of more than half a turn is drawn as all but the rest.
void SetWedge(Vertex& vertex, Vec2 fromCenter, float amount) {
    // The sector runs clockwise from the top and lies where both distances are positive: a quarter
    // gives (x, y), the upper right. Two half planes cannot enclose more than half a turn, so 0.75
    // describes the missing upper left as (-x, y) and has the shader invert it through options.y.
    const float angle = amount * 2 * std::numbers::pi_v<float>;
    vertex.wedge = {fromCenter.x, fromCenter.y * std::sin(angle) - fromCenter.x * std::cos(angle)};
    if (amount <= 0.5f) return;
    vertex.wedge = -vertex.wedge;
    vertex.options.y = 1;
}

/// A partly filled bar is a shorter shape with both its ends, and a smaller one while it is shorter than they are.
Rect FilledPart(const Brush::Box& box, float amount) {
    Rect part = box.rect;
    if (box.fillMethod == FillMethod::Radial) return part;
    const int along = box.fillMethod == FillMethod::Vertical;
    // A bar of 100 by 20 with radius 10 has ends of 20. Filled to 0.1 it is 10 long, so 10 is also
    // taken off its height, half on either side, and a centred circle of 10 remains.
    const float ends = std::min({2 * box.shape.cornerRadius, part.size.x, part.size.y});
    part.size[along] *= amount;
    const float missing = std::max(ends - part.size[along], 0.0f);
    part.min[1 - along] += missing / 2;
    part.size[1 - along] -= missing;
    return part;
}

// Flat has no smoothed edge, which is why DrawBox does not enlarge its rectangle. A plain box of
// 1920 by 1080 gets it, one of 900 by 900 does not.
Material MaterialOf(const Brush::Box& box) {
    if (box.texture) return Material::Picture;
    const Shape& shape = box.shape;
    const bool isPlain =
        shape.cornerRadius <= 0 && shape.outlineWidth <= 0 && shape.softness <= 0 && box.fillAmount >= 1;
    return isPlain && box.rect.size.x * box.rect.size.y >= kLargeArea ? Material::Flat : Material::Shape;
}

Color ColorOf(const RichText::Character& character, const Brush::TextLayer& layer) {
    return layer.isFace && character.color ? character.color->WithAlpha(character.color->a * layer.color.a)
                                           : layer.color;
}

}  // namespace

void Brush::DrawBox(const Box& box) {
    const Shape& shape = box.shape;
    const float amount = Clamp01(box.fillAmount);
    const bool hasOutline = shape.outlineWidth > 0 && shape.outlineColor.a > 0;
    if (box.rect.IsEmpty() || amount == 0 || !(box.color.a > 0 || hasOutline)) return;

    const Rect filled = FilledPart(box, amount);
    const Vec2 half = filled.size / 2.0f;
    const Material material = MaterialOf(box);
    const Rect drawn =
        material == Material::Flat ? filled : Grown(filled, std::max(shape.softness / 2, 0.0f) + kEdgeRoom);

    const Vec2 texels = box.texture ? box.texture->Size() : Vec2(1);
    const bool isSliced = box.border != Sprite::Border{};
    const float unitsPerTexel =
        isSliced ? box.borderScale : std::max(box.rect.size.x / texels.x, box.rect.size.y / texels.y);
    if (!list_.BeginItem({material, box.texture, inherited_.clip}, toWorld_, drawn, unitsPerTexel)) return;

    Slices columns(box.rect.min.x, box.rect.size.x, texels.x, box.border.left, box.border.right, box.borderScale);
    Slices rows(box.rect.min.y, box.rect.size.y, texels.y, box.border.bottom, box.border.top, box.borderScale);
    columns.Confine(drawn.min.x, drawn.Max().x);
    rows.Confine(drawn.min.y, drawn.Max().y);

    const bool greyscale = box.greyscale || inherited_.greyscale;
    const auto vertexAt = [&](int column, int row) {
        const Vec2 position(columns.stops[column], rows.stops[row]);
        // Measured over the whole box and not the filled part, so a bar that fills upwards
        // uncovers its gradient instead of compressing it.
        const Color gradient = Lerp(shape.bottomTint, shape.topTint, (position.y - box.rect.min.y) / box.rect.size.y);
        Vertex vertex;
        vertex.position = Vec3(position, 0);
        // A textured box turns grey in the shader, after its texels have been multiplied in;
        // greying the tint here would leave the picture coloured.
        vertex.color = Premultiplied(box.color * gradient * inherited_.tint, greyscale && !box.texture);
        vertex.outlineColor = Premultiplied(shape.outlineColor * inherited_.tint, greyscale);
        vertex.place = Vec4(position - filled.Center(), columns.shares[column], 1 - rows.shares[row]);
        vertex.shape = Vec4(half, std::clamp(shape.cornerRadius, 0.0f, std::min(half.x, half.y)),
                            hasOutline ? shape.outlineWidth : -Shape::kRound);
        vertex.options = Vec3(shape.softness, 0, greyscale);
        // A full circle must skip this: its two limits would coincide and leave a half covered
        // seam along the vertical line through the centre.
        if (box.fillMethod == FillMethod::Radial && amount < 1) SetWedge(vertex, position - filled.Center(), amount);
        return vertex;
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Without borders the outer slices are empty and a single quad is left.
            if (rows.stops[row + 1] <= rows.stops[row] || columns.stops[column + 1] <= columns.stops[column]) continue;
            // Lower left, lower right, upper left, upper right: the painter's index pattern relies
            // on this order.
            list_.AddQuad({vertexAt(column, row), vertexAt(column + 1, row), vertexAt(column, row + 1),
                           vertexAt(column + 1, row + 1)});
        }
    }
}

void Brush::DrawText(const TextLayout& layout, const TextLayer& layer, Font& font) {
    if (layout.glyphs.empty() || !(layer.color.a > 0)) return;
    const Rect bounds = Grown({layer.origin + layout.bounds.min, layout.bounds.size}, layout.fontSize / 5);
    if (!list_.BeginItem({Material::Glyph, nullptr, inherited_.clip}, toWorld_, bounds)) return;

    // The field runs from 0 to 1 over twice its reach, and its last texel is kept for smoothing.
    constexpr float kFieldPerEm = GlyphAtlas::kTexelsPerEm / (2.0f * GlyphAtlas::kReach);
    Vertex vertex;
    // The shader limits its edge to 1 - 2 * growth and divides by it. The cap leaves 0.16 there,
    // where 0.5 would leave nothing.
    vertex.shape.x = std::min(layer.growth * kFieldPerEm, 0.42f);
    vertex.options.x = layer.softness * kFieldPerEm;
    for (const TextLayout::Glyph& placed : layout.glyphs) {
        const GlyphAtlas::Glyph glyph = atlas_.Find(placed.character.code, placed.character.bold, font);
        if (glyph.quad.IsEmpty()) continue;
        vertex.color =
            Premultiplied(ColorOf(placed.character, layer) * inherited_.tint, layer.greyscale || inherited_.greyscale);
        std::array<Vertex, 4> corners;
        for (int corner = 0; corner < 4; ++corner) {
            vertex.position = Vec3(layer.origin + placed.origin + glyph.quad.Corner(corner) * layout.fontSize, 0);
            // The exclusive or swaps the lower with the upper corners, 0 with 2 and 1 with 3,
            // which flips the glyph's picture vertically against its quad.
            vertex.place = Vec4(0, 0, glyph.place.Corner(corner ^ 2));
            corners[corner] = vertex;
        }
        list_.AddQuad(corners);
    }
    if (layer.isFace) DrawUnderlines(layout, layer);
}

void Brush::DrawUnderlines(const TextLayout& layout, const TextLayer& layer) {
    for (auto first = layout.glyphs.begin(); first != layout.glyphs.end();) {
        const auto end = std::find_if(first + 1, layout.glyphs.end(), [&](const TextLayout::Glyph& glyph) {
            return glyph.character.underlined != first->character.underlined || glyph.origin.y != first->origin.y;
        });
        if (first->character.underlined) {
            // One trailing space is left without a line, unless the run is nothing but that space.
            const auto last = end[-1].character.code == ' ' && end - 1 != first ? end - 2 : end - 1;
            DrawBox({.rect = {layer.origin + first->origin - Vec2(0, kUnderlineDepth * layout.fontSize),
                              {last->origin.x + last->advance - first->origin.x, kUnderlineWidth * layout.fontSize}},
                     .color = ColorOf(first->character, layer),
                     .greyscale = layer.greyscale});
        }
        first = end;
    }
}

}  // namespace Engine
