#pragma once

#include <string>

#include "engine/canvas/layout/Alignment.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// The transform of an object on a canvas: a rectangle tied to its parent's. Lengths are canvas units, y up.
/// A new one fills its parent.
class RectTransform final : public Transform {
public:
    /// A new object that has one.
    static RectTransform& Create(std::string name, Transform* parent = nullptr);

    /// Raises `InvalidCastError` for an object that was made with a plain transform.
    static RectTransform& Of(const SceneObject& object);

    /// Gives it a fixed size, with its own `anchor` point at `offset` from the same point of the parent.
    RectTransform& Place(Alignment anchor, Vec2 offset, Vec2 size);
    /// Makes it follow the parent's edges.
    RectTransform& Stretch(Margins margins = {});
    /// Makes it a strip along the parent's `Top`, `Bottom`, `Left` or `Right` edge.
    RectTransform& Dock(Alignment edge, float thickness, Margins margins = {});

    /// Two points of the parent, as fractions of it. On an axis where they differ, the size follows the parent's.
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);

    /// The point that it turns and scales about, as a fraction of itself.
    Vec2 Pivot() const { return pivot_; }
    /// Leaves the rectangle where it is.
    void SetPivot(Vec2 pivot);

    /// Where the pivot is, measured from the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position);

    /// How much larger it is than the stretch between its anchors.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 delta);

    Vec2 Size() const { return ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_; }
    /// These keep the anchors.
    void SetSize(Vec2 size);
    void SetLength(Axis axis, float length);

    /// Measured from the pivot.
    Rect LocalRect() const;
    /// The box around it in world space, which on a screen canvas is the screen's pixels.
    Rect ScreenRect() const;
    /// The inverse, for a point.
    Vec2 FromScreen(Vec2 point) const { return InverseTransformPoint(Vec3(point, 0)); }

    Vec3 LocalPosition() const override;
    void SetLocalPosition(Vec3 position) override;

    /// Has it, and the layouts around it, looked at again before the next drawing.
    void InvalidateLayout();
    bool NeedsLayout() const { return needsLayout_; }

    void OnEnable() override { InvalidateLayout(); }
    void OnDisable() override { InvalidateLayout(); }

private:
    friend class LayoutPass;

    void OnParentChanged() override;
    void OnChildrenChanged() override { InvalidateLayout(); }

    Vec2 ParentSize() const { return parentRect_ ? parentRect_->Size() : Vec2(); }
    /// Where an anchored position of zero is in the parent's space.
    Vec2 AnchorPoint() const;
    void Resized();
    void InvalidateLayoutBelow();

    Vec2 anchorMin_{0};
    Vec2 anchorMax_{1};
    Vec2 pivot_{0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_;

    RectTransform* parentRect_ = nullptr;
    bool needsLayout_ = true;

    DESCRIBE(RectTransform, (Transform), anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_)
};

/// A new child of `parent` that fills it and carries a `T`: `AddElement<Image>(panel, "Icon")`.
template <class T>
T& AddElement(Transform& parent, std::string name) {
    return RectTransform::Create(std::move(name), &parent).Owner().AddComponent<T>();
}

}  // namespace Engine
