/*
 * Plays an effect on a pooled copy under this object, and has a timer hand the copy back once its
 * duration is over.
 */
#include "ui/world/Effect.h"

#include "core/app/App.h"
#include "core/services/device/ITimer.h"
#include "engine/scene/Instantiate.h"

namespace VantorFramework::Utils {

void Effect::Init() {
    if (pool_) return;
    pool_ = std::make_unique<Pooling::BehaviourPool<ParticleSystem>>(
        [this]() -> Ref<ParticleSystem> { return Instantiate(*fx, &GetTransform()); });
    pool_->WarmUp(capacity);
}

void Effect::Play(Vec3 point) {
    // Play may come before OnCreate; Init does nothing the second time.
    Init();
    const Ref<ParticleSystem> copy = pool_->Take();
    copy->GetTransform().SetPosition(point);
    copy->Play();
    App<>::Core()->Timer()->WaitForUnscaled(copy->duration).Done(Bind([this, copy] {
        // The copy may have been destroyed while the timer ran.
        if (copy) pool_->Return(*copy);
    }));
}

}  // namespace VantorFramework::Utils
