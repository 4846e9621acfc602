#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

/// Something the player operates. Its whole rectangle takes the pointer, with or without a graphic.
class Control : public CanvasElement {
public:
    /// One that is not still stops the pointer, and does nothing with it.
    bool interactable = true;

    /// Whether it is `interactable`, and so is every canvas group around it.
    bool AcceptsInput() const;

    bool CatchesPointer() const override { return true; }

private:
    DESCRIBE(Control, (CanvasElement), interactable)
};

}  // namespace Engine
