/*
 * Tints the button and all below it by its state, disabled counting before held, and passes on
 * clicks while input is accepted.
 */
#include "engine/canvas/controls/Button.h"

namespace Engine {

void Button::Affect(InheritedLook& look) const {
    if (!interactable) {
        look.tint = look.tint * disabledTint;
        look.greyscale = true;
    } else if (held_) {
        look.tint = look.tint * pressedTint;
    }
}

void Button::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) onClick.Raise();
}

}  // namespace Engine
