/*
 * Runs the end of a level, from the tapping phase to the win screen. `Finishing` starts the force
 * slider, `Finish` takes over the stack's blocks, and the next physics step begins waiting for
 * them to come to rest. `FinishDone` then shows the multiplier and counts the score up, after
 * which `LastFinishScreen` stores the win and starts its animation. The flags let each phase begin
 * once, and the score is multiplied only after the count has been shown.
 */
#include "game/finish/FinishLevelController.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/text/Format.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsBody.h"
#include "game/helpers/Utils.h"
#include "game/level/LevelController.h"
#include "game/road/Block.h"
#include "game/save/SaveController.h"
#include "game/screens/LevelUIController.h"
#include "game/screens/PointLabel.h"
#include "game/sdk/Morvane.h"
#include "game/sound/AudioManager.h"
#include "game/stack/CollectBoard.h"

namespace {

/// A block below this height has left the road for good.
constexpr float kFallenHeight = -10;
constexpr float kRestingSpeed = 0.001f;

CanvasGroup& GroupOf(const Component& component) {
    return *Ref(component.GetComponent<CanvasGroup>());
}

/// Makes the label large and invisible, and gives the tween that stamps it onto the screen.
Tween Stamp(Transform& label, float shrinkSeconds) {
    // The start state is set when the tween is built, not when it plays. A label late in a chain
    // is therefore already hidden while the earlier ones move.
    GroupOf(label).alpha = 0;
    label.SetLocalScale(Vec3(5));
    return FadeTo(GroupOf(label), 1, 0.5f).With(ScaleTo(label, Vec3(1), shrinkSeconds));
}

/// Puts the line off to the right, and gives the tween that slides it in.
Tween SlideIn(RectTransform& line, float y) {
    line.SetAnchoredPosition({800, y});
    return SlideToX(line, 0, 0.5f);
}

}  // namespace

void FinishLevelController::OnCreate() {
    levelController_ = Utils::FindComponent<LevelController>();
    levelUiController_ = Utils::FindComponent<LevelUIController>();
    collectBoard_ = Utils::FindComponent<CollectBoard>();
}

void FinishLevelController::OnStart() {
    preFinishComboObject->SetActive(false);
}

void FinishLevelController::Finishing() {
    // The shown count starts at the present score, so only points won from now on are counted up.
    currentScoreCounter_ = levelController_->Score();
    levelUiController_->SetPreFinishElementsState(true);
    levelUiController_->SetPreFinishScore(currentScoreCounter_);
    levelUiController_->SetPreFinishCurrentLevel(SaveController::GetCurrentLevel());
    levelUiController_->HideLevelElements();
    isFinishing_ = true;
}

void FinishLevelController::OnFrame() {
    // Once the result is reached, this stops writing the score label, which
    // `PreFinishScoreAnimator` then counts up from the last `currentScoreCounter_`.
    if (!isFinishing_ || isFinishDone_) return;
    if (currentScoreCounter_ < levelController_->Score()) levelUiController_->SetPreFinishScore(currentScoreCounter_++);

    // A frame with a tap raises the force and a frame without one lowers it, so the slider fills
    // only under quick tapping.
    if (Input::PointerWentDown()) {
        if (forceOnFinishing_ < 1) forceOnFinishing_ += increaseForceOnFinishing;
    } else if (forceOnFinishing_ > 0) {
        forceOnFinishing_ -= decreaseForceOnFinishing;
    }
    levelUiController_->SetPreFinishSlider(forceOnFinishing_);
}

void FinishLevelController::Finish() {
    // The blocks are copied as they are at this moment; the search for the leader and the test for
    // rest use this copy and not the stack.
    for (const Ref<SceneObject>& block : collectBoard_->CollectedBlocks()) {
        collectedBlocks_.emplace_back(block->GetComponent<Block>());
    }
    levelUiController_->SetPreFinishForceElementsState(false);
    isFinish_ = true;
    Utils::Vibrate(500);
}

void FinishLevelController::OnPhysicsStep() {
    // The exchange lets only the first physics step after `Finish` get past this line.
    if (!isFinish_ || std::exchange(isBlockCountingStart_, true)) return;
    // Without blocks `CheckEnd` would never find a leader and would wait forever, so the result
    // comes at once.
    if (collectedBlocks_.empty()) {
        FinishDone();
    } else {
        StartRoutine(CheckEnd());
    }
}

Routine FinishLevelController::CheckEnd() {
    do {
        // Reset each round, so the lead can pass to another block when the old leader rolls back
        // or is gone.
        float furthest = std::numeric_limits<float>::lowest();
        FindLeadBlock(furthest);
        // The wait comes before the first test for rest, which gives the blocks time to get
        // moving.
        co_yield WaitSeconds{0.2f};
        // Searches again with the same `furthest`, so the lead changes only if a block has got
        // beyond that point during the wait.
        FindLeadBlock(furthest);
    } while (!AreBlocksAtRest() || !leadBlock_);
    FinishDone();
}

void FinishLevelController::FindLeadBlock(float& furthest) {
    for (const Ref<Block>& block : collectedBlocks_) {
        if (!block) continue;
        const float x = block->GetTransform().Position().x;
        // A tie keeps the earlier block, so the camera does not switch between two that are level.
        if (x <= furthest) continue;
        furthest = x;
        leadBlock_ = block;
        if (camera) camera->follow = block->GetTransform();
    }
}

bool FinishLevelController::AreBlocksAtRest() const {
    return std::ranges::all_of(collectedBlocks_, [](const Ref<Block>& block) {
        // A fallen block keeps its speed and would hold up the result, so its height alone counts
        // it as at rest. Blocks that no longer exist are passed over too.
        return !block || block->GetTransform().Position().y <= kFallenHeight ||
               block->Rigidbody().Speed() < kRestingSpeed;
    });
}

