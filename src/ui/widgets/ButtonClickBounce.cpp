#include "ui/widgets/ButtonClickBounce.h"

#include "ui/widgets/BounceAnimation.h"

namespace VantorFramework::Utils::UI {

void ButtonClickBounce::OnCreate() {
    button_ = GetComponent<Button>();
    bounce_ = GetComponent<BounceAnimation>();
    if (!bounce_) bounce_ = Owner().AddComponent<BounceAnimation>();
}

void ButtonClickBounce::OnPointerDown(const PointerEvent&) {
    if (!button_ || button_->interactable) bounce_->Click();
}

void ButtonClickBounce::Release() {
    // Whatever the button has become under the finger: it would stay shrunk otherwise.
    if (bounce_) bounce_->Release();
}

}  // namespace VantorFramework::Utils::UI
