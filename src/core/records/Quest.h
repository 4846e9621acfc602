#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/types/Describe.h"
#include "core/records/ProgressItem.h"

namespace VantorFramework::SharedData {

struct QuestData final : IProgressData {
    /// The last Unix second of the cooldown; 0 for none.
    std::int64_t unlockTimestamp = 0;
    std::string id;
    bool rewardClaimed = false;
    int progress = 0;
    int completedTimesAmount = 0;

    const std::string& GetId() const override { return id; }
    Progress GetProgress(const ProgressItemConfig& config) const override;

    /// Not clamped; 1 for a target of 0.
    float GetProgressNormalized(const ProgressItemConfig& config) const override;

    /// Asking a claimed repeatable quest starts its next repetition: `rewardClaimed` is cleared and it is `Active`. A
    /// cooldown is measured on the running app's server time.
    ProgressItemStatus GetStatus(const ProgressItemConfig& config) override;
    int GetReward(const ProgressItemConfig& config) const override;

    DESCRIBE(QuestData, (IProgressData), unlockTimestamp, id, rewardClaimed, progress, completedTimesAmount)
};

struct QuestConfig final : ProgressItemConfig {
    int targetAmount = 0;

    /// The tracker creates the quest's state without being asked.
    bool autoStart = false;

    /// For the backend, as is `cooldownHours`.
    std::vector<std::string> questsToUnlock;
    bool repeatable = false;
    int cooldownHours = 0;
    int reward = 0;

    QuestData CreateQuest() const;

    DESCRIBE(QuestConfig, (ProgressItemConfig), targetAmount, autoStart, questsToUnlock, repeatable, cooldownHours,
             reward)
};

}  // namespace VantorFramework::SharedData
