/*
 * Builds the progress from two lists cleared of null records, and reduces those lists to a
 * checksum that can be compared with the backend's.
 */
#include "rewards/progress/ProgressData.h"

#include <utility>

#include "base/crypto/Digests.h"
#include "base/crypto/Encodings.h"
#include "base/json/Json.h"

namespace VantorFramework::ProgressTracker {
namespace {

/// The records alone, in the backend's form.
struct Records {
    Items<SharedData::AchievementData> achievements;
    Items<SharedData::QuestData> quests;

    DESCRIBE(Records, (), achievements, quests)
};

}  // namespace

ProgressData::ProgressData(Items<SharedData::AchievementData> achievements, Items<SharedData::QuestData> quests)
    : achievements(std::move(achievements)), quests(std::move(quests)) {
    // `this->` is needed here: the parameters hide the members of the same name, and have already
    // been moved from.
    std::erase(this->achievements, nullptr);
    std::erase(this->quests, nullptr);
}

std::string ProgressData::CalculateChecksum() const {
    return ToBase64(Md5(Json::Write(Records{achievements, quests})));
}

}  // namespace VantorFramework::ProgressTracker
