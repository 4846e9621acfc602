#pragma once

#include <string>
#include <vector>

#include "core/modules/ModuleConfig.h"
#include "core/records/Achievement.h"
#include "core/records/Quest.h"

namespace VantorFramework::ProgressTracker {

/// What is on offer. The backend's title data of the same name overrides it.
class ProgressTrackerConfig final : public ModuleConfig {
public:
    std::vector<SharedData::AchievementConfig> achievements;
    std::vector<SharedData::QuestConfig> quests;

    /// The notification that a quest's cooldown is over, and the shortest wait in seconds that gets one.
    std::string questNotificationMessageKey = "daily_quest_notification_msg";
    std::string questNotificationDescKey = "daily_quest_notification_desc";
    int minDelayToShowQuestNotification = 300;

    /// 0 turns the periodic sync off.
    int configSyncFrequencySeconds = 300;

    /// Without the check every version counts as live.
    bool checkLiveVersion = true;

    DESCRIBE(ProgressTrackerConfig, (ModuleConfig), achievements, quests, questNotificationMessageKey,
             questNotificationDescKey, minDelayToShowQuestNotification, configSyncFrequencySeconds, checkLiveVersion)
};

}  // namespace VantorFramework::ProgressTracker
