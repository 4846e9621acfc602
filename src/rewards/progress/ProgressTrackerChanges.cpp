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

/// Fills the current step, and with `allowOvershoot` the following ones. What does not fit is dropped; gives what
/// was taken.
int AdvanceSteps(AchievementData& data, const AchievementConfig& config, std::int64_t amount) {
    std::int64_t taken = 0;
    // A `currentStep` outside the configured steps takes nothing, and the call gives 0.
    while (data.currentStep >= 0 && data.currentStep < std::ssize(config.steps)) {
        // The record may hold fewer steps than the configuration. The gap is filled first, each
        // step from its own `startAmount`, so that the index below is within range.
        while (std::ssize(data.steps) <= data.currentStep) {
            data.steps.push_back({.progress = config.steps[data.steps.size()].startAmount});
        }
        int& progress = data.steps[data.currentStep].progress;
        const int target = config.steps[data.currentStep].targetAmount;
        // Added in 64 bits, as `amount` is, so a large amount cannot wrap before it is cut to the
        // target.
        const std::int64_t reached = progress + amount;
        const int before = progress;
        progress = static_cast<int>(std::min<std::int64_t>(reached, target));
        // When the target lies below the stored progress, the cut lowers the progress; that counts
        // as nothing taken, not as a negative amount.
        taken += std::max(0, progress - before);
        // With targets of 10 and 20, the first step at 7 and the second at 0, an amount of 8 fills
        // the first with 3 and leaves 5. With `allowOvershoot` the second step goes to 5 and 8 are
        // taken; without it the 5 are dropped and 3 are taken.
        amount = reached - target;
        // A step filled exactly leaves nothing over and stays the current one; so does the last
        // step, however much is left.
        if (amount <= 0 || !config.allowOvershoot || data.currentStep + 1 == std::ssize(config.steps)) break;
        ++data.currentStep;
    }
    return SaturatingCast<int>(taken);
}

