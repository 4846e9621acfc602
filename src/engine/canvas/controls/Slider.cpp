/*
 * Clamps a value to its range and mirrors it in the fill amount and the handle's anchors, while a
 * drag turns the pointer's place in the slider's rectangle into a value for SetValue.
 */
#include "engine/canvas/controls/Slider.h"

#include <utility>

namespace Engine {

void Slider::SetValue(float value) {
    value = value > minValue ? std::min(value, maxValue) : minValue;
    const bool changed = std::exchange(value_, value) != value;
    Show();
    if (changed) onValueChanged.Raise(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    const RectTransform& rect = GetRectTransform();
    const int index = IndexOf(axis);
    // In a rectangle from -50 to 50, a pointer at 25 gives 0.75, which a range of 0 to 10 turns
    // into 7.5.
    const float share =
        InverseLerp(rect.LocalRect().min[index], rect.LocalRect().Max()[index], rect.FromScreen(event.position)[index]);
    SetValue(Lerp(minValue, maxValue, share));
}

void Slider::Show() {
    const float share = InverseLerp(minValue, maxValue, value_);
    if (fill) {
        fill->fillMethod = axis == Axis::Horizontal ? FillMethod::Horizontal : FillMethod::Vertical;
        fill->fillAmount = share;
    }
    if (handle) {
        Vec2 min = handle->AnchorMin();
        Vec2 max = handle->AnchorMax();
        min[IndexOf(axis)] = max[IndexOf(axis)] = share;
        handle->SetAnchors(min, max);
    }
}

}  // namespace Engine
