/*
 * Reads an achievement's record against its configuration for progress, status and reward, and
 * builds the first record from a configuration. The four readers go through `ConfiguredStep`,
 * which gives a step only when `currentStep` lies within both lists. They take its null for an
 * achievement that is past its end, so `steps[currentStep]` is indexed only after that check.
 */
#include "core/records/Achievement.h"

#include <algorithm>
#include <iterator>

namespace VantorFramework::SharedData {
namespace {

// `std::ssize` is signed, so a negative index compares as it should: of two steps, 0 and 1 pass
// while -1 and 2 fail.
bool HasStep(const auto& steps, int index) {
    return index >= 0 && index < std::ssize(steps);
}

/// Null past the end; otherwise the record has its current step too.
const AchievementConfig::StepConfig* ConfiguredStep(const AchievementData& data, const ProgressItemConfig& config) {
    const auto& steps = config.As<AchievementConfig>().steps;
    return HasStep(data.steps, data.currentStep) && HasStep(steps, data.currentStep) ? &steps[data.currentStep]
                                                                                     : nullptr;
}

}  // namespace

AchievementData::Step* AchievementData::GetCurrentStep() {
    return HasStep(steps, currentStep) ? &steps[currentStep] : nullptr;
}

Progress AchievementData::GetProgress(const ProgressItemConfig& config) const {
    if (const auto* step = ConfiguredStep(*this, config)) return {steps[currentStep].progress, step->targetAmount};
    const auto& configured = config.As<AchievementConfig>().steps;
    // Both numbers are the last target, so the item reads as full: steps ending at 10 and 50 give
    // 50 of 50.
    const int lastTarget = configured.empty() ? 0 : configured.back().targetAmount;
    return {lastTarget, lastTarget};
}

float AchievementData::GetProgressNormalized(const ProgressItemConfig& config) const {
    const auto* step = ConfiguredStep(*this, config);
    if (!step) return 1;
    // A double keeps the subtractions from overflowing and the division from truncating: start 10,
    // target 50 and progress 20 give 10 / 40 = 0.25.
    const double start = step->startAmount;
    // A step without a span would divide by zero below.
    if (start == step->targetAmount) return 0;
    return static_cast<float>(
        std::clamp((steps[currentStep].progress - start) / (step->targetAmount - start), 0.0, 1.0));
}

ProgressItemStatus AchievementData::GetStatus(const ProgressItemConfig& config) {
    const auto* step = ConfiguredStep(*this, config);
    // The claim is tested before the amount, or a claimed step would read as `Completed` and
    // claimable again.
    if (!step || steps[currentStep].rewardClaimed) return ProgressItemStatus::Rewarded;
    return steps[currentStep].progress >= step->targetAmount ? ProgressItemStatus::Completed
                                                             : ProgressItemStatus::Active;
}

int AchievementData::GetReward(const ProgressItemConfig& config) const {
    const auto* step = ConfiguredStep(*this, config);
    return step ? step->reward : 0;
}

AchievementData AchievementConfig::CreateAchievement() const {
    AchievementData achievement;
    achievement.id = id;
    // Only the first step is entered, at its start amount, so normalized progress begins at 0 even
    // for a step that starts at 10.
    achievement.steps = {{.progress = steps.empty() ? 0 : steps.front().startAmount}};
    return achievement;
}

}  // namespace VantorFramework::SharedData
