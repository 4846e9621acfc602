#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

/// What lies outside its rectangle, of all below it, is neither drawn nor hit. For screen canvases only.
class RectClip final : public CanvasElement {
public:
    void Affect(InheritedLook& look) const override {
        const Rect own = GetRectTransform().ScreenRect();
        look.clip = look.clip ? look.clip->Intersection(own) : own;
    }

private:
    DESCRIBE(RectClip, (CanvasElement))
};

}  // namespace Engine
