// How what the device added outlives a copy from the backend that replaces its records.

#include "base/numbers/Saturating.h"
#include "core/services/rewards/IProgressRestoreHandler.h"
#include "rewards/progress/ProgressTracker.h"

namespace VantorFramework::ProgressTracker {

using namespace SharedData;
using Entry = ProgressJournal::Entry;

namespace {

/// Claims are answered by the backend alone, so a local one that the copy lacks was answered after the copy was made.
bool HoldsClaimMissingFrom(const QuestData& own, const QuestData& copy) {
    if (own.completedTimesAmount != copy.completedTimesAmount)
        return own.completedTimesAmount > copy.completedTimesAmount;
    return own.rewardClaimed && !copy.rewardClaimed;
}

bool HoldsClaimMissingFrom(const AchievementData& own, const AchievementData& copy) {
    for (std::size_t step = 0; step < own.steps.size(); ++step) {
        if (own.steps[step].rewardClaimed && (step >= copy.steps.size() || !copy.steps[step].rewardClaimed)) {
            return true;
        }
    }
    return false;
}

bool HasEntries(const std::vector<Entry>& journal, const std::string& id) {
    return std::ranges::find(journal, id, &Entry::id) != journal.end();
}

/// The copy's records, each with this device's changes replayed on it or, when the copy is older than one of its
/// claims, this device's own record; then this device's records with changes that the copy lacks altogether.
template <class Data>
Items<Data> RebaseRecords(const Items<Data>& copy, const Items<Data>& own, std::vector<Entry>& journal,
                          const auto& replay) {
    Items<Data> rebased;
    for (const auto& record : copy) {
        const auto local = FindById(own, record->id);
        if (FindById(rebased, record->id)) {
            rebased.push_back(record);
        } else if (local && HoldsClaimMissingFrom(*local, *record)) {
            rebased.push_back(local);
        } else {
            rebased.push_back(std::make_shared<Data>(*record));
            replay(*rebased.back(), journal);
        }
    }
    for (const auto& record : own) {
        if (!FindById(rebased, record->id) && HasEntries(journal, record->id)) rebased.push_back(record);
    }
    return rebased;
}

/// Replays the record's changes in order. Restored counts are asked of the game again, against the record as it now
/// stands; `restore` gives what the game has beyond it, or nothing without a game to ask.
template <class Data>
void ReplayRecord(Data& record, std::vector<Entry>& journal, const auto& advance, const auto& score,
                  const auto& restore) {
    for (Entry& entry : journal) {
        if (entry.id != record.id) continue;
        if (entry.restored) {
            if (const std::optional<int> pending = restore(record)) entry.amount = *pending;
        }
        const std::int64_t before = score(record);
        const int taken = advance(record, entry.amount);
        if (entry.restored) entry.amount = taken;
        entry.score = SaturatingCast<int>(score(record) - before);
    }
}

}  // namespace

ProgressData ProgressTracker::Rebase(const ProgressData& copy) {
    ProgressData rebased;
    rebased.journal = localData_.journal;
    const auto replay = [this](auto& record, auto& journal) { Replay(record, journal); };
    rebased.achievements =
        RebaseRecords(copy.achievements, localData_.achievements, rebased.journal.achievements, replay);
    rebased.quests = RebaseRecords(copy.quests, localData_.quests, rebased.journal.quests, replay);
    return rebased;
}

void ProgressTracker::Replay(QuestData& record, std::vector<Entry>& journal) {
    auto* handler = GetComponent<IProgressRestoreHandler>();
    ReplayRecord(
        record, journal, [this](QuestData& data, int amount) { return Advance(data, amount); },
        [this](const QuestData& data) { return ScoreOf(data); },
        [handler](const QuestData& data) -> std::optional<int> {
            if (!handler) return std::nullopt;
            int pending = 0;
            handler->RestoreQuests(data.id, data.progress, pending);
            return pending;
        });
}

void ProgressTracker::Replay(AchievementData& record, std::vector<Entry>& journal) {
    auto* handler = GetComponent<IProgressRestoreHandler>();
    ReplayRecord(
        record, journal, [this](AchievementData& data, int amount) { return Advance(data, amount); },
        [](const AchievementData& data) { return ScoreOf(data); },
        [handler](AchievementData& data) -> std::optional<int> {
            const AchievementData::Step* step = data.GetCurrentStep();
            if (!handler || !step) return std::nullopt;
            int pending = 0;
            handler->RestoreAchievements(data.id, step->progress, pending);
            return pending;
        });
}

}  // namespace VantorFramework::ProgressTracker
