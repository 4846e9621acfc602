/*
 * Keeps the changes that the backend has yet to acknowledge, each under a rising number. `Send`
 * marks how far a leaving request carries them, `Add` merges only into an entry beyond that mark,
 * and `Acknowledge` drops entries up to a given number. `Send` therefore has to run as the request
 * is put together.
 */
#include "rewards/progress/ProgressJournal.h"

#include <algorithm>
#include <ranges>

#include "base/numbers/Saturating.h"

namespace VantorFramework::ProgressTracker {

void ProgressJournal::Add(std::vector<Entry>& entries, const std::string& id, int amount, int score, bool restored) {
    if (amount <= 0) return;
    const auto last = std::ranges::find(entries | std::views::reverse, id, &Entry::id);
    ++lastNumber;
    // With `sentNumber` at 5, entry 5 stays as it is and the new change becomes entry 6. Merged,
    // it would be renumbered 6 and outlive the answer to 5, so the part already sent would be
    // counted twice.
    if (last != entries.rend() && last->number > sentNumber && last->restored == restored) {
        last->number = lastNumber;
        last->amount = Base::SaturatingAdd(last->amount, amount);
        last->score = Base::SaturatingAdd(last->score, score);
        return;
    }
    entries.push_back({id, lastNumber, amount, score, restored});
}

std::int64_t ProgressJournal::Send() {
    sentNumber = lastNumber;
    return lastNumber;
}

void ProgressJournal::Acknowledge(std::int64_t number) {
    for (auto* entries : {&achievements, &quests}) {
        std::erase_if(*entries, [number](const Entry& entry) { return entry.number <= number; });
    }
}

void ProgressJournal::Acknowledge(std::vector<Entry>& entries, const std::string& id, std::int64_t number) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.id == id && entry.number <= number; });
}

int ProgressJournal::Score() const {
    std::int64_t score = 0;
    for (const auto* entries : {&achievements, &quests}) {
        for (const Entry& entry : *entries) score = Base::SaturatingAdd(score, std::int64_t{entry.score});
    }
    return Base::SaturatingCast<int>(score);
}

}  // namespace VantorFramework::ProgressTracker
