/*
 * Hold and Release record the wanted state and start a routine that resizes the button step by
 * step.
 */
#include "game/widgets/NewButtonEffect.h"

void NewButtonEffect::OnCreate() {
    button_ = GetComponent<Button>();
    startScale_ = GetTransform().LocalScale();
}

void NewButtonEffect::Hold() {
    SetHold(true);
}

void NewButtonEffect::Release() {
    SetHold(false);
}

void NewButtonEffect::SetHold(bool hold) {
    if (!button_->interactable) return;
    hold_ = hold;
    StartRoutine(Resize(hold));
}

Routine NewButtonEffect::Resize(bool grow) {
    Transform& transform = GetTransform();
    co_yield WaitSeconds{0.01f};
    while (grow ? transform.LocalScale().x < startScale_.x * 1.15f : transform.LocalScale().x > startScale_.x) {
        co_yield WaitSeconds{0.05f};
        transform.SetLocalScale(transform.LocalScale() + Vec3(grow ? speed : -speed));
        // Ends this routine once the opposite state is wanted, so that growing and shrinking do
        // not keep working against each other.
        if (hold_ != grow) break;
    }
}
