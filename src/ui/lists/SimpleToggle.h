#pragma once

#include "ui/lists/Element.h"

namespace VantorFramework::Utils::UI {

/// Two looks, and a tap that switches between them.
class SimpleToggle final : public Element, public IPointerClickHandler {
public:
    using ToggleEvent = Event<bool>;

    bool isOn = false;
    /// Raised by `Toggle`, before the look changes.
    ToggleEvent onValueChanged;
    Ref<SceneObject> enabledStateObject;
    Ref<SceneObject> disabledStateObject;

    bool IsOn() const { return isOn; }
    ToggleEvent& OnValueChanged() { return onValueChanged; }

    /// Raises nothing.
    void SetValue(bool value);
    void Toggle();

    void OnCreate() override { SetGraphics(); }
    void OnPointerClick(const PointerEvent&) override { Toggle(); }

private:
    void SetGraphics();

    DESCRIBE(SimpleToggle, (Element), isOn, onValueChanged, enabledStateObject, disabledStateObject)
};

}  // namespace VantorFramework::Utils::UI
