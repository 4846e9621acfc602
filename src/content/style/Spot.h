#pragma once

#include <functional>
#include <string>

#include "content/style/Theme.h"

namespace Content::Style {

/// An object of a canvas, named by itself or by any of its components.
class Node {
public:
    Node(const SceneObject& object) : rect_(&RectTransform::Of(object)) {}
    Node(const Component& component) : Node(component.Owner()) {}

    RectTransform& operator*() const { return *rect_; }
    RectTransform* operator->() const { return rect_; }

private:
    RectTransform* rect_;
};

/// Where a new element goes in its parent.
using Spot = std::function<void(RectTransform&)>;

/// Its own `anchor` point at `offset` (y up) from the same point of the parent. It still scales about its centre.
Spot At(Alignment anchor, Vec2 offset, Vec2 size);
/// Centred, or wherever a row or column puts it.
Spot Sized(float width, float height);
Spot Fill(Margins margins = {});
/// Along one of the parent's edges.
Spot Strip(Alignment edge, float thickness, Margins margins = {});

/// In a column: its whole width, and this high.
Spot Tall(float height);
/// In a row: its whole height, and this wide.
Spot Wide(float width);
/// In a row or column: a share of what the others leave.
Spot Flex(float share = 1);
/// A label, row or column that is as high as its content, or as wide; the rest is up to `spot`.
Spot FitHeight(Spot spot = Tall(0));
Spot FitWidth(Spot spot = Wide(0));
/// A child of a row or column that is not lined up with the others.
Spot Loose(Spot spot = Fill());

/// An empty rectangle.
RectTransform& AddGroup(Node parent, std::string name, const Spot& spot = Fill());
RectTransform& AddRow(Node parent, const Spot& spot = Fill(), float spacing = kGap, Alignment = Alignment::Center);
RectTransform& AddColumn(Node parent, const Spot& spot = Fill(), float spacing = kGap, Alignment = Alignment::Center);

/// A rectangle that keeps to the screen's safe area. `parent` covers the screen.
RectTransform& AddSafeArea(Node parent);

}  // namespace Content::Style
