#pragma once

#include <string>

#include "core/services/ads/IAdsManager.h"
#include "ui/windows/WindowWithResult.h"

namespace VantorFramework::Utils::UI {

struct AdLoadingArgs {
    std::string placementId;
    /// In real seconds.
    float delayBetweenAttempts = 2;
    /// The retries after the first try.
    int attemptsCount = 5;
    Ref<IAdsManager> adsManager;
};

/// Covers the screen while it asks for a rewarded ad, again and again if none is ready. It answers true when the reward
/// was earned; false when the player closed the ad, none came, or somebody else hid the window. A request made while it
/// is busy takes it over, and the earlier caller gets false with the outcome: one ad earns one reward.
class AdLoadingWindow final : public Windows::WindowWithArgsAndResult<AdLoadingArgs, bool> {
public:
    using Args = AdLoadingArgs;

    void OnShown() override;
    void OnStartHiding() override;

private:
    bool OvertakenAnswer(const bool&) const override { return false; }

    Routine Try(std::string placementId, float delay);
    void OnAdResult(RewardedShowResult result);

    int attemptsCounter_ = 0;
    /// From `OnShown` to the outcome. `Resolved` cannot tell: the next request may come before this show has ended.
    bool trying_ = false;
    /// Tells an ad's late answer from one that belongs to the present show.
    unsigned showNumber_ = 0;

    DESCRIBE(AdLoadingWindow, (Window))
};

}  // namespace VantorFramework::Utils::UI
