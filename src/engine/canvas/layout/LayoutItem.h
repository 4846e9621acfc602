#pragma once

#include "engine/canvas/RectTransform.h"

namespace Engine {

/// A component whose content has a natural size: a text, a row or a column.
class IPreferredSize {
public:
    /// Widths are settled first, so a height may depend on the width the object has.
    virtual float PreferredLength(Axis axis) = 0;

protected:
    ~IPreferredSize() = default;
};

/// How an object's size is found. After changing a field of one that is already shown, call `InvalidateLayout` on its
/// rect transform.
class LayoutItem final : public Component {
public:
    /// Takes that length from the `IPreferredSize` on its object, inside a row or column or anywhere else.
    bool fitWidth = false;
    bool fitHeight = false;
    /// Above 0, its length along a row or column is this share of what the others leave.
    float flex = 0;
    /// The row or column leaves it alone: a background, a badge.
    bool ignored = false;

    void OnEnable() override { RectTransform::Of(Owner()).InvalidateLayout(); }
    void OnDisable() override { RectTransform::Of(Owner()).InvalidateLayout(); }

private:
    DESCRIBE(LayoutItem, (Component), fitWidth, fitHeight, flex, ignored)
};

}  // namespace Engine
