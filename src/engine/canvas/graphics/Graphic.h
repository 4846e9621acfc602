#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

/// Something drawn into its object's rectangle.
class Graphic : public CanvasElement {
public:
    Color color;
    bool greyscale = false;
    /// Whether it stops the pointer, however transparent it is. The event goes to the nearest handler at or above it.
    bool raycastTarget = true;

    bool CatchesPointer() const override { return raycastTarget; }

private:
    DESCRIBE(Graphic, (CanvasElement), color, greyscale, raycastTarget)
};

}  // namespace Engine