void FinishLevelController::ReachFinishDone(int bonus) {
    levelController_->AddScore(bonus, true);
    PointLabel::Spawn(*pointLabel, pointsContainer.Get(), bonus, pointsTime, pointsMoveY);
    // Every block that arrives scores, but only the first one switches the finish camera off.
    if (!std::exchange(isReachFinishDone_, true) && finishCamera) finishCamera->SetActive(false);
}

void FinishLevelController::FinishDone() {
    isFinishDone_ = true;
    LastFinishScoreDoneReached.Raise(maxFinishScore_);
    // Only computed here, as the goal of the count; the level's own score is multiplied later, in
    // `LastFinishScreen`.
    const int total = levelController_->MultipliedScore(maxFinishScore_);

    RectTransform& combo = RectTransform::Of(*preFinishComboObject);
    preFinishComboObject->SetActive(true);
    Ref(combo.GetComponent<Text>())->SetText(Format("x{0}", maxFinishScore_));
    // The count starts when the stamp has landed, while the label slides away and fades.
    Stamp(combo, 1)
        .Then([this, total] { StartRoutine(PreFinishScoreAnimator(currentScoreCounter_, total)); })
        .Then(SlideToY(combo, 266, 1))
        .With(FadeTo(GroupOf(combo), 0, 0.5f))
        .Play(*this);

    firstFinishParticle->Play();
    Utils::Vibrate(1000);
    AudioManager::Manager()->Play("level_complete");
}

Routine FinishLevelController::PreFinishScoreAnimator(int start, int goal) {
    co_yield Utils::CountUp(start, goal, [this](int score) { levelUiController_->SetPreFinishScore(score); });
    co_yield WaitSeconds{1};
    Morvane::ShowInterstitialAds();
    co_yield WaitSeconds{1};
    // The win is stored only at this point, after the count and both pauses.
    LastFinishScreen();
}

void FinishLevelController::LastFinishScreen() {
    preFinishComboObject->SetActive(false);
    levelUiController_->SetPreFinishScoreState(false);

    // Taken before `MultiplyScore` runs, so that the texts, the stored money and the reward all
    // use one figure.
    const int score = levelController_->MultipliedScore(maxFinishScore_);
    const int best = SaveController::GetBestScore();
    // Equalling the record is not a new best: with a best of 120, a score of 120 shows the old
    // record and 121 the new text. The save below uses the same test.
    levelUiController_->SetBestScoreText(best < score ? "New best score!" : Format("Best score - {0}", best));

    levelController_->MultiplyScore(maxFinishScore_);
    // Read before the save moves on to the next level, so the text names the level just won.
    levelUiController_->SetFinishLevelComplete(SaveController::GetCurrentLevel());
    levelUiController_->SetFinishScore(score);
    // One save for the whole win, so that a kill never keeps the next level without the money that it won.
    SaveController::InOneSave([&] {
        if (best < score) SaveController::SetBestScore(score);
        SaveController::AddMoney(score);
        SaveController::SetNextCurrentLevel();
    });
    // Kept for `TryToReward`, which pays the same amount once more.
    rewardCount_ = score;
    levelUiController_->ShowFinishElements();
    Morvane::LogEvent(Morvane::Event::Win);
    AnimateWinScreen();
}

void FinishLevelController::AnimateWinScreen() {
    // These groups are hidden before the chain starts, since their fades come only at its end.
    levelProgressGroup->alpha = currentLevelPanelGroup->alpha = rewardButtonGroup->alpha = 0;
    SlideIn(*bestScoreText, 208.2f)
        .Then(SlideIn(*youScoredText, 114.4f))
        .Then(Stamp(*scoreText, 0.5f))
        .Then(Stamp(*smallScoreText, 0.5f))
        .Then([this] {
            coinsParticles->Play();
            // The money was already added in `LastFinishScreen`, so this shows the stored total.
            levelUiController_->AnimationSetMoney(SaveController::GetMoney());
        })
        .Then(FadeTo(*smallProgressGroup, 0, 0.5f))
        .With(FadeTo(*levelProgressGroup, 1, 0.5f))
        .With(FadeTo(GroupOf(preFinishComboObject->GetTransform()), 0, 0.5f))
        .With(FadeTo(*currentLevelPanelGroup, 1, 0.5f))
        .With(FadeTo(*rewardButtonGroup, 1, 0.5f))
        .Play(*this);

    Transform& button = *rewardButtonTransform;
    // One pulse takes two seconds, down to 0.9 and back. The handle is kept so that the pulsing
    // can be paused once the reward is paid.
    rewardSequence_ = ScaleTo(button, Vec3(0.9f), 1).Then(ScaleTo(button, Vec3(1), 1)).Loop().Play(*this);
}

void FinishLevelController::TryToReward() {
    const auto onOutcome = [this](bool watched) {
        // An advert that was not watched to its reward changes nothing, so the button and the
        // amount remain for another try.
        if (!watched) return;
        Morvane::LogEvent(Morvane::Event::Money2X);
        rewardButton->interactable = false;
        // Emptying the count while reading it makes a second outcome add 0. After a win of 150
        // this adds another 150, so the level brings 300 in all.
        SaveController::AddMoney(std::exchange(rewardCount_, 0));
        levelUiController_->AnimationSetMoney(SaveController::GetMoney());
        rewardSequence_.Pause();
    };
    Morvane::ShowRewardedAds(false, Bind(onOutcome), "money_x2", Morvane::Event::AdReward);
}
