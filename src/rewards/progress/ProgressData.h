#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/records/Achievement.h"
#include "core/records/Quest.h"
#include "rewards/progress/ProgressJournal.h"

namespace VantorFramework::ProgressTracker {

/// Records or configurations in the order added. Windows share them with the tracker.
template <class Item>
using Items = std::vector<std::shared_ptr<Item>>;

/// The first with this id, or null.
template <class Item>
std::shared_ptr<Item> FindById(const Items<Item>& items, const std::string& id) {
    const auto found = std::ranges::find(items, id, [](const auto& item) -> const std::string& { return item->id; });
    return found == items.end() ? nullptr : *found;
}

/// The player's progress, and what of it the backend has yet to acknowledge. It holds no null record.
struct ProgressData {
    ProgressData() = default;
    /// Leaves out the nulls that JSON from outside may hold.
    ProgressData(Items<SharedData::AchievementData> achievements, Items<SharedData::QuestData> quests);

    /// Tells whether the backend's copy of the two lists is the same, order included: Base64 of the MD5 of their JSON
    /// text, as the backend holds them.
    std::string CalculateChecksum() const;

    Items<SharedData::AchievementData> achievements;
    Items<SharedData::QuestData> quests;
    ProgressJournal journal;

    DESCRIBE(ProgressData, (), achievements, quests, journal)
};

/// Stored beside the progress.
struct ProgressChecksum {
    std::string md5;

    DESCRIBE(ProgressChecksum, (), md5)
};

}  // namespace VantorFramework::ProgressTracker
