#pragma once

#include "core/services/windows/IWindow.h"
#include "engine/canvas/pointer/PointerHandlers.h"

namespace VantorFramework::Utils {

/// Hides the window around it when it is tapped, whether or not that has a close button.
class WindowCover final : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override {
        if (auto* window = Owner().GetComponentInParent<IWindow>()) window->Hide();
    }

    DESCRIBE(WindowCover, (Component))
};

}  // namespace VantorFramework::Utils
