/*
 * Reads a quest's record against its `QuestConfig` for progress, status and reward, and creates an
 * empty record carrying the configuration's id. The readers cast the configuration first, so one
 * of another kind throws before the record is touched. `GetStatus` alone may write to the record,
 * and alone needs the running app.
 */
#include "core/records/Quest.h"

#include "core/app/App.h"
#include "core/services/device/IServerTime.h"

namespace VantorFramework::SharedData {

Progress QuestData::GetProgress(const ProgressItemConfig& config) const {
    return {progress, config.As<QuestConfig>().targetAmount};
}

float QuestData::GetProgressNormalized(const ProgressItemConfig& config) const {
    const int target = config.As<QuestConfig>().targetAmount;
    // 3 of 4 gives 0.75 and 6 of 4 gives 1.5.
    return target == 0 ? 1 : static_cast<float>(progress) / static_cast<float>(target);
}

ProgressItemStatus QuestData::GetStatus(const ProgressItemConfig& config) {
    const auto& quest = config.As<QuestConfig>();
    if (rewardClaimed) {
        if (!quest.repeatable) return ProgressItemStatus::Rewarded;
        rewardClaimed = false;
        return ProgressItemStatus::Active;
    }
    // The bound is inclusive: an `unlockTimestamp` of 100 still blocks at second 100 and frees the
    // quest at 101. Testing for 0 first means that a quest without a cooldown never asks for the
    // server time.
    if (unlockTimestamp != 0 && unlockTimestamp >= Core::App<>::Core()->ServerTime()->Now().Value()) {
        return ProgressItemStatus::OnCooldown;
    }
    return progress >= quest.targetAmount ? ProgressItemStatus::Completed : ProgressItemStatus::Active;
}

int QuestData::GetReward(const ProgressItemConfig& config) const {
    return config.As<QuestConfig>().reward;
}

QuestData QuestConfig::CreateQuest() const {
    QuestData quest;
    quest.id = id;
    return quest;
}

}  // namespace VantorFramework::SharedData
