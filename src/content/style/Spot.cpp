/*
 * Turns descriptions of a place into functions that are run on a new element's rectangle.
 * `AddGroup` creates the rectangle under its parent and then runs its spot. Some spots only place
 * it, while others wrap another spot and also set a `LayoutItem`, which tells a surrounding row or
 * column how to treat the element. Rows and columns add a `StackLayout`, which arranges their own
 * children.
 */
#include "content/style/Spot.h"

#include <utility>

#include "engine/canvas/layout/SafeArea.h"
#include "engine/canvas/layout/StackLayout.h"

namespace Content::Style {
namespace {

// Runs the inner spot first, then sets one field. An existing `LayoutItem` is used again, so
// wrappers combine: `Loose(FitHeight())` sets both fields on the same item. The spot is captured
// by value, as it runs after this call has returned.
template <class T>
Spot WithLayout(Spot spot, T LayoutItem::*field, T value) {
    return [spot = std::move(spot), field, value](RectTransform& rect) {
        spot(rect);
        auto* item = rect.GetComponent<LayoutItem>();
        (item ? *item : rect.Owner().AddComponent<LayoutItem>()).*field = value;
    };
}

RectTransform& AddStack(RectTransform& rect, Axis axis, float spacing, Alignment alignment) {
    auto& stack = rect.Owner().AddComponent<StackLayout>();
    stack.axis = axis;
    stack.spacing = spacing;
    stack.alignment = alignment;
    return rect;
}

}  // namespace

// A 0 in the size means that the content decides, and the pivot then stays at the anchor: {820, 0}
// at the bottom grows upwards from there.
Spot At(Alignment anchor, Vec2 offset, Vec2 size) {
    return [=](RectTransform& rect) {
        rect.Place(anchor, offset, size);
        // One that fits its content has to grow away from its anchor.
        if (size.x > 0 && size.y > 0) rect.SetPivot(Vec2(0.5f));
    };
}

Spot Sized(float width, float height) {
    return At(Alignment::Center, {}, {width, height});
}

Spot Fill(Margins margins) {
    return [=](RectTransform& rect) { rect.Stretch(margins); };
}

Spot Strip(Alignment edge, float thickness, Margins margins) {
    return [=](RectTransform& rect) {
        rect.Dock(edge, thickness, margins);
        // As in `At`: a thickness of 0 keeps the pivot at the edge, so `FitHeight`, which starts
        // from `Tall(0)`, grows down from the top.
        if (thickness > 0) rect.SetPivot(Vec2(0.5f));
    };
}

Spot Tall(float height) {
    return Strip(Alignment::Top, height);
}

Spot Wide(float width) {
    return Strip(Alignment::Left, width);
}

// Outside a row or column the share has no effect, and the element fills its parent.
Spot Flex(float share) {
    return WithLayout(Fill(), &LayoutItem::flex, share);
}

Spot FitHeight(Spot spot) {
    return WithLayout(std::move(spot), &LayoutItem::fitHeight, true);
}

Spot FitWidth(Spot spot) {
    return WithLayout(std::move(spot), &LayoutItem::fitWidth, true);
}

Spot Loose(Spot spot) {
    return WithLayout(std::move(spot), &LayoutItem::ignored, true);
}

// `spot` must hold a function: calling an empty one throws.
RectTransform& AddGroup(Node parent, std::string name, const Spot& spot) {
    RectTransform& rect = RectTransform::Create(std::move(name), &*parent);
    spot(rect);
    return rect;
}

RectTransform& AddRow(Node parent, const Spot& spot, float spacing, Alignment alignment) {
    return AddStack(AddGroup(parent, "Row", spot), Axis::Horizontal, spacing, alignment);
}

RectTransform& AddColumn(Node parent, const Spot& spot, float spacing, Alignment alignment) {
    return AddStack(AddGroup(parent, "Column", spot), Axis::Vertical, spacing, alignment);
}

RectTransform& AddSafeArea(Node parent) {
    RectTransform& rect = AddGroup(parent, "SafeArea");
    rect.Owner().AddComponent<SafeArea>();
    return rect;
}

}  // namespace Content::Style
