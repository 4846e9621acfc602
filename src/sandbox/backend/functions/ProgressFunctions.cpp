#include <limits>

#include <fmt/format.h>

#include "sandbox/backend/functions/Functions.h"
#include "sandbox/backend/functions/Progress.h"

// Progress is made on the device and taken on trust. What was paid for is known only here, and is marked on every
// record that comes in, so that no upload and no repeated claim makes a reward payable again.
namespace Sandbox {
namespace {

constexpr char kCopy[] = "progress";

struct VersionReply : Verdict {
    std::string version;
    DESCRIBE(VersionReply, (Verdict), version)
};

struct Summary {
    int totalProgress = 0;
    std::string md5;
    DESCRIBE(Summary, (), totalProgress, md5)
};

struct ProgressReply : Progress, Summary {
    DESCRIBE(ProgressReply, (Progress, Summary))
};

struct Upload {
    std::optional<std::vector<Progress::Achievement>> achievements;
    std::optional<std::vector<Progress::Quest>> quests;
    DESCRIBE(Upload, (), achievements, quests)
};

template <class Record>
struct Claim {
    Record data;
    DESCRIBE(Claim, (), data)
};

struct QuestReply : WalletVerdict {
    Progress::Quest quest;
    DESCRIBE(QuestReply, (WalletVerdict), quest)
};

struct AchievementReply : WalletVerdict {
    Progress::Achievement achievement;
    DESCRIBE(AchievementReply, (WalletVerdict), achievement)
};

ProgressRules RulesOf(const Call& call) {
    return call.Config<ProgressRules>("ProgressTrackerConfig");
}

/// The record as its last paid claim left it; a new one before the first.
Progress::Quest LastClaimOf(const Call& call, const std::string& id) {
    return call.Load<Progress::Quest>("quest:" + id).value_or(Progress::Quest{.id = id});
}

std::string StepReason(const std::string& id, std::size_t step) {
    return fmt::format("achievement:{}:{}", id, step + 1);
}

/// Marks the steps that were paid, and moves on to the first that was not.
void MarkPaidSteps(const Call& call, const ProgressRules::Achievement& rule, Progress::Achievement& record) {
    const auto reach = [&](std::size_t step) {
        while (record.steps.size() <= step)
            record.steps.push_back({false, rule.steps[record.steps.size()].startAmount});
    };
    for (std::size_t step = 0; step < rule.steps.size(); ++step) {
        if (!LedgerOf(call).Has(StepReason(rule.id, step))) continue;
        const std::size_t next = std::min(step + 1, rule.steps.size() - 1);
        reach(next);
        record.steps[step] = {true, std::max(record.steps[step].progress, rule.steps[step].targetAmount)};
        record.currentStep = std::max(record.currentStep, static_cast<int>(next));
    }
}

/// Lets `merge` bring the record and its twin in the cloud copy together. A client that found a stale copy with its
/// own score would take that copy over; and a copy begun with one record would pass for all of a player's progress.
template <class Record, class Merge>
void WriteIntoCopy(const Call& call, std::vector<Record> Progress::*list, Record& record, Merge merge) {
    std::optional<Progress> copy = call.Load<Progress>(kCopy);
    if (!copy) return;
    if (Record* twin = FindById(*copy.*list, record.id)) {
        merge(*twin);
        *twin = record;
    } else {
        (*copy.*list).push_back(record);
    }
    call.Store(kCopy, *copy);
}

VersionReply GetVersion(const Call& call) {
    return {{}, ServerConfig::Of(call).liveVersion};
}

ProgressReply GetProgress(const Call& call) {
    const Progress copy = call.Load<Progress>(kCopy).value_or(Progress());
    return {copy, {copy.Score(RulesOf(call)), copy.Checksum()}};
}

Summary GetProgressSummary(const Call& call) {
    return GetProgress(call);
}

Verdict UploadProgress(const Call& call, const Upload& upload) {
    if (!upload.achievements || !upload.quests) throw Refusal(Refusal::kBadArgument, "A list is missing");
    Progress copy{*upload.achievements, *upload.quests};
    const ProgressRules rules = RulesOf(call);
    for (const auto& rule : rules.achievements) {
        if (auto* record = FindById(copy.achievements, rule.id)) MarkPaidSteps(call, rule, *record);
    }
    for (const auto& rule : rules.quests) {
        auto* record = FindById(copy.quests, rule.id);
        const Progress::Quest claimed = LastClaimOf(call, rule.id);
        if (record && record->completedTimesAmount < claimed.completedTimesAmount) *record = claimed;
    }
    call.Store(kCopy, copy);
    return {};
}

/// Returns the record of the repetition after `done`.
Progress::Quest PayQuest(const Call& call, const ProgressRules::Quest& rule, const Progress::Quest& done) {
    // A repeatable quest is not marked as claimed: a client would read that as active, in spite of the cooldown.
    const bool coolsDown = rule.repeatable && rule.cooldownHours > 0;
    const Progress::Quest next{.unlockTimestamp = coolsDown ? call.now + rule.cooldownHours * kSecondsPerHour : 0,
                               .id = rule.id,
                               .rewardClaimed = !rule.repeatable,
                               .progress = rule.repeatable ? 0 : rule.targetAmount,
                               .completedTimesAmount = done.completedTimesAmount + 1};
    LedgerOf(call).Pay(rule.reward, fmt::format("quest:{}:{}", rule.id, next.completedTimesAmount));
    call.Store("quest:" + rule.id, next);
    return next;
}

QuestReply ClaimQuestReward(const Call& call, const Claim<Progress::Quest>& claim) {
    const ProgressRules rules = RulesOf(call);
    const ProgressRules::Quest& rule = RequireById(rules.quests, claim.data.id);
    const int repetition = claim.data.completedTimesAmount;
    if (repetition < 0 || repetition == std::numeric_limits<int>::max()) {
        throw Refusal(Refusal::kBadArgument, "completedTimesAmount is out of range");
    }

    Progress::Quest record = LastClaimOf(call, rule.id);
    const bool wasPaid = repetition < record.completedTimesAmount || record.rewardClaimed;
    if (!wasPaid) {
        if (claim.data.progress < rule.targetAmount) throw Refusal(Refusal::kNotAllowed, "The quest is not completed");
        if (call.now < record.unlockTimestamp) throw Refusal(Refusal::kNotAllowed, "The quest is on cooldown");
        record = PayQuest(call, rule, claim.data);
    }
    WriteIntoCopy(call, &Progress::quests, record, [&](const Progress::Quest& twin) {
        if (wasPaid && twin.completedTimesAmount == record.completedTimesAmount) record = twin;
    });
    return {SuccessWithWallet(call), record};
}

/// Pays every step that is reached and unclaimed: progress that overshoots can pass several between two claims.
AchievementReply ClaimAchievementReward(const Call& call, const Claim<Progress::Achievement>& claim) {
    const ProgressRules rules = RulesOf(call);
    const ProgressRules::Achievement& rule = RequireById(rules.achievements, claim.data.id);
    Progress::Achievement record = claim.data;

    bool anyReached = false;
    for (int step = 0; step < std::ssize(record.steps) && step < std::ssize(rule.steps); ++step) {
        if (record.steps[step].progress < rule.steps[step].targetAmount) break;
        if (record.steps[step].rewardClaimed && step != record.currentStep) continue;
        anyReached = true;
        LedgerOf(call).PayOnce(rule.steps[step].reward, StepReason(rule.id, step));
    }
    if (!anyReached) throw Refusal(Refusal::kNotAllowed, "The step is not completed");

    MarkPaidSteps(call, rule, record);
    WriteIntoCopy(call, &Progress::achievements, record, [&](const Progress::Achievement& twin) {
        for (std::size_t step = 0; step < std::min(twin.steps.size(), record.steps.size()); ++step) {
            record.steps[step].progress = std::max(record.steps[step].progress, twin.steps[step].progress);
        }
    });
    return {SuccessWithWallet(call), record};
}

}  // namespace

void AddProgressFunctions(Handlers& functions) {
    functions.Add("GetVersion", GetVersion);
    functions.Add("GetProgressSummary", GetProgressSummary);
    functions.Add("GetProgress", GetProgress);
    functions.Add("UploadProgress", UploadProgress);
    functions.Add("ClaimQuestReward", ClaimQuestReward);
    functions.Add("ClaimAchievementReward", ClaimAchievementReward);
}

}  // namespace Sandbox
