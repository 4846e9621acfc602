#pragma once

#include <string>

#include "engine/canvas/controls/Control.h"
#include "engine/canvas/pointer/PointerHandlers.h"

namespace Engine {

/// Moves its content behind a viewport by drag, wheel and inertia, never past the content's ends. Content that is
/// shorter than the viewport rests at the top or the left.
class ScrollView final : public Control, public IPointerDownHandler, public IDragHandler, public IWheelHandler {
public:
    /// A new child of `parent` that fills it, with a clipping viewport and an empty content docked at its start. So a
    /// vertical content's anchored y is 0 at the top and grows as the player scrolls down.
    static ScrollView& Create(std::string name, Transform& parent, Axis axis = Axis::Vertical);

    Ref<RectTransform> viewport;
    /// A child of the viewport.
    Ref<RectTransform> content;
    Axis axis = Axis::Vertical;

    /// How far the content is scrolled from its start, from 0 to `MaxOffset`.
    float Offset() const;
    float MaxOffset() const;
    /// Also stops it.
    void SetOffset(float offset);

    void OnFrame() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override { speed_ = 0; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
    void OnWheel(Vec2 notches) override;

private:
    /// The part of a movement in the viewport that adds to the offset.
    float Along(Vec2 movement) const { return axis == Axis::Vertical ? movement.y : -movement.x; }
    void MoveTo(float offset);

    bool dragging_ = false;
    Vec2 grip_;
    float draggedThisFrame_ = 0;
    float speed_ = 0;

    DESCRIBE(ScrollView, (Control), viewport, content, axis)
};

}  // namespace Engine
