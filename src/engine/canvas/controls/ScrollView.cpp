/*
 * Scrolls by moving the content's anchored position; the offset is not stored but read back from
 * where the content lies. Drag, wheel and inertia all end in MoveTo, which keeps them within the
 * ends. While a drag lasts, OnDrag moves the content and sums its steps, and OnFrame turns the sum
 * into a speed that carries on after the release.
 */
#include "engine/canvas/controls/ScrollView.h"

#include <cmath>
#include <utility>

#include "engine/canvas/RectClip.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

constexpr float kUnitsPerNotch = 140;
/// The share of its speed that a thrown list has left after a second.
constexpr float kSpeedKept = 0.1f;
constexpr float kRestingSpeed = 10;
/// The throw is the speed of about this many last seconds of the drag.
constexpr float kThrowMemory = 0.05f;
/// Rounding noise, which must not make a list at rest creep.
constexpr float kNoMovement = 0.01f;

}  // namespace

ScrollView& ScrollView::Create(std::string name, Transform& parent, Axis axis) {
    auto& view = AddElement<ScrollView>(parent, std::move(name));
    view.axis = axis;
    view.viewport = AddElement<RectClip>(view.GetTransform(), "Viewport").GetRectTransform();
    view.content = RectTransform::Create("Content", view.viewport.Get())
                       .Dock(axis == Axis::Vertical ? Alignment::Top : Alignment::Left, 0);
    return view;
}

// Compares the top left corners, so pivots and anchors do not matter. The content has to be a
// direct child of the viewport, because its local position is read as a place in there.
float ScrollView::Offset() const {
    constexpr int kTopLeft = 2;
    return Along(Vec2(content->LocalPosition()) + content->LocalRect().Corner(kTopLeft) -
                 viewport->LocalRect().Corner(kTopLeft));
}

float ScrollView::MaxOffset() const {
    return std::max(0.0f, (content->Size() - viewport->Size())[IndexOf(axis)]);
}

void ScrollView::SetOffset(float offset) {
    speed_ = 0;
    MoveTo(offset);
}

void ScrollView::MoveTo(float offset) {
    const float step = (offset > 0 ? std::min(offset, MaxOffset()) : 0) - Offset();
    if (!(std::abs(step) > kNoMovement)) return;
    content->SetAnchoredPosition(content->AnchoredPosition() +
                                 (axis == Axis::Vertical ? Vec2(0, step) : Vec2(-step, 0)));
}

void ScrollView::OnFrame() {
    if (!content || !viewport) return;
    const float delta = Time::UnscaledDelta();
    const float dragged = std::exchange(draggedThisFrame_, 0);
    if (dragging_) {
        // At 60 frames a second a third of the new speed is blended in. A finger that rests before
        // the release adds frames of no movement, which wear the throw down.
        if (delta > 0) speed_ = Lerp(speed_, dragged / delta, delta / kThrowMemory);
        return;
    }

    const float wanted = Offset() + speed_ * delta;
    // The power makes the slowing independent of the frame rate: from 1000, half a second leaves
    // about 316.
    speed_ *= std::pow(kSpeedKept, delta);
    if (std::abs(speed_) < kRestingSpeed || wanted < 0 || wanted > MaxOffset()) speed_ = 0;
    // At rest too: the content may have become shorter.
    MoveTo(wanted);
}

void ScrollView::OnDisable() {
    Control::OnDisable();
    dragging_ = false;
    speed_ = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging_ = AcceptsInput();
    // Starting from the press rather than the current position makes the first step include what
    // was moved before the drag began.
    grip_ = viewport->FromScreen(event.pressPosition);
    speed_ = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_) return;
    const Vec2 point = viewport->FromScreen(event.position);
    const float step = Along(point - std::exchange(grip_, point));
    draggedThisFrame_ += step;
    MoveTo(Offset() + step);
}

void ScrollView::OnWheel(Vec2 notches) {
    if (AcceptsInput())
        SetOffset(Offset() + (axis == Axis::Horizontal ? notches.x - notches.y : -notches.y) * kUnitsPerNotch);
}

}  // namespace Engine
