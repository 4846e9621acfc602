#include "engine/canvas/CanvasElement.h"

#include "engine/input/Input.h"

namespace Engine {

void CanvasElement::OnEnable() {
    // The picture being made, or, between frames, the next one.
    shownFrom_ = Input::PicturesShown() + 1;
}

}  // namespace Engine
