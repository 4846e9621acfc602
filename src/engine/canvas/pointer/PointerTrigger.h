#pragma once

#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The presses on its object as events that a scene or a template can bind.
class PointerTrigger final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Event<> onDown;
    Event<> onUp;

    void OnPointerDown(const PointerEvent&) override { onDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { onUp.Raise(); }

private:
    DESCRIBE(PointerTrigger, (Component), onDown, onUp)
};

}  // namespace Engine
