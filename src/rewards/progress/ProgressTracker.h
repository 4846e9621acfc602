#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/modules/BehaviourModule.h"
#include "core/services/backend/ICloudConfigManager.h"
#include "core/services/backend/ICloudScriptManager.h"
#include "core/services/rewards/IProgressTracker.h"
#include "core/services/rewards/IWalletManager.h"
#include "rewards/progress/ProgressData.h"
#include "rewards/progress/ProgressTrackerConfig.h"

namespace VantorFramework::ProgressTracker {

/// The player's quests and achievements. Progress is counted on the device, saved in the frame after it changes and at
/// every pause, and reconciled with the backend's copy; rewards are the backend's to pay. Only a claim ever reports a
/// failed cloud call. Until the start has loaded the progress, every id is unknown.
class ProgressTracker final : public BehaviourModule, public IProgressTracker {
public:
    IPromise<std::vector<AchievementItem>> GetAchievements() override;
    IPromise<std::vector<QuestItem>> GetQuests() override;

    /// These resolve for every id that has a record, whether or not it moved.
    IPromise<> IncrementAchievement(const std::string& id, int amount) override;
    IPromise<> IncrementQuest(const std::string& id, int amount) override;

    /// A failed claim leaves the record as it was, and may be tried again.
    IPromise<> ClaimAchievementReward(const std::string& id) override;
    IPromise<> ClaimQuestReward(const std::string& id) override;

    SharedData::ProgressItemStatus GetQuestStatus(const std::string& id) override;
    std::shared_ptr<const SharedData::QuestConfig> GetQuestConfig(const std::string& id) override;
    std::shared_ptr<const SharedData::AchievementConfig> GetAchievementConfig(const std::string& id) override;
    TimeSpan GetQuestCooldown(const std::string& id) override;
    SharedData::ProgressItemStatus GetAchievementStatus(const std::string& id) override;
    void RefreshCredits() override;
    SharedData::Progress GetQuestProgress(const std::string& id) override;
    AchievementProgress GetAchievementProgress(const std::string& id) override;
    bool IsAnyRewardAvailable(bool& quest) override;
    IStatefulEvent<bool>& IsAppLive() override { return isLive_; }
    std::shared_ptr<SharedData::QuestData> FindQuestData(const std::string& id) override;
    bool AtLeastOneAchievementCompleted() override;

private:
    IPromise<> GetInitPromise() override;
    void LoadData();
    void RestoreData(const ProgressData& freshData);
    void Boot_OnPaused();
    /// Syncs with the new player's copy.
    void Auth_OnPlayerChanged();
    void SaveCache();
    /// Saves in the next frame, so that all the changes of one frame make one write.
    void SaveSoon();

    /// None of these fails over a bad answer.
    IPromise<> SyncConfig();
    IPromise<> SyncData();
    IPromise<> Download();
    IPromise<> Upload();
    IPromise<> CheckVersion();
    /// One check at a time waits to be made.
    void RecheckVersionSoon();
    IPromise<> SyncDataAndVersion();

    void AutoSync();
    void AddMissingRecords();

    /// The score by which two copies of the progress are compared: it only grows as the player plays.
    int CalculateTotalProgress(const ProgressData& data) const;
    std::int64_t ScoreOf(const SharedData::QuestData& quest) const;
    static std::int64_t ScoreOf(const SharedData::AchievementData& achievement);

    /// The backend's copy with what this device added since its last answered upload on top. A record of this
    /// device's that holds a claim the copy lacks stays as it is: the copy is older than the claim's answer.
    ProgressData Rebase(const ProgressData& copy);
    /// Adds the record's changes of the journal to the record, which replaces the local one.
    void Replay(SharedData::QuestData& record, std::vector<ProgressJournal::Entry>& entries);
    void Replay(SharedData::AchievementData& record, std::vector<ProgressJournal::Entry>& entries);

    std::shared_ptr<SharedData::AchievementData> FindAchievementData(const std::string& id);

    /// Without its claim function; without its `data` too when the record or the configuration is missing.
    QuestItem TryGetQuest(const std::string& id);
    AchievementItem TryGetAchievement(const std::string& id);
    template <class Item>
    Item Checked(Item item, std::string_view kind, const std::string& id) const;

    /// `restored` marks counts brought in from the game's own counters.
    void IncrementLocalQuest(const std::string& id, int amount, bool restored = false);
    bool IncrementLocalAchievement(const std::string& id, int amount, bool restored = false);
    /// Adds to the record as the player's progress does, and gives what it took.
    int Advance(SharedData::QuestData& data, int amount);
    int Advance(SharedData::AchievementData& data, int amount);

    /// Calls `function`, and hands a successful reply to `update` once its balance is taken.
    template <class Response, class Data, class Update>
    IPromise<> Claim(const std::string& function, const std::string& id, const std::shared_ptr<Data>& data,
                     Update update);
    /// `sent` is the journal's number when the claim left: what came after is added to the backend's record.
    void UpdateQuest(const std::string& id, const std::shared_ptr<SharedData::QuestData>& data, std::int64_t sent);
    void UpdateAchievement(const std::string& id, const std::shared_ptr<SharedData::AchievementData>& data,
                           std::int64_t sent);

    /// These write only with the configuration's `enableDebugLog`.
    void Log(const std::string& message) const;
    void LogError(const std::string& message) const;

    Ref<ICloudScriptManager> cloudScriptManager_;
    Ref<ICloudConfigManager> cloudConfigManager_;
    Ref<IWalletManager> walletManager_;
    /// A copy, so that the backend's overrides leave the asset alone.
    std::shared_ptr<ProgressTrackerConfig> config_ = std::make_shared<ProgressTrackerConfig>();
    Items<const SharedData::AchievementConfig> achievementConfigs_;
    Items<const SharedData::QuestConfig> questConfigs_;
    ProgressData localData_;
    /// Keeps a start that failed from saving emptiness over the stored progress.
    bool dataLoaded_ = false;
    bool saveDue_ = false;
    double lastSyncTime_ = 0;
    StatefulEvent<bool> isLive_;
    bool versionRecheckDue_ = false;

    DESCRIBE(ProgressTracker, (BehaviourModule, IProgressTracker))
    ATTRIBUTES(DependsOn<ICloudScriptManager, ICloudConfigManager, IWalletManager>(),
               Configurable<ProgressTrackerConfig>())
};

}  // namespace VantorFramework::ProgressTracker
