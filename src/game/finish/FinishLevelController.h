#pragma once

#include <vector>

#include "base/events/Event.h"
#include "engine/animation/Tween.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/ParticleSystem.h"
#include "game/Game.h"

class Block;
class CollectBoard;
class LevelController;
class LevelUIController;

/// A level's finale: taps charge the force bar during the run-up, the kicked blocks are watched until they rest, the
/// score is counted up by the multiplier they reached, and the win screen pays it out.
class FinishLevelController final : public Component {
public:
    /// What a tap adds to the force, and what each frame without one takes.
    float increaseForceOnFinishing = 0.01f;
    float decreaseForceOnFinishing = 0.01f;
    /// Optional: follows the lead block.
    Ref<VirtualCamera> camera;
    /// Optional: is switched off when the first block reaches the end wall.
    Ref<SceneObject> finishCamera;
    /// The large multiplier label, with a `Text` and a `CanvasGroup`.
    Ref<SceneObject> preFinishComboObject;
    /// These two slide in from the right.
    Ref<RectTransform> bestScoreText;
    Ref<RectTransform> youScoredText;
    /// Each with a `CanvasGroup`.
    Ref<RectTransform> scoreText;
    Ref<RectTransform> smallScoreText;
    /// At the end of the win screen's entrance the second fades out and the others in.
    Ref<CanvasGroup> levelProgressGroup;
    Ref<CanvasGroup> smallProgressGroup;
    Ref<CanvasGroup> currentLevelPanelGroup;
    Ref<CanvasGroup> rewardButtonGroup;
    Ref<ParticleSystem> coinsParticles;
    Ref<ParticleSystem> firstFinishParticle;
    Ref<RectTransform> rewardButtonTransform;
    Ref<Button> rewardButton;
    /// The template, with a `PointLabel`, of the label for the end wall's bonus.
    Ref<SceneObject> pointLabel;
    Ref<Transform> pointsContainer;
    float pointsMoveY = 10;
    float pointsTime = 2;

    /// The result is known: this multiplier counts.
    Event<float> LastFinishScoreDoneReached;

    /// From about 0 to about 1.
    float ForceOnFinishing() const { return forceOnFinishing_; }
    void SetForceOnFinishing(float force) { forceOnFinishing_ = force; }
    /// The three stages, each of which stays set: the run-up has begun, the stack is kicked, the result is known.
    bool IsFinishing() const { return isFinishing_; }
    void SetIsFinishing(bool value) { isFinishing_ = value; }
    bool IsFinish() const { return isFinish_; }
    void SetIsFinish(bool value) { isFinish_ = value; }
    bool IsFinishDone() const { return isFinishDone_; }
    void SetIsFinishDone(bool value) { isFinishDone_ = value; }

    /// The kicked block that has come furthest.
    const Ref<Block>& LeadBlock() const { return leadBlock_; }
    /// The multiplier reached so far; 0 before the first segment.
    float MaxFinishScore() const { return maxFinishScore_; }
    void SetMaxFinishScore(float score) { maxFinishScore_ = score; }

    /// The runner has entered the finish zone.
    void Finishing();
    /// The runner has pushed the stack.
    void Finish();
    /// A block has hit the end wall.
    void ReachFinishDone(int bonus);
    /// Pays the winnings once more for a rewarded ad.
    void TryToReward();

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    Routine CheckEnd();
    void FindLeadBlock(float& furthest);
    bool AreBlocksAtRest() const;
    void FinishDone();
    Routine PreFinishScoreAnimator(int start, int goal);
    void LastFinishScreen();
    void AnimateWinScreen();

    Ref<LevelController> levelController_;
    Ref<LevelUIController> levelUiController_;
    Ref<CollectBoard> collectBoard_;

    float forceOnFinishing_ = 0;
    float maxFinishScore_ = 0;
    bool isFinishing_ = false;
    bool isFinish_ = false;
    bool isFinishDone_ = false;
    bool isBlockCountingStart_ = false;
    bool isReachFinishDone_ = false;
    std::vector<Ref<Block>> collectedBlocks_;
    Ref<Block> leadBlock_;
    /// The score on the pre-finish panel.
    int currentScoreCounter_ = 0;
    /// What the reward button pays, and its pulse.
    int rewardCount_ = 0;
    TweenHandle rewardSequence_;

    DESCRIBE(FinishLevelController, (Component), increaseForceOnFinishing, decreaseForceOnFinishing, camera,
             finishCamera, preFinishComboObject, bestScoreText, youScoredText, scoreText, smallScoreText,
             levelProgressGroup, smallProgressGroup, currentLevelPanelGroup, rewardButtonGroup, coinsParticles,
             firstFinishParticle, rewardButtonTransform, rewardButton, pointLabel, pointsContainer, pointsMoveY,
             pointsTime)
};
