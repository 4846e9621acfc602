/*
 * Finishes the horizontal axis before the vertical one, since a wrapped text's height depends on
 * its width. On each axis, lengths that follow content are set children first, then stacks place
 * their members, parents first. The flag that marks a changed rectangle steers the walks below the
 * root.
 */
#include "engine/canvas/layout/LayoutPass.h"

#include "engine/canvas/layout/StackLayout.h"
#include "engine/runtime/RunState.h"

namespace Engine {
namespace {

void ForChangedChildren(const RectTransform& rect, Axis axis, void (*step)(RectTransform&, Axis)) {
    for (Transform* child : rect.Children()) {
        auto* childRect = dynamic_cast<RectTransform*>(child);
        if (childRect && childRect->NeedsLayout() && child->Owner().ActiveSelf()) step(*childRect, axis);
    }
}

}  // namespace

void LayoutPass::Run(RectTransform& root) {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        Measure(root, axis);
        Arrange(root, axis);
    }
}

void LayoutPass::Measure(RectTransform& rect, Axis axis) {
    ForChangedChildren(rect, axis, Measure);
    const auto* item = rect.GetComponent<LayoutItem>();
    if (!item || !item->Enabled() || !(axis == Axis::Horizontal ? item->fitWidth : item->fitHeight)) return;
    auto* content = rect.GetComponent<IPreferredSize>();
    if (!content) return;

    // A length that comes from the content no longer follows the parent's.
    const int index = IndexOf(axis);
    Vec2 min = rect.AnchorMin();
    Vec2 max = rect.AnchorMax();
    // Both anchors meet at the pivot's share of the way between them: 0 and 1 with pivot 0.5 both
    // become 0.5.
    min[index] = max[index] = min[index] + (max[index] - min[index]) * rect.Pivot()[index];
    rect.SetAnchors(min, max);
    rect.SetLength(axis, content->PreferredLength(axis));
}

void LayoutPass::Arrange(RectTransform& rect, Axis axis) {
    if (auto* stack = rect.GetComponent<StackLayout>(); stack && stack->Enabled()) stack->Arrange(axis);
    ForChangedChildren(rect, axis, Arrange);
    if (axis == Axis::Vertical) {
        // Cleared only on the last axis: without the flag, the vertical walks would skip this
        // rectangle.
        rect.needsLayout_ = false;
        ++RunState<LayoutCounts>().rects;
    }
}

}  // namespace Engine
