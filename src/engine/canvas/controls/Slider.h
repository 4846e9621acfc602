#pragma once

#include "engine/canvas/controls/Control.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/pointer/PointerHandlers.h"

namespace Engine {

/// Shows a value within a range, growing to the right or upwards. It is a gauge that ignores the pointer until it is
/// made `interactable`.
class Slider final : public Control, public IPointerDownHandler, public IDragHandler {
public:
    Slider() { interactable = false; }

    float minValue = 0;
    float maxValue = 1;
    Axis axis = Axis::Horizontal;
    /// Optional: gets the value as its fill amount.
    Ref<Image> fill;
    /// Optional: is anchored at the value's place in its parent.
    Ref<RectTransform> handle;
    Event<float> onValueChanged;

    float Value() const { return value_; }
    /// Keeps it within the range; what is not a number counts as the minimum.
    void SetValue(float value);

    bool CatchesPointer() const override { return interactable; }
    void OnEnable() override {
        Control::OnEnable();
        Show();
    }
    void OnStart() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void Show();

    float value_ = 0;

    DESCRIBE(Slider, (Control), minValue, maxValue, axis, fill, handle, onValueChanged, value_)
};

}  // namespace Engine
