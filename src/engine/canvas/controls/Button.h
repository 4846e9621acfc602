#pragma once

#include "engine/canvas/controls/Control.h"
#include "engine/canvas/pointer/PointerHandlers.h"

namespace Engine {

/// Raises `onClick` for a tap. All that is drawn on and below its object darkens while it is held, and turns grey while
/// it is not `interactable`.
class Button final : public Control,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerExitHandler,
                     public IPointerClickHandler {
public:
    Event<> onClick;
    Color pressedTint{0.82f, 0.82f, 0.86f, 1};
    Color disabledTint{0.92f, 0.92f, 0.95f, 1};

    bool IsHeld() const { return held_; }

    void Affect(InheritedLook& look) const override;
    void OnPointerDown(const PointerEvent&) override { held_ = AcceptsInput(); }
    void OnPointerUp(const PointerEvent&) override { held_ = false; }
    void OnPointerExit(const PointerEvent&) override { held_ = false; }
    void OnPointerClick(const PointerEvent&) override;
    void OnDisable() override {
        Control::OnDisable();
        held_ = false;
    }

private:
    bool held_ = false;

    DESCRIBE(Button, (Control), onClick, pressedTint, disabledTint)
};

}  // namespace Engine
