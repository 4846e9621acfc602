#pragma once

#include <vector>

#include "engine/physics/IContactListener.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/Game.h"

class FinishLevelController;

/// A multiplier segment, on its template's root with its trigger. The first block to enter it lights it up and makes
/// its multiplier the one that counts.
class FinishPart final : public Component, public IContactListener {
public:
    /// Each with a `Text`: the label before the segment is reached, and the one after.
    Ref<SceneObject> standObjectText;
    Ref<SceneObject> floorObjectText;
    Color disableColor;
    Color activeColor;
    /// Shown until it is reached.
    Ref<SceneObject> opacityPanel;
    Ref<MeshRenderer> renderer;
    std::vector<Ref<ParticleSystem>> particles;
    /// Played when its multiplier is the result.
    Ref<ParticleSystem> finishDoneParticle;

    float Score() const { return score_; }
    void SetScore(float newScore);
    void AfterFinishReached(float maxScore);

    void OnCreate() override;
    void OnStart() override;
    void OnEnter(Collider& other) override;
    void OnDestroy() override;

private:
    void Show();

    Ref<FinishLevelController> finishLevelController_;
    bool isAchieved_ = false;
    float score_ = 0;

    DESCRIBE(FinishPart, (Component), standObjectText, floorObjectText, disableColor, activeColor, opacityPanel,
             renderer, particles, finishDoneParticle)
};
