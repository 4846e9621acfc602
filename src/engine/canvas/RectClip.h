#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/input/Screen.h"

namespace Engine {

/// What lies outside its rectangle, of all below it, is neither drawn nor hit. For screen canvases only.
class RectClip final : public CanvasElement {
public:
    void Affect(InheritedLook& look) const override {
        look.clip = look.clip.value_or(Rect{{}, Screen::Size()}).Intersection(GetRectTransform().ScreenRect());
    }

private:
    DESCRIBE(RectClip, (CanvasElement))
};

}  // namespace Engine
