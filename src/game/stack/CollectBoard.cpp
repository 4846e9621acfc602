/*
 * Turns contacts with the trigger into changes to the stack, the battery and the score. A contact
 * goes from OnEnter through TryCollect to Take or PayForWrongBlock, and both lay the stack out
 * anew. OnFrame watches the charge that they leave: at 1 the bonus starts, and RunBonus then
 * drains it until nothing is left.
 */
#include "game/stack/CollectBoard.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/runtime/Time.h"
#include "game/camera/CinematicCamera.h"
#include "game/helpers/EnumerableExtensions.h"
#include "game/helpers/Utils.h"
#include "game/level/LevelController.h"
#include "game/road/Block.h"
#include "game/road/RoadPartColors.h"
#include "game/screens/LevelUIController.h"
#include "game/stack/Battery.h"

namespace {

PhysicsBody& BodyOf(const SceneObject& block) {
    return Ref(block.GetComponent<Block>())->Rigidbody();
}

}  // namespace

void CollectBoard::OnCreate() {
    levelController_ = Utils::FindComponent<LevelController>();
    levelUiController_ = Utils::FindComponent<LevelUIController>();
    levelController_->LevelStart.Add(this, &CollectBoard::StartLevel);
    levelController_->ChangeLose.Add(this, &CollectBoard::Lose);
    levelController_->ChangeMainColor.Add(this, &CollectBoard::ChangeMainColor);
}

void CollectBoard::OnDestroy() {
    if (!levelController_) return;
    levelController_->LevelStart.RemoveAll(this);
    levelController_->ChangeLose.RemoveAll(this);
    levelController_->ChangeMainColor.RemoveAll(this);
}

void CollectBoard::StartLevel() {
    StartRoutine(Protect());
}

void CollectBoard::Lose(bool isLose) {
    // Only `false` goes on from here: the stack leaves the simulation and wrong blocks are ignored
    // for a while.
    if (isLose) return;
    CollectBlocks();
    StartRoutine(Protect());
}

Routine CollectBoard::Protect() {
    isImmortal_ = true;
    co_yield WaitSeconds{immortalTime};
    isImmortal_ = false;
}

void CollectBoard::OnEnter(Collider& other) {
    Block* block = other.GetComponent<Block>();
    // A block that is already collected fails this test, so touching the trigger again cannot add
    // it twice.
    if (block && !block->IsCollected()) {
        TryCollect(*block);
    } else if (other.Owner().Tag() == Tags::kCoin) {
        levelController_->CollectCoin(other.Owner());
    }
}

void CollectBoard::TryCollect(Block& block) {
    if (block.CurrentColor() == levelController_->CurrentMainColor()) {
        Take(block);
    } else if (!isImmortal_) {
        PayForWrongBlock();
    }
}

void CollectBoard::Take(Block& block) {
    block.GetTransform().SetParent(blockContainer.Get(), Keep::Local);
    block.Collect();
    // The new block goes in at the front, which StackBlocks lays lowest, so the others move up one
    // place.
    collectedBlocks_.emplace(collectedBlocks_.begin(), block.Owner());
    levelController_->AddScore(block.Points(), true);
    StackBlocks();
    // During the bonus the charge only drains; blocks taken then would otherwise prolong it.
    if (!isBonusBatteryActive_) AddToBattery();
    CountStreak(block.Parent());
}

void CollectBoard::CountStreak(const Ref<RoadPartColors>& part) {
    // A block from another part starts the count again at 1. With a RowCount of 3, the third block
    // in a row from one part brings up the label.
    if (!lastCollected_ || lastCollected_ != part) {
        inRowCollected_ = 1;
        lastCollected_ = part;
    } else if (++inRowCollected_ >= part->RowCount()) {
        levelUiController_->ShowGreatLabelToSeconds(greatLabelSeconds,
                                                    EnumerableExtensions::GetRandomElement(greatTexts));
    }
}

void CollectBoard::PayForWrongBlock() {
    // This must come first: `front()` and `erase` below need at least one block.
    if (collectedBlocks_.empty()) return levelController_->Lose();
    Destroy(*collectedBlocks_.front());
    collectedBlocks_.erase(collectedBlocks_.begin());
    StackBlocks();
    ResetBattery();
    currentIntensityVignette_ = intensityVignette;
}

void CollectBoard::StackBlocks() {
    float height = 0;
    for (const Ref<SceneObject>& block : collectedBlocks_) {
        Transform& transform = block->GetTransform();
        // The height grows before the block is placed. Two blocks of scale 1 with a spacing of 0.1
        // lie at 1.1 and 2.2, and the camera is given 2.2.
        height += transform.LocalScale().y + spacing;
        transform.SetLocalPosition({0, height, 0});
        transform.SetLocalRotation(Quat());
    }
    CinematicCamera::Instance()->UpdateYCamOffsetByStackSize(height);
}

void CollectBoard::SetKinematic(bool isKinematic) {
    for (const Ref<SceneObject>& block : collectedBlocks_) BodyOf(*block).SetKinematic(isKinematic);
}

void CollectBoard::PushBlocks(float force) {
    // With a force of 10 and four blocks, the pushes are 2, 4.5, 7 and 9.5 from the bottom up. An
    // empty stack never reaches the division.
    float push = 0.2f * force;
    for (const Ref<SceneObject>& block : collectedBlocks_) {
        PhysicsBody& body = BodyOf(*block);
        body.SetKinematic(false);
        body.AddVelocity(pushVector * push);
        push += force / static_cast<float>(collectedBlocks_.size());
    }
}

void CollectBoard::SetBatteryValue(float value) {
    batteryValue_ = value;
    battery->SetValue(value);
}

void CollectBoard::OnFrame() {
    if (currentIntensityVignette_ > 0) {
        postEffectVolume->vignette.intensity = currentIntensityVignette_;
        currentIntensityVignette_ -= Time::Delta() * vignetteDecreaseSpeed;
    }
    if (batteryValue_ >= 1) {
        isBonusBatteryActive_ = true;
        levelController_->ActivateBatteryBonus();
        GetTransform().SetLocalScale({1, 1, batteryBonusZSize});
    }
    if (isBonusBatteryActive_) RunBonus();
}

void CollectBoard::RunBonus() {
    // The drain is per frame, not per second: at 0.001 a full charge lasts about 1000 frames.
    SpentFromBattery(batterySpentOnBonus);
    if (batteryValue_ > 0) return;
    isBonusBatteryActive_ = false;
    GetTransform().SetLocalScale(Vec3(1));
    levelController_->ReturnMainColor();
    // The last drain can leave the charge below 0. The protection that follows covers blocks that
    // matched a moment ago and no longer do.
    ResetBattery();
    StartRoutine(Protect());
}
