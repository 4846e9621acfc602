/*
 * Condenses a player's progress into a checksum and a score for comparing copies.
 */
#include "sandbox/backend/functions/Progress.h"

#include "base/crypto/Digests.h"
#include "base/crypto/Encodings.h"
#include "base/numbers/Saturating.h"
#include "sandbox/backend/Call.h"

namespace Sandbox {

std::string Progress::Checksum() const {
    // Hashes the JSON text, so any change in how it is written changes the checksum.
    return Base::ToBase64(Base::Md5(Base::Json::Write(*this)));
}

int Progress::Score(const ProgressRules& rules) const {
    constexpr int kPointsForHavingAQuest = 10;
    std::int64_t score = 0;
    const auto add = [&score](std::int64_t points) { score = Base::SaturatingAdd(score, points); };
    for (const Achievement& achievement : achievements) {
        // A claimed step with progress 5 gives 7 points.
        for (const Step& step : achievement.steps) add(std::int64_t{step.progress} + 1 + step.rewardClaimed);
    }
    for (const Quest& quest : quests) {
        if (const auto* rule = FindById(rules.quests, quest.id)) {
            // Two completions of a target of 10 plus progress 3 give 20 + 3 + 10 = 33; quests
            // without a rule add nothing.
            add(std::int64_t{quest.completedTimesAmount} * rule->targetAmount + quest.progress +
                kPointsForHavingAQuest);
        }
    }
    return Base::SaturatingCast<int>(score);
}

}  // namespace Sandbox
