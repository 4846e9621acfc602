// The tracker's start, its first run and its pauses.

#include <cstdint>
#include <utility>

#include "core/app/App.h"
#include "core/services/backend/ICloudAuthentication.h"
#include "core/services/device/INotificationsManager.h"
#include "core/services/device/ISerializator.h"
#include "core/services/device/IServerTime.h"
#include "core/services/device/ITimer.h"
#include "core/services/rewards/IProgressRestoreHandler.h"
#include "rewards/progress/ProgressTracker.h"

namespace VantorFramework::ProgressTracker {

using namespace SharedData;

// Rejects at once when one of the three modules is missing. Otherwise the promise resolves after
// the first round of configuration, records, progress and version, even with the backend out of
// reach, since each of those steps resolves on failure too.
IPromise<> ProgressTracker::GetInitPromise() {
    cloudScriptManager_ = App().GetModule<ICloudScriptManager>();
    cloudConfigManager_ = App().GetModule<ICloudConfigManager>();
    walletManager_ = App().GetModule<IWalletManager>();
    if (!cloudScriptManager_ || !cloudConfigManager_ || !walletManager_) {
        return Promise<>::Rejected(Error("The tracker needs cloud functions, remote configuration and a wallet"));
    }
    // The shipped configuration goes in first, so that its values stand where SyncConfig gets
    // nothing from the backend.
    if (const auto asset = GetModuleConfig<ProgressTrackerConfig>()) *config_ = *asset;
    App().Boot()->OnPaused.Add(this, &ProgressTracker::Boot_OnPaused);
    if (const auto auth = App().GetModule<ICloudAuthentication>()) {
        auth->OnPlayerChanged.Add(this, &ProgressTracker::Auth_OnPlayerChanged);
    }
    isLive_.SetValue(!config_->checkLiveVersion);

    const auto started = Promise<>::Create();
    // LoadData has to wait for the configuration, because a first run builds its records from the
    // lists that SyncConfig fills. The sync in turn needs the loaded records to compare with the
    // backend's.
    SyncConfig().Done(Bind([this, started] {
        LoadData();
        SyncDataAndVersion().Done(Bind([this, started] {
            AutoSync();
            started.Resolve();
        }));
    }));
    return started;
}

void ProgressTracker::LoadData() {
    // Until this is set, SaveCache and Auth_OnPlayerChanged do nothing, so the still empty records
    // can neither overwrite the stored ones nor be synced.
    dataLoaded_ = true;
    ISerializator& storage = *App().Serializator();
    // An entry that cannot be read makes a first run too, so that the backend's copy restores it.
    if (const auto stored = storage.Exists<ProgressData>() ? storage.Deserialize<ProgressData>() : nullptr) {
        localData_ = ProgressData(stored->achievements, stored->quests);
        localData_.journal = std::move(stored->journal);
        return;
    }
    for (const auto& config : achievementConfigs_) {
        localData_.achievements.push_back(std::make_shared<AchievementData>(config->CreateAchievement()));
    }
    for (const auto& config : questConfigs_) {
        localData_.quests.push_back(std::make_shared<QuestData>(config->CreateQuest()));
    }
    // The captured copy keeps the list of first-run ids, even if a download replaces localData_
    // before the app has finished its start.
    Core::App<>::InitPromise().Done(Bind([this, freshData = localData_] { RestoreData(freshData); }));
}

// Asks the game what it has counted beyond each record and adds that. With a record at 2 and a
// game count of 5, the handler gives 3 pending increments. Without a handler only the sync runs.
void ProgressTracker::RestoreData(const ProgressData& freshData) {
    // The game is asked against the records as they are now, which the first sync may have taken from the backend.
    if (auto* handler = GetComponent<IProgressRestoreHandler>()) {
        for (const auto& fresh : freshData.achievements) {
            const auto achievement = FindAchievementData(fresh->id);
            const AchievementData::Step* step = achievement ? achievement->GetCurrentStep() : nullptr;
            // The record may be gone by now, or have no current step that could take progress.
            if (!step) continue;
            int pendingIncrements = 0;
            handler->RestoreAchievements(fresh->id, step->progress, pendingIncrements);
            IncrementLocalAchievement(fresh->id, pendingIncrements, true);
        }
        for (const auto& fresh : freshData.quests) {
            const auto quest = FindQuestData(fresh->id);
            if (!quest) continue;
            int pendingIncrements = 0;
            handler->RestoreQuests(fresh->id, quest->progress, pendingIncrements);
            IncrementLocalQuest(fresh->id, pendingIncrements, true);
        }
    }
    lastSyncTime_ = 0;
    SyncData();
}

void ProgressTracker::Boot_OnPaused() {
    if (const auto notifications = App().GetModule<INotificationsManager>()) {
        for (const auto& quest : localData_.quests) {
            const auto config = GetQuestConfig(quest->id);
            if (!config || quest->GetStatus(*config) != ProgressItemStatus::OnCooldown) continue;
            const std::int64_t delay = App().ServerTime()->GetSecondsLeft(quest->unlockTimestamp);
            // The wait must be longer than the limit: with a limit of 300, a quest with 300
            // seconds left gets no notification and one with 301 does.
            if (delay > config_->minDelayToShowQuestNotification) {
                notifications->ScheduleDefault(config_->questNotificationMessageKey, config_->questNotificationDescKey,
                                               delay);
            }
        }
    }
    // Written directly, because the next frame that SaveSoon waits for may not come while the app
    // is paused.
    SaveCache();
}

void ProgressTracker::SaveCache() {
    saveDue_ = false;
    if (!dataLoaded_) return;
    App().Serializator()->Serialize(ProgressChecksum{localData_.CalculateChecksum()});
    App().Serializator()->Serialize(localData_);
}

// Gathers the changes of one frame into a single write. A SaveCache call in the meantime clears
// the flag, and the waiting callback then writes nothing.
void ProgressTracker::SaveSoon() {
    if (saveDue_) return;
    saveDue_ = true;
    App().Timer()->WaitForNextFrame().Done(Bind([this] {
        if (saveDue_) SaveCache();
    }));
}

}  // namespace VantorFramework::ProgressTracker
