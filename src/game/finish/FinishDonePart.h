#pragma once

#include <vector>

#include "engine/physics/IContactListener.h"
#include "engine/render/ParticleSystem.h"
#include "game/Game.h"

class Block;
class FinishLevelController;

/// The end wall, on the object of its solid collider. Each block that hits it scores once.
class FinishDonePart final : public Component, public IContactListener {
public:
    int countBonus = 5;
    Ref<SceneObject> lastFinishCamera;
    /// Played at the result when a block came this far.
    Ref<ParticleSystem> finishDoneParticles;

    const Ref<SceneObject>& LastFinishCamera() const { return lastFinishCamera; }
    void AfterFinishReached(float score);

    void OnCreate() override;
    void OnHit(Collider& other) override;
    void OnDestroy() override;

private:
    Ref<FinishLevelController> finishLevelController_;
    std::vector<Ref<Block>> countedBlocks_;

    DESCRIBE(FinishDonePart, (Component), countBonus, lastFinishCamera, finishDoneParticles)
};
