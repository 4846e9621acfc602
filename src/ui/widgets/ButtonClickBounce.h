#pragma once

#include "core/Framework.h"
#include "engine/canvas/controls/Button.h"

namespace VantorFramework::Utils::UI {

class BounceAnimation;

/// Drives the `BounceAnimation` on its object, which it adds if need be, from the pointer. A `Button` there that is not
/// interactable does not bounce.
class ButtonClickBounce final : public Component,
                                public IPointerDownHandler,
                                public IPointerUpHandler,
                                public IPointerExitHandler {
public:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnPointerExit(const PointerEvent&) override { Release(); }
    void OnDisable() override { Release(); }

private:
    void Release();

    Ref<BounceAnimation> bounce_;
    Ref<Button> button_;

    DESCRIBE(ButtonClickBounce, (Component))
};

}  // namespace VantorFramework::Utils::UI
