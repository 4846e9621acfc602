#pragma once

#include <string>
#include <vector>

#include "base/types/Describe.h"
#include "core/records/ProgressItem.h"

namespace VantorFramework::SharedData {

/// The record comes from the server, so `currentStep` may be anything. One that names no step of both the record and
/// the configuration is past the end: rewarded, full, and worth nothing.
struct AchievementData final : IProgressData {
    struct Step {
        bool rewardClaimed = false;
        int progress = 0;

        DESCRIBE(Step, (), rewardClaimed, progress)
    };

    /// Those reached so far.
    std::vector<Step> steps;
    int currentStep = 0;
    std::string id;

    /// Null when the record has no such step.
    Step* GetCurrentStep();

    const std::string& GetId() const override { return id; }
    Progress GetProgress(const ProgressItemConfig& config) const override;

    /// How far the current step has come from its start, from 0 to 1.
    float GetProgressNormalized(const ProgressItemConfig& config) const override;
    ProgressItemStatus GetStatus(const ProgressItemConfig& config) override;
    int GetReward(const ProgressItemConfig& config) const override;

    DESCRIBE(AchievementData, (IProgressData), steps, currentStep, id)
};

struct AchievementConfig final : ProgressItemConfig {
    struct StepConfig {
        int reward = 0;
        int startAmount = 0;
        int targetAmount = 0;

        DESCRIBE(StepConfig, (), reward, startAmount, targetAmount)
    };

    std::vector<StepConfig> steps = std::vector<StepConfig>(1);

    /// Progress beyond a step's target carries into the next steps.
    bool allowOvershoot = false;

    AchievementData CreateAchievement() const;

    DESCRIBE(AchievementConfig, (ProgressItemConfig), steps, allowOvershoot)
};

}  // namespace VantorFramework::SharedData