/// Puts a copy of the claim's record in the place of the first local one with this id, when there are both, with
/// the changes made since the claim left on top.
template <class Data, class Replay>
bool TakeClaimed(Items<Data>& records, std::vector<ProgressJournal::Entry>& journal, const std::string& id,
                 const std::shared_ptr<Data>& data, std::int64_t sent, Replay replay,
                 const Event<std::shared_ptr<Data>>& updated) {
    // An unknown id makes `FindById` give null. The lists hold no null record, so the search then
    // ends at `end()` and nothing is replaced.
    const auto old = std::ranges::find(records, FindById(records, id));
    if (!data || old == records.end()) return false;
    // Has to come before the replay: the claim carried the changes up to `sent`, and they would
    // otherwise be added a second time to the record that came back.
    ProgressJournal::Acknowledge(journal, id, sent);
    *old = std::make_shared<Data>(*data);
    replay(**old, journal);
    // Raised after the replay, so that listeners get the record with the later changes already in
    // it.
    updated.Raise(*old);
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
    // The repeat is sent with `repeat` false and returns here, which keeps a claim to two calls at
    // most.
    if (!repeat) return sent;
    const auto settled = Promise<Result>::Create();
    sent.Done([scripts, wallet, function, request, settled](const Result& result) {
        // An outcome that is certain, good or bad, is handed on as it is; just one that leaves
        // open whether the claim ran is worth a second call.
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
    // The sync's promise is dropped on purpose of the contract: the increment is already counted
    // locally, so the caller's promise resolves without waiting for the backend.
    SyncData();
    return Promise<>::Resolved();
}

IPromise<> ProgressTracker::IncrementAchievement(const std::string& id, int amount) {
    if (!FindAchievementData(id)) return UnknownId(id);
    IncrementLocalAchievement(id, amount);
    SyncData();
    return Promise<>::Resolved();
}

void ProgressTracker::IncrementLocalQuest(const std::string& id, int amount, bool restored) {
    if (amount <= 0) return;
    const auto config = GetQuestConfig(id);
    const auto data = FindQuestData(id);
    if (!config || !data) return LogError("Cannot increment quest with id '" + id + "'! Doesn't exist");

    const ProgressItemStatus status = data->GetStatus(*config);
    if (status != ProgressItemStatus::Active) {
        return LogError(Format("Cannot increment quest with id '{0}'! Current status is {1}", id, status));
    }
    // Read before `Advance`, which changes the record in place; the journal needs the difference
    // between the two scores.
    const std::int64_t before = ScoreOf(*data);
    const int taken = Advance(*data, amount);
    localData_.journal.Add(localData_.journal.quests, id, taken, SaturatingCast<int>(ScoreOf(*data) - before),
                           restored);
    SaveSoon();
    OnQuestUpdated.Raise(data);
}

// True means that the achievement was found, not that it moved. One whose last step is full takes
// 0, which the journal ignores, yet the save and the event still follow.
bool ProgressTracker::IncrementLocalAchievement(const std::string& id, int amount, bool restored) {
    if (amount <= 0) return false;
    const AchievementItem achievement = TryGetAchievement(id);
    if (!achievement.data) return false;
    const std::int64_t before = ScoreOf(*achievement.data);
    const int taken = Advance(*achievement.data, amount);
    localData_.journal.Add(localData_.journal.achievements, id, taken,
                           SaturatingCast<int>(ScoreOf(*achievement.data) - before), restored);
    SaveSoon();
    OnAchievementUpdated.Raise(achievement.data);
    return true;
}

int ProgressTracker::Advance(QuestData& data, int amount) {
    const auto config = GetQuestConfig(data.id);
    if (amount <= 0 || !config || data.GetStatus(*config) != ProgressItemStatus::Active) return 0;
    const int before = data.progress;
    data.progress = std::min(SaturatingAdd(data.progress, amount), config->targetAmount);
    // What counts is the amount after the cap: a progress of 8 with a target of 10 and an amount
    // of 5 gives 2, and 2 is what the journal records.
    return std::max(0, data.progress - before);
}

int ProgressTracker::Advance(AchievementData& data, int amount) {
    const auto config = GetAchievementConfig(data.id);
    return amount > 0 && config ? AdvanceSteps(data, *config, amount) : 0;
}

template <class Response, class Data, class Update>
IPromise<> ProgressTracker::Claim(const std::string& function, const std::string& id, const std::shared_ptr<Data>& data,
                                  Update update) {
    if (!data) return UnknownId(id);
    // The record is copied into the request here, so increments made while the claim is under way
    // are not part of it.
    const ClaimRequest<Data> request{*data, BootConfig::Main()->buildNumber, std::string(Application::kIdentifier)};
    const auto result = Promise<>::Create();
    // Three things can fail: the call, a reply without content, and the code inside the reply. The
    // local record is touched after all three have passed. A reply's `code` starts at 500, so one
    // that leaves it out counts as failed.
    const auto settle = [this, result, update](const CloudScriptResult<std::optional<Response>>& answer) {
        if (!answer.Ok()) return result.Reject(Error(ToText(answer.code)));
        if (!answer.reply) return result.Reject(Error("Invalid response"));
        if (answer.reply->code != kSuccessCode) return result.Reject(Error(ToText(answer.reply->code)));
        // Runs before the promise resolves, so whoever waits for the claim finds the new record in
        // place.
        update(*answer.reply);
        result.Resolve();
    };
    SendClaim<Response>(cloudScriptManager_, walletManager_, function, request).Done(Bind(settle));
    // `OnClaimError` is raised for a claim that failed after it was sent; an unknown id is
    // rejected above without the event.
    return result.Then({}, Bind([this](const ErrorPtr& error) { OnClaimError.Raise(error); }));
}

// `Send` runs while the arguments are built, in the same call that copies the record, so `sent`
// matches what the request holds. If the last change is number 4 and an increment during the claim
// becomes 5, the answer clears the quest's entries up to 4 and 5 is added on top.
IPromise<> ProgressTracker::ClaimQuestReward(const std::string& id) {
    return Claim<ClaimQuestRewardResponse>(
        "ClaimQuestReward", id, FindQuestData(id),
        [this, id, sent = localData_.journal.Send()](const auto& reply) { UpdateQuest(id, reply.quest, sent); });
}

// The journal has one mark for both lists, so a claim here also stops later quest changes from
// merging into entries made before it. The answer clears this achievement's entries alone.
IPromise<> ProgressTracker::ClaimAchievementReward(const std::string& id) {
    return Claim<ClaimAchievementRewardResponse>("ClaimAchievementReward", id, FindAchievementData(id),
                                                 [this, id, sent = localData_.journal.Send()](const auto& reply) {
                                                     UpdateAchievement(id, reply.achievement, sent);
                                                 });
}

void ProgressTracker::UpdateQuest(const std::string& id, const std::shared_ptr<QuestData>& data, std::int64_t sent) {
    // `Replay` is an overloaded member and cannot be passed by name to a template; the lambda
    // picks the overload and brings `this` along.
    const auto replay = [this](QuestData& record, auto& journal) { Replay(record, journal); };
    if (TakeClaimed(localData_.quests, localData_.journal.quests, id, data, sent, replay, OnQuestUpdated)) SaveSoon();
}

// When the reply holds no record, or the local one is gone, nothing changes and nothing is saved,
// but the claim still resolves.
void ProgressTracker::UpdateAchievement(const std::string& id, const std::shared_ptr<AchievementData>& data,
                                        std::int64_t sent) {
    const auto replay = [this](AchievementData& record, auto& journal) { Replay(record, journal); };
    if (TakeClaimed(localData_.achievements, localData_.journal.achievements, id, data, sent, replay,
                    OnAchievementUpdated)) {
        SaveSoon();
    }
}

}  // namespace VantorFramework::ProgressTracker
