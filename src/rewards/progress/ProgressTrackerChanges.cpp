// How the progress changes: increments on the device, and claims at the backend.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

#include "base/numbers/Saturating.h"
#include "base/text/Format.h"
#include "core/app/BootConfig.h"
#include "core/services/rewards/PaidCall.h"
#include "engine/runtime/Application.h"
#include "rewards/progress/ProgressMessages.h"
#include "rewards/progress/ProgressTracker.h"

namespace VantorFramework::ProgressTracker {

using namespace SharedData;

namespace {

IPromise<> UnknownId(const std::string& id) {
    return Promise<>::Rejected(EntryPointNotFoundError(id));
}

/// Fills the current step, and with `allowOvershoot` the following ones. What does not fit is dropped.
void AdvanceSteps(AchievementData& data, const AchievementConfig& config, std::int64_t amount) {
    while (data.currentStep >= 0 && data.currentStep < std::ssize(config.steps)) {
        while (std::ssize(data.steps) <= data.currentStep) {
            data.steps.push_back({.progress = config.steps[data.steps.size()].startAmount});
        }
        int& progress = data.steps[data.currentStep].progress;
        const int target = config.steps[data.currentStep].targetAmount;
        const std::int64_t reached = progress + amount;
        progress = static_cast<int>(std::min<std::int64_t>(reached, target));
        amount = reached - target;
        if (amount <= 0 || !config.allowOvershoot || data.currentStep + 1 == std::ssize(config.steps)) return;
        ++data.currentStep;
    }
}

/// Puts the backend's copy in the place of the first record with this id, when there are both.
template <class Data>
bool Replace(Items<Data>& records, const std::string& id, const std::shared_ptr<Data>& data,
             const Event<std::shared_ptr<Data>>& updated) {
    const auto old = std::ranges::find(records, FindById(records, id));
    if (!data || old == records.end()) return false;
    *old = data;
    updated.Raise(data);
    return true;
}

/// Sends a claim, and when its reply went wrong sends it once more: a claim that was made pays nothing the second time
/// and answers with the record and the balance as they stand, so the repeat tells what the first one did.
template <class Response, class Request>
IPromise<CloudScriptResult<std::optional<Response>>> SendClaim(const Ref<ICloudScriptManager>& scripts,
                                                               const Ref<IWalletManager>& wallet,
                                                               const std::string& function, const Request& request,
                                                               bool repeat = true) {
    using Result = CloudScriptResult<std::optional<Response>>;
    const auto sent = ExecutePaidCall<std::optional<Response>>(*scripts, wallet, function, request);
    if (!repeat) return sent;
    const auto settled = Promise<Result>::Create();
    sent.Done([scripts, wallet, function, request, settled](const Result& result) {
        if (!result.MayHaveRun()) return settled.Resolve(result);
        SendClaim<Response>(scripts, wallet, function, request, false).Done([settled](const Result& repeated) {
            settled.Resolve(repeated);
        });
    });
    return settled;
}

}  // namespace

IPromise<> ProgressTracker::IncrementQuest(const std::string& id, int amount) {
    if (!FindQuestData(id)) return UnknownId(id);
    IncrementLocalQuest(id, amount);
    SyncData();
    return Promise<>::Resolved();
}

IPromise<> ProgressTracker::IncrementAchievement(const std::string& id, int amount) {
    if (!FindAchievementData(id)) return UnknownId(id);
    IncrementLocalAchievement(id, amount);
    SyncData();
    return Promise<>::Resolved();
}

void ProgressTracker::IncrementLocalQuest(const std::string& id, int amount) {
    if (amount <= 0) return;
    const auto config = GetQuestConfig(id);
    const auto data = FindQuestData(id);
    if (!config || !data) return LogError("Cannot increment quest with id '" + id + "'! Doesn't exist");

    const ProgressItemStatus status = data->GetStatus(*config);
    if (status != ProgressItemStatus::Active) {
        return LogError(Format("Cannot increment quest with id '{0}'! Current status is {1}", id, status));
    }
    data->progress = std::min(SaturatingAdd(data->progress, amount), config->targetAmount);
    SaveSoon();
    OnQuestUpdated.Raise(data);
}

bool ProgressTracker::IncrementLocalAchievement(const std::string& id, int amount) {
    if (amount <= 0) return false;
    const AchievementItem achievement = TryGetAchievement(id);
    if (!achievement.data) return false;
    AdvanceSteps(*achievement.data, *achievement.config, amount);
    SaveSoon();
    OnAchievementUpdated.Raise(achievement.data);
    return true;
}

template <class Response, class Data, class Update>
IPromise<> ProgressTracker::Claim(const std::string& function, const std::string& id, const std::shared_ptr<Data>& data,
                                  Update update) {
    if (!data) return UnknownId(id);
    const ClaimRequest<Data> request{*data, BootConfig::Main()->buildNumber, std::string(Application::kIdentifier)};
    const auto result = Promise<>::Create();
    const auto settle = [this, result, update](const CloudScriptResult<std::optional<Response>>& answer) {
        if (!answer.Ok()) return result.Reject(Error(ToText(answer.code)));
        if (!answer.reply) return result.Reject(Error("Invalid response"));
        if (answer.reply->code != kSuccessCode) return result.Reject(Error(ToText(answer.reply->code)));
        update(*answer.reply);
        result.Resolve();
    };
    SendClaim<Response>(cloudScriptManager_, walletManager_, function, request).Done(Bind(settle));
    return result.Then({}, Bind([this](const ErrorPtr& error) { OnClaimError.Raise(error); }));
}

IPromise<> ProgressTracker::ClaimQuestReward(const std::string& id) {
    return Claim<ClaimQuestRewardResponse>("ClaimQuestReward", id, FindQuestData(id),
                                           [this, id](const auto& reply) { UpdateQuest(id, reply.quest); });
}

IPromise<> ProgressTracker::ClaimAchievementReward(const std::string& id) {
    return Claim<ClaimAchievementRewardResponse>(
        "ClaimAchievementReward", id, FindAchievementData(id),
        [this, id](const auto& reply) { UpdateAchievement(id, reply.achievement); });
}

void ProgressTracker::UpdateQuest(const std::string& id, const std::shared_ptr<QuestData>& data) {
    if (Replace(localData_.quests, id, data, OnQuestUpdated)) SaveSoon();
}

void ProgressTracker::UpdateAchievement(const std::string& id, const std::shared_ptr<AchievementData>& data) {
    if (Replace(localData_.achievements, id, data, OnAchievementUpdated)) SaveSoon();
}

}  // namespace VantorFramework::ProgressTracker
