// How the tracker follows the backend: its configuration, its copy of the progress and the live version.

#include <cstdint>
#include <utility>

#include "base/numbers/Saturating.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "core/app/BootConfig.h"
#include "core/services/device/ITimer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "rewards/progress/ProgressMessages.h"
#include "rewards/progress/ProgressTracker.h"

namespace VantorFramework::ProgressTracker {

using namespace SharedData;

namespace {

constexpr double kSecondsBetweenSyncs = 3;

/// A version check that found the backend out of reach is made again this soon, until one reaches it: the rewards stay
/// hidden while the version is not known to be live, and come back within seconds of the backend.
constexpr float kSecondsBeforeVersionRecheck = 3;

/// What merely having a quest adds to the score.
constexpr int kQuestScore = 10;

/// The first configuration of each id, in order.
template <class Config>
Items<const Config> Distinct(const std::vector<Config>& configs, const auto& onDuplicate) {
    Items<const Config> distinct;
    for (const Config& config : configs) {
        if (FindById(distinct, config.id)) {
            onDuplicate(config.id);
        } else {
            distinct.push_back(std::make_shared<Config>(config));
        }
    }
    return distinct;
}

}  // namespace

IPromise<> ProgressTracker::SyncConfig() {
    const auto synced = Promise<>::Create();
    cloudConfigManager_->LoadConfig(config_).Always(Bind([this, synced] {
        questConfigs_ =
            Distinct(config_->quests, [this](const auto& id) { LogError("Multiple quests with same id: " + id); });
        achievementConfigs_ = Distinct(
            config_->achievements, [this](const auto& id) { LogError("Multiple achievement with same id: " + id); });
        synced.Resolve();
    }));
    return synced;
}

void ProgressTracker::AddMissingRecords() {
    const std::size_t before = localData_.quests.size() + localData_.achievements.size();
    for (const auto& config : questConfigs_) {
        if (!config->autoStart || FindQuestData(config->id)) continue;
        localData_.quests.push_back(std::make_shared<QuestData>(config->CreateQuest()));
    }
    for (const auto& config : achievementConfigs_) {
        if (FindAchievementData(config->id)) continue;
        localData_.achievements.push_back(std::make_shared<AchievementData>(config->CreateAchievement()));
    }
    if (localData_.quests.size() + localData_.achievements.size() != before) SaveSoon();
}

std::int64_t ProgressTracker::ScoreOf(const AchievementData& achievement) {
    std::int64_t score = 0;
    for (const auto& step : achievement.steps) score += std::int64_t{step.progress} + 1 + step.rewardClaimed;
    return score;
}

std::int64_t ProgressTracker::ScoreOf(const QuestData& quest) const {
    const auto config = FindById(questConfigs_, quest.id);
    if (!config) return 0;
    return std::int64_t{quest.completedTimesAmount} * config->targetAmount + quest.progress + kQuestScore;
}

int ProgressTracker::CalculateTotalProgress(const ProgressData& data) const {
    std::int64_t total = 0;
    for (const auto& achievement : data.achievements) total += ScoreOf(*achievement);
    for (const auto& quest : data.quests) total = SaturatingAdd(total, ScoreOf(*quest));
    return SaturatingCast<int>(total);
}

IPromise<> ProgressTracker::SyncData() {
    const double now = Time::Real();
    if (now - lastSyncTime_ < kSecondsBetweenSyncs) return Promise<>::Resolved();
    lastSyncTime_ = now;
    AddMissingRecords();

    const auto synced = Promise<>::Create();
    const auto giveUp = Bind([this, synced](const ErrorPtr& error) {
        LogError("SyncData error: " + error->Message());
        synced.Resolve();
    });
    const auto reconcile = [this, synced, giveUp](const CloudScriptResult<GetSummaryResponse>& summary) {
        if (!summary.Ok()) return synced.Resolve();
        ProgressJournal& journal = localData_.journal;
        // An upload whose answer was lost arrived when the backend shows its copy, which then has not moved since.
        if (!journal.unansweredChecksum.empty()) {
            if (summary.reply.md5 == journal.unansweredChecksum) journal.backendChecksum = summary.reply.md5;
            journal.unansweredChecksum.clear();
            SaveSoon();
        }
        // Records that are the same may also be another device's that made the same changes: they hold this
        // device's changes only once these are acknowledged.
        if (summary.reply.md5 == localData_.CalculateChecksum() && journal.achievements.empty() &&
            journal.quests.empty()) {
            if (journal.backendChecksum != summary.reply.md5) SaveSoon();
            journal.backendChecksum = summary.reply.md5;
            return synced.Resolve();
        }
        // The scores compare what both sides have seen: this device's unacknowledged changes go on top of whichever
        // copy wins. A backend copy that has not moved since this device last knew it lacks only those.
        const int cloudScore = summary.reply.totalProgress;
        const int seenScore = SaturatingSubtract(CalculateTotalProgress(localData_), journal.Score());
        const bool unmoved = !journal.backendChecksum.empty() && summary.reply.md5 == journal.backendChecksum;
        const bool ahead = cloudScore == 0 || unmoved || SaturatingSubtract(seenScore, cloudScore) > 1;
        (ahead ? Upload() : Download()).Done([synced] { synced.Resolve(); }).Catch(giveUp);
    };
    cloudScriptManager_->ExecuteCloudScript<GetSummaryResponse>("GetProgressSummary", nullptr)
        .Done(Bind(reconcile))
        .Catch(giveUp);
    return synced;
}

void ProgressTracker::Auth_OnPlayerChanged() {
    if (!dataLoaded_) return;
    // The backend's copy to reconcile with is the new player's, however soon after the last sync.
    lastSyncTime_ = -kSecondsBetweenSyncs;
    SyncData();
}

IPromise<> ProgressTracker::Download() {
    Log("Getting progress from cloud...");
    const auto adopt = [this](const CloudScriptResult<GetProgressDataResponse>& result) {
        if (!result.Ok()) return;
        const ProgressData copy(result.reply.achievements, result.reply.quests);
        ProgressData rebased = Rebase(copy);
        // The local score is taken now, since the player may have played on while the copy was on its way.
        if (CalculateTotalProgress(rebased) < CalculateTotalProgress(localData_)) return;
        Log("Downloaded progress from cloud");
        rebased.journal.backendChecksum = copy.CalculateChecksum();
        localData_ = std::move(rebased);
        SaveSoon();
    };
    return cloudScriptManager_->ExecuteCloudScript<GetProgressDataResponse>("GetProgress", nullptr).Then(Bind(adopt));
}

IPromise<> ProgressTracker::Upload() {
    const GetProgressDataResponse progress{.achievements = localData_.achievements,
                                           .quests = localData_.quests,
                                           .totalProgress = CalculateTotalProgress(localData_),
                                           .md5 = localData_.CalculateChecksum(),
                                           .bundle = std::string(Application::kIdentifier),
                                           .version = BootConfig::Main()->buildNumber};
    const std::int64_t sent = localData_.journal.Send();
    return cloudScriptManager_->ExecuteCloudScript<UploadProgressResponse>("UploadProgress", progress)
        .Then(Bind([this, sent, md5 = progress.md5](const CloudScriptResult<UploadProgressResponse>& result) {
            Log(result.Ok() ? "Uploaded local progress to cloud"
                            : Format("Uploaded local progress to cloud failed: {0}", result.code));
            ProgressJournal& journal = localData_.journal;
            if (!result.Ok()) {
                journal.unansweredChecksum = md5;
            } else if (result.reply.code == kSuccessCode) {
                journal.Acknowledge(sent);
                journal.backendChecksum = md5;
            }
            SaveSoon();
        }));
}

IPromise<> ProgressTracker::CheckVersion() {
    if (!config_->checkLiveVersion) return Promise<>::Resolved();
    const auto compare = [this](const CloudScriptResult<GetVersionResponse>& result) {
        const auto live = ParseNumber<float>(result.reply.version);
        const auto own = ParseNumber<float>(Application::kVersion);
        if (result.code == CloudScriptResponseCode::NoInternet) RecheckVersionSoon();
        // A backend that answers without naming a version holds none back.
        if (!result.Ok() || result.reply.code != kSuccessCode || !live || !own) return isLive_.SetValue(result.Ok());
        Log::Info(Format("Live version: {0}, App version: {1}", *live, *own));
        isLive_.SetValue(*own <= *live);
    };
    const GetVersionRequest request{std::string(Application::kIdentifier)};
    return cloudScriptManager_->ExecuteCloudScript<GetVersionResponse>("GetVersion", request).Then(Bind(compare));
}

void ProgressTracker::RecheckVersionSoon() {
    if (std::exchange(versionRecheckDue_, true)) return;
    App().Timer()->WaitForUnscaled(kSecondsBeforeVersionRecheck).Done(Bind([this] {
        versionRecheckDue_ = false;
        CheckVersion();
    }));
}

IPromise<> ProgressTracker::SyncDataAndVersion() {
    const auto done = Promise<>::Create();
    SyncData().Done(Bind([this, done] { CheckVersion().Always([done] { done.Resolve(); }); }));
    return done;
}

void ProgressTracker::AutoSync() {
    if (config_->configSyncFrequencySeconds <= 0) return;
    const auto waitAndRepeat = Bind([this] {
        Log("AutoSync completed");
        App()
            .Timer()
            ->WaitForUnscaled(static_cast<float>(config_->configSyncFrequencySeconds))
            .Done(Bind(&ProgressTracker::AutoSync));
    });
    SyncConfig().Done(Bind([this, waitAndRepeat] { SyncDataAndVersion().Done(waitAndRepeat); }));
}

}  // namespace VantorFramework::ProgressTracker
