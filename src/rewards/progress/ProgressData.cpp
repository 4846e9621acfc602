#include "rewards/progress/ProgressData.h"

#include <utility>

#include "base/crypto/Digests.h"
#include "base/crypto/Encodings.h"
#include "base/json/Json.h"

namespace VantorFramework::ProgressTracker {

ProgressData::ProgressData(Items<SharedData::AchievementData> achievements, Items<SharedData::QuestData> quests)
    : achievements(std::move(achievements)), quests(std::move(quests)) {
    std::erase(this->achievements, nullptr);
    std::erase(this->quests, nullptr);
}

std::string ProgressData::CalculateChecksum() const {
    return ToBase64(Md5(Json::Write(*this)));
}

}  // namespace VantorFramework::ProgressTracker
