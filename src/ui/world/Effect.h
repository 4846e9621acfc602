#pragma once

#include <memory>

#include "core/pooling/BehaviourPool.h"
#include "engine/render/ParticleSystem.h"

namespace VantorFramework::Utils {

/// Plays copies of one particle effect from a pool. It needs the app's timer.
class Effect final : public Component {
public:
    /// How many copies are made in advance.
    int capacity = 5;
    Ref<ParticleSystem> fx;

    /// The copy is free again after its emission's `duration`, in unscaled time.
    void Play(Vec3 point);

    void OnCreate() override { Init(); }

private:
    void Init();

    std::unique_ptr<Pooling::BehaviourPool<ParticleSystem>> pool_;

    DESCRIBE(Effect, (Component), capacity, fx)
};

}  // namespace VantorFramework::Utils
