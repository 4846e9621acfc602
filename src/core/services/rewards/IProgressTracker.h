#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/errors/Error.h"
#include "base/events/Event.h"
#include "base/time/TimeSpan.h"
#include "core/async/Promise.h"
#include "core/modules/IModule.h"
#include "core/observable/StatefulEvent.h"
#include "core/records/Achievement.h"
#include "core/records/Quest.h"

namespace VantorFramework::Core {

/// A quest or an achievement as a window shows it. The records are the tracker's own.
template <class Config, class Data>
struct ProgressItem {
    std::shared_ptr<const Config> config;
    std::shared_ptr<Data> data;

    /// Claims its reward.
    std::function<IPromise<>()> claim;

    /// The same records, however it is claimed.
    bool operator==(const ProgressItem& other) const { return config == other.config && data == other.data; }
};

using QuestItem = ProgressItem<SharedData::QuestConfig, SharedData::QuestData>;
using AchievementItem = ProgressItem<SharedData::AchievementConfig, SharedData::AchievementData>;

/// Where an achievement stands within its current step.
struct AchievementProgress {
    int current = 0;
    int target = 0;
    int step = 0;

    bool operator==(const AchievementProgress&) const = default;
};

/// Quests and achievements. For an id that it does not know, a status is `Obsolete`, a record is null and every number
/// of a progress is -1.
class IProgressTracker : public virtual IModule {
public:
    Event<ErrorPtr> OnClaimError;
    Event<std::shared_ptr<SharedData::AchievementData>> OnAchievementUpdated;
    Event<std::shared_ptr<SharedData::QuestData>> OnQuestUpdated;

    virtual IPromise<std::vector<AchievementItem>> GetAchievements() = 0;
    virtual IPromise<std::vector<QuestItem>> GetQuests() = 0;

    virtual IPromise<> IncrementAchievement(const std::string& id, int amount) = 0;
    virtual IPromise<> IncrementQuest(const std::string& id, int amount) = 0;

    /// That of its current step.
    virtual IPromise<> ClaimAchievementReward(const std::string& id) = 0;
    virtual IPromise<> ClaimQuestReward(const std::string& id) = 0;

    virtual SharedData::ProgressItemStatus GetQuestStatus(const std::string& id) = 0;
    virtual std::shared_ptr<const SharedData::QuestConfig> GetQuestConfig(const std::string& id) = 0;
    virtual std::shared_ptr<const SharedData::AchievementConfig> GetAchievementConfig(const std::string& id) = 0;

    /// Zero when the quest is not on cooldown.
    virtual TimeSpan GetQuestCooldown(const std::string& id) = 0;
    virtual SharedData::ProgressItemStatus GetAchievementStatus(const std::string& id) = 0;

    /// Has the wallet read its balance again.
    virtual void RefreshCredits() = 0;

    virtual SharedData::Progress GetQuestProgress(const std::string& id) = 0;
    virtual AchievementProgress GetAchievementProgress(const std::string& id) = 0;

    /// `quest` tells whether the reward is a quest's; those are looked at first.
    virtual bool IsAnyRewardAvailable(bool& quest) = 0;

    /// Whether the backend reports this version of the app as live.
    virtual IStatefulEvent<bool>& IsAppLive() = 0;

    virtual std::shared_ptr<SharedData::QuestData> FindQuestData(const std::string& id) = 0;
    virtual bool AtLeastOneAchievementCompleted() = 0;

    DESCRIBE(IProgressTracker, (IModule))
};

}  // namespace VantorFramework::Core
