/*
 * Turns a press and its release into two scale routines that run on the app's coroutine manager.
 * `Click` and `Release` both go through `Begin`, which passes the one handle they share, and
 * `Animate` then moves the scale between rest and pressed.
 */
#include "ui/widgets/BounceAnimation.h"

#include <utility>

#include "core/app/App.h"
#include "core/services/device/ICoroutineManager.h"
#include "engine/runtime/Time.h"

namespace VantorFramework::Utils::UI {

void BounceAnimation::Click() {
    Begin(true);
    const Ref<IApp> app = App<>::Core();
    if (app && clickSound.HasValue() && app->GetCachedModule(soundManager_)) {
        soundManager_->PlayOnce(clickSound, SoundType::SFX, 1.0f);
    }
    clicked_ = true;
}

void BounceAnimation::Release() {
    // The exchange clears the flag, so a pointer up followed by an exit or a disable plays one
    // release.
    if (std::exchange(clicked_, false)) Begin(false);
}

void BounceAnimation::Begin(bool press) {
    const Ref<IApp> app = App<>::Core();
    if (const Ref<ICoroutineManager> runner = app ? app->GetModule<ICoroutineManager>() : nullptr) {
        runner->Begin(Animate(this, press), currentAnimation_);
    }
}

Routine BounceAnimation::Animate(Ref<BounceAnimation> self, bool press) {
    const Vec3 rest = self->startScale_;
    const Vec3 pressed = rest * self->scaleDownPercent;
    // Each pass tests `self` again, as the component may go away while the routine waits for a
    // frame.
    for (float t = 0; self && t < 1;) {
        self->GetTransform().SetLocalScale(press ? Lerp(rest, pressed, t) : Lerp(pressed, rest, t));
        // With a duration of 0.15 s, a frame of 0.03 s moves `t` on by 0.2.
        t += Time::UnscaledDelta() / self->animationDuration;
        co_yield NextFrame{};
    }
    // The loop ends without drawing `t` = 1, so the release sets the exact rest scale here.
    if (self && !press) self->GetTransform().SetLocalScale(rest);
}

}  // namespace VantorFramework::Utils::UI
