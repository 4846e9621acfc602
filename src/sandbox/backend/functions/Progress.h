#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/types/Describe.h"

namespace Sandbox {

/// The part of the title data "ProgressTrackerConfig" that decides what is paid.
struct ProgressRules {
    struct Quest {
        std::string id;
        int targetAmount = 0;
        bool repeatable = false;
        int cooldownHours = 0;
        int reward = 0;
        DESCRIBE(Quest, (), id, targetAmount, repeatable, cooldownHours, reward)
    };
    struct Step {
        int reward = 0;
        int startAmount = 0;
        int targetAmount = 0;
        DESCRIBE(Step, (), reward, startAmount, targetAmount)
    };
    struct Achievement {
        std::string id;
        std::vector<Step> steps;
        DESCRIBE(Achievement, (), id, steps)
    };

    std::vector<Achievement> achievements;
    std::vector<Quest> quests;
    DESCRIBE(ProgressRules, (), achievements, quests)
};

/// A player's quests and achievements. The order of the fields is part of the checksum.
struct Progress {
    struct Quest {
        std::int64_t unlockTimestamp = 0;
        std::string id;
        bool rewardClaimed = false;
        int progress = 0;
        int completedTimesAmount = 0;
        DESCRIBE(Quest, (), unlockTimestamp, id, rewardClaimed, progress, completedTimesAmount)
    };
    struct Step {
        bool rewardClaimed = false;
        int progress = 0;
        DESCRIBE(Step, (), rewardClaimed, progress)
    };
    struct Achievement {
        std::vector<Step> steps;
        int currentStep = 0;
        std::string id;
        DESCRIBE(Achievement, (), steps, currentStep, id)
    };

    std::vector<Achievement> achievements;
    std::vector<Quest> quests;
    DESCRIBE(Progress, (), achievements, quests)

    /// Clients work these two out by the same rules, to tell whether their copy differs and which one is ahead.
    std::string Checksum() const;
    int Score(const ProgressRules& rules) const;
};

}  // namespace Sandbox
