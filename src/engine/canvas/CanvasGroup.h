#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

/// Fades, disables or lets the pointer through its object and all below it. Groups inside groups add up.
class CanvasGroup final : public CanvasElement {
public:
    float alpha = 1;
    bool interactable = true;
    /// Regardless of `alpha`: an invisible group still stops the pointer while this is set.
    bool blocksRaycasts = true;

    void Affect(InheritedLook& look) const override {
        look.tint.a *= Clamp01(alpha);
        look.blocksRaycasts &= blocksRaycasts;
    }

private:
    DESCRIBE(CanvasGroup, (CanvasElement), alpha, interactable, blocksRaycasts)
};

}  // namespace Engine
