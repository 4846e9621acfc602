#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/IContactListener.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"

class Battery;
class Block;
class LevelController;
class LevelUIController;
class RoadPartColors;

/// The board in front of the runner, with the trigger that collects. A block of the right colour joins its stack and
/// charges the battery; a wrong one costs a block and the charge, or the level when the stack is empty. While a full
/// battery drains, every block matches and the board is wider.
class CollectBoard final : public Component, public IContactListener {
public:
    /// A stacked block takes its local y scale and this much more.
    float spacing = 0;
    /// The kick's velocity for each unit of force.
    Vec3 pushVector;
    /// The praise for a whole row.
    float greatLabelSeconds = 3;
    std::vector<std::string> greatTexts;
    /// The flash for a wrong block, and how much of it fades in a second.
    float intensityVignette = 0.3f;
    float vignetteDecreaseSpeed = 0.5f;
    Ref<PostProcessVolume> postEffectVolume;
    /// The charge of a block, and what each frame of the bonus drains. The battery is full at 1.
    float batteryBonus = 0.01f;
    float batterySpentOnBonus = 0.001f;
    float batteryBonusZSize = 1.5f;
    Ref<Transform> blockContainer;
    /// Seconds for which wrong blocks are ignored after the start, a second chance and a bonus.
    float immortalTime = 3;
    Ref<Battery> battery;

    /// From the bottom up: the latest first.
    const std::vector<Ref<SceneObject>>& CollectedBlocks() const { return collectedBlocks_; }
    void SetCollectedBlocks(std::vector<Ref<SceneObject>> blocks) { collectedBlocks_ = std::move(blocks); }
    bool IsBonusBatteryActive() const { return isBonusBatteryActive_; }
    void SetIsBonusBatteryActive(bool value) { isBonusBatteryActive_ = value; }

    void TryCollect(Block& block);
    void StackBlocks();

    /// Hands the stack to the simulation, and takes it back.
    void RealizeBlocks() { SetKinematic(false); }
    void CollectBlocks() { SetKinematic(true); }
    /// The higher a block lies, the harder it is pushed.
    void PushBlocks(float force);

    void SetOnBattery() { SetBatteryValue(1); }
    void AddToBattery() { SetBatteryValue(batteryValue_ + batteryBonus); }
    void SpentFromBattery(float spent) { SetBatteryValue(batteryValue_ - spent); }
    void ResetBattery() { SetBatteryValue(0); }

    void StartLevel();
    void Lose(bool isLose);
    /// Nothing to do: the blocks already stacked keep the colour they matched in.
    void ChangeMainColor(Color, bool) {}

    void OnCreate() override;
    void OnEnter(Collider& other) override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Take(Block& block);
    void PayForWrongBlock();
    void CountStreak(const Ref<RoadPartColors>& part);
    void SetKinematic(bool isKinematic);
    void SetBatteryValue(float value);
    void RunBonus();
    Routine Protect();

    Ref<LevelController> levelController_;
    Ref<LevelUIController> levelUiController_;

    std::vector<Ref<SceneObject>> collectedBlocks_;
    float batteryValue_ = 0;
    bool isBonusBatteryActive_ = false;
    bool isImmortal_ = false;
    /// How many blocks in a row came from that part.
    int inRowCollected_ = 0;
    Ref<RoadPartColors> lastCollected_;
    float currentIntensityVignette_ = 0;

    DESCRIBE(CollectBoard, (Component), spacing, pushVector, greatLabelSeconds, greatTexts, intensityVignette,
             vignetteDecreaseSpeed, postEffectVolume, batteryBonus, batterySpentOnBonus, batteryBonusZSize,
             blockContainer, immortalTime, battery)
};
