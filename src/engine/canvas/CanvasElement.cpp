#include "engine/canvas/CanvasElement.h"

#include "engine/input/Input.h"

namespace Engine {

void CanvasElement::ShowAnew() {
    // The picture being made, or, between frames, the next one.
    shownFrom_ = Input::PicturesShown() + 1;
}

void CanvasElement::OnEnable() {
    if (hiddenAfter_ != Input::PicturesShown()) ShowAnew();
}

void CanvasElement::OnDisable() {
    hiddenAfter_ = Input::PicturesShown();
}

}  // namespace Engine
