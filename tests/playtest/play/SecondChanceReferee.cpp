/*
 * Judges each loss once, in the first frame that shows it, by comparing the lose screen with what
 * the ad module says. `Check` notes the ad's readiness and the load count before its first return,
 * so they stay current even while no level is loaded.
 */
#include "playtest/play/SecondChanceReferee.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "base/errors/Error.h"
#include "core/app/App.h"
#include "core/services/ads/IAdsManager.h"

namespace Playtest {
namespace {

using VantorFramework::Core::App;
using VantorFramework::Core::IAdsManager;

/// What the app's ad module says, as the lose screen asks it.
bool RewardedReady() {
    if (!App<>::Initialized()) return false;
    const auto ads = App<>::Core()->GetModule<IAdsManager>();
    return ads && ads->IsRewardedReady();
}

}  // namespace

void SecondChanceReferee::Check(const Sight& sight) {
    const bool readyNow = RewardedReady();
    const bool readyBefore = std::exchange(readyBefore_, readyNow);
    // A new load clears the loss, so a level lost at once still counts after one that ended lost.
    if (std::exchange(loads_, sight.Loads()) != sight.Loads()) lost_ = false;
    const Testing::LevelView& view = sight.View();
    if (!view) return;
    const bool lost = view.level->IsLose();
    // The exchange stores the new state even when there is no loss, so a player who was revived
    // can be judged again.
    if (std::exchange(lost_, lost) || !lost) return;

    const LoseController& lose = *view.lose;
    const bool offered = lose.secondChangeButtonObject->ActiveInHierarchy();
    if (view.level->IsSecondChanceGiven()) {
        if (offered) throw Error("a second loss in the level offers the second chance again");
        return;
    }
    if (!readyBefore || !readyNow) return;
    // The timer must still show its full seconds, which holds only if the check runs in the very
    // frame of the loss.
    const std::string full = std::to_string(lose.secondChangeSeconds);
    if (!offered || !lose.secondChangeTimerText->Owner().ActiveInHierarchy() ||
        lose.secondChangeTimerText->GetText() != full) {
        throw Error(
            fmt::format("a loss with a rewarded ad ready offers no second chance (the button is {}, the timer "
                        "shows \"{}\")",
                        offered ? "there" : "hidden", lose.secondChangeTimerText->GetText()));
    }
    ++offered_;
}

}  // namespace Playtest
