#pragma once

#include "engine/canvas/layout/LayoutItem.h"

namespace Engine {

/// Lines its active children up: a row from left to right, or a column from top to bottom. Along the line each keeps
/// its `SizeDelta` unless a `LayoutItem` says otherwise. Across it, a child that stretches (as a new one does) spans
/// the padding, and any other is aligned. After changing a field of one that is already shown, call `InvalidateLayout`
/// on its rect transform.
class StackLayout final : public Component, public IPreferredSize {
public:
    Axis axis = Axis::Vertical;
    float spacing = 0;
    Margins padding;
    Alignment alignment = Alignment::Center;

    float PreferredLength(Axis measured) override;
    /// Places and sizes the children on one axis.
    void Arrange(Axis arranged);

    void OnEnable() override { RectTransform::Of(Owner()).InvalidateLayout(); }

private:
    void ArrangeAlong();
    void ArrangeAcross(Axis across);

    DESCRIBE(StackLayout, (Component), axis, spacing, padding, alignment)
};

}  // namespace Engine
