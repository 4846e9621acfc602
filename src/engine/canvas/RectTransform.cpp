/*
 * Derives a rectangle's size and place from its parent on request, out of anchors, pivot, anchored
 * position and size delta. The setters therefore just change these fields and mark what depends on
 * them: `Invalidate` for a move, `Resized` when the size may change too. Layout marks run up to
 * the topmost rectangle, where the canvas system looks, and down through the children that
 * stretch.
 */
#include "engine/canvas/RectTransform.h"

#include <array>
#include <utility>

#include "base/errors/Error.h"

namespace Engine {

RectTransform& RectTransform::Create(std::string name, Transform* parent) {
    return Of(SceneObject::Create<RectTransform>(std::move(name), parent));
}

RectTransform& RectTransform::Of(const SceneObject& object) {
    auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform());
    if (!rect) throw InvalidCastError(object.Name() + " needs a RectTransform");
    return *rect;
}

RectTransform& RectTransform::Place(Alignment anchor, Vec2 offset, Vec2 size) {
    anchorMin_ = anchorMax_ = pivot_ = ToFraction(anchor);
    anchoredPosition_ = offset;
    sizeDelta_ = size;
    Resized();
    return *this;
}

RectTransform& RectTransform::Stretch(Margins margins) {
    anchorMin_ = Vec2(0);
    anchorMax_ = Vec2(1);
    sizeDelta_ = -margins.Total();
    // With margins of 10 left and 30 right and a pivot of 0.5, the delta is -40 and the position
    // 10 - 20 = -10. In a parent 100 wide that gives a width of 60 with the left edge at 10.
    anchoredPosition_ = margins.BottomLeft() + sizeDelta_ * pivot_;
    Resized();
    return *this;
}

RectTransform& RectTransform::Dock(Alignment edge, float thickness, Margins margins) {
    // Set before `Stretch`, which uses it for the position: at the top edge, a pivot of 1 leaves
    // an offset of minus the top margin.
    pivot_ = ToFraction(edge);
    Stretch(margins);
    const int across = edge == Alignment::Top || edge == Alignment::Bottom;
    anchorMin_[across] = anchorMax_[across] = pivot_[across];
    sizeDelta_[across] = thickness;
    return *this;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Resized();
}

void RectTransform::SetPivot(Vec2 pivot) {
    // The anchor point itself shifts with the pivot by the stretched part of the size, so just the
    // delta's share is added here.
    anchoredPosition_ += (pivot - pivot_) * sizeDelta_;
    pivot_ = pivot;
    Invalidate();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(anchoredPosition_, position) != position) Invalidate();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    if (std::exchange(sizeDelta_, delta) != delta) Resized();
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - ParentSize() * (anchorMax_ - anchorMin_));
}

void RectTransform::SetLength(Axis axis, float length) {
    Vec2 delta = sizeDelta_;
    delta[IndexOf(axis)] = length - (ParentSize() * (anchorMax_ - anchorMin_))[IndexOf(axis)];
    SetSizeDelta(delta);
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size * pivot_, size};
}

Rect RectTransform::ScreenRect() const {
    const Rect local = LocalRect();
    std::array<Vec2, 4> corners;
    for (int i = 0; i < 4; ++i) corners[i] = TransformPoint(Vec3(local.Corner(i), 0));
    return Rect::Around(corners);
}

Vec3 RectTransform::LocalPosition() const {
    return {AnchorPoint() + anchoredPosition_, Transform::LocalPosition().z};
}

void RectTransform::SetLocalPosition(Vec3 position) {
    // The base keeps zero for x and y, as `LocalPosition` takes those from the anchors and just z
    // from the base.
    Transform::SetLocalPosition({0, 0, position.z});
    SetAnchoredPosition(Vec2(position) - AnchorPoint());
}

Vec2 RectTransform::AnchorPoint() const {
    if (!parentRect_) return {};
    return (glm::mix(anchorMin_, anchorMax_, pivot_) - parentRect_->pivot_) * parentRect_->Size();
}

void RectTransform::OnParentChanged() {
    parentRect_ = dynamic_cast<RectTransform*>(Parent());
    Resized();
}

void RectTransform::Resized() {
    Invalidate();
    InvalidateLayout();
    InvalidateLayoutBelow();
}

void RectTransform::InvalidateLayout() {
    for (RectTransform* rect = this; rect; rect = rect->parentRect_) rect->needsLayout_ = true;
}

void RectTransform::InvalidateLayoutBelow() {
    needsLayout_ = true;
    for (Transform* child : Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        // A child whose anchors coincide keeps its size whatever the parent's becomes, so the
        // marking stops there.
        if (rect && rect->anchorMin_ != rect->anchorMax_) rect->InvalidateLayoutBelow();
    }
}

}  // namespace Engine
