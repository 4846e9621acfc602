// The tracker's answers about the progress.

#include "rewards/progress/ProgressTracker.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/services/device/IServerTime.h"
#include "engine/runtime/Log.h"

namespace VantorFramework::ProgressTracker {

using namespace SharedData;

namespace {

constexpr const char* kLogPrefix = "PROGRESS TRACKER: ";

/// The records that have a configuration.
template <class Config, class Data>
std::vector<ProgressItem<Config, Data>> ListItems(const Items<Data>& records, const Items<const Config>& configs,
                                                  Ref<IProgressTracker> tracker,
                                                  IPromise<> (IProgressTracker::*claim)(const std::string&)) {
    std::vector<ProgressItem<Config, Data>> items;
    for (const auto& data : records) {
        if (const auto config = FindById(configs, data->id)) {
            // The claim keeps the id rather than the record, since a claim's answer puts a new
            // record in the old one's place. It goes through the interface's method, so one
            // template serves quests and achievements.
            items.push_back({config, data, [tracker, claim, id = data->id] { return ((*tracker).*claim)(id); }});
        }
    }
    return items;
}

// A record whose configuration is gone counts as not completed, as its status cannot be worked out
// without one.
bool AnyCompleted(const auto& records, const auto& configs) {
    return std::ranges::any_of(records, [&](const auto& data) {
        const auto config = FindById(configs, data->id);
        return config && data->GetStatus(*config) == ProgressItemStatus::Completed;
    });
}

// Takes an item that went through `Checked`: there, `data` being set means that `config` is set
// too, which is why only `data` is tested before both are used.
ProgressItemStatus StatusOf(const auto& item) {
    return item.data ? item.data->GetStatus(*item.config) : ProgressItemStatus::Obsolete;
}

}  // namespace

void ProgressTracker::Log(const std::string& message) const {
    if (config_->enableDebugLog) Log::Info(kLogPrefix + message);
}

void ProgressTracker::LogError(const std::string& message) const {
    if (config_->enableDebugLog) Log::Error(kLogPrefix + message);
}

std::shared_ptr<const QuestConfig> ProgressTracker::GetQuestConfig(const std::string& id) {
    return FindById(questConfigs_, id);
}

std::shared_ptr<const AchievementConfig> ProgressTracker::GetAchievementConfig(const std::string& id) {
    return FindById(achievementConfigs_, id);
}

// Gives the live record, not a copy, so an increment shows through the pointer. A claim's answer
// replaces the record in the list, and a pointer kept from before then no longer follows the
// progress.
std::shared_ptr<QuestData> ProgressTracker::FindQuestData(const std::string& id) {
    return FindById(localData_.quests, id);
}

std::shared_ptr<AchievementData> ProgressTracker::FindAchievementData(const std::string& id) {
    return FindById(localData_.achievements, id);
}

// Gives the item whole or empty, so that callers need to test only one of its pointers. When both
// halves are missing, the message names the configuration, as that is tested first.
template <class Item>
Item ProgressTracker::Checked(Item item, std::string_view kind, const std::string& id) const {
    if (item.config && item.data) return item;
    LogError(fmt::format("Cannot find {} {} with id '{}'!", kind, item.config ? "data" : "config", id));
    return {};
}

QuestItem ProgressTracker::TryGetQuest(const std::string& id) {
    return Checked(QuestItem{GetQuestConfig(id), FindQuestData(id)}, "Quest", id);
}

AchievementItem ProgressTracker::TryGetAchievement(const std::string& id) {
    return Checked(AchievementItem{GetAchievementConfig(id), FindAchievementData(id)}, "Achievement", id);
}

// Resolves at once from the local copy, without asking the backend. The items follow the order of
// the records, not that of the configurations.
IPromise<std::vector<QuestItem>> ProgressTracker::GetQuests() {
    return Promise<std::vector<QuestItem>>::Resolved(
        ListItems(localData_.quests, questConfigs_, this, &IProgressTracker::ClaimQuestReward));
}

IPromise<std::vector<AchievementItem>> ProgressTracker::GetAchievements() {
    return Promise<std::vector<AchievementItem>>::Resolved(
        ListItems(localData_.achievements, achievementConfigs_, this, &IProgressTracker::ClaimAchievementReward));
}

// An id without a record or a configuration reads as `Obsolete`, the same as for achievements
// below.
ProgressItemStatus ProgressTracker::GetQuestStatus(const std::string& id) {
    return StatusOf(TryGetQuest(id));
}

ProgressItemStatus ProgressTracker::GetAchievementStatus(const std::string& id) {
    return StatusOf(TryGetAchievement(id));
}

// Gives -1 for both numbers when the id is unknown, which sets it apart from a quest that stands
// at 0.
Progress ProgressTracker::GetQuestProgress(const std::string& id) {
    const QuestItem quest = TryGetQuest(id);
    return quest.data ? quest.data->GetProgress(*quest.config) : Progress{-1, -1};
}

AchievementProgress ProgressTracker::GetAchievementProgress(const std::string& id) {
    const AchievementItem achievement = TryGetAchievement(id);
    if (!achievement.data) return {-1, -1, -1};
    const auto [current, target] = achievement.data->GetProgress(*achievement.config);
    // `currentStep` is a zero-based index into the steps, and the first two numbers come from the
    // record's `GetProgress`.
    return {current, target, achievement.data->currentStep};
}

// Measured by the server's time, not the device's clock. An unknown id gives zero, which looks the
// same as a cooldown that has run out.
TimeSpan ProgressTracker::GetQuestCooldown(const std::string& id) {
    const QuestItem quest = TryGetQuest(id);
    if (!quest.data) return {};
    return TimeSpan::FromSeconds(static_cast<double>(App().ServerTime()->GetSecondsLeft(quest.data->unlockTimestamp)));
}

// `quest` is written on each call, whatever it held before. A result of true with `quest` false
// means that the reward is an achievement's; achievements are not looked at when a quest has one.
bool ProgressTracker::IsAnyRewardAvailable(bool& quest) {
    quest = AnyCompleted(localData_.quests, questConfigs_);
    return quest || AnyCompleted(localData_.achievements, achievementConfigs_);
}

// Looks at the first step of each achievement, not at the whole of it. Records without a
// configuration are passed over, with an error in the debug log.
bool ProgressTracker::AtLeastOneAchievementCompleted() {
    try {
        return std::ranges::any_of(localData_.achievements, [this](const auto& record) {
            const AchievementItem achievement = TryGetAchievement(record->id);
            if (!achievement.data) return false;
            const AchievementData::Step& first = achievement.data->steps.at(0);
            // A claimed step counts whatever its numbers say: with a progress of 10 and a
            // configured target since raised to 20, it still gives true. An unclaimed one needs to
            // have reached the target.
            return first.rewardClaimed || first.progress >= achievement.config->steps.at(0).targetAmount;
        });
    } catch (const std::out_of_range&) {
        // `at(0)` throws when the record or its configuration has no steps. That ends the whole
        // search with false, unless an earlier record has already answered true.
        Log::Exception(ArgumentOutOfRangeError("An achievement has no steps"));
        return false;
    }
}

// Does nothing while no wallet manager is set.
void ProgressTracker::RefreshCredits() {
    if (walletManager_) walletManager_->Refresh();
}

}  // namespace VantorFramework::ProgressTracker
